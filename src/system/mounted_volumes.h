#pragma once
// The volumes the drive box offers: the mounted file systems of the machine, the root first.

#include <QByteArray>
#include <QString>
#include <vector>

namespace glyphora {

struct MountedVolume {
    QString rootPath;  // where the volume is mounted, without a trailing separator except "/"
    QString device;
    QString fileSystemType;

    bool operator==(const MountedVolume&) const = default;
};

// The volumes of a mount table in the format of /proc/self/mounts: the root first, then the
// others sorted by path, each mount point once. File systems of the kernel (proc, sysfs, cgroup,
// device nodes and the like) and mounts under /proc, /sys, /dev and /run (but /run/media, where
// removable media appear) are left out, and so is a mount point that `isFolder` says is not a
// folder (a bind-mounted file). The root is listed even when the table lacks it.
std::vector<MountedVolume> volumesFromMountTable(const QByteArray& table,
                                                 bool (*isFolder)(const QString& path));

// The volumes of the running system, from /proc/self/mounts; the root alone when it cannot be
// read.
std::vector<MountedVolume> MountedVolumes();

// The root of the volume of `volumes` that holds the absolute path `path`: the deepest root
// that is `path` or one of its parent folders; "/" when none is.
QString volumeRootOf(const std::vector<MountedVolume>& volumes, const QString& path);

}  // namespace glyphora
