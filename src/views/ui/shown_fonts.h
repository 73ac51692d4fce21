#pragma once
// The fonts that the Show All Selected view shows: the entries of the main font list, in list
// order up to FontCount, that are selected and whose names ScreenFonts holds. Worked out again
// only after the list, its selection, FontCount or ScreenFonts have changed, so that a paint
// of a long selection costs no more than one of a short one.

#include <QObject>
#include <QStringList>

#include "catalogue/catalogue_state.h"

class QListWidget;

namespace glyphora {

class ShownFonts {
  public:
    ShownFonts(const CatalogueState& state, const QListWidget& list);

    const QStringList& names();

  private:
    QStringList workOut() const;

    const CatalogueState& state_;
    const QListWidget& list_;
    // Receives the list's notices for as long as this object lives.
    QObject watcher_;
    bool listChanged_ = true;
    int fontCount_ = -1;
    int screenFontCount_ = -1;  // ScreenFonts only grows
    QStringList names_;
};

}  // namespace glyphora
