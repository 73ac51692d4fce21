#include "install/ui/preview_loader.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "controls/file_controls.h"
#include "controls/gauge.h"
#include "controls/window_style.h"
#include "install/preview_load.h"
#include "install/ui/install_page.h"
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

class PreviewLoader::LoadHold {
  public:
    explicit LoadHold(PreviewLoader& loader) : loader_(loader) { hold(true); }
    ~LoadHold() { hold(false); }
    LoadHold(const LoadHold&) = delete;
    LoadHold& operator=(const LoadHold&) = delete;

  private:
    void hold(bool loading) {
        InstallPage& page = loader_.page_;
        loader_.loading_ = loading;
        for (QWidget* control : std::initializer_list<QWidget*>{page.Drive1, page.Dir1}) {
            control->setEnabled(!loading);
        }
        if (loading) {
            for (QWidget* control :
                 std::initializer_list<QWidget*>{page.cmdPreview, page.cmdAdd, page.cmdAddAll,
                                                 page.cmdRemove, page.cmdRemoveAll}) {
                control->setEnabled(false);
            }
        } else {
            // The load itself sets Preview Fonts, ">" and ">>"; "<" and "<<" follow the
            // selected list, which the load does not touch.
            const bool anySelected = page.lstSelected->entries().count() > 0;
            page.cmdRemove->setEnabled(anySelected);
            page.cmdRemoveAll->setEnabled(anySelected);
        }
        if (loader_.allowLeaving_) {
            loader_.allowLeaving_(!loading);
        }
    }

    PreviewLoader& loader_;
};

PreviewLoader::PreviewLoader(MainformState& state, InstallPage& page, MessagePump& pump,
                             PreviewSample& sample, std::function<void(bool)> allowLeaving)
    : state_(state),
      page_(page),
      pump_(pump),
      sample_(sample),
      allowLeaving_(std::move(allowLeaving)) {}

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
    {
        const LoadHold hold(*this);
        GaugeDisplay display(*page_.gaugeLoading);
        LoadPreviewEntries(state_.PreviewFolder, files, pump_, state_.PreviewCancelRequested,
                           display, page_.lstPreview2->entries());
    }
    page_.pnlLoading->hide();
    listLoadedEntries();
    UpdatePreviewCounts(page_);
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
