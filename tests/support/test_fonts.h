#pragma once
// A writer of tiny valid TrueType fonts for tests: the ten tables a TrueType font needs (head,
// hhea, maxp, OS/2, name, cmap, post, loca, glyf, hmtx), names of our choosing and a handful of
// box-shaped glyphs. FreeType, fontconfig and Qt accept what it writes.

#include <QByteArray>
#include <QString>

namespace glyphora::test {

// Which characters the font maps.
enum class TestCmap {
    Unicode,  // a (3,1) cmap over U+0020-U+007E and U+00A0-U+00FF
    Symbol,   // a (3,0) symbol cmap over U+F020-U+F0FF, as symbol fonts have
};

// Glyphs that pass every reader of the font's tables but that FreeType refuses to load or to
// draw, for fonts that must not be drawn.
enum class TestGlyphFault {
    None,
    ContoursOutOfOrder,      // the second contour ends before the first one does
    SelfReferringComposite,  // a composite glyph whose one component is the glyph itself
    // A box whose instructions move a point some 262,000 pixels up: it loads, hinted or not,
    // but its hinted outline is too large to render (FreeType's raster overflow).
    HintedFarAway,
};

struct TestFontSpec {
    QString family{};     // name ID 1
    QString subfamily{};  // name ID 2, the style name
    QString fullName{};   // name ID 4; empty: family and style joined by a blank
    TestCmap cmap = TestCmap::Unicode;
    // OS/2 weight class; 0: 700 when the style name holds "Bold", else 400.
    int weightClass = 0;
    // Italic bits of OS/2 and head; unset (-1): when the style name holds "Italic" or "Oblique".
    int italic = -1;
    int advance = 600;  // advance width of every glyph but .notdef, in units of a 1000 em
    // The glyph of `faultyCharacter` (a character the cmap maps) is made with this fault.
    TestGlyphFault fault = TestGlyphFault::None;
    char16_t faultyCharacter = u'B';
    int fsType = 0;  // OS/2.fsType, the embedding permission (0: installable)
};

// The bytes of the font.
QByteArray makeTestFont(const TestFontSpec& layout);

// A real font collection of the machine, from a Debian package the test command installs: two
// faces, "WenQuanYi Micro Hei" and "WenQuanYi Micro Hei Mono".
inline constexpr char kMachineCollection[] = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Writes the font to `path` and returns the path; throws std::runtime_error when it cannot.
QString writeTestFont(const QString& path, const TestFontSpec& layout);

// Writes a bitmap font in BDF, the simplest format FreeType reads, to `path` and returns the
// path: family "Glyt Bitmap", one 6 x 10 character at 10 pixels. Throws std::runtime_error
// when it cannot.
QString writeTestBitmapFont(const QString& path);

}  // namespace glyphora::test
