/*
 * Makes the widgets of the Preview/Install page on its sheet, area by area from the folder boxes
 * at the top to the loading bar, and keeps plain pointers to them. Widgets made with new here have
 * the sheet or a panel as parent, so Qt deletes them with it. Order counts where one widget refers
 * to another: a panel comes before its list, the file list before the type box that filters it.
 * Positions are fixed design pixels except for the loading bar, which placeLoadingBar fits to the
 * sheet and which has to be placed again after a resize.
 */
#include "install/ui/install_page_controls.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "controls/control_factory.h"
#include "controls/design_geometry.h"
#include "controls/file_controls.h"
#include "controls/gauge.h"
#include "controls/spin_edit.h"
#include "controls/window_style.h"
#include "install/font_file_types.h"
#include "install/ui/preview_list_box.h"

namespace glyphora {
namespace {

// In design pixels, like the other sizes here; a value used directly as screen geometry has to go
// through designToScreen first.
constexpr int kPageWidth = 769;
constexpr int kLoadingBarHeight = 33;
constexpr int kFileItemHeight = 16;
// The entry lists' rows: the height of a line of the page's 13-pixel font.
constexpr int kEntryItemHeight = 16;

QFrame* makeRule(QWidget* parent, const char* name, int y) {
    auto* rule = named(new QFrame(parent), name);
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // With 8 pixels free on the left, the width of 769 - 16 = 753 ends the rule at 761 and leaves
    // 8 on the right too.
    placeAt(rule, 8, y, kPageWidth - 16, 2);
    return rule;
}

// A speed button between the two lists, disabled at start.
QToolButton* makeMoveButton(QWidget* parent, const char* name, const QString& caption, int y,
                            const QString& accessibleName) {
    auto* button = named(new QToolButton(parent), name);
    button->setText(caption);
    // The height of 27 is also the step between the callers' y values (223, 250, 277, 304), so the
    // four buttons stack without gaps. Changing one means changing the other.
    placeAt(button, 368, y, 29, 27);
    button->setAccessibleName(accessibleName);
    // The caption is just an arrow sign, so the tool tip carries the words.
    button->setToolTip(accessibleName);
    button->setEnabled(false);
    return button;
}

// A sorted list of entries filling a lowered panel.
PreviewListBox* makeEntryList(QFrame* panel, const char* name, const QString& accessibleName) {
    auto* list = named(new PreviewListBox(PreviewList::Order::ByText, panel), name);
    // Leaves 2 pixels on each side of the 337 by 104 panel, where its lowered edge is drawn; the
    // list needs no frame of its own.
    placeAt(list, 2, 2, 333, 100);
    list->setFrameShape(QFrame::NoFrame);
    setIntegralHeight(list, kEntryItemHeight);
    setBackground(list->viewport(), Qt::white);
    list->setAccessibleName(accessibleName);
    return list;
}

}  // namespace

InstallPageControls::InstallPageControls(QWidget& sheet) {
    // Set before anything is built, so that the children inherit it unless they are given a font
    // of their own.
    sheet.setFont(controlFont(true));
    buildFolderArea(&sheet);
    buildLists(&sheet);
    buildSamplePane(&sheet);
    buildCommandButtons(&sheet);
    // Built last because Qt stacks later siblings higher: the bar then covers whatever it overlaps
    // at the bottom of the sheet.
    buildLoadingBar(&sheet);
    // The sheet's resize filter is installed after this constructor, so the first placing has to
    // be done here.
    placeLoadingBar();
}

void InstallPageControls::buildFolderArea(QWidget* sheet) {
    // A fixed size: the heading's font is loaded only when the page is first shown.
    Label21 = makeLabel(sheet, "Label21", QStringLiteral("Preview and Install Fonts"), 12, 4);
    Label21->setFont(headingFont());
    placeAt(Label21, 12, 4, 420, 26);
    Bevel1 = makeRule(sheet, "Bevel1", 32);

    Label24 = makeLabel(sheet, "Label24", QStringLiteral("Directory/Drive"), 12, 38);
    Dir1 = named(new DirectoryListBox(sheet), "Dir1");
    placeAt(Dir1, 8, 58, 193, 100);
    setIntegralHeight(Dir1, kFileItemHeight);
    Dir1->setAccessibleName(QStringLiteral("Folders"));
    Drive1 = named(new DriveComboBox(sheet), "Drive1");
    placeAt(Drive1, 8, 167, 193, 22);
    Drive1->setAccessibleName(QStringLiteral("Drives"));

    lblFontFiles = makeLabel(sheet, "lblFontFiles", QStringLiteral("Font Files: 0"), 212, 38);
    File1 = named(new FileListBox(sheet), "File1");
    // Shortened from 132 pixels to make room for the file type box below it.
    placeAt(File1, 212, 58, 181, 100);
    setIntegralHeight(File1, kFileItemHeight);
    File1->setAccessibleName(QStringLiteral("Font files"));
    Filter1 = named(new FilterComboBox(sheet), "Filter1");
    // Same y and height as the drive box, so the two line up; the lists above both end at 58 + 100
    // = 158, 9 pixels higher.
    placeAt(Filter1, 212, 167, 181, 22);
    Filter1->setFilters(FontFileTypeCaptions());
    Filter1->setFileList(File1);
    Filter1->setAccessibleName(QStringLiteral("File type"));

    cmdPreview =
        makeButton(sheet, "cmdPreview", QStringLiteral("&Preview Fonts"), 404, 157, 117, 33);
    // FolderBrowser::Dir1Change also starts each new folder with this button disabled.
    cmdPreview->setEnabled(false);
    Bevel4 = makeRule(sheet, "Bevel4", 196);
}

void InstallPageControls::buildLists(QWidget* sheet) {
    lblPAvailable =
        makeLabel(sheet, "lblPAvailable", QStringLiteral("Available Fonts: 0"), 12, 204);
    lblPSelected = makeLabel(sheet, "lblPSelected", QStringLiteral("Selected Fonts: 0"), 428, 204);

    // Unlike the two visible lists, which sort by text, this one keeps its entries in the order
    // they were added.
    lstPreview2 = named(new PreviewListBox(PreviewList::Order::AsAdded, sheet), "lstPreview2");
    placeAt(lstPreview2, 724, 12, 33, 17);
    lstPreview2->setVisible(false);

    Panel7 = makeLoweredPanel(sheet, "Panel7");
    placeAt(Panel7, 8, 225, 337, 104);
    // White like the list's viewport, so a strip of the panel that the list leaves uncovered does
    // not stand out.
    setBackground(Panel7, Qt::white);
    lstPreview = makeEntryList(Panel7, "lstPreview", QStringLiteral("Available fonts"));
    Panel8 = makeLoweredPanel(sheet, "Panel8");
    // Ends at 424 + 337 = 761 like the rules. The gap from 345, where the left panel ends, to 424
    // holds the move buttons, which are 29 wide and start at 368.
    placeAt(Panel8, 424, 225, 337, 104);
    setBackground(Panel8, Qt::white);
    lstSelected = makeEntryList(Panel8, "lstSelected", QStringLiteral("Selected fonts"));

    cmdAdd = makeMoveButton(sheet, "cmdAdd", QStringLiteral(">"), 223, QStringLiteral("Add"));
    cmdAddAll =
        makeMoveButton(sheet, "cmdAddAll", QStringLiteral(">>"), 250, QStringLiteral("Add all"));
    cmdRemove =
        makeMoveButton(sheet, "cmdRemove", QStringLiteral("<"), 277, QStringLiteral("Remove"));
    cmdRemoveAll = makeMoveButton(sheet, "cmdRemoveAll", QStringLiteral("<<"), 304,
                                  QStringLiteral("Remove all"));
}

void InstallPageControls::buildSamplePane(QWidget* sheet) {
    lblPreviewSample = makeLabel(sheet, "lblPreviewSample", QStringLiteral("Sample"), 12, 335);
    Panel9 = makeLoweredPanel(sheet, "Panel9");
    placeAt(Panel9, 8, 355, 489, 96);
    setBackground(Panel9, kSilver);
    memDispPreview = makeSampleMemo(Panel9, "memDispPreview", 489, 96);
    // Bars would take room from a pane that is just 96 pixels high as soon as a large sample
    // overflows it.
    memDispPreview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memDispPreview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont systemFont(drawableDesignFace(QStringLiteral("System")));
    systemFont.setPointSize(12);
    systemFont.setBold(true);
    memDispPreview->setFont(systemFont);
    memDispPreview->setAccessibleName(QStringLiteral("Sample of the previewed font"));

    Label22 = makeLabel(sheet, "Label22", QStringLiteral("Sample Si&ze"), 503, 387);
    Label22->setWordWrap(true);
    // With wrapping and bottom alignment, one line or two end at the same height, 387 + 36 = 423,
    // right above the size box at 425.
    placeAt(Label22, 503, 387, 60, 36);
    Label22->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    spnPreviewSize = makeSizeBox(sheet, "spnPreviewSize", 4, 20, 12, 503, 425, 49, 26,
                                 QStringLiteral("Sample size"));
    // A label cannot take the focus itself; through its buddy, Alt+Z leads to the size box. The
    // box must exist by now.
    Label22->setBuddy(spnPreviewSize);
}

void InstallPageControls::buildCommandButtons(QWidget* sheet) {
    cmdInstall = makeButton(sheet, "cmdInstall", QStringLiteral("&Install"), 667, 336, 93, 33);
    // Install and Print work on the selected list, which starts empty.
    cmdInstall->setEnabled(false);
    cmdPreviewPrint =
        makeButton(sheet, "cmdPreviewPrint", QStringLiteral("&Print"), 667, 378, 93, 33);
    cmdPreviewPrint->setEnabled(false);
    // Print then makes the comparison sheet of the selected fonts.
    chkPreviewCompare =
        makeCheckBox(sheet, "chkPreviewCompare", QStringLiteral("Co&mpare"), 574, 392, 88);
    chkPreviewCompare->setToolTip(QStringLiteral("Print the Compare Fonts sheet"));
    spnPreviewPrintSize = makeSizeBox(sheet, "spnPreviewPrintSize", 4, 20, 11, 711, 425, 49, 26,
                                      QStringLiteral("Print size"));
    Label26 = makeRightAlignedLabel(sheet, "Label26", QStringLiteral("Print &Size"), 705, 428, 90);
    Label26->setBuddy(spnPreviewPrintSize);
}

void InstallPageControls::buildLoadingBar(QWidget* sheet) {
    pnlLoading = named(new QFrame(sheet), "pnlLoading");
    pnlLoading->setFrameStyle(QFrame::Panel | QFrame::Raised);
    setBackground(pnlLoading, kSilver);
    // A starting size; placeLoadingBar replaces it with one taken from the sheet.
    resizeTo(pnlLoading, kPageWidth, kLoadingBarHeight);
    lblLoading = makeLabel(pnlLoading, "lblLoading", QStringLiteral("Loading fonts"), 8, 8);
    gaugeLoading = named(new Gauge(pnlLoading), "gaugeLoading");
    // Relative to the bar, as its parent, so the bar's contents move and hide with it. The gauge
    // ends at 148 + 518 = 666, just before Cancel at 668. On a wider sheet the bar grows but its
    // contents keep these places.
    placeAt(gaugeLoading, 148, 3, 518, 27);
    gaugeLoading->setColours(Qt::black, Qt::yellow);
    gaugeLoading->setAccessibleName(QStringLiteral("Loading progress"));
    cmdPreviewCancel =
        makeButton(pnlLoading, "cmdPreviewCancel", QStringLiteral("&Cancel"), 668, 3, 96, 25);
    pnlLoading->setVisible(false);
}

// Puts the bar across the whole width at the bottom edge. The sheet's size is already in screen
// pixels, so just the bar's height is converted: if that gives 33 and the sheet is 500 high, the
// bar starts at 467. On a sheet lower than the bar the start is negative and the bar's top is cut
// off.
void InstallPageControls::placeLoadingBar() {
    const QWidget& sheet = *pnlLoading->parentWidget();
    const int barHeight = designToScreen(kLoadingBarHeight);
    pnlLoading->setGeometry(0, sheet.height() - barHeight, sheet.width(), barHeight);
}

}  // namespace glyphora
