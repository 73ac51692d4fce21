/*
 * Builds the Main page's controls at design coordinates and joins the two halves that work on
 * them: the catalogue, which fills and filters the font list, and the detail pane, which shows its
 * current entry. Both share one CatalogueState and one MainPageControls. A selection made by the
 * user reaches the pane by signal, but the catalogue changes the list with signals blocked, so the
 * methods here call showCurrentFont themselves where a new entry has to be shown. The finder is
 * made at the first query that filters and drops its keys when the fonts change.
 */
#include "catalogue/ui/main_page.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "controls/control_factory.h"
#include "controls/design_geometry.h"
#include "controls/error_report.h"
#include "controls/plain_key.h"
#include "controls/spin_edit.h"
#include "controls/window_style.h"
#include "system/glyphora_error.h"

namespace glyphora {
namespace {

// The design height of the row of the find field above the page's other controls.
constexpr int kFindRowHeight = 36;

}  // namespace

MainPageControls::MainPageControls(QWidget& sheet,
                                   const std::function<void(QWidget& sheet)>& makePrintOptions) {
    sheet.setFont(controlFont(true));
    // The field comes first in the Tab order, before the font list it filters.
    buildFindField(sheet);
    // These two are left out when the rest of the page is moved down below.
    const QList<QWidget*> findRow{edtFind, lblFindNote};
    buildFontList(sheet);
    buildDetailPane(sheet);
    // Made between the detail pane and the buttons because Qt's Tab order follows the order in
    // which widgets are made. Without the function the page has no print options.
    if (makePrintOptions) {
        makePrintOptions(sheet);
    }
    buildCommandButtons(sheet);
    // Every other control stands where it stood, one row lower.
    for (QWidget* control : sheet.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The loop takes direct children only: lstFonts moves along with Panel1 and would
        // otherwise be shifted twice. A label built at design height 10 ends up at about 46, and
        // the print options made by the caller move as well.
        if (!findRow.contains(control)) {
            control->move(control->x(), control->y() + designToScreen(kFindRowHeight));
        }
    }
}

void MainPageControls::buildFindField(QWidget& sheet) {
    edtFind = named(new QLineEdit(&sheet), "edtFind");
    // The field ends at design height 31, within the 36 that the row adds to the page.
    placeAt(edtFind, 4, 7, 261, 24);
    edtFind->setPlaceholderText(QStringLiteral("Find fonts"));
    edtFind->setAccessibleName(QStringLiteral("Find fonts"));
    edtFind->setClearButtonEnabled(true);
    lblFindNote = named(new QLabel(&sheet), "lblFindNote");
    placeAt(lblFindNote, 285, 4, 476, 16);
    setTextColour(lblFindNote, kPurple);
}

void MainPageControls::buildFontList(QWidget& sheet) {
    // These captions stand only until the first fill and the first shown font replace them with
    // counts and a name.
    lblFonts = makeLabel(&sheet, "lblFonts", QStringLiteral("Fonts"), 8, 10);
    lblSelected = makeLabel(&sheet, "lblSelected", QStringLiteral("Selected"), 172, 10);
    lblSample = makeLabel(&sheet, "lblSample", QStringLiteral("Sample"), 288, 10);

    Panel1 = makeLoweredPanel(&sheet, "Panel1");
    placeAt(Panel1, 4, 31, 261, 456);
    lstFonts = named(new QListWidget(Panel1), "lstFonts");
    // Leaves a margin of 4 on each side of the panel: 4 + 253 + 4 is 261 and 4 + 448 + 4 is 456. A
    // new panel size needs a new list size.
    placeAt(lstFonts, 4, 4, 253, 448);
    lstFonts->setFrameShape(QFrame::NoFrame);
    // Several entries can be selected while just one is current: the detail pane shows the current
    // one, selectedFontNames returns the selected ones.
    lstFonts->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Lets the view measure one entry and take its size for the others, which keeps a long list
    // quick; entries must therefore stay of one height.
    lstFonts->setUniformItemSizes(true);
    lstFonts->setAccessibleName(QStringLiteral("Fonts"));
    lblFonts->setBuddy(lstFonts);
}

void MainPageControls::buildDetailPane(QWidget& sheet) {
    Panel2 = makeLoweredPanel(&sheet, "Panel2");
    // The right-hand column ends at 761 throughout: 284 + 477 here, 624 + 137 for GroupBox4, 622 +
    // 139 for GroupBox5.
    placeAt(Panel2, 284, 31, 477, 100);
    memDispFont = makeSampleMemo(Panel2, "memDispFont", 477, 100);
    memDispFont->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memDispFont->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memDispFont->setAccessibleName(QStringLiteral("Sample of the current font"));

    lblFontType = named(new QLabel(&sheet), "lblFontType");
    placeAt(lblFontType, 285, 140, 324, 16);
    lblStyles = named(new QLabel(&sheet), "lblStyles");
    placeAt(lblStyles, 285, 159, 329, 34);
    // The label has a fixed box, so a long list of styles has to wrap inside it.
    lblStyles->setWordWrap(true);
    lblStyles->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    GroupBox4 = named(new QGroupBox(&sheet), "GroupBox4");
    placeAt(GroupBox4, 624, 136, 137, 73);
    auto* sizeLabel = named(new QLabel(QStringLiteral("Si&ze"), GroupBox4), "Label1");
    placeAt(sizeLabel, 8, 14, 40, 20);
    spnPointSize = makeSizeBox(GroupBox4, "spnPointSize", 4, 20, 12, 52, 10, 77, 24,
                               QStringLiteral("Sample size"));
    // The buddy makes the caption's mnemonic, Alt+Z, put the focus in the size box.
    sizeLabel->setBuddy(spnPointSize);
    chkSampleBold = makeCheckBox(GroupBox4, "chkSampleBold", QStringLiteral("Bold"), 8, 42, 60);
    chkSampleItalic =
        makeCheckBox(GroupBox4, "chkSampleItalic", QStringLiteral("Italic"), 68, 42, 64);
    setTextColour(chkSampleBold, kPurple);
    setTextColour(chkSampleItalic, kPurple);

    lstDuplicates = named(new QListWidget(&sheet), "lstDuplicates");
    // Under the print options and the buttons, which end at 487.
    placeAt(lstDuplicates, 284, 494, 477, kDuplicatesRowHeight - 10);
    lstDuplicates->setFont(controlFont(false));
    // A line too long for the list goes on in the next.
    lstDuplicates->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstDuplicates->setWordWrap(true);
    lstDuplicates->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstDuplicates->setAccessibleName(QStringLiteral("Styles from more than one file"));
    // Stays hidden until showDuplicates has lines for it; selectedDuplicateFiles takes the hidden
    // state to mean that there are none.
    lstDuplicates->hide();
}

void MainPageControls::buildCommandButtons(QWidget& sheet) {
    GroupBox5 = named(new QGroupBox(&sheet), "GroupBox5");
    placeAt(GroupBox5, 622, 308, 139, 177);
    // The buttons stand one under the other, 40 design pixels apart.
    const auto button = [this](const char* name, const QString& caption, int index) {
        // The last button, index 3, starts at 12 + 3 * 40 = 132 and ends at 165, inside the box's
        // 177; a fifth would not fit.
        return makeButton(GroupBox5, name, caption, 11, 12 + index * 40, 117, 33);
    };
    cmdHeadingFont = button("cmdHeadingFont", QStringLiteral("Hea&ding Font"), 0);
    cmdSelectAll = button("cmdSelectAll", QStringLiteral("Select A&ll"), 1);
    cmdPrintSetup = button("cmdPrintSetup", QStringLiteral("P&rint Setup"), 2);
    cmdPrint = button("cmdPrint", QStringLiteral("&Print"), 3);
}

// The catalogue is given a function instead of a finder, so that the finder can wait for the first
// query. The members keep references to the state, the fonts and the printers, which must outlive
// the page.
MainPage::MainPage(QWidget& sheet, CatalogueState& state, MainPageServices services,
                   const SampleTexts& sampleTexts,
                   const std::function<void(QWidget& sheet)>& makePrintOptions,
                   MainPageCommands commands)
    : state_(state),
      fonts_(services.fonts),
      controls_(sheet, makePrintOptions),
      installedFonts_(std::move(services.installedFonts)),
      catalogue_(state, controls_, services.printers, services.printSetup,
                 [this]() -> FontFinder& { return finder(); }),
      detailPane_(state, controls_, services.fonts, sampleTexts),
      printers_(services.printers),
      printRunOneFileChosen_(std::move(commands.printRunOneFileChosen)) {
    MessageBoxes& messages = services.messages;
    MainPageControls& c = controls_;
    // Not raised while the catalogue refills the list or selects all, as it blocks the list's
    // signals then.
    connectGuarded(messages, c.lstFonts, &QListWidget::itemSelectionChanged, &receiver_,
                   [this] { showCurrentFont(); });
    connectGuarded(messages, c.edtFind, &QLineEdit::textChanged, &receiver_,
                   [this] { edtFindChange(); });
    // Escape in the field with text clears it; in an empty field it goes on to the window.
    onPlainKey(*c.edtFind, Qt::Key_Escape, [field = c.edtFind] {
        // False lets the key go on, true uses it up.
        if (field->text().isEmpty()) {
            return false;
        }
        // Clearing raises textChanged, so edtFindChange runs and the whole list comes back.
        field->clear();
        return true;
    });
    QObject::connect(&fonts_, &FontServices::fontsChanged, &receiver_,
                     [this] {
                         // There is no finder before the first query. Only the keys are dropped
                         // here; the entries shown stay until the list is next filtered or
                         // rebuilt.
                         if (finder_) {
                             finder_->forget();
                         }
                     });
    connectGuarded(messages, c.chkSampleBold, &QCheckBox::toggled, &receiver_,
                   [this] { detailPane_.chkSampleBoldClick(); });
    connectGuarded(messages, c.chkSampleItalic, &QCheckBox::toggled, &receiver_,
                   [this] { detailPane_.chkSampleItalicClick(); });
    connectGuarded(messages, c.spnPointSize, &SpinEdit::Change, &receiver_,
                   [this] { detailPane_.spnPointSizeChange(); });
    connectGuarded(messages, c.cmdSelectAll, &QPushButton::clicked, &receiver_,
                   [this] { catalogue_.cmdSelectAllClick(); });
    connectGuarded(messages, c.cmdPrintSetup, &QPushButton::clicked, &receiver_,
                   [this] { cmdPrintSetupClick(); });
    connectGuarded(messages, c.cmdPrint, &QPushButton::clicked, &receiver_,
                   std::move(commands.print));
    connectGuarded(messages, c.cmdHeadingFont, &QPushButton::clicked, &receiver_,
                   std::move(commands.headingFont));
    // Without the command the Delete key keeps the list's own handling.
    if (commands.removeFonts) {
        onPlainKey(*c.lstFonts, Qt::Key_Delete,
                   [&messages, remove = std::move(commands.removeFonts)] {
                       runGuarded(messages, remove);
                       return true;
                   });
    }
}

// Leaves the detail pane unfilled, since the rebuild is silent: showCurrentFont has to follow. It
// must come after this method, because the pane looks the name up in ScreenFonts, which is filled
// here. The printer's names are not added, so a font that only the printer has is shown as one
// without a screen font.
void MainPage::fillFontList() {
    catalogue_.RebuildFontList();
    state_.ScreenFonts.addAll(fonts_.screenFonts());
    QFont sampleFont = controls_.memDispFont->font();
    // The starting look of the sample; from here on the pane carries size and style from font to
    // font.
    sampleFont.setPointSize(12);
    sampleFont.setBold(false);
    sampleFont.setItalic(false);
    controls_.memDispFont->setFont(sampleFont);
}

// Neither makes the printer's fonts be read afresh, as rebuildFromPrinter does, nor refreshes the
// detail pane.
void MainPage::rebuildFontList() {
    catalogue_.RebuildFontList();
}

FontFinder& MainPage::finder() {
    if (!finder_) {
        // The turned-off names are fetched through the catalogue whenever the finder asks, so it
        // sees those of the latest rebuild.
        finder_ = std::make_unique<FontFinder>(fonts_, installedFonts_,
                                               [this] { return catalogue_.turnedOffNames(); });
    }
    return *finder_;
}

void MainPage::rebuildFromPrinter() {
    // Comes before the rebuild, which filters the new names by the query in force; keys kept from
    // the old fonts would give wrong matches.
    if (finder_) {
        finder_->forget();
    }
    catalogue_.rebuildFromPrinter();
    showCurrentFont();
}

void MainPage::markFirstFont() {
    catalogue_.markFirstFont();
}

void MainPage::showCurrentFont() {
    detailPane_.lstFontsClick();
}

// Runs at each change of the text. For "mono lnag:el" the note names lnag:el, and the list is
// filtered by mono alone. A half-typed term such as "lang:" is in neither, so the list does not
// jump while it is being typed.
void MainPage::edtFindChange() {
    const FontQuery query = parseFindTerms(controls_.edtFind->text());
    controls_.lblFindNote->setText(
        query.notUnderstood.isEmpty()
            ? QString()
            : QStringLiteral("Not understood, ignored: ") +
                  query.notUnderstood.join(QStringLiteral(" ")));
    // When the current entry stays, the sample need not be drawn again, but hidden entries have
    // lost their marks and the count may have dropped.
    if (catalogue_.filter(query)) {
        showCurrentFont();
    } else {
        detailPane_.showSelectedCount();
    }
}

void MainPage::focusFindField() {
    controls_.edtFind->setFocus(Qt::ShortcutFocusReason);
    // Selects the old query so that typing replaces it.
    controls_.edtFind->selectAll();
}



// Needs a current entry. In an empty list the row is -1 and the error reads "List index out of
// bounds (-1)".
QString MainPage::currentEntryText() const {
    const QListWidget& list = *controls_.lstFonts;
    const QListWidgetItem* item = list.currentItem();
    if (item == nullptr) {
        throw GlyphoraError(QStringLiteral("List index out of bounds (%1)").arg(list.currentRow()));
    }
    return item->text();
}

QStringList MainPage::selectedFontNames() const {
    QStringList names;
    const QListWidget& list = *controls_.lstFonts;
    // Walks the rows so that the names come in list order, which selectedItems() does not promise.
    // Entries hidden by a query are not in the list and so are not returned.
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->isSelected()) {
            names << list.item(i)->text();
        }
    }
    return names;
}

QStringList MainPage::selectedDuplicateFiles() const {
    QStringList files;
    // isHidden tells of the list's own hide(); isVisible would also be false while the whole page
    // is out of sight.
    if (controls_.lstDuplicates->isHidden()) {
        return files;
    }
    for (const QListWidgetItem* item : controls_.lstDuplicates->selectedItems()) {
        const QString file = item->data(Qt::UserRole).toString();
        // One file can stand under several styles and be selected in each; it is returned once.
        // Headings carry an empty file name.
        if (!file.isEmpty() && !files.contains(file)) {
            files << file;
        }
    }
    return files;
}

std::vector<QWidget*> MainPage::printRunControls() const {
    // The find field too: a query typed during the run would change the list it prints.
    return {controls_.cmdPrint, controls_.lstFonts, controls_.cmdSelectAll,
            controls_.cmdPrintSetup, controls_.edtFind};
}

FontStyles MainPage::sampleStyle() const {
    FontStyles style;
    if (controls_.chkSampleBold->isChecked()) {
        style |= fsBold;
    }
    if (controls_.chkSampleItalic->isChecked()) {
        style |= fsItalic;
    }
    return style;
}

void MainPage::cmdPrintSetupClick() {
    // Read before the dialog runs, since the dialog may change it on the same printers_ object.
    const bool oneFile = printers_.printRunOneFile();
    const bool changed = catalogue_.cmdPrintSetupClick();
    // Tested apart from the printer, because either can change without the other; the function is
    // told only of a real change.
    if (printers_.printRunOneFile() != oneFile && printRunOneFileChosen_) {
        printRunOneFileChosen_(printers_.printRunOneFile());
    }
    // The catalogue rebuilt the list silently and made its first entry current, so the pane still
    // shows the old font.
    if (changed) {
        showCurrentFont();
    }
}

}  // namespace glyphora
