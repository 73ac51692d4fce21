/*
 * Builds the page's handler objects around one shared page and one shared sample pane, then routes
 * each connected control event to one of them. An event passes from the control's signal through
 * the guard into a single handler method, so an error in a handler surfaces in the guard and not
 * in Qt's event loop.
 */
#include "install/ui/install_page_handlers.h"

#include <QPushButton>
#include <QToolButton>

#include "controls/file_controls.h"
#include "controls/spin_edit.h"
#include "install/ui/install_page_controls.h"
#include "install/ui/preview_list_box.h"

namespace glyphora {

// Members are built in their declaration order, and `loader` and `moves` keep the `sample` given
// here, so `sample` must stay declared before them.
InstallPageHandlers::InstallPageHandlers(InstallState& state, InstallPage& page,
                                         FontServices& fonts, MessageBoxes& messages,
                                         MessagePump& pump,
                                         const std::vector<MountedVolume>& volumes,
                                         PageLeaving& leaving)
    : page(page),
      sample(state, page, fonts),
      folders(page, messages, volumes),
      loader(state, page, pump, sample, leaving),
      moves(page, sample) {}

// The connected lambdas hold `this`, so this object must live at least as long as `context`.
void InstallPageHandlers::connectEvents(QObject* context, HandlerGuard guard) {
    const auto on = [context, &guard](auto* sender, auto signal, std::function<void()> handler) {
        // `guard` is copied into the connection because the parameter is gone once connectEvents
        // returns. The lambda takes no arguments, so the checked flag of `clicked` is dropped;
        // passed on, it would reach cmdPreviewClick as showSample = false.
        QObject::connect(sender, signal, context,
                         [guard, handler = std::move(handler)] { guard(handler); });
    };
    on(page.Drive1, &DriveComboBox::Change, [this] { folders.Drive1Change(); });
    on(page.Dir1, &DirectoryListBox::Change, [this] { folders.Dir1Change(); });
    on(page.Filter1, &FilterComboBox::Change, [this] { folders.Filter1Change(); });
    on(page.cmdPreview, &QPushButton::clicked, [this] { loader.cmdPreviewClick(); });
    on(page.cmdPreviewCancel, &QPushButton::clicked, [this] { loader.cmdPreviewCancelClick(); });
    on(page.lstPreview, &PreviewListBox::Click, [this] { sample.lstPreviewClick(); });
    on(page.lstSelected, &PreviewListBox::Click, [this] { sample.lstSelectedClick(); });
    on(page.cmdAdd, &QToolButton::clicked, [this] { moves.cmdAddClick(); });
    on(page.cmdAddAll, &QToolButton::clicked, [this] { moves.cmdAddAllClick(); });
    on(page.cmdRemove, &QToolButton::clicked, [this] { moves.cmdRemoveClick(); });
    on(page.cmdRemoveAll, &QToolButton::clicked, [this] { moves.cmdRemoveAllClick(); });
    // Either box applies the sample size; a change of the print size just sets the same sample
    // size again.
    for (SpinEdit* sizeBox : {page.spnPreviewSize, page.spnPreviewPrintSize}) {
        on(sizeBox, &SpinEdit::Change, [this] { sample.spnPreviewSizeChange(); });
    }
}

}  // namespace glyphora
