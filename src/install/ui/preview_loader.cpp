#include "install/ui/preview_loader.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "controls/control_hold.h"
#include "controls/file_controls.h"
#include "controls/gauge.h"
#include "controls/window_style.h"
#include "install/preview_load.h"
#include "install/ui/install_page_controls.h"
#include "install/ui/preview_list_box.h"
#include "install/ui/preview_page_updates.h"
#include "install/ui/preview_sample.h"

namespace glyphora {
namespace {

class GaugeDisplay : public PreviewLoadDisplay {
  public:
    explicit GaugeDisplay(Gauge& gauge) : gauge_(gauge) {}
    void showProgress(int percent) override { gauge_.setProgress(percent); }

  private:
    Gauge& gauge_;
};

}  // namespace

PreviewLoader::PreviewLoader(InstallState& state, InstallPage& page, MessagePump& pump,
                             PreviewSample& sample, PageLeaving& leaving)
    : state_(state), page_(page), pump_(pump), sample_(sample), leaving_(leaving) {}

void PreviewLoader::cmdPreviewClick() {
    if (loading_) {
        return;
    }
    state_.PreviewCancelRequested = false;
    const QStringList files = page_.File1->fileNames();
    page_.lblLoading->setText(QStringLiteral("Loading %1 fonts").arg(files.size()));
    page_.lblLoading->adjustSize();
    page_.gaugeLoading->setProgress(0);
    page_.pnlLoading->show();
    page_.pnlLoading->raise();
    page_.pnlLoading->repaint();
    state_.PreviewFolder = page_.Dir1->Directory() + QLatin1Char('/');
    loadEntries(files);
    page_.pnlLoading->hide();
    listLoadedEntries();
    UpdatePreviewCounts(page_);
}

void PreviewLoader::loadEntries(const QStringList& files) {
    loading_ = true;
    {
        const ControlHold hold({page_.Drive1, page_.Dir1, page_.cmdPreview, page_.cmdAdd,
                                page_.cmdAddAll, page_.cmdRemove, page_.cmdRemoveAll},
                               &leaving_);
        GaugeDisplay display(*page_.gaugeLoading);
        LoadPreviewEntries(state_.PreviewFolder, files, pump_, state_.PreviewCancelRequested,
                           display, page_.lstPreview2->entries());
    }
    loading_ = false;
    // The load sets Preview Fonts, ">" and ">>" itself (below); "<" and "<<" follow the selected
    // list, which the load does not touch.
    const bool anySelected = page_.lstSelected->entries().count() > 0;
    page_.cmdRemove->setEnabled(anySelected);
    page_.cmdRemoveAll->setEnabled(anySelected);
}

void PreviewLoader::listLoadedEntries() {
    PreviewList& available = page_.lstPreview->entries();
    available.assign(page_.lstPreview2->entries().entries());
    const bool found = available.count() > 0;
    setTextColour(page_.memDispPreview, found ? Qt::black : Qt::white);
    if (found) {
        page_.lstPreview->setFocus();
        available.select(0);
        sample_.lstPreviewClick();
    }
    page_.cmdAdd->setEnabled(found);
    page_.cmdAddAll->setEnabled(found);
    page_.cmdPreview->setEnabled(!found);
}

void PreviewLoader::cmdPreviewCancelClick() {
    state_.PreviewCancelRequested = true;
}

}  // namespace glyphora
