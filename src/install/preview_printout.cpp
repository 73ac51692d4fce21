#include "install/preview_printout.h"

#include "install/preview_list.h"
#include "install/preview_sample_face.h"
#include "printing/compare_fonts.h"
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
    progress.setPrintedCaption(
        printedCounterText(inputs.compare ? kFontsCompared : kSamplesPrinted, 0));
    ShowPrintProgress(run, n);
    // Every block has a style of its own, so the heading names none.
    printing_.page.StyleSuffix.clear();

    const float p = static_cast<float>(inputs.pointSize);
    const auto take = [&](int index) { addEntryFont(selected, index, inputs.compare); };
    const auto start = [&] {
        printing_.SampleLines[2] = inputs.sampleText;
        RemovePrintAddedFonts();
        state_.PrintAddedFolder = state_.PreviewFolder;
        undrawable_.clear();
    };
    if (inputs.compare) {
        RunPrintJob(run, printRunTitle({QString::fromUtf16(kCompareFontsName)}, n), [&] {
            start();
            PrintCompareSheet(run, p, {n, n}, take, [&](int index) {
                const EntryFace face = entryFace(selected, index);
                // A refusal is no sample: it is printed as it is.
                if (face.refused) {
                    return CompareRow{face.face, face.style, *face.refused, {}};
                }
                const ShownSample shown = compareLine(selected, index);
                return CompareRow{face.face, face.style, shown.text, shown.headingMark()};
            });
        });
        return;
    }
    RunPrintJob(run, printRunTitle({QString::fromUtf16(kSampleTextName)}, n), [&] {
        const int sampleSize = SampleSizeOnCanvas(printing_.page, printer.Canvas(), p);
        printer.MarkOutline(0, QString::fromUtf16(kSampleTextName));
        SamplePosition pos =
            DrawSamplePageHeading(printing_.page, printer.Canvas(), inputs.sampleTitle, p);
        start();

        const auto drawBlock = [&](int index) {
            const EntryFace face = entryFace(selected, index);
            const PreviewEntry& entry = selected.entry(index);
            // A refusal is no sample: it is printed as it is.
            const PrintedSampleLines printed =
                face.refused
                    ? PrintedSampleLines{{*face.refused, QString(), QString()}, {}}
                    : printedSampleLinesInFile(printing_.page, printing_.SampleLines,
                                               state_.PrintAddedFolder + entry.Record->FileName,
                                               entry.Record->FaceIndex);
            DrawSampleBlock(printing_.page, printed, printer, inputs.sampleTitle, pos, entry.Text,
                            face.face, face.style, sampleSize, p);
        };
        PrintoutEntryLoop(run, kSamplesPrinted, FontDocuments::Shared, {n, n}, {take, drawBlock});
    });
}

PreviewPrintout::EntryFace PreviewPrintout::entryFace(const PreviewList& selected, int index) {
    const PreviewEntry& entry = selected.entry(index);
    if (const auto refused = undrawable_.find(index); refused != undrawable_.end()) {
        return {printing_.page.HeadingFontName, FontStyles{}, refused->second};
    }
    // A face of a collection is drawn as the face itself, its style its own.
    if (const std::optional<QString> own = collectionFaceName(
            entry, state_.PrintAddedFolder + entry.Record->FileName, fonts_)) {
        return {*own, FontStyles{}, std::nullopt};
    }
    // Whatever an earlier enumeration found does not carry over to this font.
    state_.FaceBold = false;
    state_.FaceItalic = false;
    EnumPreviewStyles(fonts_, entry.Text, {state_.FaceBold, state_.FaceItalic});
    return {entry.Record->FamilyName, previewStyle(state_), std::nullopt};
}

ShownSample PreviewPrintout::compareLine(const PreviewList& selected, int index) const {
    const PreviewEntry& entry = selected.entry(index);
    return printedSampleInFile(printing_.page, state_.PrintAddedFolder + entry.Record->FileName,
                               entry.Record->FaceIndex, printing_.SampleLines[2]);
}

void PreviewPrintout::addEntryFont(const PreviewList& selected, int index, bool compare) {
    const PreviewEntry& entry = selected.entry(index);
    const QString path = state_.PrintAddedFolder + entry.Record->FileName;
    const SampleLineTexts& lines = printing_.SampleLines;
    // The face is tried on the sample lines, or its own script's line in their place, and on a
    // comparison sheet on its line too, which may be the sample text where the three lines are
    // its own script's.
    const PrintedSampleLines printed =
        printedSampleLinesInFile(printing_.page, lines, path, entry.Record->FaceIndex);
    const DrawCheck drawable = fonts_.checkDrawable(
        path, entry.Record->FaceIndex,
        printed.lines[0] + printed.lines[1] + printed.lines[2] +
            (compare ? compareLine(selected, index).text : QString()));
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
