#pragma once
// The loop of a preview load: the names of every file of the file list, read one file at a time
// with the pending window messages let run before each, until the list ends or Cancel is
// pressed.

#include <QString>
#include <QStringList>

#include "install/preview_list.h"
#include "system/user_interaction.h"

namespace glyphora {

// What the loop shows while it runs: the loading bar and its gauge.
class PreviewLoadDisplay {
  public:
    virtual ~PreviewLoadDisplay() = default;
    // The gauge's progress after file `index` of `count`.
    virtual void showProgress(int percent) = 0;
};

// The progress after file `index` (counted from 0) of `count`: (index / count) × 100, truncated.
// 0 after the first file; it never reaches 100.
int loadingGaugePercent(int index, int count);

// For each of `fileNames` in order: lets pending messages run when the pump says they are due
// (before the first file, and before every file for a pump that keeps no time), stops when
// `cancelRequested` is set, reads the entry of `previewFolder` + the file name (nothing for a
// file that yields no name) and shows the progress. The entries reach `lstPreview2` in file
// order, each before the messages next run and all by the loop's end. The names are the
// loop's own copy, so nothing that runs meanwhile can change which files it reads.
void LoadPreviewEntries(const QString& previewFolder, const QStringList& fileNames,
                        MessagePump& pump, const bool& cancelRequested, PreviewLoadDisplay& display,
                        PreviewList& lstPreview2);

}  // namespace glyphora
