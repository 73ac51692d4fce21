#include "system/font_folder.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QFile>
#include <algorithm>

#include "system/file_names.h"
#include "system/text_order.h"

namespace glyphora {
namespace {

// Whether `name` matches the whole of `mask` without regard to case: "*" stands for any run of
// characters, "?" for one, and every other character for itself.
bool matchesMask(QStringView name, QStringView mask) {
    qsizetype n = 0;
    qsizetype m = 0;
    // Where the last "*" was, and the name's position it now stands up to.
    qsizetype star = -1;
    qsizetype starEnd = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == u'*') {
            star = m++;
            starEnd = n;
        } else if (m < mask.size() &&
                   (mask[m] == u'?' || mask[m].toCaseFolded() == name[n].toCaseFolded())) {
            ++m;
            ++n;
        } else if (star >= 0) {
            m = star + 1;
            n = ++starEnd;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == u'*') {
        ++m;
    }
    return m == mask.size();
}

}  // namespace

bool NameMatchesMasks(const QString& name, const QStringList& masks) {
    return std::any_of(masks.begin(), masks.end(),
                       [&name](const QString& mask) { return matchesMask(name, mask); });
}

void sortNames(QStringList& names) {
    // Names that differ only in case come in the order of their code units.
    std::sort(names.begin(), names.end());
    sortWithoutCase(names);
}

// The folder is read by its bytes, as it is there: Qt's own listing leaves out every name that
// is no UTF-8.
QStringList FontFileNames(const QString& folder) {
    return FontFileNames(folder, {QStringLiteral("*.ttf")});
}

// The folder is read by its bytes, as it is there: Qt's own listing leaves out every name that
// is no UTF-8. The masks are matched against the name as it is shown.
QStringList FontFileNames(const QString& folder, const QStringList& masks) {
    QStringList names;
    if (masks.isEmpty()) {
        return names;
    }
    const QByteArray path = encodeFileName(folder);
    DIR* dir = ::opendir(path.constData());
    if (dir == nullptr) {
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        const QString text = decodeFileName(name);
        struct stat st {};
        if (!name.startsWith('.') && NameMatchesMasks(shownFileName(text), masks) &&
            ::stat((path + '/' + name).constData(), &st) == 0 && S_ISREG(st.st_mode)) {
            names << text;
        }
    }
    ::closedir(dir);
    sortNames(names);
    return names;
}

QStringList FileTypeMasks(const QString& caption) {
    const qsizetype open = caption.lastIndexOf(u'(');
    const qsizetype close = caption.lastIndexOf(u')');
    if (open < 0 || close < open) {
        return {};
    }
    return caption.sliced(open + 1, close - open - 1).split(u';', Qt::SkipEmptyParts);
}

// Read by readdir, which says for most entries whether they are folders: a big folder of files
// is listed without a stat or a file information object for each of them. Links are followed.
QStringList SubfolderNames(const QString& folder) {
    QStringList names;
    const QByteArray path = QFile::encodeName(folder);
    DIR* dir = ::opendir(path.constData());
    if (dir == nullptr) {
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name.startsWith('.') || (entry->d_type != DT_DIR && entry->d_type != DT_LNK &&
                                     entry->d_type != DT_UNKNOWN)) {
            continue;
        }
        struct stat st {};
        if (entry->d_type == DT_DIR ||
            (::stat((path + '/' + name).constData(), &st) == 0 && S_ISDIR(st.st_mode))) {
            names << QFile::decodeName(name);
        }
    }
    ::closedir(dir);
    sortNames(names);
    return names;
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
