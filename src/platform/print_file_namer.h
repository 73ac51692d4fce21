#pragma once
// Names of the files the built-in PDF printer writes, one per print job, into the prints
// folder: glyphora-YYYYMMDD-HHMMSS-NNNN.pdf with the local time the job began and a number
// that counts the jobs begun within that second. The names sort in print order, and a name
// already taken in the folder is never used again, so a later run never overwrites an earlier
// one.

#include <QDateTime>
#include <QString>

namespace glyphora {

// The prints folder: glyphora/prints in the user's data folder ($XDG_DATA_HOME, normally
// ~/.local/share).
QString defaultPrintsFolder();

class PrintFileNamer {
  public:
    explicit PrintFileNamer(QString folder) : folder_(std::move(folder)) {}

    const QString& folder() const { return folder_; }

    // Creates the folder when missing and an empty file under the next free name for a job
    // begun at `now`, and gives its path. Raises GlyphoraError when the folder or the file
    // cannot be made.
    QString reserveNext(const QDateTime& now) const;

  private:
    QString folder_;
};

}  // namespace glyphora
