/*
 * Builds the whole page in its constructor: a column of labelled line fields, the paragraph box
 * with its length limit, an explanation, and the Save button. The line fields come from one table,
 * whose order fixes both their place on the page and their index in lineFields. Nothing is
 * connected here, so the Save button's action has to be attached from outside.
 */
#include "settings/edit_sample_text_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/control_factory.h"
#include "app/window_style.h"
#include "platform/design_geometry.h"
#include "settings/limited_text_edit.h"

namespace glyphora {
namespace {

struct LineFieldDesign {
    const char* name;
    const char* label;
};
// The position of an entry is its row and its index in lineFields, and the constructor picks
// txtSample and txtTitle by the positions 12 and 13. A new row therefore means changing the array
// sizes and those two numbers as well. Qt matches object names case-sensitively, so "txt18pt" and
// "txt8Pt" have to be looked up exactly as spelled.
constexpr std::array<LineFieldDesign, 14> kLineFields = {{
    {"txt8Pt", "8 point"},
    {"txt9Pt", "9 point"},
    {"txt10Pt", "10 point"},
    {"txt11Pt", "11 point"},
    {"txt12Pt", "12 point"},
    {"txt14Pt", "14 point"},
    {"txt16Pt", "16 point"},
    {"txt18pt", "18 point"},
    {"txt24Pt", "24 point"},
    {"txt36pt", "36 point"},
    {"txt48Pt", "48 point"},
    {"txt60pt", "60 point"},
    {"txtSample", "Sample Text"},
    {"txtTitle", "Sample Title"},
}};

// The number also stands in the caption "(Maximum of 600 characters)", which has to change with
// it.
constexpr int kParagraphMaxLength = 600;

const char* const kExplanation =
    "The lines specified for the different point sizes are used on the Full Page Sample "
    "printout.  \n"
    "The line labeled 'Sample Text' is used in the screen display and on the Sample Text "
    "printout.  \n"
    "The line labeled 'Sample Title' is used as the page heading on the Sample Text printout.\n"
    "The text in the 'Paragraph Text' box is used on the Text Paragraphs printout.\n"
    "Changes will take effect when the Save button is clicked.";

}  // namespace

EditSampleTextPage::EditSampleTextPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tabEdit"));
    setFont(controlFont(false));
    const QFont bold = controlFont(true);
    for (std::size_t i = 0; i < kLineFields.size(); ++i) {
        // Rows are 26 apart and fields 24 high: row 0 starts at 16, and row 13 at 354 and ends at
        // 378, just above Memo1 at 388.
        const int y = 16 + 26 * static_cast<int>(i);
        auto* field = named(new QLineEdit(this), kLineFields[i].name);
        placeAt(field, 116, y, 390, 24);
        QLabel* label = makeRightAlignedLabel(
            this, "", QString::fromLatin1(kLineFields[i].label), 112, y + 2, 108);
        label->setFont(bold);
        label->setBuddy(field);
        field->setAccessibleName(QString::fromLatin1(kLineFields[i].label));
        lineFields[i] = field;
    }
    // These are second pointers to fields already in the array, not further widgets.
    txtSample = lineFields[12];
    txtTitle = lineFields[13];

    QLabel* paraLabel = makeLabel(this, "", QStringLiteral("Paragraph Text"), 524, 16);
    paraLabel->setFont(bold);
    paraLabel->adjustSize();
    QLabel* limitLabel = makeLabel(this, "", QStringLiteral("(Maximum of 600 characters)"), 524, 35);
    limitLabel->setFont(bold);
    limitLabel->adjustSize();
    txtPara = named(new LimitedTextEdit(kParagraphMaxLength, this), "txtPara");
    placeAt(txtPara, 520, 64, 241, 313);
    txtPara->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtPara->setAccessibleName(QStringLiteral("Paragraph Text"));
    paraLabel->setBuddy(txtPara);

    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    placeAt(Memo1, 20, 388, 553, 85);
    Memo1->setPlainText(QString::fromLatin1(kExplanation));
    // Read-only, disabled, without frame, focus or scroll bar, the memo serves as a plain wrapped
    // label.
    Memo1->setReadOnly(true);
    Memo1->setEnabled(false);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A disabled widget paints with the Disabled colour group, so the colours are set in that
    // group; otherwise the text would appear greyed.
    QPalette palette = Memo1->palette();
    palette.setColor(QPalette::Disabled, QPalette::Base, kSilver);
    palette.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    Memo1->setPalette(palette);

    cmdSaveText = named(new QPushButton(QStringLiteral("&Save"), this), "cmdSaveText");
    placeAt(cmdSaveText, 673, 449, 89, 33);
    cmdSaveText->setFont(bold);
}

}  // namespace glyphora
