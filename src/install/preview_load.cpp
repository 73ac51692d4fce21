#include "install/preview_load.h"

#include <vector>

namespace glyphora {

int loadingGaugePercent(int index, int count) {
    // The truncated value of (index / count) × 100, exact in integers.
    return static_cast<int>(static_cast<long long>(index) * 100 / count);
}

void LoadPreviewEntries(const QString& previewFolder, const QStringList& fileNames,
                        MessagePump& pump, const bool& cancelRequested, PreviewLoadDisplay& display,
                        PreviewList& lstPreview2) {
    const QStringList files = fileNames;
    const int n = static_cast<int>(files.size());
    // The entries read since the messages last ran: they join lstPreview2 together, with one
    // change of its model, before the messages run again and when the loop ends. Whatever runs
    // while the messages run finds every file read so far in the list.
    std::vector<PreviewEntry> read;
    const auto listRead = [&] {
        if (!read.empty()) {
            lstPreview2.addAll(std::move(read));
            read.clear();
        }
    };
    for (int i = 0; i < n; ++i) {
        // A file takes microseconds: the messages run when the pump says a turn is due, always
        // before the first file, and Cancel is looked at right after they ran.
        if (i == 0 || pump.isDue()) {
            listRead();
            pump.pump();
        }
        if (cancelRequested) {
            break;
        }
        ReadTrueTypeNames(previewFolder, files[i], read);
        display.showProgress(loadingGaugePercent(i, n));
    }
    listRead();
}

}  // namespace glyphora
