/*
 * Builds the print options group and answers questions about its boxes. The table of paragraph
 * sizes drives the constructor, which makes a check box for each entry and stores it with its
 * point size under the same index. The readers take that index, while the start selection finds
 * its boxes by object name.
 */
#include "printing/ui/print_options_panel.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>

#include "controls/control_factory.h"
#include "controls/control_fonts.h"
#include "controls/design_geometry.h"
#include "controls/spin_edit.h"
#include "controls/window_style.h"

namespace glyphora {
namespace {

// The paragraph sizes with their check boxes' names and captions, entries 0 to 12.
struct ParaSizeDesign {
    // Becomes the check box's object name, by which checkStartParaSizes finds it.
    const char* name;
    const char* caption;
    float pointSize;
};
// The position in this table is the entry number that callers pass: entry 1 is 7.5 points and
// entry 12 is 14.
constexpr std::array<ParaSizeDesign, kParaSizeCount> kParaSizes = {{
    {"chkPara7", "7", 7.0f},
    {"chkPara75", "7.5", 7.5f},
    {"chkPara8", "8", 8.0f},
    {"chkPara85", "8.5", 8.5f},
    {"chkPara9", "9", 9.0f},
    {"chkPara95", "9.5", 9.5f},
    {"chkPara10", "10", 10.0f},
    {"chkPara105", "10.5", 10.5f},
    {"chkPara11", "11", 11.0f},
    {"chkPara115", "11.5", 11.5f},
    {"chkPara12", "12", 12.0f},
    {"chkPara13", "13", 13.0f},
    {"chkPara14", "14", 14.0f},
}};

// The boxes that a start checks.
constexpr std::array<const char*, 6> kStartParaSizes = {"chkPara9",  "chkPara10", "chkPara11",
                                                        "chkPara12", "chkPara13", "chkPara14"};

}  // namespace

// Qt's default Tab order follows creation order, so moving a statement here moves its control in
// that order too. Compare Fonts stands in the title row but is reached after the size box.
PrintOptionsPanel::PrintOptionsPanel(QWidget& page) {
    Panel3 = makeLoweredPanel(&page, "Panel3");
    placeAt(Panel3, 288, 202, 237, 285);
    makeLabel(Panel3, "Label5", QStringLiteral("Print Options"), 8, 6);
    chkBold = makeCheckBox(Panel3, "chkBold", QStringLiteral("Bold"), 12, 28, 90);
    chkItalic = makeCheckBox(Panel3, "chkItalic", QStringLiteral("Italic"), 120, 28, 100);
    // The ampersands in the captions mark Alt shortcuts. The five printouts use S, M, C, U and T,
    // so a new caption needs another letter.
    chkSample = makeCheckBox(Panel3, "chkSample", QStringLiteral("&Sample Text"), 12, 52, 130);
    auto* sizeLabel = makeLabel(Panel3, "Label6", QStringLiteral("Size"), 146, 54);
    spnSampleSize = makeSizeBox(Panel3, "spnSampleSize", 4, 60, 11, 178, 50, 50, 24,
                                QStringLiteral("Sample text print size"));
    sizeLabel->setBuddy(spnSampleSize);
    // Compare Fonts has the free place at the right of the group's title row: beside Character
    // Chart, under Italic and the size box, its caption would not fit, and the rows keep the
    // places they always had.
    chkCompare =
        makeCheckBox(Panel3, "chkCompare", QStringLiteral("Co&mpare Fonts"), 104, 4, 126);
    chkCharChart =
        makeCheckBox(Panel3, "chkCharChart", QStringLiteral("&Character Chart"), 12, 76, 210);
    chkFullPage =
        makeCheckBox(Panel3, "chkFullPage", QStringLiteral("F&ull Page Sample"), 12, 100, 210);
    chkPara = makeCheckBox(Panel3, "chkPara", QStringLiteral("&Text Paragraphs"), 12, 124, 210);

    auto* GroupBox3 =
        named(new QGroupBox(QStringLiteral(" Paragraph Point Sizes "), Panel3), "GroupBox3");
    placeAt(GroupBox3, 8, 150, 221, 127);
    GroupBox3->setFont(controlFont(false));
    constexpr int kColumns = 4;
    for (std::size_t i = 0; i < kParaSizes.size(); ++i) {
        // The boxes fill rows of four from the left. Entry 5 gets column 1 and row 1, so it stands
        // at 62, 46 in the group box; entry 12 is alone in the fourth row, at 10, 94.
        const int column = static_cast<int>(i) % kColumns;
        const int row = static_cast<int>(i) / kColumns;
        paraSizes[i].box =
            makeCheckBox(GroupBox3, kParaSizes[i].name, QString::fromLatin1(kParaSizes[i].caption),
                         10 + column * 52, 22 + row * 24, 52);
        paraSizes[i].pointSize = kParaSizes[i].pointSize;
    }
}

bool PrintOptionsPanel::isChecked(PrintOption option) const {
    switch (option) {
        case PrintOption::Sample:
            return chkSample->isChecked();
        case PrintOption::CharChart:
            return chkCharChart->isChecked();
        case PrintOption::FullPage:
            return chkFullPage->isChecked();
        case PrintOption::Para:
            return chkPara->isChecked();
        case PrintOption::Compare:
            return chkCompare->isChecked();
        case PrintOption::Bold:
            return chkBold->isChecked();
        case PrintOption::Italic:
            return chkItalic->isChecked();
    }
    // Reached only by a value that matches no case, which reads as unchecked. Without a default
    // label, compilers can warn when a new option is not handled above.
    return false;
}

int PrintOptionsPanel::sampleSize() const {
    return spnSampleSize->Value();
}

bool PrintOptionsPanel::paraSizeChecked(int entry) const {
    // at() throws std::out_of_range for a bad entry. A negative one is caught too, since the cast
    // turns it into a very large index.
    return paraSizes.at(static_cast<std::size_t>(entry)).box->isChecked();
}

float PrintOptionsPanel::paraPointSize(int entry) const {
    // Comes from the number stored at construction, not from the box's caption.
    return paraSizes.at(static_cast<std::size_t>(entry)).pointSize;
}

// Only sets check marks and clears none, so a box such as 7.5 that is already checked stays
// checked.
void PrintOptionsPanel::checkStartParaSizes() {
    for (const char* name : kStartParaSizes) {
        // findChild searches nested children as well, which is how it reaches the boxes inside
        // GroupBox3. The result is used without a null test, so each name in kStartParaSizes must
        // also be in kParaSizes.
        Panel3->findChild<QCheckBox*>(QString::fromLatin1(name))->setChecked(true);
    }
}

}  // namespace glyphora
