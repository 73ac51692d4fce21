/*
 * Takes the fonts of selected families away in two ways and brings one of them back. Removal plans
 * first and touches nothing until the user agrees; then it moves the files to the trash, deletes
 * the registry values that name them, and puts the files back when that deletion fails. Turning
 * off leaves the files in place and only edits the list of turned-off fonts, which turning on
 * reads to find them again. Both directions tell the font services afterwards, so that later
 * queries see the change. The services struct carries the shared state: folders, registry,
 * messages and the optional file filter.
 */
#include "install/font_management.h"

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <optional>

#include "install/truetype_names.h"
#include "system/file_names.h"
#include "system/glyphora_error.h"
#include "system/trash.h"
#include "system/turned_off_fonts.h"
#include "system/user_folders.h"

namespace glyphora {
namespace {

// lstat looks at the link itself, where stat would describe its target and never report a link.
bool isLink(const QString& path) {
    struct stat info {};
    return ::lstat(encodeFileName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

// A link to a font file is not regular here, because lstat does not follow it; userFolderHolding
// relies on this to refuse links.
bool isRegularFile(const QString& path) {
    struct stat info {};
    return ::lstat(encodeFileName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// The added slash makes the match end at a folder name: "/a/fonts/x" lies in "/a/fonts",
// "/a/fonts2" does not. Both paths must be in the same form, without a trailing slash.
bool liesIn(const QString& path, const QString& folder) {
    return path == folder || path.startsWith(folder + u'/');
}

// An index above 0 proves that the file holds several faces, whatever its suffix; for the first
// face the suffix decides, in either case of letters.
bool isCollectionFile(const FaceInfo& face) {
    const QString suffix = QFileInfo(face.file).suffix().toLower();
    return face.index > 0 || suffix == QLatin1String("ttc") || suffix == QLatin1String("otc");
}

bool selectedFamily(const QStringList& selected, const QString& family) {
    return selected.contains(family, Qt::CaseInsensitive);
}

// The full names of the faces of the collection `file` whose family was not selected.
QStringList unselectedFacesOf(const QString& file, const QStringList& selected) {
    const QFileInfo info(file);
    QStringList names;
    // The file itself is read, so faces of families nobody selected are found too. With families
    // A, B and C in the file and only A selected, the names of B's and C's faces come back for the
    // removal question.
    for (const PreviewEntry& entry : ReadPreviewEntries(info.path() + u'/', info.fileName())) {
        if (!selectedFamily(selected, entry.Record->FamilyName)) {
            names << trimmedFullName(entry.Text);
        }
    }
    return names;
}

QString quoted(const QString& name) { return u'"' + name + u'"'; }

QString trashOf(const FontManagementServices& services) {
    return services.trashFolder.isEmpty() ? userTrashFolder() : services.trashFolder;
}

QString turnedOffPathOf(const FontManagementServices& services) {
    return services.turnedOffPath.isEmpty() ? turnedOffFontsPath() : services.turnedOffPath;
}

// The family's faces, those of `onlyFiles` alone when it names any.
std::vector<FaceInfo> facesOf(const FontServices& fonts, const QString& family,
                              const QStringList& onlyFiles) {
    std::vector<FaceInfo> faces = fonts.familyFaces(family);
    if (!onlyFiles.isEmpty()) {
        // The paths are compared exactly as the font system spells them; an empty onlyFiles means
        // no restriction rather than no files.
        std::erase_if(faces, [&](const FaceInfo& face) { return !onlyFiles.contains(face.file); });
    }
    return faces;
}

// The distinct files of the family's faces, in their order.
QStringList filesOf(const std::vector<FaceInfo>& faces) {
    QStringList files;
    for (const FaceInfo& face : faces) {
        if (!files.contains(face.file)) {
            files << face.file;
        }
    }
    return files;
}

QString fileCount(int count) {
    return count == 1 ? QStringLiteral("1 font file") : QStringLiteral("%1 font files").arg(count);
}

// A file that has been moved, with both its places, since restoring it needs the trashed path as
// well as the original one.
struct Trashed {
    QString path;
    QString trashedPath;
};

// The values of the installed-fonts key that name one of the files.
QStringList valuesNaming(const FontManagementServices& services,
                         const std::vector<Trashed>& files) {
    QStringList names;
    const QDir folder(services.fontsFolder);
    for (const auto& [name, value] : services.registry.readValues(kHkeyLocalMachine,
                                                                  services.fontsKey)) {
        // A value may be a bare file name or a full path: filePath puts the fonts folder before
        // "A.ttf" and leaves "/x/A.ttf" as it is. cleanPath works on the text alone, so the
        // comparison holds although the files are already in the trash.
        const QString named = QDir::cleanPath(folder.filePath(value));
        if (std::any_of(files.begin(), files.end(), [&](const Trashed& file) {
                return QDir::cleanPath(file.path) == named;
            })) {
            // One file can have several values, as a collection has when several of its faces were
            // installed; all of them are gathered.
            names << name;
        }
    }
    return names;
}

// Deletes the values; the reason when they could not be deleted.
std::optional<QString> deleteValues(FontManagementServices& services, const QStringList& names) {
    // No values to delete counts as success, so a font file that was never recorded in the
    // registry can still be removed.
    if (names.isEmpty()) {
        return std::nullopt;
    }
    // A failed write shows either as false or as an exception. Both become a text here, because an
    // exception leaving this function would skip the caller's step that puts the files back.
    try {
        if (services.registry.deleteValues(kHkeyLocalMachine, services.fontsKey, names)) {
            return std::nullopt;
        }
        return QStringLiteral("the registry store %1 could not be written")
            .arg(services.registry.path());
    } catch (const GlyphoraError& error) {
        return error.text();
    }
}

void showOutcome(MessageBoxes& messages, const QStringList& lines, bool anyFault) {
    const QString text = lines.join(u'\n');
    if (anyFault) {
        messages.warning(text);
    } else {
        messages.information(text);
    }
}

// Withdraws what this run added of the file (an installation adds the fonts it installs), so
// that the font goes from this run's fonts too.
void withdrawAdditions(FontServices& fonts, const QString& file) {
    // A file can have been added more than once, so it is withdrawn until its count is 0. The
    // second condition ends the loop when a removal fails; without it the count would stay above 0
    // and the loop would not end.
    while (fonts.addedCount(file) > 0 && fonts.removeFontFile(file)) {
    }
}

// The turned-off files that the font system still lists (not counting files added for this run
// alone, which it lists whatever its rules say).
QStringList stillListed(const FontServices& fonts, const std::vector<TurnedOffFont>& off) {
    // Meaningful only after notifyFontRulesChanged and after this run's additions were withdrawn,
    // since files still added are passed over here.
    QStringList listed;
    for (const TurnedOffFont& font : off) {
        if (fonts.addedCount(font.file) == 0 &&
            filesOf(fonts.familyFaces(font.family)).contains(font.file)) {
            listed << shownFileName(font.file);
        }
    }
    return listed;
}

// Each folder is announced once, however many of its files went. The folder comes from the text of
// the old path, so the file need not exist any more.
void refreshFolders(FontServices& fonts, const std::vector<Trashed>& files) {
    QStringList folders;
    for (const Trashed& file : files) {
        const QString folder = QFileInfo(file.path).path();
        if (!folders.contains(folder)) {
            folders << folder;
        }
    }
    for (const QString& folder : folders) {
        fonts.notifyFontsChanged(folder);
    }
}

}  // namespace

QStringList userFontFolders() {
    return {userDataFolder() + QStringLiteral("/fonts"), QDir::homePath() + QStringLiteral("/.fonts")};
}

// Returns the entry of userFolders as it was given, not its resolved form; an empty result means
// that the file may not be removed.
QString userFolderHolding(const QString& file, const QStringList& userFolders) {
    if (!isRegularFile(file)) {
        return {};
    }
    // The folder is resolved through links, so a file reached by a linked folder is judged by
    // where it really lies.
    const QString folder = QFileInfo(QFileInfo(file).path()).canonicalFilePath();
    if (folder.isEmpty()) {
        return {};
    }
    for (const QString& userFolder : userFolders) {
        const QString real = QFileInfo(userFolder).canonicalFilePath();
        // A user folder that does not exist resolves to an empty path. Without the first test,
        // liesIn would then look for the prefix "/" and accept every absolute path.
        if (!real.isEmpty() && liesIn(folder, real)) {
            return userFolder;
        }
    }
    return {};
}

// Only gathers what would happen: the files to move, each once, and the reasons for what stays.
// Nothing is changed or shown here.
RemovalPlan planRemoval(const QStringList& selected, const FontServices& fonts,
                        const QStringList& userFolders, const QStringList& onlyFiles) {
    RemovalPlan plan;
    for (const QString& family : selected) {
        const std::vector<FaceInfo> faces = facesOf(fonts, family, onlyFiles);
        if (faces.empty()) {
            plan.keptReasons << QStringLiteral("%1 is not removed: the font system lists no file "
                                               "of it (a font that is turned off is turned on "
                                               "first).")
                                    .arg(quoted(family));
            continue;
        }
        for (const FaceInfo& face : faces) {
            // Several faces, or several selected families, can share one file. Skipping the later
            // ones loses nothing, as otherFaces was worked out against the whole selection the
            // first time.
            const bool planned =
                std::any_of(plan.files.begin(), plan.files.end(),
                            [&](const RemovalPlan::File& file) { return file.path == face.file; });
            if (planned) {
                continue;
            }
            if (userFolderHolding(face.file, userFolders).isEmpty()) {
                const QString why =
                    isLink(face.file)
                        ? QStringLiteral("its file %1 is a link to a file elsewhere")
                              .arg(shownFileName(face.file))
                        : QStringLiteral("its file lies in %1, outside your fonts folders")
                              .arg(shownFileName(QFileInfo(face.file).path()));
                const QString reason =
                    QStringLiteral("%1 is not removed: %2; it can be turned off instead (File, "
                                   "Turn Fonts Off).")
                        .arg(quoted(face.family.isEmpty() ? family : face.family), why);
                // Regular and Bold of one family in the same system folder give the same sentence,
                // which is shown once.
                if (!plan.keptReasons.contains(reason)) {
                    plan.keptReasons << reason;
                }
                continue;
            }
            // Only a collection is opened to look for other faces; for a single font the list
            // stays empty and the question has no extra line.
            plan.files.push_back({face.file, isCollectionFile(face)
                                                 ? unselectedFacesOf(face.file, selected)
                                                 : QStringList()});
        }
    }
    return plan;
}

QString removalQuestion(const RemovalPlan& plan) {
    QStringList lines;
    lines << QStringLiteral("Remove %1? They are moved to the trash, from where they can be "
                            "restored:")
                 .arg(fileCount(static_cast<int>(plan.files.size())));
    for (const RemovalPlan::File& file : plan.files) {
        lines << shownFileName(file.path);
        if (!file.otherFaces.isEmpty()) {
            lines << QStringLiteral("    this collection also holds %1, which go with it")
                         .arg(file.otherFaces.join(QStringLiteral(", ")));
        }
    }
    lines << plan.keptReasons;
    return lines.join(u'\n');
}

// Returns true only when at least one file is in the trash and the values naming the moved files
// are gone. A refusal, an empty plan or a failed deletion gives false.
bool removeInstalledFonts(const QStringList& selected, FontManagementServices& services) {
    const RemovalPlan plan =
        planRemoval(selected, services.fonts, services.userFolders, services.onlyFiles);
    if (plan.files.empty()) {
        if (!plan.keptReasons.isEmpty()) {
            services.messages.information(plan.keptReasons.join(u'\n'));
        }
        return false;
    }
    if (!services.messages.confirm(removalQuestion(plan))) {
        return false;
    }
    std::vector<Trashed> moved;
    QStringList failures;
    // Looked up once, so that moving and putting back work with the same trash folder.
    const QString trash = trashOf(services);
    for (const RemovalPlan::File& file : plan.files) {
        const TrashResult result = moveToTrash(file.path, trash);
        if (result.moved) {
            moved.push_back({file.path, result.trashedPath});
        } else {
            // One failure does not stop the others. The file is left out of `moved`, and values
            // are looked up for moved files alone, which is how its value is kept.
            failures << QStringLiteral("%1 was not removed: %2; its registry value is kept.")
                            .arg(shownFileName(file.path), result.error);
        }
    }
    if (!moved.empty()) {
        // The values go after the files, because only now is it known which files really moved. A
        // result here is the reason for a failure, and then every moved file is put back.
        if (const std::optional<QString> why =
                deleteValues(services, valuesNaming(services, moved))) {
            QStringList lines{QStringLiteral("Nothing was removed: %1.").arg(*why)};
            for (const Trashed& file : moved) {
                if (!restoreFromTrash(file.trashedPath, file.path, trash)) {
                    lines << QStringLiteral("%1 could not be put back; it is in the trash as %2.")
                                 .arg(shownFileName(file.path), shownFileName(file.trashedPath));
                }
            }
            services.messages.warning(lines.join(u'\n'));
            return false;
        }
        // Withdrawn only once the values are deleted, so fonts that had to be put back stay usable
        // in this run.
        for (const Trashed& file : moved) {
            withdrawAdditions(services.fonts, file.path);
        }
        refreshFolders(services.fonts, moved);
    }
    QStringList lines;
    if (!moved.empty()) {
        lines << QStringLiteral("Moved %1 to the trash:").arg(fileCount(int(moved.size())));
        for (const Trashed& file : moved) {
            lines << shownFileName(file.path);
        }
    }
    lines << failures << plan.keptReasons;
    // Only failed moves make this a warning; fonts kept for a planned reason are listed as plain
    // information.
    showOutcome(services.messages, lines, !failures.isEmpty());
    return !moved.empty();
}

bool turnFontsOff(const QStringList& selected, FontManagementServices& services) {
    std::vector<TurnedOffFont> off;
    QStringList notes;
    for (const QString& family : selected) {
        const QStringList files = filesOf(facesOf(services.fonts, family, services.onlyFiles));
        if (files.isEmpty()) {
            notes << QStringLiteral("%1 is off already, or the font system lists no file of it.")
                         .arg(quoted(family));
        }
        for (const QString& file : files) {
            if (canBeTurnedOff(file)) {
                // The family is stored with the file because turnFontsOn finds the entries by
                // family, when the font system no longer lists them.
                off.push_back({file, family});
            } else {
                notes << QStringLiteral("%1 cannot be turned off: its name is no UTF-8.")
                             .arg(shownFileName(file));
            }
        }
    }
    if (off.empty()) {
        if (!notes.isEmpty()) {
            services.messages.information(notes.join(u'\n'));
        }
        return false;
    }
    const TurnedOffChange change = changeTurnedOffFonts(off, {}, turnedOffPathOf(services));
    // On an error nothing has been withdrawn or announced yet, so returning here leaves this run's
    // fonts as they were.
    if (!change.error.isEmpty()) {
        services.messages.warning(change.error);
        return false;
    }
    if (change.changed) {
        // The fonts installed in this run were added for it; the others belong to other pages.
        const QString fontsFolder = QDir::cleanPath(services.fontsFolder);
        for (const TurnedOffFont& font : off) {
            // The cleaned folder has no trailing slash, as path() has none: "/u/fonts/" is
            // compared as "/u/fonts". Only files directly in that folder match.
            if (QFileInfo(font.file).path() == fontsFolder) {
                withdrawAdditions(services.fonts, font.file);
            }
        }
        // Comes after the withdrawals and before the check below, which asks the font system anew
        // whether the files are still listed.
        services.fonts.notifyFontRulesChanged();
        if (const QStringList listed = stillListed(services.fonts, off); !listed.isEmpty()) {
            services.messages.warning(
                QStringLiteral("The fonts were written into %1, but the font system still lists "
                               "%2: its configuration on this machine does not read that folder, "
                               "so the fonts are not turned off.")
                    .arg(turnedOffPathOf(services), listed.join(QStringLiteral(", "))));
            // True although the fonts are still listed, because the turned-off list itself did
            // change.
            return true;
        }
    }
    const QString fonts = selected.size() == 1 ? QStringLiteral("1 font")
                                               : QStringLiteral("%1 fonts").arg(selected.size());
    QStringList lines{QStringLiteral("Turned off %1 of %2. Programs started from now on do not "
                                     "see them; Turn Fonts On brings them back.")
                          .arg(fileCount(int(off.size())), fonts)};
    lines << notes;
    services.messages.information(lines.join(u'\n'));
    return change.changed;
}

bool turnFontsOn(const QStringList& selected, FontManagementServices& services) {
    const QString path = turnedOffPathOf(services);
    std::vector<QString> on;
    QStringList notOff;
    for (const QString& family : selected) {
        bool found = false;
        // The names come from the turned-off list and not from the font services, and case is
        // ignored. A family with three files there puts all three into `on`.
        for (const TurnedOffFont& font : readTurnedOffFonts(path)) {
            if (QString::compare(font.family, family, Qt::CaseInsensitive) == 0) {
                on.push_back(font.file);
                found = true;
            }
        }
        if (!found) {
            notOff << QStringLiteral("%1 is not turned off.").arg(quoted(family));
        }
    }
    if (on.empty()) {
        if (!notOff.isEmpty()) {
            services.messages.information(notOff.join(u'\n'));
        }
        return false;
    }
    // The mirror of the call in turnFontsOff: nothing to add in the first argument, the files to
    // take off the list in the second.
    const TurnedOffChange change = changeTurnedOffFonts({}, on, path);
    if (!change.error.isEmpty()) {
        services.messages.warning(change.error);
        return false;
    }
    if (change.changed) {
        services.fonts.notifyFontRulesChanged();
    }
    QStringList lines{QStringLiteral("Turned on %1 again.").arg(fileCount(int(on.size())))};
    lines << notOff;
    services.messages.information(lines.join(u'\n'));
    // False when the list already was as wanted, even though the message has been shown.
    return change.changed;
}

}  // namespace glyphora
