/*
 * Builds the sample text controls on a sheet and maps the settings indexes to them: 0 to 12 are
 * single-line fields, 13 is the paragraph box. The constructor fills in no texts; they arrive
 * later through setFieldText. Save does not read the controls itself but hands `texts_` to the
 * settings functions, which come back to fieldText and setFieldText here once the working texts
 * have been moved into the page. The own-script check box takes a separate path and is stored as
 * soon as it is clicked.
 */
#include "settings/ui/edit_sample_text_page.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <utility>

#include "controls/control_factory.h"
#include "controls/design_geometry.h"
#include "controls/error_report.h"
#include "controls/window_style.h"
#include "settings/ui/limited_text_edit.h"
#include "settings/ui/working_sample_texts.h"
#include "system/memo_lines.h"
#include "system/script_samples.h"

namespace glyphora {
namespace {

// Limits typing and pasting only, not setFieldText. The caption beside the box spells out the same
// number, so change both together.
constexpr int kParagraphMaxLength = 600;

// Decoded with fromLatin1 below, so the wording must keep to Latin-1 characters.
const char* const kExplanation =
    "The lines specified for the different point sizes are used on the Full Page Sample "
    "printout.  \n"
    "The line labeled 'Sample Text' is used in the screen display and on the Sample Text "
    "printout.  \n"
    "The line labeled 'Sample Title' is used as the page heading on the Sample Text printout.\n"
    "The text in the 'Paragraph Text' box is used on the Text Paragraphs printout.\n"
    "Changes will take effect when the Save button is clicked.";

}  // namespace

// `texts` and `ownScript` are kept by reference and pointer, so both must outlive the page. The
// handlers capture `this`; they are tied to `receiver_`, a member, so that the connections end
// with the page.
EditSampleTextPage::EditSampleTextPage(QWidget& sheet, QString settingsFile,
                                       SampleTextFields& texts, MessageBoxes& messages,
                                       OwnScriptSamples* ownScript,
                                       std::function<void()> ownScriptChanged)
    : controls_(sheet),
      settingsFile_(std::move(settingsFile)),
      texts_(texts),
      ownScript_(ownScript),
      ownScriptChanged_(std::move(ownScriptChanged)) {
    connectGuarded(messages, controls_.cmdSaveText, &QPushButton::clicked, &receiver_,
                   [this] { cmdSaveTextClick(); });
    // Without a rule object the box starts ticked. setChecked does not emit clicked, so setting
    // the initial state never runs the handler or writes the file.
    controls_.chkOwnScriptSamples->setChecked(ownScript_ == nullptr || ownScript_->enabled());
    connectGuarded(messages, controls_.chkOwnScriptSamples, &QCheckBox::clicked, &receiver_,
                   [this] { chkOwnScriptSamplesClick(); });
}

// The sheet is the parent of the widgets and deletes them; the pointers kept here own nothing.
EditSampleTextPage::Controls::Controls(QWidget& sheet) {
    sheet.setFont(controlFont(false));
    const QFont bold = controlFont(true);
    const auto makeLineField = [&sheet, &bold](const QString& name, const QString& caption,
                                               int row) {
        // Rows are 26 apart and fields 24 high: row 0 starts at 16, and the title in row 13 starts
        // at 354 and ends at 378, just above Memo1 at 388.
        const int y = 16 + 26 * row;
        auto* field = new QLineEdit(&sheet);
        field->setObjectName(name);
        // The same limit as in fieldKeeps, so a text reads back alike before and after the page is
        // made.
        field->setMaxLength(kLineFieldMaxLength);
        placeAt(field, 116, y, 390, 24);
        QLabel* label = makeRightAlignedLabel(&sheet, "", caption, 112, y + 2, 108);
        label->setFont(bold);
        label->setBuddy(field);
        field->setAccessibleName(caption);
        return field;
    };
    for (int i = 0; i <= kDefSampleIndex; ++i) {
        const SampleTextKey& key = sampleTextKeys()[i];
        lineFields[i] = makeLineField(key.fieldName, key.labelCaption, i);
    }
    // The title has no row in sampleTextKeys(), so Save does not store it.
    txtTitle = makeLineField(QStringLiteral("txtTitle"), QStringLiteral("Sample Title"),
                             kDefSampleIndex + 1);

    const SampleTextKey& paraKey = sampleTextKeys()[kParaTextIndex];
    QLabel* paraLabel = makeLabel(&sheet, "", paraKey.labelCaption, 524, 16);
    paraLabel->setFont(bold);
    paraLabel->adjustSize();
    QLabel* limitLabel =
        makeLabel(&sheet, "", QStringLiteral("(Maximum of 600 characters)"), 524, 35);
    limitLabel->setFont(bold);
    limitLabel->adjustSize();
    txtPara = new LimitedTextEdit(kParagraphMaxLength, &sheet);
    txtPara->setObjectName(paraKey.fieldName);
    placeAt(txtPara, 520, 64, 241, 313);
    txtPara->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtPara->setTabChangesFocus(true);  // Tab goes on to the next control
    txtPara->setAccessibleName(paraKey.labelCaption);
    paraLabel->setBuddy(txtPara);

    Memo1 = named(new QPlainTextEdit(&sheet), "Memo1");
    placeAt(Memo1, 20, 388, 553, 85);
    Memo1->setPlainText(QString::fromLatin1(kExplanation));
    Memo1->setReadOnly(true);
    Memo1->setEnabled(false);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = Memo1->palette();
    // The memo is disabled, so Qt paints it with the Disabled colours; without these two the text
    // would look greyed out.
    palette.setColor(QPalette::Disabled, QPalette::Base, kSilver);
    palette.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    Memo1->setPalette(palette);

    cmdSaveText = named(new QPushButton(QStringLiteral("&Save"), &sheet), "cmdSaveText");
    placeAt(cmdSaveText, 673, 449, 89, 33);
    cmdSaveText->setFont(bold);

    // Three lines beside the explanation, below the paragraph and above Save.
    chkOwnScriptSamples = makeCheckBox(
        &sheet, "chkOwnScriptSamples",
        QStringLiteral("&Use each font's own\nscript where it lacks\nthe sample's letters"), 584,
        386, 180);
    // Sets the height for the three caption lines: 386 + 54 ends at 440, clear of Save at 449.
    placeAt(chkOwnScriptSamples, 584, 386, 180, 54);
    chkOwnScriptSamples->setAccessibleName(
        QStringLiteral("Use each font's own script where it lacks the sample's letters"));
}

// The box gives its line breaks as \n, so "a\nb" is returned as "a\r\nb". For the line fields,
// at() throws std::out_of_range on an index outside 0 to 12.
QString EditSampleTextPage::fieldText(int index) const {
    if (index == kParaTextIndex) {
        return withCrLf(controls_.txtPara->toPlainText());
    }
    return controls_.lineFields.at(index)->text();
}

void EditSampleTextPage::setFieldText(int index, const QString& text) {
    if (index == kParaTextIndex) {
        controls_.txtPara->setPlainText(memoLines(text));
        return;
    }
    controls_.lineFields.at(index)->setText(text);
}

QString EditSampleTextPage::title() const {
    return controls_.txtTitle->text();
}

// If the save throws, the load is skipped and the fields keep what the user typed.
void EditSampleTextPage::cmdSaveTextClick() {
    SaveAndLoadSettings(settingsFile_, texts_);
}

void EditSampleTextPage::chkOwnScriptSamplesClick() {
    const bool on = controls_.chkOwnScriptSamples->isChecked();
    if (ownScript_ != nullptr) {
        ownScript_->setEnabled(on);
    }
    // An empty std::function would throw when called. The rule is switched before this call, so
    // the callback already sees the new state.
    if (ownScriptChanged_) {
        ownScriptChanged_();
    }
    // Comes last because it can throw: by then the choice is already in effect for this run.
    WriteOwnScriptSamples(settingsFile_, on);
}

}  // namespace glyphora
