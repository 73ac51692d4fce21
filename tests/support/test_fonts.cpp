/*
 * Builds small TrueType fonts in memory from a TestFontSpec, and writes them, or one fixed bitmap
 * font, to disk. makeTestFont first draws the outlines, then has one function per table serialise
 * its part through the big-endian Bytes writer, and assemble joins the tables behind a directory
 * with checksums. The order of mappedRanges fixes the glyph numbers, so the outlines, the cmap and
 * the search for a faulty character must all walk it in the same way.
 */
#include "support/test_fonts.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <vector>

namespace glyphora::test {
namespace {

constexpr int kUnitsPerEm = 1000;
// With the zero line gap written in hhea and OS/2, a line is exactly one em high: 800 + 200 = 1000
// units.
constexpr int kAscender = 800;
constexpr int kDescender = -200;
constexpr int kBoxLeft = 50;
constexpr int kBoxTop = 700;

// Big-endian writer of the binary tables.
class Bytes {
  public:
    void u8(int v) { data_.append(static_cast<char>(v & 0xFF)); }
    // Keeps the low 16 bits, so a negative value comes out in two's complement: -200 is written as
    // FF 38.
    void u16(int v) {
        u8(v >> 8);
        u8(v);
    }
    void i16(int v) { u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))); }
    void u32(std::uint32_t v) {
        u16(static_cast<int>(v >> 16));
        u16(static_cast<int>(v & 0xFFFF));
    }
    void zeros(int n) { data_.append(n, '\0'); }
    void tag(const char* t) { data_.append(t, 4); }
    void bytes(const QByteArray& b) { data_.append(b); }
    // Pads relative to the start of this buffer, so the result is aligned in the font only if the
    // buffer itself starts at a multiple of four.
    void padTo4() {
        while (data_.size() % 4 != 0) {
            u8(0);
        }
    }
    int size() const { return static_cast<int>(data_.size()); }
    const QByteArray& data() const { return data_; }

  private:
    QByteArray data_;
};

// Both ends are included, so a range holds last - first + 1 characters.
struct CharRange {
    int first;
    int last;
};

// Ranges must be ascending and must not overlap: the cmap needs sorted segments, and OS/2 takes
// its first and last character from the two ends. The Latin set has 95 + 96 = 191 characters, the
// symbol set 224.
std::vector<CharRange> mappedRanges(TestCmap cmap) {
    if (cmap == TestCmap::Symbol) {
        return {{0xF020, 0xF0FF}};
    }
    return {{0x20, 0x7E}, {0xA0, 0xFF}};
}

bool styleHolds(const QString& style, const char* word) {
    return style.contains(QLatin1String(word), Qt::CaseInsensitive);
}

// A positive class in the spec wins; otherwise the style name decides, so "Bold Italic" gives 700
// and "Regular" 400. Both head and OS/2 ask here, which keeps their bold flags in agreement.
int weightClassOf(const TestFontSpec& layout) {
    if (layout.weightClass > 0) {
        return layout.weightClass;
    }
    return styleHolds(layout.subfamily, "Bold") ? 700 : 400;
}

bool italicOf(const TestFontSpec& layout) {
    // A negative value means the spec leaves it open and the style name decides; 0 forces upright
    // even for a style called Italic.
    if (layout.italic >= 0) {
        return layout.italic != 0;
    }
    return styleHolds(layout.subfamily, "Italic") || styleHolds(layout.subfamily, "Oblique");
}

QString fullNameOf(const TestFontSpec& layout) {
    return layout.fullName.isEmpty() ? layout.family + QLatin1Char(' ') + layout.subfamily
                                   : layout.fullName;
}

// The glyphs: 0 .notdef (a hollow box), 1 the first mapped character (a blank), then one
// filled box per further mapped character.
struct GlyphSet {
    // Includes .notdef. Glyph i takes the glyf bytes from offsets[i] up to offsets[i + 1].
    int count = 0;
    QByteArray glyf;
    std::vector<std::uint32_t> offsets;  // count + 1 entries, for a long loca
};

// A box, with the glyph instructions given; its four points end one contour, or, to make a
// broken glyph, the contours of the end points given.
QByteArray boxGlyph(int right, const QByteArray& instructions = {},
                    const std::vector<int>& contourEnds = {3}) {
    Bytes g;
    g.i16(static_cast<int>(contourEnds.size()));
    g.i16(kBoxLeft);
    g.i16(0);
    g.i16(right);
    g.i16(kBoxTop);
    for (const int end : contourEnds) {
        g.u16(end);
    }
    g.u16(static_cast<int>(instructions.size()));
    g.bytes(instructions);
    // Points: (left,0) (right,0) (right,top) (left,top), written as deltas.
    for (int i = 0; i < 4; ++i) {
        // On the curve, with neither short nor repeated coordinates, so each point needs a full
        // 16-bit delta below, even where the delta is 0.
        g.u8(0x01);
    }
    // With right = 550 the x deltas are 50, 500, 0, -500 and the y deltas 0, 0, 700, 0, which
    // gives (50,0) (550,0) (550,700) (50,700).
    for (int dx : {kBoxLeft, right - kBoxLeft, 0, kBoxLeft - right}) {
        g.i16(dx);
    }
    for (int dy : {0, 0, kBoxTop, 0}) {
        g.i16(dy);
    }
    // Keeps each glyph's length, and with it the next loca offset, a multiple of four.
    g.padTo4();
    return g.data();
}

QByteArray notdefGlyph(int right) {
    Bytes g;
    g.i16(2);
    g.i16(kBoxLeft);
    g.i16(0);
    g.i16(right);
    g.i16(kBoxTop);
    g.u16(3);
    g.u16(7);
    g.u16(0);
    // Outer box clockwise, inner box counter-clockwise, both as absolute-to-delta moves.
    const int in = 50;
    // With right = 550 the outer box spans x 50 to 550 and the inner one 100 to 500. Their
    // opposite directions cancel out under the nonzero winding rule, which leaves the middle
    // empty.
    const int xs[] = {kBoxLeft,      kBoxLeft,   right,      right,
                      kBoxLeft + in, right - in, right - in, kBoxLeft + in};
    const int ys[] = {0, kBoxTop, kBoxTop, 0, in, in, kBoxTop - in, kBoxTop - in};
    for (int i = 0; i < 8; ++i) {
        g.u8(0x01);
    }
    // The first delta counts from the origin, and the chain runs on across the contours: with
    // right = 550 the fifth x is written as 100 - 550 = -450.
    int prev = 0;
    for (int x : xs) {
        g.i16(x - prev);
        prev = x;
    }
    prev = 0;
    for (int y : ys) {
        g.i16(y - prev);
        prev = y;
    }
    g.padTo4();
    return g.data();
}

// A composite glyph of one component, placed at (0, 0): glyph `self`, itself.
QByteArray selfReferringGlyph(int right, int self) {
    Bytes g;
    // A negative contour count marks a composite glyph, so component records follow instead of
    // points.
    g.i16(-1);
    g.i16(kBoxLeft);
    g.i16(0);
    g.i16(right);
    g.i16(kBoxTop);
    g.u16(0x0002);  // ARGS_ARE_XY_VALUES, byte arguments, no further component
    g.u16(self);
    g.u8(0);
    g.u8(0);
    g.padTo4();
    return g.data();
}

QByteArray faultyGlyph(TestGlyphFault fault, int right, int self) {
    switch (fault) {
    case TestGlyphFault::ContoursOutOfOrder:
        // The second contour ends (at point 1) before the first one (at point 3).
        return boxGlyph(right, {}, {3, 1});
    case TestGlyphFault::SelfReferringComposite:
        return selfReferringGlyph(right, self);
    // The length 10 must be given, because the program starts with a zero byte, where a plain C
    // string would end. The font also needs the prep table that makeTestFont adds for this fault.
    case TestGlyphFault::HintedFarAway:
        // SVTCA[y]; PUSHB 2; PUSHW 32767, 32767; MUL; SCFS: point 2 to y = 32767 × 32767 / 64
        // in 26.6 pixels.
        return boxGlyph(right, QByteArray("\x00\xB0\x02\xB9\x7F\xFF\x7F\xFF\x63\x48", 10));
    case TestGlyphFault::None:
        break;
    }
    return boxGlyph(right);
}

// The glyph that the cmap gives `c`: glyph 1 for the first mapped character, and so on.
int glyphOf(TestCmap cmap, char16_t c) {
    // The first glyph of the range being looked at. In the Latin set 'A' (0x41) is 1 + 0x21 = 34,
    // and 0xA0 starts the second range at 1 + 95 = 96.
    int glyph = 1;
    for (const CharRange& r : mappedRanges(cmap)) {
        if (c >= r.first && c <= r.last) {
            return glyph + (c - r.first);
        }
        glyph += r.last - r.first + 1;
    }
    // Going on would build a font without the fault the test asked for.
    throw std::runtime_error("the faulty character is not mapped");
}

GlyphSet makeGlyphs(const TestFontSpec& layout) {
    const TestCmap cmap = layout.cmap;
    const int advance = layout.advance;
    // -1 matches no glyph number in the loop below, so a font without a fault gets plain boxes
    // throughout.
    const int faulty = layout.fault == TestGlyphFault::None
                           ? -1
                           : glyphOf(cmap, layout.faultyCharacter);
    int mapped = 0;
    for (const CharRange& r : mappedRanges(cmap)) {
        mapped += r.last - r.first + 1;
    }
    GlyphSet set;
    set.count = 1 + mapped;
    // Leaves the same margin of 50 on both sides. The advance must exceed 200, or the inner box of
    // .notdef has no width left.
    const int right = advance - kBoxLeft;
    const QByteArray box = boxGlyph(right);
    set.offsets.push_back(0);
    set.glyf.append(notdefGlyph(right));
    set.offsets.push_back(static_cast<std::uint32_t>(set.glyf.size()));
    set.offsets.push_back(static_cast<std::uint32_t>(set.glyf.size()));  // the blank: no outline
    // Here i counts mapped characters from 0 and the blank is already done, so the glyph being
    // added is i + 1.
    for (int i = 1; i < mapped; ++i) {
        set.glyf.append(i + 1 == faulty ? faultyGlyph(layout.fault, right, faulty) : box);
        set.offsets.push_back(static_cast<std::uint32_t>(set.glyf.size()));
    }
    return set;
}

QByteArray headTable(const TestFontSpec& layout, int advance) {
    Bytes t;
    t.u32(0x00010000);
    t.u32(0x00010000);  // font revision 1.0
    // Must stay at byte 8 of this table, where assemble patches it.
    t.u32(0);           // checksum adjustment, filled in at the end
    t.u32(0x5F0F3CF5);
    t.u16(0x000B);
    t.u16(kUnitsPerEm);
    t.zeros(16);  // created, modified
    t.i16(kBoxLeft);
    t.i16(0);
    t.i16(advance - kBoxLeft);
    t.i16(kBoxTop);
    // Bit 0 is bold and bit 1 italic, so a bold italic font has 3. The flags in OS/2 come from the
    // same helpers and must say the same.
    const int macStyle = (weightClassOf(layout) >= 700 ? 1 : 0) | (italicOf(layout) ? 2 : 0);
    t.u16(macStyle);
    t.u16(8);  // smallest readable size in pixels
    t.i16(2);
    // Must match locaTable, which writes four bytes per offset.
    t.i16(1);  // long loca offsets
    t.i16(0);
    return t.data();
}

QByteArray hheaTable(int glyphCount, int advance) {
    Bytes t;
    t.u32(0x00010000);
    t.i16(kAscender);
    t.i16(kDescender);
    t.i16(0);
    t.u16(advance);
    t.i16(kBoxLeft);
    t.i16(kBoxLeft);
    t.i16(advance - kBoxLeft);
    // Rise 1 and run 0 make an upright caret, also for an italic font, as the boxes are not
    // slanted.
    t.i16(1);
    t.i16(0);
    t.i16(0);
    t.zeros(8);
    t.i16(0);
    // The number of full metric entries: hmtx holds an advance and a bearing for each glyph, with
    // no shortened tail.
    t.u16(glyphCount);
    return t.data();
}

QByteArray maxpTable(int glyphCount) {
    Bytes t;
    t.u32(0x00010000);
    t.u16(glyphCount);
    t.u16(8);  // most points in a glyph (.notdef)
    t.u16(2);  // most contours
    t.u16(0);
    t.u16(0);
    t.u16(2);  // zones
    t.zeros(16);
    return t.data();
}

QByteArray os2Table(const TestFontSpec& layout, int advance) {
    const bool symbol = layout.cmap == TestCmap::Symbol;
    const std::vector<CharRange> ranges = mappedRanges(layout.cmap);
    Bytes t;
    t.u16(4);
    // The average width is exact, since all glyphs share one advance.
    t.i16(advance);
    t.u16(weightClassOf(layout));
    t.u16(5);  // normal width
    t.u16(static_cast<std::uint16_t>(layout.fsType));  // embedding permission
    // Subscript and then superscript, each as x size, y size, x offset and y offset; the last two
    // are the strikeout thickness and position.
    for (int v : {650, 600, 0, 75, 650, 600, 0, 350, 50, 250}) {
        t.i16(v);
    }
    t.i16(0);
    t.zeros(10);                     // PANOSE
    t.u32(symbol ? 0 : 0x00000003);  // Basic Latin, Latin-1 Supplement
    t.zeros(12);
    t.tag("GLYT");
    int selection = 0;
    if (italicOf(layout)) {
        selection |= 0x01;
    }
    if (weightClassOf(layout) >= 700) {
        selection |= 0x20;
    }
    // The regular bit may stand only alone, so it is set when the font is neither bold nor italic;
    // a bold italic font gets 0x21.
    t.u16(selection == 0 ? 0x40 : selection);
    t.u16(ranges.front().first);
    t.u16(ranges.back().last);
    t.i16(kAscender);
    t.i16(kDescender);
    t.i16(0);
    t.u16(kAscender);
    // This field is a distance below the baseline, so the sign is turned: 200, not -200.
    t.u16(-kDescender);
    t.u32(symbol ? 0x80000000u : 0x00000001u);  // code pages: symbol, or Latin 1
    t.u32(0);
    t.i16(500);
    t.i16(kBoxTop);
    t.u16(0);
    t.u16(0x20);
    t.u16(1);
    return t.data();
}

// The full name without blanks and with only the printable ASCII a PostScript name may hold.
QString postScriptNameOf(const TestFontSpec& layout) {
    QString name;
    for (QChar c : fullNameOf(layout)) {
        // Codes 33 to 126 pass, so "Glyt Sans Bold" becomes "GlytSansBold"; a name with no such
        // character ends up empty.
        if (c.unicode() > 32 && c.unicode() < 127 && c != QLatin1Char('/')) {
            name.append(c);
        }
    }
    return name.left(63);
}

QByteArray nameTable(const TestFontSpec& layout) {
    // Platform 3 uses encoding 0 for symbol fonts and 1 for Unicode; cmapTable makes the same
    // choice, and the two must agree.
    const int encoding = layout.cmap == TestCmap::Symbol ? 0 : 1;
    // The map iterates by ascending id, the order in which name records must be stored.
    const std::map<int, QString> names = {
        {1, layout.family},
        {2, layout.subfamily},
        {3, QStringLiteral("Glyphora test: ") + fullNameOf(layout)},
        {4, fullNameOf(layout)},
        {5, QStringLiteral("Version 1.000")},
        {6, postScriptNameOf(layout)},
    };
    QByteArray storage;
    Bytes records;
    for (const auto& [id, text] : names) {
        QByteArray utf16;
        for (QChar c : text) {
            // A QString already holds UTF-16, so only the byte order is set here and surrogate
            // pairs pass through as they are.
            utf16.append(static_cast<char>(c.unicode() >> 8));
            utf16.append(static_cast<char>(c.unicode() & 0xFF));
        }
        records.u16(3);
        records.u16(encoding);
        records.u16(0x0409);
        records.u16(id);
        records.u16(static_cast<int>(utf16.size()));
        // Offsets count from the start of the string storage, so this must be read before the text
        // is appended. The length above is in bytes, two per UTF-16 unit.
        records.u16(static_cast<int>(storage.size()));
        storage.append(utf16);
    }
    Bytes t;
    t.u16(0);
    t.u16(static_cast<int>(names.size()));
    // The strings start after the 6-byte header and the 12-byte records: 6 + 6 × 12 = 78.
    t.u16(6 + records.size());
    t.bytes(records.data());
    t.bytes(storage);
    return t.data();
}

QByteArray cmapTable(TestCmap cmap) {
    std::vector<CharRange> segments = mappedRanges(cmap);
    // Format 4 must end with a segment for 0xFFFF.
    segments.push_back({0xFFFF, 0xFFFF});
    const int segCount = static_cast<int>(segments.size());
    // Twice the largest power of two that is not above segCount. For the three Latin segments this
    // gives searchRange 4, entrySelector 1 and, further down, a range shift of 6 - 4 = 2.
    int searchRange = 2;
    int entrySelector = 0;
    while (searchRange * 2 <= segCount * 2) {
        searchRange *= 2;
        ++entrySelector;
    }
    Bytes sub;
    sub.u16(4);
    // 16 fixed bytes, counting the pad word after the end codes, plus four 2-byte arrays: 40 for
    // three segments.
    sub.u16(16 + segCount * 8);
    sub.u16(0);
    sub.u16(segCount * 2);
    sub.u16(searchRange);
    sub.u16(entrySelector);
    sub.u16(segCount * 2 - searchRange);
    for (const CharRange& s : segments) {
        sub.u16(s.last);
    }
    sub.u16(0);
    for (const CharRange& s : segments) {
        sub.u16(s.first);
    }
    int glyph = 1;
    for (const CharRange& s : segments) {
        const bool terminal = s.first == 0xFFFF;
        // A reader adds this delta to the character modulo 65536. The first Latin segment stores 1
        // - 0x20 = 0xFFE1, so 'A' gives 0x41 + 0xFFE1 = 0x22, glyph 34. The closing segment's
        // delta of 1 wraps 0xFFFF to glyph 0.
        sub.u16(terminal ? 1 : (glyph - s.first) & 0xFFFF);
        glyph += s.last - s.first + 1;
    }
    // A zero range offset tells the reader to use the delta alone, so no glyph array follows.
    for (int i = 0; i < segCount; ++i) {
        sub.u16(0);
    }
    Bytes t;
    t.u16(0);
    t.u16(1);
    t.u16(3);
    t.u16(cmap == TestCmap::Symbol ? 0 : 1);
    // The subtable starts right after the 4-byte header and its single 8-byte record.
    t.u32(12);
    t.bytes(sub.data());
    return t.data();
}

QByteArray postTable() {
    Bytes t;
    // Version 3 stores no glyph names, so the table is only this header.
    t.u32(0x00030000);
    t.u32(0);
    t.i16(-100);
    t.i16(50);
    t.u32(0);
    t.zeros(16);
    return t.data();
}

QByteArray locaTable(const GlyphSet& glyphs) {
    Bytes t;
    for (std::uint32_t offset : glyphs.offsets) {
        t.u32(offset);
    }
    return t.data();
}

QByteArray hmtxTable(const GlyphSet& glyphs, int advance) {
    Bytes t;
    for (int i = 0; i < glyphs.count; ++i) {
        t.u16(advance);
        // The blank has no outline and so no bearing; the other glyphs start at kBoxLeft, the xMin
        // in their headers.
        t.i16(i == 1 ? 0 : kBoxLeft);
    }
    return t.data();
}

std::uint32_t checksum(const QByteArray& data) {
    std::uint32_t sum = 0;
    for (qsizetype i = 0; i < data.size(); i += 4) {
        std::uint32_t word = 0;
        for (qsizetype j = 0; j < 4; ++j) {
            const qsizetype k = i + j;
            // Bytes past the end count as zero, so a table has the same checksum before and after
            // padding: 01 02 03 is summed as 0x01020300.
            word = (word << 8) | (k < data.size() ? static_cast<std::uint8_t>(data[k]) : 0);
        }
        sum += word;
    }
    return sum;
}

struct Table {
    const char* tag;
    QByteArray data;
};

// The tables must include head, whose position is needed for the final patch. They may come in any
// order, because the directory has to be sorted by tag; the comparison is by byte, which puts OS/2
// before cmap.
QByteArray assemble(std::vector<Table> tables) {
    std::sort(tables.begin(), tables.end(),
              [](const Table& a, const Table& b) { return qstrncmp(a.tag, b.tag, 4) < 0; });
    const int count = static_cast<int>(tables.size());
    int searchRange = 1;
    int entrySelector = 0;
    // For ten tables the largest power of two is 8, so the directory gets 128, 3 and 160 - 128 =
    // 32.
    while (searchRange * 2 <= count) {
        searchRange *= 2;
        ++entrySelector;
    }
    Bytes dir;
    dir.u32(0x00010000);
    dir.u16(count);
    dir.u16(searchRange * 16);
    dir.u16(entrySelector);
    dir.u16(count * 16 - searchRange * 16);
    Bytes body;
    // A multiple of four for every count, so padding within body also aligns the tables in the
    // finished font.
    const int bodyStart = 12 + 16 * count;
    int headOffset = -1;
    for (const Table& table : tables) {
        if (qstrncmp(table.tag, "head", 4) == 0) {
            headOffset = bodyStart + body.size();
        }
        dir.tag(table.tag);
        dir.u32(checksum(table.data));
        dir.u32(static_cast<std::uint32_t>(bodyStart + body.size()));
        // The length without padding, taken from the table's own data.
        dir.u32(static_cast<std::uint32_t>(table.data.size()));
        body.bytes(table.data);
        body.padTo4();
    }
    QByteArray font = dir.data() + body.data();
    // Taken while the adjustment field is still zero, as the format requires; patching it makes
    // the whole font sum to the constant. The directory's checksum for head was also taken with
    // zero there and stays as it is.
    const std::uint32_t adjustment = 0xB1B0AFBAu - checksum(font);
    for (int i = 0; i < 4; ++i) {
        font[headOffset + 8 + i] = static_cast<char>((adjustment >> (24 - 8 * i)) & 0xFF);
    }
    return font;
}

}  // namespace

QByteArray makeTestFont(const TestFontSpec& layout) {
    const int advance = layout.advance;
    // Built first, because the glyph count, the offsets and the outlines must come from one and
    // the same set.
    const GlyphSet glyphs = makeGlyphs(layout);
    std::vector<Table> tables{
        {"head", headTable(layout, advance)},
        {"hhea", hheaTable(glyphs.count, advance)},
        {"maxp", maxpTable(glyphs.count)},
        {"OS/2", os2Table(layout, advance)},
        {"name", nameTable(layout)},
        {"cmap", cmapTable(layout.cmap)},
        {"post", postTable()},
        {"loca", locaTable(glyphs)},
        {"glyf", glyphs.glyf},
        {"hmtx", hmtxTable(glyphs, advance)},
    };
    // The length is given for this short program too, as it contains a zero byte.
    if (layout.fault == TestGlyphFault::HintedFarAway) {
        // A control value program (PUSHB 0; POP), so that FreeType takes the font's own
        // instructions rather than its auto-hinter.
        tables.push_back({"prep", QByteArray("\xB0\x00\x21", 3)});
    }
    return assemble(std::move(tables));
}

namespace {

QString writeFontFile(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes to a temporary file and renames it on commit, so a font scan never meets a
    // half-written font, and a failed write leaves an existing file alone.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit()) {
        throw std::runtime_error("cannot write the test font " + path.toStdString());
    }
    return path;
}

}  // namespace

QString writeTestFont(const QString& path, const TestFontSpec& layout) {
    return writeFontFile(path, makeTestFont(layout));
}

// A BDF font with the single glyph 'A', 6 pixels wide and 10 high, two of its rows below the
// baseline. The counts after STARTPROPERTIES and CHARS must match the entries that follow.
QString writeTestBitmapFont(const QString& path) {
    return writeFontFile(
        path,
        "STARTFONT 2.1\n"
        "FONT -glyt-Glyt Bitmap-Medium-R-Normal--10-100-75-75-C-60-ISO10646-1\n"
        "SIZE 10 75 75\nFONTBOUNDINGBOX 6 10 0 -2\nSTARTPROPERTIES 8\n"
        "FAMILY_NAME \"Glyt Bitmap\"\nWEIGHT_NAME \"Medium\"\nSLANT \"R\"\n"
        "PIXEL_SIZE 10\nFONT_ASCENT 8\nFONT_DESCENT 2\n"
        "CHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\nENDPROPERTIES\nCHARS 1\n"
        "STARTCHAR A\nENCODING 65\nSWIDTH 600 0\nDWIDTH 6 0\nBBX 6 10 0 -2\nBITMAP\n"
        "00\n30\n48\n84\n84\nFC\n84\n84\n00\n00\nENDCHAR\nENDFONT\n");
}

}  // namespace glyphora::test
