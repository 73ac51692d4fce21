#include "catalogue/ui/detail_pane.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

#include "catalogue/detail_texts.h"
#include "catalogue/style_enumeration.h"
#include "catalogue/ui/main_page.h"
#include "controls/design_geometry.h"
#include "controls/spin_edit.h"
#include "platform/qfont_for_face.h"
#include "settings/sample_texts.h"
#include "system/memo_lines.h"

namespace glyphora {

DetailPane::DetailPane(CatalogueState& state, MainPageControls& page, const FontServices& fonts,
                       const SampleTexts& sampleTexts)
    : state_(state), page_(page), fonts_(fonts), sampleTexts_(sampleTexts) {}

void DetailPane::showSampleIn(const QString& faceName) {
    // The size and style belong to the pane and stay from font to font.
    const QFont current = page_.memDispFont->font();
    page_.memDispFont->setFont(fontForFace(fonts_, faceName, current.pointSizeF(),
                                           page_.chkSampleBold->isChecked(),
                                           page_.chkSampleItalic->isChecked()));
}

void DetailPane::lstFontsClick() {
    const QListWidgetItem* current = page_.lstFonts->currentItem();
    state_.CurrentFontName = current != nullptr ? current->text() : QString();

    state_.NoScreenFont = !state_.ScreenFonts.contains(state_.CurrentFontName);
    if (state_.NoScreenFont) {
        showSampleIn(drawableDesignFace(QStringLiteral("System")));
        page_.memDispFont->setPlainText(memoLines(noScreenFontText()));
    } else {
        showSampleIn(state_.CurrentFontName);
        page_.memDispFont->setPlainText(memoLines(alphabetSampleText(sampleTexts_.sample())));
    }

    page_.lblSample->setText(QStringLiteral("Sample: ") + state_.CurrentFontName);
    page_.lblSample->adjustSize();
    showSelectedCount();

    QString styles = QStringLiteral("Styles: ");
    StyleEnumTarget target{styles, state_.CurrentFontType, state_.CurrCharPointSize};
    for (const FaceInfo& face : fonts_.enumerateFamily(state_.CurrentFontName)) {
        if (StyleEnumProc(face, target) == 0) {
            break;
        }
    }
    page_.lblStyles->setText(tidyStylesCaption(styles));

    if (state_.NoScreenFont) {
        state_.CurrentFontType = QStringLiteral("Printer Resident");
    }
    page_.lblFontType->setText(QStringLiteral("Font Type: ") + state_.CurrentFontType);
}

void DetailPane::showSelectedCount() {
    state_.SelectedCount = static_cast<int>(page_.lstFonts->selectedItems().size());
    page_.lblSelected->setText(QStringLiteral("Selected: ") +
                               QString::number(state_.SelectedCount));
    page_.lblSelected->adjustSize();
}

void DetailPane::chkSampleBoldClick() {
    QFont font = page_.memDispFont->font();
    font.setBold(page_.chkSampleBold->isChecked());
    page_.memDispFont->setFont(font);
}

void DetailPane::chkSampleItalicClick() {
    QFont font = page_.memDispFont->font();
    font.setItalic(page_.chkSampleItalic->isChecked());
    page_.memDispFont->setFont(font);
}

void DetailPane::spnPointSizeChange() {
    setPointSizeFrom(*page_.spnPointSize, *page_.memDispFont);
}

}  // namespace glyphora
