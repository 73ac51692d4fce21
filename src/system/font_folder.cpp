#include "system/font_folder.h"

#include <dirent.h>

#include <QDir>
#include <QFile>
#include <algorithm>

namespace glyphora {
namespace {

QStringList entriesOf(const QString& folder, QDir::Filters filters, const QStringList& masks) {
    QDir dir(folder);
    dir.setFilter(filters | QDir::NoDotAndDotDot);
    dir.setNameFilters(masks);
    dir.setSorting(QDir::Unsorted);
    QStringList names = dir.entryList();
    sortNames(names);
    return names;
}

}  // namespace

void sortNames(QStringList& names) {
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = QString::compare(a, b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
}

QStringList FontFileNames(const QString& folder) {
    return FontFileNames(folder, {QStringLiteral("*.ttf")});
}

QStringList FontFileNames(const QString& folder, const QStringList& masks) {
    if (masks.isEmpty()) {
        return {};
    }
    return entriesOf(folder, QDir::Files, masks);
}

QStringList FileTypeMasks(const QString& caption) {
    const qsizetype open = caption.lastIndexOf(u'(');
    const qsizetype close = caption.lastIndexOf(u')');
    if (open < 0 || close < open) {
        return {};
    }
    return caption.sliced(open + 1, close - open - 1).split(u';', Qt::SkipEmptyParts);
}

QStringList SubfolderNames(const QString& folder) {
    return entriesOf(folder, QDir::Dirs, {});
}

bool FolderCanBeRead(const QString& folder) {
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (dir == nullptr) {
        return false;
    }
    ::closedir(dir);
    return true;
}

QString withoutTrailingSeparator(QString path) {
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) {
        path.chop(1);
    }
    return path;
}

QString childPath(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QStringList folderChain(const QString& root, const QString& folder) {
    QStringList chain{root};
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    if (!folder.startsWith(prefix)) {
        return chain;
    }
    QString path = root;
    for (const QString& part :
         folder.mid(prefix.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path = childPath(path, part);
        chain << path;
    }
    return chain;
}

}  // namespace glyphora
