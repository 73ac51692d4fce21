#pragma once
// Names of the files the built-in PDF printer writes, one per print job, into the prints
// folder: glyphora-YYYYMMDD-HHMMSS-NNNN.pdf with the local time the job began and a number
// that counts the jobs begun within that second. The names sort in print order, and a name
// already taken in the folder is never used again, so a later run never overwrites an earlier
// one.
//
// A run printed into one file is glyphora-YYYYMMDD-HHMMSS.pdf after the time the run began
// (glyphora-YYYYMMDD-HHMMSS-2.pdf and so on when that name is taken). It is written under a
// hidden name, .glyphora-YYYYMMDD-HHMMSS.pdf.XXXXXX, and takes its own name when it is complete.
// A hidden file stays locked (flock) while it is written; one that no copy of the program holds
// so (left by a run that was killed) is removed when the next run begins one.

#include <QDateTime>
#include <QString>
#include <memory>

#include "system/file_descriptor.h"

namespace glyphora {

// The prints folder: glyphora/prints in the user's data folder ($XDG_DATA_HOME, normally
// ~/.local/share).
QString defaultPrintsFolder();

// A hidden file of a run and the lock held on it while it lives.
struct HiddenPrintFile {
    QString path;
    std::shared_ptr<Descriptor> lock;
};

class PrintFileNamer {
  public:
    explicit PrintFileNamer(QString folder) : folder_(std::move(folder)) {}

    const QString& folder() const { return folder_; }

    // Creates the folder when missing and an empty file under the next free name for a job
    // begun at `now`, and gives its path. Raises GlyphoraError when the folder or the file
    // cannot be made.
    QString reserveNext(const QDateTime& now) const;

    // Creates the folder when missing and an empty hidden file for a run begun at `began` to be
    // written into, locked; first removes the hidden files that no run holds. Raises
    // GlyphoraError as reserveNext does.
    HiddenPrintFile reserveHidden(const QDateTime& began) const;
    // Moves the complete file `hidden` to the first free name of a run begun at `began`, never
    // replacing a file, and gives the new path. Raises GlyphoraError when it cannot; `hidden`
    // stays then.
    QString publish(const QString& hidden, const QDateTime& began) const;

  private:
    QString folder_;
};

}  // namespace glyphora
