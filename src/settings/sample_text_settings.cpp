/*
 * Carries the sample texts between the ini file and a SampleTextFields object. One index ties the
 * two together: it picks the row of sampleTextKeys() that names the key, and the field that holds
 * the text. Texts go out through writeSetting and come in through readSetting, which encode and
 * decode their line breaks; the own-script flag skips both. A failed write throws out of
 * writeValue and so ends the loop that called it.
 */
#include "settings/sample_text_settings.h"

#include <QFileInfo>

#include "system/glyphora_error.h"
#include "system/ini_file.h"

namespace glyphora {
namespace {

constexpr QChar kLineSeparator(0x2028);

const QString kCrLf = QStringLiteral("\r\n");

// Each CR LF, LF or lone CR becomes one U+2028, so the value fits on its key=value line.
QString encodeLineBreaks(QString value) {
    // The pair must go before its single characters: "a\r\nb" then gets one separator, whereas
    // replacing \n and \r first would leave two and read back with an extra empty line.
    value.replace(kCrLf, QString(kLineSeparator));
    value.replace(u'\n', kLineSeparator);
    value.replace(u'\r', kLineSeparator);
    return value;
}

QString decodeLineBreaks(QString value) {
    return value.replace(kLineSeparator, kCrLf);
}

// A missing key yields an empty text, not the row's defaultText. The index is not checked here and
// must lie between 0 and 14.
QString readSetting(const IniFile& file, int index) {
    return decodeLineBreaks(
        file.readString(kSettingsSection, sampleTextKeys()[index].key, QString()));
}

// Writes the value as it stands, so text that may hold line breaks must come through writeSetting.
void writeValue(IniFile& file, const QString& key, const QString& value) {
    if (!file.writeString(kSettingsSection, key, value)) {
        throw GlyphoraError(QStringLiteral("Unable to write to ") +
                            QFileInfo(file.path()).absoluteFilePath());
    }
}

void writeSetting(IniFile& file, int index, const QString& value) {
    writeValue(file, sampleTextKeys()[index].key, encodeLineBreaks(value));
}

}  // namespace

const std::array<SampleTextKey, kSettingsKeyCount>& sampleTextKeys() {
    // Row positions matter: kDefSampleIndex (12), kParaTextIndex (13) and kHeadingFontIndex (14)
    // address this table, and the loops over the fields stop before row 14. A row added or moved
    // has to be matched in those constants.
    static const std::array<SampleTextKey, kSettingsKeyCount> keys{{
        {"Def8", "This is 8-point type - not easy to read!", "txt8Pt", "8 point"},
        {"Def9", "9-point type is about the smallest readable size.", "txt9Pt", "9 point"},
        {"Def10", "With 10-point type, we have a normal text size.", "txt10Pt", "10 point"},
        {"Def11", "11-point type is usually ideal for body text.", "txt11Pt", "11 point"},
        {"Def12", "With some fonts, 12-point type is easier to read.", "txt12Pt", "12 point"},
        {"Def14", "14-point type is good for subheadings.", "txt14Pt", "14 point"},
        {"Def16", "For larger subheadings, try 16-point type.", "txt16Pt", "16 point"},
        {"Def18", "18-point type makes nice small headlines.", "txt18pt", "18 point"},
        {"Def24", "24-point type is for medium headlines.", "txt24Pt", "24 point"},
        {"Def36", "36-point is for larger ones.", "txt36pt", "36 point"},
        {"Def48", "48-point almost shouts!", "txt48Pt", "48 point"},
        {"Def60", "60-point is huge!", "txt60pt", "60 point"},
        {"DefSample", "The quick brown fox jumps over the lazy dog.", "txtSample", "Sample Text"},
        {"ParaText",
         "When Gutenberg printed his 42-line Bible in 1456, he had only one typeface to choose "
         "from: the formal, square-text Gothic letter that mimicked the lettering of scribes. "
         "Today, designers and desktop publishers have tens of thousands of typefaces to choose "
         "from, and new designs are added almost daily. Typefaces can be organized according to "
         "a simplified classification system which is based on the internationally recognized "
         "scheme that has been adopted by the Association Typeographique International.",
         "txtPara", "Paragraph Text"},
        {"HeadingFont", "Arial", "", ""},
    }};
    return keys;
}

QString settingsFilePath(const QString& programFolder) {
    // Plain concatenation: "app/" gives "app/GLYPHORA.INI", but "app" would give
    // "appGLYPHORA.INI".
    return programFolder + QLatin1StringView(kSettingsFileName);
}

void WriteDefaultSettings(const QString& path) {
    IniFile file(path);
    for (int i = 0; i < kSettingsKeyCount; ++i) {
        writeSetting(file, i, sampleTextKeys()[i].defaultText);
    }
}

void LoadSettings(const QString& path, SampleTextFields& fields) {
    const IniFile file(path);
    for (int i = 0; i < kSampleTextFieldCount; ++i) {
        fields.setFieldText(i, readSetting(file, i));
    }
    fields.setHeadingFontName(readSetting(file, kHeadingFontIndex));
}

void SaveSettings(const QString& path, const SampleTextFields& fields) {
    IniFile file(path);
    for (int i = 0; i < kSampleTextFieldCount; ++i) {
        writeSetting(file, i, fields.fieldText(i));
    }
}

// SaveSettings leaves HeadingFont out while LoadSettings reads it, so the heading font name in
// `fields` is replaced by the stored one.
void SaveAndLoadSettings(const QString& path, SampleTextFields& fields) {
    SaveSettings(path, fields);
    LoadSettings(path, fields);
}

void WriteHeadingFont(const QString& path, const QString& faceName) {
    IniFile file(path);
    writeSetting(file, kHeadingFontIndex, faceName);
}

bool ReadOwnScriptSamples(const QString& path) {
    const IniFile file(path);
    // An absent key reads as empty, which differs from "0" and so counts as on. Trimming makes " 0
    // " count as off, while "00" is still on.
    return file.readString(kSettingsSection, kOwnScriptSamplesKey, QString()).trimmed() !=
           QLatin1String("0");
}

void WriteOwnScriptSamples(const QString& path, bool on) {
    IniFile file(path);
    writeValue(file, QLatin1String(kOwnScriptSamplesKey),
               on ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace glyphora
