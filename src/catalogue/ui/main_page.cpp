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

MainPage::MainPage(const std::function<void(QWidget& page)>& makePrintOptions, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("tabMain"));
    setFont(controlFont(true));
    buildFontList();
    buildDetailPane();
    if (makePrintOptions) {
        makePrintOptions(*this);
    }
    buildCommandButtons();
}

FontStyles MainPage::sampleStyle() const {
    FontStyles style;
    if (chkSampleBold->isChecked()) {
        style |= fsBold;
    }
    if (chkSampleItalic->isChecked()) {
        style |= fsItalic;
    }
    return style;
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
    spnPointSize = makeSizeBox(GroupBox4, "spnPointSize", 4, 20, 12, 52, 10, 77, 24,
                               QStringLiteral("Sample size"));
    sizeLabel->setBuddy(spnPointSize);
    chkSampleBold = makeCheckBox(GroupBox4, "chkSampleBold", QStringLiteral("Bold"), 8, 42, 60);
    chkSampleItalic =
        makeCheckBox(GroupBox4, "chkSampleItalic", QStringLiteral("Italic"), 68, 42, 64);
    setTextColour(chkSampleBold, kPurple);
    setTextColour(chkSampleItalic, kPurple);
}

void MainPage::buildCommandButtons() {
    GroupBox5 = named(new QGroupBox(this), "GroupBox5");
    placeAt(GroupBox5, 622, 308, 139, 177);
    // The buttons stand one under the other, 40 design pixels apart.
    const auto button = [this](const char* name, const QString& caption, int index) {
        return makeButton(GroupBox5, name, caption, 11, 12 + index * 40, 117, 33);
    };
    cmdHeadingFont = button("cmdHeadingFont", QStringLiteral("Hea&ding Font"), 0);
    cmdSelectAll = button("cmdSelectAll", QStringLiteral("Select A&ll"), 1);
    cmdPrintSetup = button("cmdPrintSetup", QStringLiteral("P&rint Setup"), 2);
    cmdPrint = button("cmdPrint", QStringLiteral("&Print"), 3);
}

}  // namespace glyphora
