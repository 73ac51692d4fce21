#pragma once
// What the folder and file lists of the Preview/Install page show of a folder: its subfolders
// and its font files of one type, by name.

#include <QString>
#include <QStringList>

namespace glyphora {

// Names sorted without regard to case; names that differ only in case in their own order.
void sortNames(QStringList& names);

// The names (without folder) of the files of `folder` that match "*.ttf" without regard to
// case, sorted by name. Hidden files (names beginning with a dot) are not listed. A name that is
// no UTF-8 is listed too, keeping its bytes as file_names.h says. A folder that cannot be read
// lists nothing.
QStringList FontFileNames(const QString& folder);

// The same for the files that match any of `masks` ("*.otf"), without regard to case.
QStringList FontFileNames(const QString& folder, const QStringList& masks);

// Whether `name` matches any of `masks` ("*.ttf") without regard to case.
bool NameMatchesMasks(const QString& name, const QStringList& masks);

// The masks a file type's caption names between its last parentheses, separated by ";":
// "Font Collections (*.ttc;*.otc)" gives "*.ttc" and "*.otc". None when it names none.
QStringList FileTypeMasks(const QString& caption);

// The names of the subfolders of `folder`, hidden ones left out, sorted by name. A folder that
// cannot be read lists nothing.
QStringList SubfolderNames(const QString& folder);

// Whether `folder` is a folder whose entries can be listed.
bool FolderCanBeRead(const QString& folder);

// The path without trailing separators, except for the root "/".
QString withoutTrailingSeparator(QString path);

// `folder` + the separator + `name`, without doubling the separator of the root.
QString childPath(const QString& folder, const QString& name);

// The folders from `root` down to `folder`, both included; `folder` lies in `root`. The root
// alone when `folder` is the root or outside it.
QStringList folderChain(const QString& root, const QString& folder);

}  // namespace glyphora
