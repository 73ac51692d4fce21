// The printouts that give every selected font a page of its own, bound to the main window's
// controls. Each is called by the print run in its turn (character chart, full page sample,
// text paragraphs) and reads the controls when it starts.

#include <QLineEdit>

#include "app/ui/mainform.h"
#include "printing/character_chart.h"
#include "printing/full_page_sample.h"
#include "printing/text_paragraphs.h"
#include "printing/ui/print_controls.h"
#include "settings/ui/edit_sample_text_page.h"

namespace glyphora {

FontPagePrintouts TfrmMain::fontPagePrintouts() {
    const auto characterChart = [this]() -> FontPageDrawer {
        const FontStyles style = chosenStyle(MainPagePrintOptions(*tabMain, *tabEdit));
        return [this, style](PrinterCanvas& canvas, const QString& fontName) {
            DrawCharacterChartPage(state_, canvas, fontName, style);
        };
    };
    const auto fullPage = [this]() -> FontPageDrawer {
        state_.SampleLines[2] = tabEdit->txtSample->text();
        return [this](PrinterCanvas& canvas, const QString& fontName) {
            const EditSampleTextFields fields(*tabEdit, state_.HeadingFontName);
            DrawFullPagePage(state_, canvas, fontName, fields);
        };
    };
    const auto textParagraphs = [this]() -> FontPageDrawer {
        return [this](PrinterCanvas& canvas, const QString& fontName) {
            const EditSampleTextFields fields(*tabEdit, state_.HeadingFontName);
            DrawTextParagraphsPage(state_, canvas, fontName, fields.fieldText(kParaTextIndex));
        };
    };
    return {characterChart, fullPage, textParagraphs};
}

}  // namespace glyphora
