// Writes the seed fonts of the name reader's fuzz target into the folder given: small files made
// by the tests' writer, each with a different shape of table directory and naming table, and
// collections of such faces (near the header and far beyond the file's head, with a bad face
// offset, with an absurd face count, with every face at one wide directory).

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "install/name_table_writer.h"

using namespace glyphora::test;

namespace {

// Builds a table of count records: one family name, then fillers, with the full name at zero-based
// position fullAt. With 300 and 149, the full name follows the family name and 148 fillers, and
// 150 more fillers come after it. A fullAt of 0, or of count or more, leaves the table without a
// full name.
NameTableSpec manyRecords(int count, int fullAt) {
    NameTableSpec layout{{windowsName(1, u"Family")}};
    for (int k = 1; k < count; ++k) {
        layout.records.push_back(k == fullAt ? windowsName(4, u"Full Name") : macName(2, "x"));
    }
    return layout;
}

// Returns a fresh two-face layout on each call, so a seed can alter its own copy without changing
// the others.
CollectionSpec pair() {
    return {
        {fontLayoutNamed(u"Pair", u"Pair Regular"), fontLayoutNamed(u"Pair Mono", u"Pair Mono")}};
}

std::vector<std::pair<std::string, std::string>> collectionSeeds() {
    CollectionSpec far = pair();
    far.gap = 5000;
    CollectionSpec badOffset = pair();
    badOffset.faceOffsets = {std::nullopt, 0xFFFFFF00};
    CollectionSpec hugeCount = pair();
    hugeCount.numFonts = 65535;
    // Every face at one directory of 2,000 tables, the naming table last: read once per face,
    // it would cost 4 million entries; read once, it costs the bound of one file.
    FontSpec wide;
    for (int i = 0; i < 2000; ++i) {
        wide.tables.push_back({"xxxx", "", std::nullopt});
    }
    wide.tables.push_back({"name", nameTableBytes({{macName(1, "F"), macName(4, "Full")}}), {}});
    CollectionSpec shared{{wide}};
    shared.faces.resize(2048, FontSpec{});
    shared.faceOffsets.assign(2048, 12 + 4 * 2048);
    FontSpec openType = fontLayoutNamed(u"Outline", u"Outline Bold");
    openType.sfntVersion = kOpenTypeCffVersion;
    return {
        {"collection", collectionBytes(pair())},
        {"collection_far", collectionBytes(far)},
        {"collection_bad_offset", collectionBytes(badOffset)},
        {"collection_huge_count", collectionBytes(hugeCount)},
        {"collection_shared_directory", collectionBytes(shared)},
        {"opentype", sfntBytes(openType)},
    };
}

std::vector<std::pair<std::string, std::string>> seeds() {
    NameTableSpec shortCount{{macName(1, "Fam"), macName(2, "Bold"), macName(4, "Full")}};
    // Record order matters here: the full name is third, just past a count of two.
    shortCount.count = 2;
    NameTableSpec movedStorage{{macName(1, "Fam"), macName(4, "Full Name")}};
    // A 6-byte header and two 12-byte records end at byte 30, so 40 is not where the strings would
    // normally begin.
    movedStorage.stringOffset = 40;
    // In wrong_case_tag the two tables carry different names, so the result shows which tag was
    // matched.
    return {
        {"windows", fontNamed(u"Arial", u"Arial Bold")},
        {"mac_then_windows",
         fontWithNames({{macName(1, "Mac Family"), macName(4, "Mac Full"),
                         windowsName(1, u"Win Family"), windowsName(4, u"Win Full")}})},
        {"full_first", fontWithNames({{windowsName(4, u"Full First"), windowsName(1, u"Fam")}})},
        {"one_letter", fontWithNames({{windowsName(1, u"F"), windowsName(4, u" A ")}})},
        {"wide", fontNamed(u"Caf\u00E9", u"A\u4E2D\u0100 \x01 B")},
        {"long", fontWithNames({{macName(1, std::string(200, 'f')),
                                 windowsName(4, std::u16string(150, u'W'))}})},
        {"many_records", fontWithNames(manyRecords(300, 149))},
        {"short_count", fontWithNames(shortCount)},
        {"moved_storage", fontWithNames(movedStorage)},
        {"wrong_case_tag",
         sfntBytes({{{"NAME", nameTableBytes({{macName(1, "F"), macName(4, "Full")}}), {}},
                     {"name", nameTableBytes({{macName(1, "G"), macName(4, "Good")}}), {}}}})},
        {"truncated", fontNamed(u"Family", u"Full Name").substr(0, 180)},
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    for (const auto& [name, bytes] : seeds()) {
        writeBytes(std::string(argv[1]) + "/" + name + ".ttf", bytes);
    }
    // The single-font opentype seed also gets this suffix; the fuzz target sees just the bytes, so
    // the suffix does not affect parsing.
    for (const auto& [name, bytes] : collectionSeeds()) {
        writeBytes(std::string(argv[1]) + "/" + name + ".ttc", bytes);
    }
    return 0;
}
