#include "catalogue/ui/main_page.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "controls/control_factory.h"
#include "controls/design_geometry.h"
#include "controls/spin_edit.h"
#include "controls/window_style.h"

namespace glyphora {
namespace {

// The paragraph sizes with their check boxes' names and captions, entries 0 to 12.
struct ParaSizeDesign {
    const char* name;
    const char* caption;
    float pointSize;
};
constexpr std::array<ParaSizeDesign, 13> kParaSizes = {{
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

}  // namespace

MainPage::MainPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tabMain"));
    setFont(controlFont(true));
    buildFontList();
    buildDetailPane();
    buildPrintOptions();
    buildCommandButtons();
}

void MainPage::buildFontList() {
    lblFonts = makeLabel(this, "lblFonts", QStringLiteral("Fonts"), 8, 10);
    lblSelected = makeLabel(this, "lblSelected", QStringLiteral("Selected"), 172, 10);
    lblSample = makeLabel(this, "lblSample", QStringLiteral("Sample"), 288, 10);

    Panel1 = makeLoweredPanel(this, "Panel1");
    placeAt(Panel1, 4, 31, 261, 456);
    lstFonts = named(new QListWidget(Panel1), "lstFonts");
    placeAt(lstFonts, 4, 4, 253, 448);
    lstFonts->setFrameShape(QFrame::NoFrame);
    lstFonts->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstFonts->setUniformItemSizes(true);
    lstFonts->setAccessibleName(QStringLiteral("Fonts"));
    lblFonts->setBuddy(lstFonts);
}

void MainPage::buildDetailPane() {
    Panel2 = makeLoweredPanel(this, "Panel2");
    placeAt(Panel2, 284, 31, 477, 100);
    memDispFont = makeSampleMemo(Panel2, "memDispFont", 477, 100);
    memDispFont->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memDispFont->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memDispFont->setAccessibleName(QStringLiteral("Sample of the current font"));

    lblFontType = named(new QLabel(this), "lblFontType");
    placeAt(lblFontType, 285, 140, 324, 16);
    lblStyles = named(new QLabel(this), "lblStyles");
    placeAt(lblStyles, 285, 159, 329, 34);
    lblStyles->setWordWrap(true);
    lblStyles->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    GroupBox4 = named(new QGroupBox(this), "GroupBox4");
    placeAt(GroupBox4, 624, 136, 137, 73);
    auto* sizeLabel = named(new QLabel(QStringLiteral("Si&ze"), GroupBox4), "Label1");
    placeAt(sizeLabel, 8, 14, 40, 20);
    spnPointSize = named(new SpinEdit(4, 20, 12, GroupBox4), "spnPointSize");
    placeAt(spnPointSize, 52, 10, 77, 24);
    spnPointSize->setAccessibleName(QStringLiteral("Sample size"));
    sizeLabel->setBuddy(spnPointSize);
    chkSampleBold = makeCheckBox(GroupBox4, "chkSampleBold", QStringLiteral("Bold"), 8, 42, 60);
    chkSampleItalic =
        makeCheckBox(GroupBox4, "chkSampleItalic", QStringLiteral("Italic"), 68, 42, 64);
    setTextColour(chkSampleBold, kPurple);
    setTextColour(chkSampleItalic, kPurple);
}

void MainPage::buildPrintOptions() {
    Panel3 = makeLoweredPanel(this, "Panel3");
    placeAt(Panel3, 288, 202, 237, 285);
    makeLabel(Panel3, "Label5", QStringLiteral("Print Options"), 8, 6);
    chkBold = makeCheckBox(Panel3, "chkBold", QStringLiteral("Bold"), 12, 28, 90);
    chkItalic = makeCheckBox(Panel3, "chkItalic", QStringLiteral("Italic"), 120, 28, 100);
    chkSample = makeCheckBox(Panel3, "chkSample", QStringLiteral("&Sample Text"), 12, 52, 130);
    auto* sizeLabel = makeLabel(Panel3, "Label6", QStringLiteral("Size"), 146, 54);
    spnSampleSize = named(new SpinEdit(4, 60, 11, Panel3), "spnSampleSize");
    placeAt(spnSampleSize, 178, 50, 50, 24);
    spnSampleSize->setAccessibleName(QStringLiteral("Sample text print size"));
    sizeLabel->setBuddy(spnSampleSize);
    chkCharChart =
        makeCheckBox(Panel3, "chkCharChart", QStringLiteral("&Character Chart"), 12, 76, 210);
    chkFullPage =
        makeCheckBox(Panel3, "chkFullPage", QStringLiteral("F&ull Page Sample"), 12, 100, 210);
    chkPara = makeCheckBox(Panel3, "chkPara", QStringLiteral("&Text Paragraphs"), 12, 124, 210);

    GroupBox3 = named(new QGroupBox(QStringLiteral(" Paragraph Point Sizes "), Panel3),
                      "GroupBox3");
    placeAt(GroupBox3, 8, 150, 221, 127);
    GroupBox3->setFont(controlFont(false));
    constexpr int kColumns = 4;
    for (std::size_t i = 0; i < kParaSizes.size(); ++i) {
        const int column = static_cast<int>(i) % kColumns;
        const int row = static_cast<int>(i) / kColumns;
        paraSizes[i].box =
            makeCheckBox(GroupBox3, kParaSizes[i].name, QString::fromLatin1(kParaSizes[i].caption),
                         10 + column * 52, 22 + row * 24, 52);
        paraSizes[i].pointSize = kParaSizes[i].pointSize;
    }
}

void MainPage::buildCommandButtons() {
    GroupBox5 = named(new QGroupBox(this), "GroupBox5");
    placeAt(GroupBox5, 622, 308, 139, 177);
    const auto makeButton = [this](const char* name, const QString& caption, int index) {
        auto* button = named(new QPushButton(caption, GroupBox5), name);
        placeAt(button, 11, 12 + index * 40, 117, 33);
        return button;
    };
    cmdHeadingFont = makeButton("cmdHeadingFont", QStringLiteral("Hea&ding Font"), 0);
    cmdSelectAll = makeButton("cmdSelectAll", QStringLiteral("Select A&ll"), 1);
    cmdPrintSetup = makeButton("cmdPrintSetup", QStringLiteral("P&rint Setup"), 2);
    cmdPrint = makeButton("cmdPrint", QStringLiteral("&Print"), 3);
}

}  // namespace glyphora
