/*
 * Turns mount table text into a sorted volume list and finds which volume holds a path.
 * MountedVolumes reads the running system's table and passes it on with a disk check as the folder
 * test; volumesFromMountTable splits, unescapes, filters and sorts. volumeRootOf works on a
 * finished list and does not rely on its order. No volume list is kept between calls.
 */
#include "system/mounted_volumes.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSet>
#include <algorithm>

#include "system/font_folder.h"

namespace glyphora {
namespace {

const QString kRoot = QStringLiteral("/");

// File systems that hold no files of a user's.
bool isKernelFileSystem(const QString& type) {
    // Types match whole and by exact case, so "fuse.portal" is dropped while another "fuse." type
    // passes.
    static const QSet<QString> types{
        "proc",       "sysfs",    "devtmpfs",  "devpts",  "cgroup",          "cgroup2",
        "securityfs", "pstore",   "bpf",       "debugfs", "tracefs",         "configfs",
        "fusectl",    "mqueue",   "hugetlbfs", "autofs",  "binfmt_misc",     "rpc_pipefs",
        "nsfs",       "efivarfs", "selinuxfs", "rootfs",  "fuse.gvfsd-fuse", "fuse.portal"};
    return types.contains(type);
}

// The slash added before the prefix test keeps "/running" from counting as under "/run".
bool isUnder(const QString& path, const QString& folder) {
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

bool isSystemMountPoint(const QString& path) {
    for (const char* folder : {"/proc", "/sys", "/dev"}) {
        if (isUnder(path, QString::fromLatin1(folder))) {
            return true;
        }
    }
    return isUnder(path, QStringLiteral("/run")) && !isUnder(path, QStringLiteral("/run/media"));
}

// A field of the mount table, whose blanks, tabs, line breaks and backslashes are written as
// octal escapes (\040, \011, \012, \134).
QString unescapedField(const QByteArray& field) {
    QByteArray bytes;
    bytes.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // A backslash without three octal digits after it is copied as it stands.
        const bool octal = field[i] == '\\' && i + 3 < field.size() &&
                           std::all_of(field.begin() + i + 1, field.begin() + i + 4,
                                       [](char c) { return c >= '0' && c <= '7'; });
        if (octal) {
            // For \040 this gives 0 * 64 + 4 * 8 + 0 = 32, a blank.
            bytes.append(static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                           (field[i + 3] - '0')));
            i += 3;
        } else {
            bytes.append(field[i]);
        }
    }
    return QFile::decodeName(bytes);
}

bool isFolderOnDisk(const QString& path) {
    return QFileInfo(path).isDir();
}

}  // namespace

std::vector<MountedVolume> volumesFromMountTable(const QByteArray& table,
                                                 bool (*isFolder)(const QString& path)) {
    std::vector<MountedVolume> volumes;
    QSet<QString> seen;
    for (const QByteArray& line : table.split('\n')) {
        // Splitting comes before unescaping, since a blank inside a path is still \040 here and
        // cannot break the field. The empty piece after the last line break yields one field and
        // is skipped below.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 3) {
            continue;
        }
        MountedVolume volume{withoutTrailingSeparator(unescapedField(fields[1])),
                             unescapedField(fields[0]), unescapedField(fields[2])};
        // Only accepted mount points enter `seen`, so a "rootfs" line for "/" does not block a
        // later disk line for "/". Among acceptable lines the first wins. isFolder comes last and
        // is not asked about the root.
        if (!volume.rootPath.startsWith(kRoot) || seen.contains(volume.rootPath) ||
            isKernelFileSystem(volume.fileSystemType) || isSystemMountPoint(volume.rootPath) ||
            (volume.rootPath != kRoot && !isFolder(volume.rootPath))) {
            continue;
        }
        seen.insert(volume.rootPath);
        volumes.push_back(std::move(volume));
    }
    if (!seen.contains(kRoot)) {
        volumes.push_back(MountedVolume{kRoot, QString(), QString()});
    }
    std::sort(volumes.begin(), volumes.end(), [](const MountedVolume& a, const MountedVolume& b) {
        if ((a.rootPath == kRoot) != (b.rootPath == kRoot)) {
            return a.rootPath == kRoot;
        }
        return a.rootPath < b.rootPath;
    });
    return volumes;
}

std::vector<MountedVolume> MountedVolumes() {
    QFile file(QStringLiteral("/proc/self/mounts"));
    // An unreadable table becomes empty text, which leaves just the root added by
    // volumesFromMountTable.
    const QByteArray table = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return volumesFromMountTable(table, isFolderOnDisk);
}

QString volumeRootOf(const std::vector<MountedVolume>& volumes, const QString& path) {
    QString best = QStringLiteral("/");
    for (const MountedVolume& volume : volumes) {
        const QString& root = volume.rootPath;
        // "/" already ends in a slash; adding another would make "//", which ordinary paths do not
        // start with.
        const bool holds = path == root || path.startsWith(root.endsWith(u'/') ? root : root + u'/');
        // All roots that hold the path are prefixes of it, so the longest is the deepest.
        if (holds && root.size() > best.size()) {
            best = root;
        }
    }
    return best;
}

}  // namespace glyphora
