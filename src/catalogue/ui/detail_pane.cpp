/*
 * Redraws everything the page says about the font list's current entry: sample, heading, selected
 * count, styles, type and duplicate files. lstFontsClick drives it, first writing the name and
 * NoScreenFont into the shared CatalogueState that its later steps read. The duplicates are filled
 * in two passes: the first shows the versions already in versions_, and a zero-delay timer then
 * reads the others and runs showDuplicates again. Bold, italic and size are set straight on the
 * sample memo's font, and showSampleIn carries them over to the next font.
 */
#include "catalogue/ui/detail_pane.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>

#include "catalogue/detail_texts.h"
#include "catalogue/duplicate_styles.h"
#include "catalogue/ui/font_catalogue.h"
#include "catalogue/style_enumeration.h"
#include "catalogue/ui/main_page.h"
#include "controls/design_geometry.h"
#include "controls/spin_edit.h"
#include "platform/qfont_for_face.h"
#include "settings/sample_texts.h"
#include "system/face_version.h"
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
    ShownSample shown;
    const bool off = current != nullptr && isTurnedOffEntry(*current);
    // Asked before NoScreenFont, because rebuildFromPrinter counts every name of the list as a
    // screen font, turned-off families included; such a family would otherwise be drawn as an
    // ordinary font.
    if (off) {
        showSampleIn(drawableDesignFace(QStringLiteral("System")));
        page_.memDispFont->setPlainText(memoLines(turnedOffFontText()));
    } else if (state_.NoScreenFont) {
        showSampleIn(drawableDesignFace(QStringLiteral("System")));
        page_.memDispFont->setPlainText(memoLines(noScreenFontText()));
    } else {
        showSampleIn(state_.CurrentFontName);
        shown =
            sampleTexts_.shownIn(state_.CurrentFontName, alphabetSampleText(sampleTexts_.sample()));
        page_.memDispFont->setPlainText(memoLines(shown.text));
    }

    page_.lblSample->setText(QStringLiteral("Sample: ") + state_.CurrentFontName +
                             (off ? QStringLiteral(" (off)") : shown.headingMark()));
    page_.lblSample->adjustSize();
    showSelectedCount();

    QString styles = QStringLiteral("Styles: ");
    // The target holds references: each face appends its name to styles but overwrites the type
    // and the panel's point size, so the last face enumerated decides those two.
    StyleEnumTarget target{styles, state_.CurrentFontType, state_.CurrCharPointSize};
    for (const FaceInfo& face : fonts_.enumerateFamily(state_.CurrentFontName)) {
        if (StyleEnumProc(face, target) == 0) {
            break;
        }
    }
    // "Styles: " alone has 8 characters, drops to 7 without its colon and is emptied as shorter
    // than 10. "Styles: Bold, " has 14, loses the comma at index 12 and stays.
    page_.lblStyles->setText(tidyStylesCaption(styles));

    // Must follow the enumeration, which writes the same field.
    if (state_.NoScreenFont) {
        state_.CurrentFontType = QStringLiteral("Printer Resident");
    }
    page_.lblFontType->setText(QStringLiteral("Font Type: ") +
                               (off ? QStringLiteral("turned off") : state_.CurrentFontType));
    showDuplicates();
}

void DetailPane::showDuplicates() {
    const QString family = state_.CurrentFontName;
    const std::vector<DuplicateStyle> styles =
        family.isEmpty() ? std::vector<DuplicateStyle>{}
                         : duplicateStyles(fonts_.familyFaces(family));
    bool allKnown = true;
    // Called for the faces while the lines are made; one version missing from versions_ is enough
    // to clear allKnown and start the second pass.
    const std::vector<DuplicateLine> lines = duplicateStyleLines(styles, [&](const FaceInfo& face) {
        const auto known = versions_.constFind(versionKey(face));
        if (known != versions_.constEnd()) {
            return *known;
        }
        allKnown = false;
        return QStringLiteral("reading its version");
    });
    QListWidget& list = *page_.lstDuplicates;
    // Taken before clear(), which deletes the items. The second pass rebuilds the same lines, and
    // a file chosen in between must stay chosen.
    const QStringList chosen = selectedFiles(list);
    list.clear();
    for (const DuplicateLine& line : lines) {
        auto* item = new QListWidgetItem(line.text, &list);
        item->setToolTip(line.text.trimmed());
        item->setData(Qt::UserRole, line.file);
        if (line.file.isEmpty()) {
            item->setFlags(Qt::ItemIsEnabled);  // a style's heading: not selectable
        } else if (chosen.contains(line.file)) {
            item->setSelected(true);
        }
    }
    list.setVisible(!lines.empty());
    if (!allKnown) {
        // The versions are read from the files once the window has shown the font, so neither a
        // start nor a click waits for them.
        QTimer::singleShot(0, page_.lstDuplicates, [this, family, styles] {
            // Works on copies of the family and its styles, as another font may be current by now.
            for (const DuplicateStyle& style : styles) {
                for (const FaceInfo& face : style.faces) {
                    // Two clicks on one family can queue two of these calls; the later one finds
                    // the versions and reads no file.
                    if (!versions_.contains(versionKey(face))) {
                        versions_.insert(versionKey(face),
                                         faceVersionText(information_, face.file, face.index));
                    }
                }
            }
            // The versions are kept even when the user has moved on, but the list is redrawn only
            // for the family it was asked for.
            if (state_.CurrentFontName == family) {
                showDuplicates();
            }
        });
    }
}

QStringList DetailPane::selectedFiles(const QListWidget& list) {
    QStringList files;
    for (const QListWidgetItem* item : list.selectedItems()) {
        files << item->data(Qt::UserRole).toString();
    }
    return files;
}

// A collection file holds several faces, so the file alone is no key: face 1 of "a.ttc" is kept
// under "a.ttc", a line break and "1".
QString DetailPane::versionKey(const FaceInfo& face) {
    return face.file + u'\n' + QString::number(face.index);
}

void DetailPane::showSelectedCount() {
    state_.SelectedCount = static_cast<int>(page_.lstFonts->selectedItems().size());
    page_.lblSelected->setText(QStringLiteral("Selected: ") +
                               QString::number(state_.SelectedCount));
    page_.lblSelected->adjustSize();
}

// Changes one attribute of the memo's own font, so the face, the size and the italic setting stay.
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
