#include "system/font_folder.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <algorithm>

#include "system/file_names.h"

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

// Whether the name ends in ".ttf", without regard to case.
bool hasFontFileSuffix(const QByteArray& name) {
    return name.size() > 4 && name.last(4).toLower() == ".ttf";
}

}  // namespace

void sortNames(QStringList& names) {
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = QString::compare(a, b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
}

// The folder is read by its bytes, as it is there: Qt's own listing leaves out every name that
// is no UTF-8.
QStringList FontFileNames(const QString& folder) {
    const QByteArray path = encodeFileName(folder);
    QStringList names;
    DIR* dir = ::opendir(path.constData());
    if (dir == nullptr) {
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        struct stat st {};
        if (!name.startsWith('.') && hasFontFileSuffix(name) &&
            ::stat((path + '/' + name).constData(), &st) == 0 && S_ISREG(st.st_mode)) {
            names << decodeFileName(name);
        }
    }
    ::closedir(dir);
    sortNames(names);
    return names;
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
