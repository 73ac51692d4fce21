/*
 * Builds the widgets of three pages, each on a sheet that the caller hands in. A constructor sets
 * the sheet's font first and then makes its widgets one after another, parented to the sheet or to
 * a panel on it. Qt therefore deletes them with the sheet, and the structs only keep plain
 * pointers. The order of creation is also the default Tab order, so moving a block of code moves
 * its control in the Tab chain. No signals are connected here.
 */
#include "views/ui/view_pages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "controls/control_factory.h"
#include "controls/design_geometry.h"
#include "controls/paint_box.h"
#include "controls/scroll_box.h"
#include "controls/spin_edit.h"
#include "controls/window_style.h"

namespace glyphora {
namespace {

// A child of this panel is placed relative to the panel's corner, not to the sheet's.
QFrame* makeWhitePanel(QWidget* parent, const char* name, int x, int y, int width, int height) {
    QFrame* panel = makeLoweredPanel(parent, name);
    placeAt(panel, x, y, width, height);
    setBackground(panel, Qt::white);
    return panel;
}

// A page heading in its design font, wide enough for long font names. Its size is fixed, so
// that its font is loaded only when the page is first shown.
QLabel* makeHeading(QWidget* parent, const char* name, const QString& caption, int x, int y,
                    int width) {
    auto* label = named(new QLabel(caption, parent), name);
    label->setFont(headingFont());
    placeAt(label, x, y, width, 28);
    return label;
}

}  // namespace

LargeSampleControls::LargeSampleControls(QWidget& sheet) {
    // Widgets without a font of their own inherit this one through Qt's parent chain. The heading
    // sets its own font and so is not affected.
    sheet.setFont(controlFont(true));
    lblLargeSample = makeHeading(&sheet, "lblLargeSample", QStringLiteral("Font Name"), 8, 8, 400);
    Label2 = makeRightAlignedLabel(&sheet, "Label2", QStringLiteral("Point Size"), 520, 10, 100);
    spnLargeSample = makeSizeBox(&sheet, "spnLargeSample", 4, 60, 24, 526, 8, 60, 24,
                                 QStringLiteral("Large sample size"));
    // The caption has no "&", so the buddy brings no shortcut key. Qt still reports the label to
    // assistive tools as the name of the size box.
    Label2->setBuddy(spnLargeSample);
    chkLargeBold = makeCheckBox(&sheet, "chkLargeBold", QStringLiteral("&Bold"), 598, 10, 70);
    chkLargeItalic = makeCheckBox(&sheet, "chkLargeItalic", QStringLiteral("&Italic"), 676, 10, 84);
    Panel4 = makeWhitePanel(&sheet, "Panel4", 4, 42, 761, 442);
    memLargeSample = makeSampleMemo(Panel4, "memLargeSample", 761, 442);
    // With the bar always shown, the width left for the text does not change at the moment a
    // sample grows too long for the memo.
    memLargeSample->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The memo is never seen in its design font: entering the page sets the current font's face
    // and size first. Its design font is therefore not loaded at start.
    memLargeSample->setAccessibleName(QStringLiteral("Large sample"));
}

FontMapControls::FontMapControls(QWidget& sheet) {
    sheet.setFont(controlFont(true));
    lblGridHeading = makeHeading(&sheet, "lblGridHeading", QStringLiteral("Font Name"), 14, 8, 741);
    // The heading has the same left edge and width as the panel below it (14 and 741), so centring
    // it puts the font name over the middle of the grid.
    lblGridHeading->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    Panel5 = makeWhitePanel(&sheet, "Panel5", 14, 40, 741, 221);
    grdFontMap = named(new QTableWidget(7, 32, Panel5), "grdFontMap");
    // The panel's edge stays visible around the grid: 2 + 737 + 2 = 741 across and 2 + 217 + 2 =
    // 221 down.
    placeAt(grdFontMap, 2, 2, 737, 217);
    grdFontMap->horizontalHeader()->hide();
    grdFontMap->verticalHeader()->hide();
    // Qt does not let a section be smaller than the header's minimum, which otherwise comes from
    // the style. Lowering it first lets the column width set below be taken as given.
    grdFontMap->horizontalHeader()->setMinimumSectionSize(1);
    grdFontMap->verticalHeader()->setMinimumSectionSize(1);
    // This is a plain Qt call, so the design width is converted by hand. The 32 columns take 32 *
    // 22 = 704 of the grid's 737 units, which matters because the scroll bars are turned off.
    grdFontMap->horizontalHeader()->setDefaultSectionSize(designToScreen(22));
    grdFontMap->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdFontMap->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdFontMap->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdFontMap->setSelectionMode(QAbstractItemView::SingleSelection);
    grdFontMap->setFrameShape(QFrame::NoFrame);
    grdFontMap->setAccessibleName(QStringLiteral("Character map"));

    lblCurrChar = makeLabel(&sheet, "lblCurrChar", QStringLiteral("Current Character"), 14, 280);
    lblCurrChar->setBuddy(grdFontMap);
    pnlCurrChar = named(new QLabel(QStringLiteral("A"), &sheet), "pnlCurrChar");
    placeAt(pnlCurrChar, 14, 306, 93, 83);
    pnlCurrChar->setAlignment(Qt::AlignCenter);
    pnlCurrChar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setBackground(pnlCurrChar, Qt::white);
    pnlCurrChar->setFont(designFont(QStringLiteral("MS Sans Serif"), 50, false));
    pnlCurrChar->setAccessibleName(QStringLiteral("Current character, enlarged"));
    pnlCurrChar->setBuddy(grdFontMap);
    chkGridBold = makeCheckBox(&sheet, "chkGridBold", QStringLiteral("&Bold"), 130, 320, 80);
    chkGridItalic = makeCheckBox(&sheet, "chkGridItalic", QStringLiteral("&Italic"), 130, 350, 80);

    lblCharPage = makeLabel(&sheet, "lblCharPage", QStringLiteral("Character &page"), 240, 320);
    cboCharPage = named(new QComboBox(&sheet), "cboCharPage");
    placeAt(cboCharPage, 350, 316, 405, 24);
    cboCharPage->setMaxVisibleItems(20);
    lblCharPage->setBuddy(cboCharPage);
    lblFindChar = makeLabel(&sheet, "lblFindChar", QStringLiteral("Fin&d character"), 240, 354);
    txtFindChar = named(new QLineEdit(&sheet), "txtFindChar");
    placeAt(txtFindChar, 350, 350, 190, 24);
    // The hint shows three ways to ask for one letter: the letter itself, its code point, or a
    // word for it.
    txtFindChar->setPlaceholderText(QStringLiteral("\u0416, U+0416 or zhe"));
    lblFindChar->setBuddy(txtFindChar);
    cmdFontsWithChar = makeButton(&sheet, "cmdFontsWithChar",
                                  QStringLiteral("Fonts &with this character"), 550, 348, 205, 28);
    // Nothing has been found when the page is made, so the button starts disabled.
    cmdFontsWithChar->setEnabled(false);
    lblFindResult = makeLabel(&sheet, "lblFindResult", QString(), 350, 382);
    // Left to itself, a QLabel guesses whether its text is rich text. Plain text makes characters
    // such as "<b>" in a result appear as they are.
    lblFindResult->setTextFormat(Qt::PlainText);
}

ShowAllControls::ShowAllControls(QWidget& sheet) {
    sheet.setFont(controlFont(true));
    Label4 = makeHeading(&sheet, "Label4", QStringLiteral("Selected Fonts"), 8, 8, 440);
    Label3 = makeRightAlignedLabel(&sheet, "Label3", QStringLiteral("Point Size"), 690, 10, 100);
    spnSelected = makeSizeBox(&sheet, "spnSelected", 4, 60, 12, 696, 8, 60, 24,
                              QStringLiteral("Sample size of the selected fonts"));
    Label3->setBuddy(spnSelected);
    Panel6 = makeWhitePanel(&sheet, "Panel6", 2, 42, 767, 440);
    ScrollBox1 = named(new ScrollBox(Panel6), "ScrollBox1");
    placeAt(ScrollBox1, 2, 2, 763, 436);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    // The viewport shows wherever the paint box does not cover it, so it needs the same white as
    // the paint box.
    setBackground(ScrollBox1->viewport(), Qt::white);
    ScrollBox1->setAccessibleName(QStringLiteral("Selected fonts"));
    // Made without a parent: the paint box has no owner until setWidget below hands it to the
    // scroll box.
    pbxSelected = named(new PaintBox, "pbxSelected");
    // The paint box is 763 - 741 = 22 units narrower than the scroll box, which leaves room for a
    // vertical bar. Its height equals that of the box, so there is nothing to scroll until it is
    // made taller.
    pbxSelected->resize(designToScreen(741), designToScreen(436));
    setBackground(pbxSelected, Qt::white);
    ScrollBox1->setWidget(pbxSelected);
}

}  // namespace glyphora
