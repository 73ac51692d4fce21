/*
 * Fills the boxes for choosing font files: drives, the folder tree, the file list and its type
 * filter. The filter box pushes its masks straight into the file list, while the folder box
 * announces a move with Change. The file list fills at once for a small folder; for a big one a
 * thread reads the names and a timer adds them in blocks, ending with Listed. Widgets are touched
 * just from the timer's side, never from the reading thread.
 */
#include "controls/file_controls.h"

#include <QAbstractItemView>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <chrono>
#include <utility>

#include <dirent.h>

#include "controls/design_geometry.h"
#include "system/file_names.h"
#include "system/font_folder.h"

namespace glyphora {
namespace {

constexpr int kFolderIndent = 10;

// A folder of no more entries than this is listed at once: reading and sorting them takes a
// few milliseconds. A bigger one is read on a thread, polled at the interval, then shown a block
// of names at a time, each block taking a few milliseconds.
constexpr int kEntriesListedAtOnce = 4096;
constexpr std::chrono::milliseconds kReadingPollInterval{10};
constexpr qsizetype kNamesShownAtOnce = 4096;

// Whether `folder` has no more than `limit` entries (or cannot be read): counted by the names
// alone, which is quick also for a folder of a hundred thousand files.
bool FolderHasFewEntries(const QString& folder, int limit) {
    DIR* dir = ::opendir(encodeFileName(folder).constData());
    if (dir == nullptr) {
        return true;
    }
    int entries = 0;
    // Counting stops at limit + 1, so with a limit of 4096 no more than 4097 entries are read
    // however big the folder is. Entries of every kind count, not just fonts.
    while (entries <= limit && ::readdir(dir) != nullptr) {
        ++entries;
    }
    ::closedir(dir);
    return entries <= limit;
}

class FixedHeightDelegate : public QStyledItemDelegate {
  public:
    FixedHeightDelegate(int height, QObject* parent)
        : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

  private:
    int height_;
};

// "/usr/share" gives "share", and a path without a slash comes back whole. "/" gives an empty
// text, so the tree shows its first folder by its full path instead.
QString lastPart(const QString& path) {
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

}  // namespace

void setItemHeight(QAbstractItemView* view, int designHeight) {
    const int height = designToScreen(designHeight);
    // A view does not own its delegate; the parent given here is what deletes it.
    view->setItemDelegate(new FixedHeightDelegate(height, view));
    // Icons fit inside their rows.
    const int icon = std::min(view->iconSize().height(), height - 2);
    view->setIconSize(QSize(icon, icon));
}

// Cuts the view's height down to whole rows, so it must already have its final size. With 16-pixel
// rows, a frame of 2 and a height of 105, 103 / 16 gives 6 rows and a new height of 98. At least
// one row is kept.
void setIntegralHeight(QAbstractItemView* view, int designRowHeight) {
    setItemHeight(view, designRowHeight);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int row = designToScreen(designRowHeight);
    const int frame = 2 * view->frameWidth();
    const int rows = std::max(1, (view->height() - frame) / row);
    view->resize(view->width(), rows * row + frame);
}

DriveComboBox::DriveComboBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, &DriveComboBox::Change);
}

void DriveComboBox::setVolumes(const std::vector<MountedVolume>& volumes) {
    // Clearing and filling move the current index; blocked signals keep that from going out as
    // Change.
    const QSignalBlocker silent(this);
    clear();
    for (const MountedVolume& volume : volumes) {
        addItem(volume.rootPath, volume.rootPath);
    }
}

QString DriveComboBox::Drive() const {
    return currentData().toString();
}

void DriveComboBox::setDrive(const QString& root) {
    const QSignalBlocker silent(this);
    // A root that is not in the list gives index -1: nothing is selected and Drive() returns an
    // empty string.
    setCurrentIndex(findData(root));
}

DirectoryListBox::DirectoryListBox(QWidget* parent)
    : QTreeWidget(parent), drive_(QStringLiteral("/")) {
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setIndentation(designToScreen(kFolderIndent));
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemActivated, this, &DirectoryListBox::openItem);
}

// Returns to the folder last open on this drive, or to its root when that folder can no longer be
// read. When the root cannot be read either, the result is false and the tree stays as it was.
bool DirectoryListBox::setDrive(const QString& root) {
    QString folder = currentFolders_.value(root, root);
    if (!FolderCanBeRead(folder)) {
        folder = root;
        if (!FolderCanBeRead(folder)) {
            return false;
        }
    }
    // Set before the folder, because setDirectory records the folder under drive_ and fill builds
    // the chain from it.
    drive_ = root;
    if (folder == directory_) {
        // setDirectory would return early for the same path, so the tree is reread here, without a
        // Change.
        fill();
    } else {
        setDirectory(folder);
    }
    return true;
}

void DirectoryListBox::setDirectory(const QString& folder) {
    const QString path = withoutTrailingSeparator(folder);
    if (path == directory_) {
        return;
    }
    directory_ = path;
    currentFolders_[drive_] = path;
    fill();
    // Sent after the refill, so handlers find the new folder and its tree in place.
    emit Change();
}

void DirectoryListBox::fill() {
    clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    QTreeWidgetItem* current = nullptr;
    // Each folder becomes the child of the one before it, so after the loop `current` is the open
    // folder, under which the subfolders are hung.
    for (const QString& path : folderChain(drive_, directory_)) {
        const QString caption = current == nullptr ? path : lastPart(path);
        current = current == nullptr ? new QTreeWidgetItem(this, {caption})
                                     : new QTreeWidgetItem(current, {caption});
        current->setIcon(0, openIcon);
        current->setData(0, Qt::UserRole, path);
    }
    for (const QString& name : SubfolderNames(directory_)) {
        auto* item = new QTreeWidgetItem(current, {name});
        item->setIcon(0, closedIcon);
        item->setData(0, Qt::UserRole, childPath(directory_, name));
    }
    expandAll();
    setCurrentItem(current);
    scrollToItem(current, QAbstractItemView::PositionAtTop);
}

// Draws nothing, so that indentation alone shows the nesting.
void DirectoryListBox::drawBranches(QPainter* /*painter*/, const QRect& /*rect*/,
                                    const QModelIndex& /*index*/) const {}

void DirectoryListBox::openItem(QTreeWidgetItem* item) {
    if (item != nullptr) {
        // The path is copied out of the item first, since the refill deletes the item.
        setDirectory(item->data(0, Qt::UserRole).toString());
    }
}

FileListBox::FileListBox(QWidget* parent)
    : QListWidget(parent), masks_{QStringLiteral("*.ttf")}, steps_(new QTimer(this)) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(steps_, &QTimer::timeout, this, &FileListBox::continueListing);
}

// A reading still running finishes on its thread before the list goes.
FileListBox::~FileListBox() = default;

void FileListBox::setDirectory(const QString& folder) {
    directory_ = folder;
    fill();
}

void FileListBox::setMask(const QStringList& masks) {
    masks_ = masks;
    fill();
}

// Restarts the listing from nothing, also for an unchanged folder, so setting the same folder
// again rereads it.
void FileListBox::fill() {
    steps_->stop();
    if (reading_.valid()) {
        // Destroying a future from std::async waits for its thread. Moving it aside lets the new
        // listing start without that wait.
        dropped_.push_back(std::move(reading_));
    }
    forgetFinishedReadings();
    clear();
    names_.clear();
    shown_ = 0;
    const bool wasListing = std::exchange(listing_, false);
    if (directory_.isEmpty() || FolderHasFewEntries(directory_, kEntriesListedAtOnce)) {
        names_ = directory_.isEmpty() ? QStringList() : FontFileNames(directory_, masks_);
        for (const QString& name : names_) {
            addItem(shownFileName(name));
        }
        if (wasListing) {
            // Whoever waits for the listing before sees it end with this one.
            emit Listed();
        }
        return;
    }
    listing_ = true;
    // Folder and masks are captured by copy, so the thread is unaffected when the members change
    // during the reading.
    reading_ = std::async(std::launch::async, [folder = directory_, masks = masks_] {
        return FontFileNames(folder, masks);
    });
    steps_->start(kReadingPollInterval);
}

// Runs on each timer tick in two phases: while reading_ is valid it polls for the names, and once
// get() has made it invalid it adds one block per tick.
void FileListBox::continueListing() {
    if (reading_.valid()) {
        if (reading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return;
        }
        names_ = reading_.get();
        // With interval 0 the next block comes as soon as pending events are handled, which keeps
        // the window responsive.
        steps_->setInterval(0);
    }
    QStringList block;
    // 10000 names are added as 4096, 4096 and 1808. With no names the block is empty and the
    // listing ends on this same tick.
    const qsizetype end = std::min(names_.size(), shown_ + kNamesShownAtOnce);
    block.reserve(end - shown_);
    for (; shown_ < end; ++shown_) {
        block << shownFileName(names_[shown_]);
    }
    addItems(block);
    if (shown_ == names_.size()) {
        steps_->stop();
        listing_ = false;
        forgetFinishedReadings();
        // Comes last, when the timer and listing_ are settled, so a handler may start another
        // listing.
        emit Listed();
    }
}

void FileListBox::forgetFinishedReadings() {
    // A zero wait merely tests the state. Readings still running stay for a later call.
    std::erase_if(dropped_, [](const std::future<QStringList>& reading) {
        return reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

FilterComboBox::FilterComboBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        // The list gets its new masks before Change goes out.
        applyToFileList();
        emit Change();
    });
}

void FilterComboBox::setFilters(const QStringList& captions) {
    const QSignalBlocker quiet(this);
    clear();
    addItems(captions);
    // The list that drops down shows whole captions, wider than the box when they need it.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) +
                            style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    setCurrentIndex(captions.isEmpty() ? -1 : 0);
    // Needed because the blocked signal did not apply the masks.
    applyToFileList();
}

void FilterComboBox::setFileList(FileListBox* list) {
    fileList_ = list;
    applyToFileList();
}

void FilterComboBox::setFilterIndex(int index) {
    const QSignalBlocker quiet(this);
    setCurrentIndex(index);
    // Applied even when the index is unchanged, which refills the file list.
    applyToFileList();
}

QStringList FilterComboBox::Mask() const {
    // The masks are derived from the caption's own text, so captions must carry them.
    return FileTypeMasks(currentText());
}

void FilterComboBox::applyToFileList() {
    if (fileList_ != nullptr) {
        fileList_->setMask(Mask());
    }
}

}  // namespace glyphora
