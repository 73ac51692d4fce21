#pragma once
// The detail pane of the Main page: the current font's sample, type and style names, the
// number of selected fonts, and the sample's size and style.

#include <QHash>
#include <QStringList>

class QListWidget;

#include "catalogue/catalogue_state.h"
#include "platform/freetype_face_information.h"
#include "system/font_services.h"

namespace glyphora {

struct MainPageControls;
class SampleTexts;

class DetailPane {
  public:
    // `sampleTexts` gives the sample text (txtSample).
    DetailPane(CatalogueState& state, MainPageControls& page, const FontServices& fonts,
               const SampleTexts& sampleTexts);

    void lstFontsClick();
    // "Selected: " and how many entries of the font list are selected.
    void showSelectedCount();
    void chkSampleBoldClick();
    void chkSampleItalicClick();
    void spnPointSizeChange();

  private:
    void showSampleIn(const QString& faceName);
    // The styles of the current family from more than one file, in lstDuplicates, each file
    // with its version: those not read yet are read once the window has shown the font, then
    // shown (versions are read once per file and face).
    void showDuplicates();
    static QString versionKey(const FaceInfo& face);
    static QStringList selectedFiles(const QListWidget& list);

    CatalogueState& state_;
    MainPageControls& page_;
    const FontServices& fonts_;
    const SampleTexts& sampleTexts_;
    FreeTypeFaceInformationReader information_;
    QHash<QString, QString> versions_;  // by versionKey
};

}  // namespace glyphora
