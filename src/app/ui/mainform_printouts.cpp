// The printouts that give every selected font a page of its own, bound to the main window's
// controls. Each is called by the print run in its turn (character chart, full page sample,
// text paragraphs) and reads the controls when it starts.

#include "app/ui/mainform.h"
#include "printing/character_chart.h"
#include "printing/full_page_sample.h"
#include "printing/text_paragraphs.h"
#include "printing/ui/print_controls.h"
#include "printing/ui/print_options_panel.h"

namespace glyphora {

FontPagePrintouts TfrmMain::fontPagePrintouts() {
    const auto characterChart = [this]() -> FontPageDrawer {
        const FontStyles style = chosenStyle(MainPagePrintOptions(*printOptions_, sampleTexts_));
        return [this, style](PrinterCanvas& canvas, const QString& fontName) {
            DrawCharacterChartPage(state_.printing.page, canvas, fontName, style);
        };
    };
    const auto fullPage = [this]() -> FontPageDrawer {
        state_.printing.SampleLines[2] = sampleTexts_.sample();
        return [this](PrinterCanvas& canvas, const QString& fontName) {
            DrawFullPagePage(state_.printing.page, state_.printing.SampleLines, canvas, fontName,
                             sampleTexts_);
        };
    };
    const auto textParagraphs = [this]() -> FontPageDrawer {
        return [this](PrinterCanvas& canvas, const QString& fontName) {
            DrawTextParagraphsPage(state_.printing.page, state_.printing.ParaPointSizes, canvas,
                                   fontName, sampleTexts_.fieldText(kParaTextIndex));
        };
    };
    return {characterChart, fullPage, textParagraphs};
}

}  // namespace glyphora
