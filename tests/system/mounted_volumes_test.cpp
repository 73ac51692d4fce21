// The drive box's volumes as read from a mount table: the root first, the kernel's own file
// systems and mounts left out, escaped names, mount points that are files.

#include "system/mounted_volumes.h"

#include <gtest/gtest.h>

#include "support/test_files.h"

namespace glyphora {
namespace {

// Answers yes for any path, for tests whose table holds no file mount points, so that this check
// drops no row.
bool everyPathIsFolder(const QString&) {
    return true;
}
// The files that containers bind-mount lie in /etc; everything else is a folder.
bool foldersOutsideEtc(const QString& path) {
    // Only paths below /etc count as files; the slash at the end keeps /etc itself a folder. The
    // answer comes from the text alone, so the paths in the tables need not exist on the machine
    // that runs the tests.
    return !path.startsWith("/etc/");
}

// Keeps the order of the volumes, so comparing the result checks the sorting as well as the choice
// of volumes.
QStringList rootsOf(const std::vector<MountedVolume>& volumes) {
    QStringList roots;
    for (const MountedVolume& volume : volumes) {
        roots << volume.rootPath;
    }
    return roots;
}

// The roots are listed in the order the parser must return them, not in the order of the table's
// rows.
struct TableCase {
    const char* what;
    const char* table;
    QStringList roots;
};

class MountTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(MountTable, ListsTheVolumesAUserKeepsFilesOn) {
    const TableCase& c = GetParam();
    EXPECT_EQ(rootsOf(volumesFromMountTable(c.table, foldersOutsideEtc)), c.roots) << c.what;
}

// In the escape case the doubled backslash is C++ spelling: the table holds \040, octal for 32,
// the blank, and \134, octal for 92, the backslash. The type alone does not decide what is left
// out: tmpfs on /run and /dev/shm goes, tmpfs on /tmp stays. Nor does the path /run alone, since
// /run/media/ann/FONTS is kept. Rows with too few fields, such as "only two", are passed over
// without failing the whole table.
INSTANTIATE_TEST_SUITE_P(
    Cases, MountTable,
    ::testing::Values(TableCase{"root first, the others by path",
                                "/dev/sdb1 /media/usb vfat rw 0 0\n"
                                "/dev/sda2 /home ext4 rw 0 0\n"
                                "/dev/sda1 / ext4 rw 0 0\n",
                                {"/", "/home", "/media/usb"}},
                      TableCase{"kernel file systems and system mounts left out",
                                "proc /proc proc rw 0 0\n"
                                "sysfs /sys sysfs rw 0 0\n"
                                "devtmpfs /dev devtmpfs rw 0 0\n"
                                "tmpfs /dev/shm tmpfs rw 0 0\n"
                                "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
                                "tmpfs /run tmpfs rw 0 0\n"
                                "tmpfs /run/user/1000 tmpfs rw 0 0\n"
                                "systemd-1 /mnt/auto autofs rw 0 0\n"
                                "/dev/vda / ext4 rw 0 0\n"
                                "tmpfs /tmp tmpfs rw 0 0\n",
                                {"/", "/tmp"}},
                      TableCase{"removable media under /run/media are volumes",
                                "/dev/sda1 / ext4 rw 0 0\n"
                                "/dev/sdc1 /run/media/ann/FONTS vfat rw 0 0\n",
                                {"/", "/run/media/ann/FONTS"}},
                      TableCase{"blanks and backslashes in names are octal escapes",
                                "/dev/sda1 / ext4 rw 0 0\n"
                                "/dev/sdc1 /media/My\\040Fonts vfat rw 0 0\n"
                                "/dev/sdd1 /media/a\\134b vfat rw 0 0\n",
                                {"/", "/media/My Fonts", "/media/a\\b"}},
                      TableCase{"a mount point mounted over is listed once",
                                "/dev/sda1 / ext4 rw 0 0\n"
                                "/dev/sdb1 /data ext4 rw 0 0\n"
                                "/dev/sdc1 /data xfs rw 0 0\n",
                                {"/", "/data"}},
                      TableCase{"bind-mounted files are no volumes",
                                "overlay / overlay rw 0 0\n"
                                "/dev/vda /etc/hosts ext4 rw 0 0\n"
                                "/dev/vda /etc/resolv.conf ext4 rw 0 0\n"
                                "/dev/vda /srv ext4 rw 0 0\n",
                                {"/", "/srv"}},
                      TableCase{"the root is there even when the table lacks it",
                                "/dev/sdb1 /home ext4 rw 0 0\n",
                                {"/", "/home"}},
                      TableCase{"an empty or broken table gives the root alone",
                                "garbage\n\n  \nonly two\n",
                                {"/"}}));

TEST(MountTable, KeepsDeviceAndType) {
    const std::vector<MountedVolume> volumes = volumesFromMountTable(
        "/dev/sda1 / ext4 rw 0 0\n/dev/sdb1 /media/usb vfat rw 0 0\n", everyPathIsFolder);
    // Must stop the test on a wrong size, because the next line reads the second element.
    ASSERT_EQ(volumes.size(), 2u);
    // The fields are root, device, type, whereas a table row gives the device before the mount
    // point.
    EXPECT_EQ(volumes[1], (MountedVolume{"/media/usb", "/dev/sdb1", "vfat"}));
}

// Reads the mounts of the machine that runs the test, so it checks only what must hold on any of
// them: the root comes first and the kernel's trees are absent.
TEST(MountTable, TheRunningSystemListsTheRootFirst) {
    const std::vector<MountedVolume> volumes = MountedVolumes();
    // Calling front() on an empty vector is undefined, hence an assertion that ends the test.
    ASSERT_FALSE(volumes.empty());
    EXPECT_EQ(volumes.front().rootPath, "/");
    for (const MountedVolume& volume : volumes) {
        EXPECT_FALSE(volume.rootPath.startsWith("/proc")) << volume.rootPath.toStdString();
        EXPECT_FALSE(volume.rootPath.startsWith("/sys")) << volume.rootPath.toStdString();
    }
}

TEST(VolumeOfPath, IsTheDeepestRootThatHoldsThePath) {
    // The deeper roots stand after "/" and /media/usb stands before /media/usb2, so taking the
    // first root that fits would give wrong answers below.
    const std::vector<MountedVolume> volumes = {
        {"/", "", ""}, {"/media/usb", "", ""}, {"/media/usb2", "", ""}, {"/home", "", ""}};
    // A root holds a path only if it equals the path or ends where a path component ends.
    // /media/usbstick starts with the text /media/usb but the next character is no slash, so it
    // belongs to "/".
    const std::pair<QString, QString> cases[] = {
        {"/", "/"},
        {"/usr/share/fonts", "/"},
        {"/media/usb", "/media/usb"},
        {"/media/usb/fonts", "/media/usb"},
        {"/media/usb2/fonts", "/media/usb2"},
        {"/media/usbstick", "/"},
        {"/home/u/fonts", "/home"},
    };
    for (const auto& [path, root] : cases) {
        EXPECT_EQ(volumeRootOf(volumes, path), root) << path.toStdString();
    }
    // With no volumes at all the answer is still "/", so callers get a usable root.
    EXPECT_EQ(volumeRootOf({}, "/srv/fonts"), "/");
}

}  // namespace
}  // namespace glyphora
