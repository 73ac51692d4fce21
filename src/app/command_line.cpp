/*
 * Turns the program's arguments into one StartRequest and supplies the texts shown for help,
 * version and start problems. parseCommandLine reads the arguments once, noting options and
 * gathering paths, and only then settles which action wins. If no option decides, the paths are
 * made absolute and go one by one through PathSorter, which writes the folder, file names and
 * problems into that same request. The file system is asked about them through the probe passed
 * in, for which probePath is the version that looks at the real disk.
 */
#include "app/command_line.h"

#include <QDir>
#include <QFileInfo>
#include <iterator>
#include <optional>

namespace glyphora {
namespace {

bool isHelpOption(const QString& argument) {
    return argument == u"--help" || argument == u"-h";
}

bool isVersionOption(const QString& argument) {
    return argument == u"--version" || argument == u"-v";
}

// A lone "-" and an empty argument are not options, so they are handled as paths. "--" does count
// as one, and the parser has to catch it before its unknown-option branch.
bool isOption(const QString& argument) {
    return argument.size() > 1 && argument.startsWith(u'-');
}

// Starts from a fresh request, so problems, flags or paths noted during parsing don't leak into
// the result. Whatever should survive has to be copied over by the caller.
StartRequest requestOf(StartRequest::Action action, const QString& unknownOption = QString()) {
    StartRequest request;
    request.action = action;
    request.unknownOption = unknownOption;
    return request;
}

// The two-argument arg() fills both places in one pass, so a "%2" inside a file name stays as it
// is.
QString cannotOpen(const QString& path, const QString& reason) {
    return QStringLiteral("Glyphora cannot open \"%1\": %2.").arg(path, reason);
}

// Sorts the path arguments into the folder to show, the files to select in it and what is left
// out.
class PathSorter {
  public:
    // Both arguments are kept as references and must outlive the sorter.
    PathSorter(StartRequest& request, const PathProbe& probe) : request_(request), probe_(probe) {}

    void add(const QString& path) {
        switch (probe_(path)) {
            case PathKind::Missing:
                request_.problems << cannotOpen(path,
                                                QStringLiteral("there is no such file or folder"));
                break;
            case PathKind::Unreadable:
                request_.problems << cannotOpen(path, QStringLiteral("it cannot be read"));
                break;
            case PathKind::Folder:
                if (takeFolder(path) != Place::InFolder) {
                    otherFolders_ << path;
                }
                break;
            case PathKind::File:
                addFile(path);
                break;
        }
    }

    // Call once, after the last add(): paths outside the chosen folder are reported together here
    // and nowhere else. The folder named in the message is set by then, since a path is left out
    // only when it differs from a folder already taken.
    void finish() {
        if (!otherFolders_.isEmpty()) {
            request_.problems << QStringLiteral(
                                     "Only the font files of one folder can be opened "
                                     "at a time. These are not in %1 and were left "
                                     "out:\n%2")
                                     .arg(request_.folder, otherFolders_.join(u'\n'));
        }
    }

  private:
    enum class Place { InFolder, Elsewhere };

    // The first folder, or the folder of the first font file, wins. For /a/x.ttf, /b, /a/y.otf the
    // folder becomes /a, /b is left out, and both files are kept. The comparison is by text, so
    // paths must arrive absolute and cleaned.
    Place takeFolder(const QString& folder) {
        if (request_.folder.isEmpty()) {
            request_.folder = folder;
        }
        return request_.folder == folder ? Place::InFolder : Place::Elsewhere;
    }

    void addFile(const QString& path) {
        const QFileInfo file(path);
        // Checked before takeFolder, so that a file of another kind can't fix the folder for the
        // fonts named after it.
        if (FontFileTypeOfFiles({file.fileName()}) < 0) {
            request_.problems << cannotOpen(
                path, QStringLiteral("it is not a font file (*.ttf, *.otf, *.ttc, *.otc)"));
            return;
        }
        if (takeFolder(file.path()) != Place::InFolder) {
            otherFolders_ << path;
            return;
        }
        // The same file named twice, say as a.ttf and ./a.ttf, is listed once.
        if (!request_.fileNames.contains(file.fileName())) {
            request_.fileNames << file.fileName();
        }
    }

    StartRequest& request_;
    const PathProbe& probe_;
    QStringList otherFolders_;
};

}  // namespace

// A folder needs execute permission besides read, because without it the files inside can't be
// reached. Things that are neither folder nor regular file, such as sockets, count as unreadable.
PathKind probePath(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return PathKind::Missing;
    }
    if (info.isDir()) {
        return info.isReadable() && info.isExecutable() ? PathKind::Folder : PathKind::Unreadable;
    }
    return info.isFile() && info.isReadable() ? PathKind::File : PathKind::Unreadable;
}

// Precedence: help returns at once, then come version, an unknown option, a usage problem, --json
// without --info, --info, --find and finally the paths. So "--bad --version" still prints the
// version.
StartRequest parseCommandLine(const QStringList& arguments, const QString& currentFolder,
                              const PathProbe& probe) {
    StartRequest request;
    QStringList paths;
    bool optionsEnded = false;
    bool infoAsked = false;
    std::optional<QString> findTerms;
    for (auto it = arguments.begin(); it != arguments.end(); ++it) {
        const QString& argument = *it;
        if (optionsEnded || !isOption(argument)) {
            paths << argument;
        } else if (argument.startsWith(QLatin1String("--find="))) {
            // 7 is the length of "--find=". "--find=" alone gives empty terms, which still count
            // as a search because the optional is set.
            findTerms = argument.mid(7);
        } else if (argument == u"--find") {
            if (std::next(it) == arguments.end()) {
                request.usageProblem = QStringLiteral("--find needs the terms to find");
            } else {
                // Takes the next argument whatever it looks like: "--find --help" searches for
                // "--help".
                findTerms = *++it;
            }
        } else if (argument == u"--") {
            optionsEnded = true;
        } else if (isHelpOption(argument)) {
            return requestOf(StartRequest::Action::PrintHelp);
        } else if (isVersionOption(argument)) {
            // Doesn't return yet, so a later --help still wins.
            request.action = StartRequest::Action::PrintVersion;
        } else if (argument == u"--info") {
            infoAsked = true;
        } else if (argument == u"--json") {
            request.infoJson = true;
        } else if (request.unknownOption.isEmpty()) {
            request.unknownOption = argument;
        }
    }
    if (request.action == StartRequest::Action::PrintVersion) {
        return requestOf(StartRequest::Action::PrintVersion);
    }
    if (!request.unknownOption.isEmpty()) {
        return requestOf(StartRequest::Action::UsageError, request.unknownOption);
    }
    if (!request.usageProblem.isEmpty()) {
        StartRequest error = requestOf(StartRequest::Action::UsageError);
        error.usageProblem = request.usageProblem;
        return error;
    }
    const QDir base(currentFolder);
    if (request.infoJson && !infoAsked) {
        StartRequest error = requestOf(StartRequest::Action::UsageError);
        error.usageProblem = QStringLiteral("--json goes with --info");
        return error;
    }
    if (infoAsked) {
        if (paths.isEmpty()) {
            StartRequest error = requestOf(StartRequest::Action::UsageError);
            error.usageProblem = QStringLiteral("--info needs at least one font file");
            return error;
        }
        StartRequest info = requestOf(StartRequest::Action::PrintInfo);
        info.infoJson = request.infoJson;
        for (const QString& path : paths) {
            // These paths are not probed here, so missing files are passed on in the request too.
            info.infoFiles << QDir::cleanPath(base.absoluteFilePath(path));
        }
        return info;
    }
    if (findTerms) {
        StartRequest find = requestOf(StartRequest::Action::Find);
        find.findTerms = *findTerms;
        return find;
    }
    PathSorter sorter(request, probe);
    for (const QString& path : paths) {
        // Relative paths are resolved against currentFolder: from /home/u, ../fonts/a.ttf becomes
        // /home/fonts/a.ttf.
        sorter.add(QDir::cleanPath(base.absoluteFilePath(path)));
    }
    sorter.finish();
    if (request.folder.isEmpty()) {
        request.fileNames.clear();
    }
    if (!request.fileNames.isEmpty()) {
        // Asked for all names together, as one type has to cover every file. With only a folder
        // given, fileType keeps its default.
        request.fileType = FontFileTypeOfFiles(request.fileNames);
    }
    return request;
}

// Written by hand, so a change to the options in parseCommandLine has to be repeated here.
QString commandLineHelp() {
    return QStringLiteral(
        "Usage: glyphora [FILE|FOLDER]...\n"
        "       glyphora --find TERMS\n"
        "Browse, print and install fonts.\n"
        "\n"
        "With a folder, Glyphora starts on the Preview/Install page with the TrueType files\n"
        "(*.ttf) of that folder previewed, or, when it holds none, with the first file type\n"
        "that shows its font files. With font files (*.ttf, *.otf, *.ttc, *.otc), it does\n"
        "the same for the folder of the first file, with the file type that shows them all, and\n"
        "moves the fonts of the files named there to the selected list.\n"
        "\n"
        "  -h, --help     print this help and end\n"
        "  -v, --version  print the version and end\n"
        "  --info [--json] FILE...\n"
        "                 print every name, version, licence, embedding permission,\n"
        "                 language and feature of each face of the files, as text or as\n"
        "                 JSON, and end; exit code 1 when a file is no font\n"
        "  --find TERMS   print the families that match the terms, one a line, and end;\n"
        "                 the exit code is 1 when none matches. Terms, all of which a family\n"
        "                 must meet: words of its name, :CHARS, U+hhhh, lang:xx, mono,\n"
        "                 serif, sans, type:truetype|opentype|type1|bitmap|collection,\n"
        "                 style:bold|italic, dup, mine, off (see the help document)\n");
}

QString versionNumber() {
    return QStringLiteral(GLYPHORA_VERSION);
}

QString versionLine() {
    return QStringLiteral("Glyphora ") + versionNumber();
}

// A blank line separates the problems because a single one may itself span several lines.
QString startProblemsMessage(const QStringList& problems) {
    return problems.join("\n\n");
}

QString unreadFontsMessage(const QString& folder, const QStringList& fileNames) {
    return QStringLiteral(
               "No font of these files in %1 was among the previewed fonts, so they "
               "were not selected:\n%2")
        .arg(folder, fileNames.join(u'\n'));
}

}  // namespace glyphora
