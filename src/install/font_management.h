#pragma once
// Managing the installed fonts of the Main page's selection: Remove Installed Fonts (the files
// of the user's own fonts folders moved to the trash, their registry values deleted), Turn Fonts
// Off and Turn Fonts On (the files hidden from every program of this user by fontconfig's own
// rule, system/turned_off_fonts.h, and shown again). Each command refreshes the fonts once, and
// says what it did and what it did not, with the reason.
//
// The fonts are the families of the Main page's list; their files are the ones the font system
// lists for them (FontServices::familyFaces), so a file that fontconfig does not list is never
// removed.

#include <QString>
#include <QStringList>
#include <vector>

#include "system/font_services.h"
#include "system/registry_store.h"
#include "system/user_interaction.h"

namespace glyphora {

// The user's own fonts folders: $XDG_DATA_HOME/fonts and ~/.fonts.
QStringList userFontFolders();

// The folder of `userFolders` that holds the font file `file`, following no symbolic link out of
// it: the file is a regular file (no link), and its folder, with every link in its path
// resolved, lies in the folder (resolved too). Empty when none does.
QString userFolderHolding(const QString& file, const QStringList& userFolders);

// What Remove Installed Fonts would do with the selected families.
struct RemovalPlan {
    struct File {
        QString path;
        QStringList otherFaces;  // faces of a collection file that were not selected
    };
    std::vector<File> files;  // the files that go, each once, in the order of the selection
    // The fonts that are not removed, each with why: its file lies outside the user's folders
    // (the message names the folder and offers Turn Fonts Off), or the font system lists no file
    // of it (it is turned off, or is the printer's own).
    QStringList keptReasons;
};

// With `onlyFiles`, only the faces of those files count.
RemovalPlan planRemoval(const QStringList& selected, const FontServices& fonts,
                        const QStringList& userFolders, const QStringList& onlyFiles = {});

// The question that lists the files that go.
QString removalQuestion(const RemovalPlan& plan);

struct FontManagementServices {
    RegistryStore registry;
    QString fontsKey;     // the installed-fonts key (under HKEY_LOCAL_MACHINE)
    QString fontsFolder;  // the folder the installed fonts' values name their files in
    FontServices& fonts;
    MessageBoxes& messages;
    QStringList userFolders = userFontFolders();
    QString trashFolder = {};    // empty: the user's trash
    QString turnedOffPath = {};  // empty: the user's file of turned-off fonts
    // When it names any, Remove Installed Fonts and Turn Fonts Off act on these files of the
    // selected fonts alone (the files chosen among a style's duplicates in the detail pane).
    QStringList onlyFiles = {};
};

// Remove Installed Fonts on the selected families: the plan, one question, each file moved to
// the trash, the values that name the moved files deleted in one change of the registry store,
// the fonts refreshed once per folder changed, and the message. A file that cannot be moved
// keeps its value; when the values cannot be deleted, the moved files are put back and nothing
// is removed. What this run added of a removed file is withdrawn. True when any file was removed
// (the font list is then to be rebuilt).
bool removeInstalledFonts(const QStringList& selected, FontManagementServices& services);

// Turn Fonts Off: every file of the selected families, system fonts too, added to the file of
// turned-off fonts in one change, then the fonts refreshed once; what this run added of the
// turned-off files of the fonts folder (the fonts it installed) is withdrawn. True when the file
// changed. When the font system lists a file after the change still (its configuration does not
// read the user's conf.d), the message says so instead of reporting success.
bool turnFontsOff(const QStringList& selected, FontManagementServices& services);

// Turn Fonts On: every turned-off file of the selected families taken out of the file of
// turned-off fonts in one change, then the fonts refreshed once. True when the file changed.
bool turnFontsOn(const QStringList& selected, FontManagementServices& services);

}  // namespace glyphora
