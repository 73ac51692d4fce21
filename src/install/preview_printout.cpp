#include "install/preview_printout.h"

#include "install/preview_list.h"
#include "install/preview_sample_face.h"
#include "printing/page_parts.h"
#include "printing/print_job.h"
#include "system/font_services.h"
#include "system/printer_device.h"

namespace glyphora {
namespace {

// The selected list as the font loop reads it: every entry is printed.
class PreviewListEntries : public FontListEntries {
  public:
    explicit PreviewListEntries(const PreviewList& list) : list_(list) {}

    QString entryText(int index) const override { return list_.entry(index).Text; }
    bool entrySelected(int index) const override { return index >= 0 && index < list_.count(); }

  private:
    const PreviewList& list_;
};

FontStyles previewStyle(const InstallState& state) {
    FontStyles style;
    if (state.FaceBold) {
        style |= fsBold;
    }
    if (state.FaceItalic) {
        style |= fsItalic;
    }
    return style;
}

}  // namespace

PreviewPrintout::PreviewPrintout(InstallState& state, PrintState& printing, FontServices& fonts,
                                 MessagePump& pump)
    : state_(state), printing_(printing), fonts_(fonts), pump_(pump) {}

void PreviewPrintout::print(const PreviewPrintTarget& target, const PreviewList& selected,
                            const PreviewPrintInputs& inputs) {
    PrinterDevice& printer = target.printer;
    PrintProgress& progress = target.progress;
    const PreviewListEntries entries(selected);
    PrintRun run{printing_, printer, progress, entries, {}, pump_};

    const int n = selected.count();
    progress.setPrintedCaption(printedCounterText(kSamplesPrinted, 0));
    ShowPrintProgress(run, n);
    // Every block has a style of its own, so the heading names none.
    printing_.page.StyleSuffix.clear();

    RunPrintJob(run, [&] {
        const float p = static_cast<float>(inputs.pointSize);
        const int sampleSize = SampleSizeOnCanvas(printing_.page, printer.Canvas(), p);
        printing_.SampleLines[2] = inputs.sampleText;
        SamplePosition pos =
            DrawSamplePageHeading(printing_.page, printer.Canvas(), inputs.sampleTitle, p);
        RemovePrintAddedFonts();
        state_.PrintAddedFolder = state_.PreviewFolder;
        undrawable_.clear();

        const auto drawBlock = [&](int index) {
            const PreviewEntry& entry = selected.entry(index);
            if (const auto refused = undrawable_.find(index); refused != undrawable_.end()) {
                // The message is no sample: it is printed as it is.
                DrawSampleBlock(printing_.page,
                                PrintedSampleLines{{refused->second, QString(), QString()}, {}},
                                printer, inputs.sampleTitle, pos, entry.Text,
                                printing_.page.HeadingFontName, FontStyles{}, sampleSize, p);
                return;
            }
            const QString path = state_.PrintAddedFolder + entry.Record->FileName;
            const PrintedSampleLines printed = printedSampleLinesInFile(
                printing_.page, printing_.SampleLines, path, entry.Record->FaceIndex);
            // A face of a collection is drawn as the face itself, its style its own.
            if (const std::optional<QString> own = collectionFaceName(entry, path, fonts_)) {
                DrawSampleBlock(printing_.page, printed, printer, inputs.sampleTitle, pos,
                                entry.Text, *own, FontStyles{}, sampleSize, p);
                return;
            }
            // Whatever an earlier enumeration found does not carry over to this font.
            state_.FaceBold = false;
            state_.FaceItalic = false;
            EnumPreviewStyles(fonts_, entry.Text, {state_.FaceBold, state_.FaceItalic});
            DrawSampleBlock(printing_.page, printed, printer, inputs.sampleTitle, pos, entry.Text,
                            entry.Record->FamilyName, previewStyle(state_), sampleSize, p);
        };
        PrintoutEntryLoop(run, kSamplesPrinted, FontDocuments::Shared, {n, n},
                          {[&](int index) { addEntryFont(selected, index); }, drawBlock});
    });
}

void PreviewPrintout::addEntryFont(const PreviewList& selected, int index) {
    const PreviewEntry& entry = selected.entry(index);
    const QString path = state_.PrintAddedFolder + entry.Record->FileName;
    const SampleLineTexts& lines = printing_.SampleLines;
    // The face is tried on what its block prints: the sample lines, or its own script's line.
    const PrintedSampleLines printed =
        printedSampleLinesInFile(printing_.page, lines, path, entry.Record->FaceIndex);
    const DrawCheck drawable = fonts_.checkDrawable(
        path, entry.Record->FaceIndex, printed.lines[0] + printed.lines[1] + printed.lines[2]);
    if (!drawable.drawable) {
        undrawable_[index] = undrawableFontMessage(entry, drawable);
        return;
    }
    // A file the font layer refuses is recorded all the same; its removal then fails quietly.
    fonts_.addFontFile(path);
    fonts_.notifyFontsChanged();
    state_.PrintAddedFonts.push_back({entry.Text, entry.Record->FileName});
}

void PreviewPrintout::RemovePrintAddedFonts() {
    for (const PrintAddedFont& font : state_.PrintAddedFonts) {
        fonts_.removeFontFile(state_.PrintAddedFolder + font.FileName);
        fonts_.notifyFontsChanged();
    }
    state_.PrintAddedFonts.clear();
}

}  // namespace glyphora
