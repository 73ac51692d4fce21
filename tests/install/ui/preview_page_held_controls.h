#pragma once
// The controls of the Preview/Install page that a loop over its selected list holds
// (install/ui/preview_page_lock.h), found on the page's sheet by their names, in their order.

#include <QList>
#include <QString>
#include <QWidget>

#include "support/named_controls.h"

namespace glyphora::test {

inline QList<QWidget*> previewPageHeldControls(const QWidget& sheet) {
    QList<QWidget*> held;
    for (const char* name : {"Drive1", "Dir1", "cmdPreview", "cmdAdd", "cmdAddAll", "cmdRemove",
                             "cmdRemoveAll", "cmdInstall", "cmdPreviewPrint"}) {
        held << control<QWidget>(sheet, QString::fromLatin1(name));
    }
    return held;
}

}  // namespace glyphora::test
