// The naming-table parser on files held in memory: which records it takes, how it decodes them,
// its limits, and that broken files give nothing without reading what the file does not hold.

#include "install/truetype_name_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "install/name_table_writer.h"

namespace glyphora {
namespace {

using test::fontNamed;
using test::FontSpec;
using test::fontWithNames;
using test::macName;
using test::NameRecordSpec;
using test::nameTableBytes;
using test::NameTableSpec;
using test::sfntBytes;
using test::TableSpec;
using test::windowsName;

// The span only borrows the string's characters, so the string must outlive every use of the
// result. The cast is allowed because unsigned char may view the bytes of any object.
std::span<const unsigned char> asBytes(const std::string& bytes) {
    return {reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()};
}

// The defaulted comparison lets a whole list of reads be compared with one EXPECT_EQ.
struct Read {
    std::uint64_t offset;
    std::size_t size;
    bool operator==(const Read&) const = default;
};

// Keeps a list of every read the parser makes.
class RecordingBytes final : public FontByteSource {
  public:
    explicit RecordingBytes(const std::string& bytes) : memory_(asBytes(bytes)) {}
    std::size_t readAt(std::uint64_t offset, unsigned char* buffer, std::size_t size) override {
        // Noted before the call, so the list holds the size the parser asked for, even when the
        // source delivers fewer bytes.
        reads.push_back({offset, size});
        return memory_.readAt(offset, buffer, size);
    }
    std::vector<Read> reads;

  private:
    MemoryFontBytes memory_;
};

// Each call gets its own byte source, so two calls share nothing through it.
std::optional<TrueTypeNamePair> parse(const std::string& bytes) {
    MemoryFontBytes memory(asBytes(bytes));
    return ParseTrueTypeNames(memory);
}

// The order is full name first, family second, the reverse of most record lists below, where ID 1
// (family) stands before ID 4 (full name).
TrueTypeNamePair names(std::string fullName, std::string familyName) {
    return {std::move(fullName), std::move(familyName)};
}

// `count` records with name ID 2, except a family name first and a full name at `fullAt`.
NameTableSpec manyRecords(int count, int fullAt) {
    NameTableSpec layout;
    layout.records.push_back(windowsName(1, u"Fam"));
    // k counts from zero with the family name at 0, so `fullAt` 99 is the hundredth record. A
    // `fullAt` outside 1 to count - 1 gives a font without a full name.
    for (int k = 1; k < count; ++k) {
        layout.records.push_back(k == fullAt ? windowsName(4, u"Full Name") : windowsName(2, u"x"));
    }
    return layout;
}

// A font whose naming table is the last thing in the file, so that its strings end the file.
std::string nameTableOnly(const NameTableSpec& layout) {
    return sfntBytes(FontSpec{{{"name", nameTableBytes(layout), std::nullopt}}});
}

// Gives the table an explicit offset where the other helpers pass nullopt. With 0xFFFFFFF0, adding
// 16 or more no longer fits in 32 bits, so a sum kept that narrow would wrap round to the start of
// the file.
std::string withNameTableAt(std::uint32_t offset) {
    return sfntBytes(FontSpec{
        {{"name", nameTableBytes({{windowsName(1, u"F"), windowsName(4, u"Full")}}), offset}}});
}

// A table under `tag` holding a naming table with a Macintosh family and full name.
TableSpec namesTagged(const char* tag, std::string_view family, std::string_view fullName) {
    return {tag, nameTableBytes({{macName(1, family), macName(4, fullName)}}), std::nullopt};
}

// Works on its own copy of the record, so calls can be nested inside a list of records. The offset
// counts from the start of the string storage, not of the file.
NameRecordSpec withOffset(NameRecordSpec record, std::uint16_t offset) {
    record.offset = offset;
    return record;
}

// Changes the length the record claims and leaves its text alone, so the two can disagree: "Full"
// with length 40 claims 36 bytes more than it has.
NameRecordSpec withLength(NameRecordSpec record, std::uint16_t length) {
    record.length = length;
    return record;
}

// Sets the record count of the header independently of how many records the layout really lists.
NameTableSpec withCount(NameTableSpec layout, std::uint16_t count) {
    layout.count = count;
    return layout;
}

NameTableSpec withStringOffset(NameTableSpec layout, std::uint16_t stringOffset) {
    layout.stringOffset = stringOffset;
    return layout;
}

// The file is a function, so its bytes are built when the case runs. An expected nullopt means the
// parser must give no names at all, which differs from a pair with an empty family name.
struct NameCase {
    const char* name;
    std::function<std::string()> file;
    std::optional<TrueTypeNamePair> expected;
};

// GoogleTest finds this by argument lookup and prints the case's name in messages, instead of a
// dump of the object's bytes.
void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.name;
}

class NamingTableCase : public ::testing::TestWithParam<NameCase> {};

TEST_P(NamingTableCase, GivesTheNamesOfItsFirstRecords) {
    EXPECT_EQ(parse(GetParam().file()), GetParam().expected);
}

const NameCase kNameCases[] = {
    {"WindowsRecordsOnly", [] { return fontNamed(u"Arial", u"Arial Bold"); },
     names("Arial Bold", "Arial")},
    {"MacintoshBeforeWindows",
     [] {
         // Record order decides, not platform: the Macintosh pair is complete before the Windows
         // one begins. The bytes A5 and 80 must come through unconverted.
         return fontWithNames({{macName(1, "Mac\xA5 Family"), macName(4, "Mac Full \x80"),
                                windowsName(1, u"Win Family"), windowsName(4, u"Win Full")}});
     },
     names("Mac Full \x80", "Mac\xA5 Family")},
    {"OneLetterBetweenBlanks",
     [] {
         // " A " trims to one letter, which is too short for a full name. The longer full name
         // after it must not rescue the file.
         return fontWithNames({{windowsName(1, u"Family"), windowsName(4, u" A "),
                                windowsName(4, u"A Longer Full Name")}});
     },
     std::nullopt},
    {"TwoLettersBetweenBlanks",
     [] {
         // Two letters after trimming are enough for a full name, while the family name "F" shows
         // that one letter will do there.
         return fontWithNames({{windowsName(1, u"F"), windowsName(4, u"  AB  ")}});
     },
     names("AB", "F")},
    {"TagInCapitals", [] { return sfntBytes({{namesTagged("NAME", "Fam", "Full")}}); },
     std::nullopt},
    {"TagWithCapitalFirst", [] { return sfntBytes({{namesTagged("Name", "Fam", "Full")}}); },
     std::nullopt},
    {"WrongCaseTagBeforeExactTag",
     [] {
         // A tag that differs only in case is passed over, and the search goes on to the exact
         // one.
         return sfntBytes({{namesTagged("Name", "Wrong", "Wrong Full"),
                            namesTagged("name", "Right", "Right Full")}});
     },
     names("Right Full", "Right")},
    {"FirstOfTwoNameTables",
     [] {
         return sfntBytes({{namesTagged("name", "First", "First Full"),
                            namesTagged("name", "Second", "Second Full")}});
     },
     names("First Full", "First")},
    {"NoTables",
     [] {
         // The header declares 0 tables although one was supplied; the declared count rules.
         return sfntBytes({{namesTagged("name", "Fam", "Full")}, 0});
     },
     std::nullopt},
    {"ThreeRecordsWithoutFullName",
     [] {
         // Four records are written but the header declares 3, so the full name in the fourth is
         // out of reach.
         return fontWithNames(withCount({{windowsName(1, u"Family"), windowsName(2, u"Regular"),
                                          windowsName(3, u"Unique"), windowsName(4, u"Beyond")}},
                                        3));
     },
     std::nullopt},
    {"FullNameAtRecord100", [] { return fontWithNames(manyRecords(300, 99)); },
     names("Full Name", "Fam")},
    {"FullNameAtRecord101", [] { return fontWithNames(manyRecords(300, 100)); }, std::nullopt},
    {"FullNameAtRecord150Of300", [] { return fontWithNames(manyRecords(300, 149)); }, std::nullopt},
    {"FamilyNameOfBlanks",
     [] {
         // Three blanks trim to an empty family name, which still counts as found. Compare the
         // case without any family record, which gives nothing.
         return fontWithNames({{windowsName(1, u"   "), windowsName(4, u"Full Name")}});
     },
     names("Full Name", "")},
    {"FamilyNameOfNoBytes",
     [] {
         return fontWithNames({{macName(1, ""), macName(4, "Full Name")}});
     },
     names("Full Name", "")},
    {"FullNameBeforeFamilyName",
     [] {
         // A full name met first is kept until a family name turns up, and the later "X" neither
         // replaces it nor spoils the result.
         return fontWithNames({{windowsName(4, u"First Full"), windowsName(4, u"X"),
                                windowsName(2, u"Bold"), windowsName(1, u"Family")}});
     },
     names("First Full", "Family")},
    {"FullNameWithoutFamilyName",
     [] {
         return fontWithNames({{windowsName(4, u"Full Name"), windowsName(2, u"Bold")}});
     },
     std::nullopt},
    {"LaterFamilyNameReplacesEarlier",
     [] {
         // The family name is the last one before the full name, so the pair may mix platforms:
         // "Early" is Macintosh, "Late" Windows.
         return fontWithNames({{macName(1, "Early"), macName(2, "Bold"), windowsName(1, u"Late"),
                                windowsName(4, u"Full")}});
     },
     names("Full", "Late")},
    {"ControlBytesDroppedThenBlanksTrimmed",
     [] {
         // The order matters. Dropping control bytes first leaves " Bold  ", which trims to
         // "Bold". Trimming first would stop at the 1F in front and the 05 behind, and leave
         // blanks around the name.
         return fontWithNames({{macName(1, "Fa\tm\x01"), macName(4, "\x1F Bo\nld \x05 ")}});
     },
     names("Bold", "Fam")},
    {"WideCharactersKeepTheirBytesFrom32",
     [] {
         // Each two-byte character is taken as two single bytes, and those below 32 are dropped.
         // The full name is 00 41, 4E 2D, 01 00, 20 20, 00 42, which leaves 41 4E 2D 20 20 42, or
         // "AN-  B".
         return fontWithNames(
             {{windowsName(1, u"Caf\u00E9"), windowsName(4, u"A\u4E2D\u0100\u2020B")}});
     },
     names("AN-  B", "Caf\xE9")},
    {"LongStringGivesItsFirst101Bytes",
     [] {
         // Text beyond 101 bytes is cut and the name still counts, for the family name as for the
         // full name.
         return fontWithNames(
             {{macName(1, std::string(150, 'f')), macName(4, std::string(300, 'x'))}});
     },
     names(std::string(101, 'x'), std::string(101, 'f'))},
    {"LongWideStringGivesItsFirst101Bytes",
     [] {
         // The limit counts bytes, not characters: 120 letters are 240 bytes, and the first 101
         // hold 50 whole pairs and a lone zero byte, which is dropped.
         return fontWithNames({{windowsName(1, u"F"), windowsName(4, std::u16string(120, u'W'))}});
     },
     names(std::string(50, 'W'), "F")},
    {"StringOffsetCountsFromTheNamingTable",
     [] {
         // String storage starts 8 bytes after the records; the gap holds other text.
         std::string table = nameTableBytes(withStringOffset(
             {{withOffset(macName(1, "Fam"), 8), withOffset(macName(4, "Full"), 11)}}, 6 + 2 * 12));
         // The storage is declared at 30, right after the header of 6 and two records of 12. With
         // the 8 inserted bytes "Fam" lies at 30 + 8 and "Full" at 30 + 11, so a parser that
         // ignored the record offsets would read "Wrong!!!".
         table.insert(6 + 2 * 12, "Wrong!!!");
         return sfntBytes(FontSpec{
             {{"head", std::string(20, 'h'), std::nullopt}, {"name", table, std::nullopt}}});
     },
     names("Full", "Fam")},
    {"EmptyFile", [] { return std::string(); }, std::nullopt},
    {"TextFile",
     [] { return std::string("This is a letter, not a font.\nIt only has a .ttf name.\n"); },
     std::nullopt},
    {"TableOffsetPastTheEnd", [] { return withNameTableAt(0xFFFFFFF0u); }, std::nullopt},
    {"StringOffsetPastTheEnd",
     [] {
         return fontWithNames({{macName(1, "Fam"), withOffset(macName(4, "Full"), 60000)}});
     },
     std::nullopt},
    {"StringOffsetFieldPastTheEnd",
     [] {
         return fontWithNames(withStringOffset({{macName(1, "Fam"), macName(4, "Full")}}, 0xFFFF));
     },
     std::nullopt},
    {"FullNameRunningPastTheEnd",
     [] {
         // Only part of the claimed 40 bytes exists. The part that does is not accepted as a
         // shorter name.
         return nameTableOnly({{macName(1, "Fam"), withLength(macName(4, "Full"), 40)}});
     },
     std::nullopt},
    {"FamilyNameRunningPastTheEnd",
     [] {
         // The full name is already found here, yet an unreadable family name after it still
         // leaves the file without names.
         return nameTableOnly({{macName(4, "Full"), withLength(macName(1, "Fam"), 0xFFFF)}});
     },
     std::nullopt},
    {"AbsurdRecordCount",
     [] {
         // Past the two real records only the 7 letters of "FamBold" follow, too few for a third
         // record of 12 bytes, so the loop ends there and not after 65535 rounds.
         return nameTableOnly(withCount({{macName(1, "Fam"), macName(2, "Bold")}}, 0xFFFF));
     },
     std::nullopt},
    {"AbsurdTableCount",
     [] {
         // After the one real entry the bytes of "head" are taken for directory entries. Their tag
         // "hhhh" never matches, and the file ends within the fourth of them.
         return sfntBytes(FontSpec{{{"head", std::string(54, 'h'), std::nullopt}}, 0xFFFF});
     },
     std::nullopt},
};

// The case name becomes part of the test name, so it must be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Files, NamingTableCase, ::testing::ValuesIn(kNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Table layout of the font below: 12 bytes of offset table, 4 directory entries, "cmap" (8
// bytes), "head" (54 bytes padded to 56), then "name" at 140 with its records from 146 and its
// strings from 194.
std::string macintoshThenWindows() {
    return fontWithNames({{macName(1, "Mac Family"), macName(4, "Mac Full"),
                           windowsName(1, u"Win Family"), windowsName(4, u"Win Full")}});
}

TEST(NamingTableReads, AreTheFewSmallReadsOfTheLayout) {
    RecordingBytes file(macintoshThenWindows());
    ASSERT_EQ(ParseTrueTypeNames(file), names("Mac Full", "Mac Family"));
    // The list is exact in order and size. The fourth directory entry at 60 and the Windows
    // records at 170 and 182 are absent, because the parser stops as soon as it has what it needs.
    const std::vector<Read> expected = {
        {0, 12},   {12, 16},  {28, 16}, {44, 16},  // offset table, directory up to "name"
        {140, 6},                                  // naming table header
        {146, 12}, {194, 10},                      // record 0 and its family name
        {158, 12}, {204, 8},                       // record 1 and its full name: the end
    };
    EXPECT_EQ(file.reads, expected);
}

TEST(NamingTableReads, StopAtTheHundredthRecord) {
    RecordingBytes file(fontWithNames(manyRecords(300, 149)));
    ASSERT_EQ(ParseTrueTypeNames(file), std::nullopt);
    // Size 12 picks out the records: the strings here take 6, 2 or 18 bytes, and the offset table,
    // also 12 bytes, lies at 0, before 146.
    const auto recordReads = std::count_if(file.reads.begin(), file.reads.end(),
                                           [](Read r) { return r.size == 12 && r.offset >= 146; });
    EXPECT_EQ(recordReads, kMaxNameRecords);
}

TEST(NamingTableReads, NeverGoBeyondTheBufferOfALongString) {
    RecordingBytes file(fontWithNames({{macName(1, "F"), macName(4, std::string(5000, 'x'))}}));
    ASSERT_TRUE(ParseTrueTypeNames(file).has_value());
    // Checks every read of the file, not just those of names, against the buffer size.
    for (const Read& read : file.reads) {
        EXPECT_LE(read.size, kNameBufferSize);
    }
}

// Every prefix of a font: one that holds every byte the whole font's reading needs gives the
// same names, any shorter one gives none. Nothing beyond the prefix is ever decoded.
TEST(TruncatedFile, GivesNamesOnlyWhenEveryByteReadIsThere) {
    // Three shapes: the names end before the strings do, Windows names only, and a full name that
    // comes before its family name.
    for (const std::string& font :
         {macintoshThenWindows(), fontNamed(u"Family", u"Family Bold"),
          fontWithNames({{windowsName(4, u"Full First"), windowsName(1, u"Family Later")}})}) {
        RecordingBytes whole(font);
        const std::optional<TrueTypeNamePair> full = ParseTrueTypeNames(whole);
        ASSERT_TRUE(full.has_value());
        std::uint64_t needed = 0;
        for (const Read& read : whole.reads) {
            // The furthest end of any read. For the first font that is 204 + 8 = 212, so a prefix
            // of 212 bytes must work although the Windows strings after it are cut off.
            needed = std::max<std::uint64_t>(needed, read.offset + read.size);
        }
        // Runs from the empty file up to and including the whole font.
        for (std::size_t length = 0; length <= font.size(); ++length) {
            const std::optional<TrueTypeNamePair> got = parse(font.substr(0, length));
            if (length >= needed) {
                EXPECT_EQ(got, full) << "prefix of " << length << " bytes";
            } else {
                EXPECT_EQ(got, std::nullopt) << "prefix of " << length << " bytes";
            }
        }
    }
}

TEST(TruncatedFile, NeverShowsBytesOfTheFileReadBefore) {
    // Fills both names with 100 bytes, just under the limit of 101, so that any leftovers would be
    // easy to see in the next two parses.
    ASSERT_EQ(parse(fontWithNames(
                  {{macName(1, std::string(100, 'A')), macName(4, std::string(100, 'B'))}})),
              names(std::string(100, 'B'), std::string(100, 'A')));
    // "Fu" claims 90 bytes. If the missing ones were taken from an earlier read, this would give a
    // name ending in old text instead of nothing.
    EXPECT_EQ(parse(nameTableOnly({{macName(1, "Fam"), withLength(macName(4, "Fu"), 90)}})),
              std::nullopt);
    EXPECT_EQ(parse(fontWithNames({{macName(1, "C"), macName(4, "DD")}})), names("DD", "C"));
}

}  // namespace
}  // namespace glyphora
