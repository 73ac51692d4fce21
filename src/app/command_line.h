#pragma once
// What the command line asks for at start: glyphora [FILE|FOLDER]...
//
// A folder, or the folder of the first font file, is opened on the Preview/Install page; the
// font files named in that folder are the ones to select there. Options: --help, --version,
// --info [--json] FILE..., which prints the information of each face of the files, and
// --find TERMS, which prints the families that match.

#include <QString>
#include <QStringList>
#include <functional>

#include "install/font_file_types.h"

namespace glyphora {

enum class PathKind { Missing, Unreadable, Folder, File };

// Tells what lies at an absolute path.
using PathProbe = std::function<PathKind(const QString& path)>;

// What the file system holds at `path`: a folder that can be listed, a file that can be read, a
// path that exists but cannot be read that way, or nothing.
PathKind probePath(const QString& path);

struct StartRequest {
    enum class Action {
        Start,         // open the window (with `folder`, when there is one)
        PrintHelp,     // print commandLineHelp() and end
        PrintVersion,  // print versionLine() and end
        PrintInfo,     // print the information of `infoFiles`' faces and end
        UsageError,    // print `unknownOption` with the help to standard error and end
        Find,          // print the families that match `findTerms` and end
    };

    Action action = Action::Start;
    // The folder to show on the Preview/Install page, without a trailing separator except for
    // the root; empty: start as without arguments.
    QString folder;
    // Names (without folder) of the font files in `folder` to select, in command-line order,
    // each once.
    QStringList fileNames;
    // The file type to choose on the page: the first that shows every one of `fileNames`. With
    // no file named, the folder's own files decide it when it is opened
    // (app/ui/command_line_start.h).
    int fileType = kDefaultFontFileType;
    // The arguments that were left out, one paragraph each, to be shown in one message.
    QStringList problems;
    QString unknownOption;
    QString usageProblem;  // a usage error that is no unknown option, in words
    // --info: the files, as absolute paths, in command-line order; --json: as JSON.
    QStringList infoFiles;
    bool infoJson = false;
    QString findTerms;  // --find

    bool operator==(const StartRequest&) const = default;
};

// Reads the arguments after the program's name. Relative paths are taken from
// `currentFolder`. --help (or -h) wins over everything, then --version (or -v), then --info
// (with --json; --json alone and --info without a file are usage errors), then --find TERMS (or
// --find=TERMS; the last one given; paths are then unused; --find without its terms is a usage
// error); any other option is a usage error; "--" makes the arguments after it paths.
StartRequest parseCommandLine(const QStringList& arguments, const QString& currentFolder,
                              const PathProbe& probe);

// The lines --help prints.
QString commandLineHelp();
// The program's version number ("3.1").
QString versionNumber();
// "Glyphora" and the version, as --version prints it.
QString versionLine();

// The problems of a request as the text of one message.
QString startProblemsMessage(const QStringList& problems);
// Names the named files of `folder` whose fonts were not found after Preview Fonts.
QString unreadFontsMessage(const QString& folder, const QStringList& fileNames);

}  // namespace glyphora
