#pragma once
// The sample text settings file: GLYPHORA.INI in the program folder, one section "Glyphora"
// holding fifteen keys, fourteen for the text fields of the Edit Sample Text page and
// HeadingFont for the face name of the printouts' headings. Every operation opens the file when
// it starts and releases it before it returns.
//
// A key=value line cannot hold a line break, so each line break of a value (CR LF, LF or a CR
// alone) is written as LINE SEPARATOR U+2028, and each U+2028 read back becomes CR LF. Values
// without line breaks are written and read unchanged.

#include <QString>
#include <array>

namespace glyphora {

struct SampleTextKey {
    QString key;           // "Def8"
    QString defaultText;   // written by WriteDefaultSettings
    QString fieldName;     // "txt8Pt"; empty for HeadingFont, which has no field
    QString labelCaption;  // "8 point"; empty for HeadingFont
};

inline constexpr int kSampleTextFieldCount = 14;  // Def8 to ParaText, one field each
inline constexpr int kSettingsKeyCount = 15;      // those and HeadingFont
inline constexpr int kDefSampleIndex = 12;
inline constexpr int kParaTextIndex = 13;
inline constexpr int kHeadingFontIndex = 14;

// The fifteen keys in the order in which the defaults are written.
const std::array<SampleTextKey, kSettingsKeyCount>& sampleTextKeys();

inline constexpr char kSettingsSection[] = "Glyphora";
inline constexpr char kSettingsFileName[] = "GLYPHORA.INI";

// The settings file of a program folder given with its trailing separator.
QString settingsFilePath(const QString& programFolder);

// The working copy of the settings: the fields of the Edit Sample Text page and the heading
// font's face name. `index` runs from 0 to kSampleTextFieldCount - 1 in the order of
// sampleTextKeys().
class SampleTextFields {
  public:
    virtual ~SampleTextFields() = default;
    virtual QString fieldText(int index) const = 0;
    virtual void setFieldText(int index, const QString& text) = 0;
    virtual QString headingFontName() const = 0;
    virtual void setHeadingFontName(const QString& name) = 0;
};

// Each write that cannot be made throws GlyphoraError("Unable to write to " + the file's full
// path); the keys written before it stay written and the rest are not written.

// Writes the fifteen keys with their default texts, in table order.
void WriteDefaultSettings(const QString& path);
// Reads the fifteen keys into the fields and the heading font name; a missing key, or a file
// that is missing or cannot be read, gives an empty text.
void LoadSettings(const QString& path, SampleTextFields& fields);
// Writes the fourteen fields, Def8 to ParaText in table order; never HeadingFont.
void SaveSettings(const QString& path, const SampleTextFields& fields);
// The Save button: SaveSettings, then LoadSettings (not reached when the save fails).
void SaveAndLoadSettings(const QString& path, SampleTextFields& fields);
// Writes HeadingFont alone.
void WriteHeadingFont(const QString& path, const QString& faceName);

// OwnScriptSamples, the check box of the Edit Sample Text page: whether a face that lacks the
// sample's letters shows a line of its own script. The defaults do not write it, so it is on
// until the user clears the box; then "0", and "1" once ticked again. Any value but "0" reads
// as on.
inline constexpr char kOwnScriptSamplesKey[] = "OwnScriptSamples";
bool ReadOwnScriptSamples(const QString& path);
// Writes OwnScriptSamples alone.
void WriteOwnScriptSamples(const QString& path, bool on);

}  // namespace glyphora
