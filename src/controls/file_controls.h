#pragma once
// The drive, folder and file choosers: a box of the mounted volumes, a list of the folders of
// one volume from its root down to the current folder and that folder's subfolders, a list of
// the font files of one folder, and a box of file types bound to that list. The drive box and
// the two lists are not linked to each other; whoever uses them passes the drive and the folder
// on.

#include <QComboBox>
#include <QListWidget>
#include <QMap>
#include <QTimer>
#include <QTreeWidget>
#include <future>
#include <vector>

#include "system/mounted_volumes.h"

class QAbstractItemView;

namespace glyphora {

// Gives every row of `view` the same height, in design pixels, with icons that fit in it.
void setItemHeight(QAbstractItemView* view, int designHeight);
// As setItemHeight, then shortens the view, placed at its design size, to whole rows, so that
// no row shows cut off at the bottom. Rows too wide for it are cut at the right, without a
// horizontal scroll bar.
void setIntegralHeight(QAbstractItemView* view, int designRowHeight);

// The volumes of the machine, one of them chosen.
class DriveComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit DriveComboBox(QWidget* parent = nullptr);

    void setVolumes(const std::vector<MountedVolume>& volumes);
    // The root folder of the chosen volume.
    QString Drive() const;
    // Chooses the volume whose root is `root`, without raising Change.
    void setDrive(const QString& root);

  signals:
    // Raised when the user chooses another volume.
    void Change();
};

// The folders of one volume: the chain from the volume's root to the current folder, then the
// current folder's subfolders. Opening a folder of the list (double click, Enter) makes it the
// current folder. Every volume keeps its own current folder, its root at first.
class DirectoryListBox : public QTreeWidget {
    Q_OBJECT
  public:
    explicit DirectoryListBox(QWidget* parent = nullptr);

    // The root of the volume the list shows; "/" at first.
    QString Drive() const { return drive_; }
    // Moves the list to the volume whose root is `root`, at that volume's current folder (its
    // root when the folder it had can no longer be read). False, and nothing changed, when
    // neither can be read.
    bool setDrive(const QString& root);

    // The current folder, without a trailing separator except for the root "/".
    QString Directory() const { return directory_; }
    // Makes `folder` the current folder; raises Change when it differs from the one before.
    void setDirectory(const QString& folder);

  signals:
    void Change();

  protected:
    // The chain and the subfolders are shown by their indent alone, without expand marks.
    void drawBranches(QPainter* painter, const QRect& rect,
                      const QModelIndex& index) const override;

  private:
    void fill();
    void openItem(QTreeWidgetItem* item);

    QString drive_;
    QString directory_;
    QMap<QString, QString> currentFolders_;  // volume root → its current folder
};

// The names (without folder) of the files of one folder that match the list's masks (at first
// "*.ttf"; without regard to case), sorted by name; one may be selected.
//
// A folder of a few thousand entries is listed at once. A bigger one is read on a thread of its
// own and then shown in blocks, while window messages run between them: until it is complete
// isListing() is true, and its end raises Listed. A new folder or new masks given meanwhile
// start a new listing, and the one before is dropped.
class FileListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit FileListBox(QWidget* parent = nullptr);
    ~FileListBox() override;

    QString Directory() const { return directory_; }
    // Lists the font files of `folder`.
    void setDirectory(const QString& folder);
    // The names as the files have them; a name that is no UTF-8 shows with replacement marks
    // in the list but keeps its bytes here (file_names.h). Empty while a listing runs.
    QStringList fileNames() const { return isListing() ? QStringList() : names_; }

    QStringList Mask() const { return masks_; }
    // Lists the files of the same folder that match `masks`.
    void setMask(const QStringList& masks);

    // Whether a listing has begun that does not show every file yet.
    bool isListing() const { return listing_; }

  signals:
    // Raised when a listing that was not complete at once has shown its last file, or has been
    // replaced by one that was.
    void Listed();

  private:
    void fill();
    // The next step of a listing that runs: the names taken once read, or the next block shown.
    void continueListing();
    // Lets go of the dropped readings whose threads have finished.
    void forgetFinishedReadings();

    QString directory_;
    QStringList masks_;
    QStringList names_;
    bool listing_ = false;
    qsizetype shown_ = 0;  // the names of names_ the list shows while it fills
    std::future<QStringList> reading_;
    // Readings dropped for a newer one; each is kept until its thread has finished.
    std::vector<std::future<QStringList>> dropped_;
    QTimer* steps_;
};

// The file types a file list can show, one of them chosen, each a caption that names its masks
// in parentheses ("OpenType Fonts (*.otf)"). Bound to a file list, it gives the list the masks
// of the chosen type whenever the choice changes.
class FilterComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit FilterComboBox(QWidget* parent = nullptr);

    void setFilters(const QStringList& captions);
    void setFileList(FileListBox* list);
    int FilterIndex() const { return currentIndex(); }
    // Chooses the type at `index` without raising Change; the bound list shows its files.
    void setFilterIndex(int index);
    // The masks of the chosen type.
    QStringList Mask() const;

  signals:
    // Raised when the user chooses another type, after the bound list shows its files.
    void Change();

  private:
    void applyToFileList();

    FileListBox* fileList_ = nullptr;
};

}  // namespace glyphora
