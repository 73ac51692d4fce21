#include "install/preview_load.h"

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
    for (int i = 0; i < n; ++i) {
        // A file takes microseconds: the messages run when the pump says a turn is due, always
        // before the first file, and Cancel is looked at right after they ran.
        if (i == 0 || pump.isDue()) {
            pump.pump();
        }
        if (cancelRequested) {
            break;
        }
        ReadTrueTypeNames(previewFolder, files[i], lstPreview2);
        display.showProgress(loadingGaugePercent(i, n));
    }
}

}  // namespace glyphora
