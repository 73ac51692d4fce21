// The faces of a font file: an OpenType file and a TrueType file give one face by the same
// rules, a collection ("ttcf") gives one per face from the face's own table directory, and a
// broken collection gives what its intact faces give, or nothing, without reading what the file
// does not hold. Files in memory, and the same files through the file reader.

#include "install/truetype_name_table.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "install/name_table_writer.h"

namespace glyphora {
namespace {

using test::collectionBytes;
using test::CollectionSpec;
using test::fontLayoutNamed;
using test::FontSpec;
using test::fontWithNames;
using test::kOpenTypeCffVersion;
using test::macName;
using test::nameTableBytes;
using test::sfntBytes;
using test::windowsName;
using test::writeBytes;

std::span<const unsigned char> asBytes(const std::string& bytes) {
    return {reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()};
}

FontFileFaces parseFile(const std::string& bytes) {
    MemoryFontBytes memory(asBytes(bytes));
    return ParseFontFileNames(memory);
}

// Holds a file's bytes and counts the reads the parser makes.
class CountingBytes final : public FontByteSource {
  public:
    explicit CountingBytes(std::string bytes)
        : bytes_(std::move(bytes)), memory_(asBytes(bytes_)) {}
    std::size_t readAt(std::uint64_t offset, unsigned char* buffer, std::size_t size) override {
        ++reads;
        return memory_.readAt(offset, buffer, size);
    }
    int reads = 0;

  private:
    std::string bytes_;
    MemoryFontBytes memory_;
};

FontFaceNames face(int index, std::string fullName, std::string familyName) {
    return {index, {std::move(fullName), std::move(familyName)}};
}

FontSpec openTypeNamed(std::u16string_view family, std::u16string_view fullName) {
    FontSpec layout = fontLayoutNamed(family, fullName);
    layout.sfntVersion = kOpenTypeCffVersion;
    layout.tables.insert(layout.tables.begin(), {"CFF ", std::string(40, '\x04'), std::nullopt});
    return layout;
}

CollectionSpec twoFaces() {
    return {{fontLayoutNamed(u"Pair Sans", u"Pair Sans Regular"),
             openTypeNamed(u"Pair Sans Mono", u"Pair Sans Mono Bold")}};
}

CollectionSpec withFaceOffsets(CollectionSpec layout,
                               std::vector<std::optional<std::uint32_t>> offsets) {
    layout.faceOffsets = std::move(offsets);
    return layout;
}

CollectionSpec withFaceCount(CollectionSpec layout, std::uint32_t count) {
    layout.numFonts = count;
    return layout;
}

struct FileCase {
    const char* name;
    std::function<std::string()> file;
    FontFileFaces expected;
};

void PrintTo(const FileCase& c, std::ostream* out) {
    *out << c.name;
}

const FileCase kFileCases[] = {
    {"TrueTypeFile",
     [] { return sfntBytes(fontLayoutNamed(u"Plain", u"Plain Bold")); },
     {false, {face(0, "Plain Bold", "Plain")}}},
    {"OpenTypeFile",
     [] { return sfntBytes(openTypeNamed(u"Outline", u"Outline Italic")); },
     {false, {face(0, "Outline Italic", "Outline")}}},
    {"OpenTypeFileWithoutNames",
     [] {
         FontSpec layout = openTypeNamed(u"Outline", u"Outline Italic");
         layout.tables.erase(layout.tables.begin() + 3);  // the naming table
         return sfntBytes(layout);
     },
     {false, {}}},
    {"TwoFaceCollection",
     [] { return collectionBytes(twoFaces()); },
     {true,
      {face(0, "Pair Sans Regular", "Pair Sans"),
       face(1, "Pair Sans Mono Bold", "Pair Sans Mono")}}},
    {"FacesInTheOrderOfTheOffsetsNotOfTheBytes",
     [] {
         // Both offsets exchanged: face 0 is now the one stored second.
         const CollectionSpec layout = twoFaces();
         const std::uint32_t first = 12 + 2 * 4;
         const auto second =
             static_cast<std::uint32_t>(first + sfntBytes(layout.faces[0], first).size());
         return collectionBytes(withFaceOffsets(layout, {second, first}));
     },
     {true,
      {face(0, "Pair Sans Mono Bold", "Pair Sans Mono"),
       face(1, "Pair Sans Regular", "Pair Sans")}}},
    {"BadSecondFaceOffset",
     [] {
         return collectionBytes(withFaceOffsets(twoFaces(), {std::nullopt, 0xFFFFFF00}));
     },
     {true, {face(0, "Pair Sans Regular", "Pair Sans")}}},
    {"BadFirstFaceOffset",
     [] { return collectionBytes(withFaceOffsets(twoFaces(), {0x7FFFFFF0})); },
     {true, {face(1, "Pair Sans Mono Bold", "Pair Sans Mono")}}},
    {"FaceCount65535InAShortFile",
     [] { return collectionBytes(withFaceCount(twoFaces(), 65535)); },
     {true, {}}},
    {"FaceCountOfAllBits",
     [] { return collectionBytes(withFaceCount(twoFaces(), 0xFFFFFFFF)); },
     {true, {}}},
    {"FaceCountZero", [] { return collectionBytes(withFaceCount(twoFaces(), 0)); }, {true, {}}},
    {"HeaderCutShort", [] { return collectionBytes(twoFaces()).substr(0, 10); }, {true, {}}},
    {"OffsetListCutShort", [] { return collectionBytes(twoFaces()).substr(0, 18); }, {true, {}}},
    {"FaceWithAOneLetterFullNameIsLeftOut",
     [] {
         return collectionBytes(
             {{fontLayoutNamed(u"One", u" A "), fontLayoutNamed(u"Two", u"Two Regular")}});
     },
     {true, {face(1, "Two Regular", "Two")}}},
    {"TagInCapitalsIsNoCollection",
     [] {
         std::string bytes = collectionBytes(twoFaces());
         bytes.replace(0, 4, "TTCF");
         return bytes;
     },
     {false, {}}},
    {"FaceDirectoryAtTheHeaderItself",
     [] {
         return collectionBytes(withFaceOffsets(twoFaces(), {0, 0}));
     },
     {true, {}}},
};

class FontFileCase : public ::testing::TestWithParam<FileCase> {};

TEST_P(FontFileCase, GivesItsFacesInFaceOrder) {
    EXPECT_EQ(parseFile(GetParam().file()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Files, FontFileCase, ::testing::ValuesIn(kFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CollectionFaces, FollowEveryRuleOfTheReaderEachOnItsOwn) {
    // Face 0: the Macintosh records first; face 1: 300 records with the full name at 150, past
    // the limit; face 2: a full name longer than the buffer.
    test::NameTableSpec many{{windowsName(1, u"Many")}};
    for (int k = 1; k < 300; ++k) {
        many.records.push_back(k == 149 ? windowsName(4, u"Many Full") : windowsName(2, u"x"));
    }
    const std::string bytes = collectionBytes(
        {{test::FontSpec{
              {{"name",
                nameTableBytes({{macName(1, "Mac Family"), macName(4, "Mac Full"),
                                 windowsName(1, u"Win Family"), windowsName(4, u"Win Full")}}),
                std::nullopt}}},
          test::FontSpec{{{"name", nameTableBytes(many), std::nullopt}}},
          test::FontSpec{
              {{"name", nameTableBytes({{macName(1, "Long"), macName(4, std::string(500, 'L'))}}),
                std::nullopt}}}}});
    const FontFileFaces expected{
        true,
        {face(0, "Mac Full", "Mac Family"), face(2, std::string(kNameBufferSize, 'L'), "Long")}};
    EXPECT_EQ(parseFile(bytes), expected);
}

TEST(CollectionReads, AreTheHeaderAndEachFaceAsIfItWereAFileOfItsOwn) {
    const FontSpec faces[] = {fontLayoutNamed(u"A Family", u"A Full"),
                              openTypeNamed(u"B Family", u"B Full"),
                              fontLayoutNamed(u"C Family", u"C Full")};
    int alone = 0;
    for (const FontSpec& layout : faces) {
        CountingBytes file(sfntBytes(layout));
        ASSERT_TRUE(ParseTrueTypeNames(file).has_value());
        alone += file.reads;
    }
    CountingBytes collection(collectionBytes({{faces[0], faces[1], faces[2]}}));
    ASSERT_EQ(ParseFontFileNames(collection).Faces.size(), 3u);
    // The tag, the header and the list of offsets; then each face's own reads.
    EXPECT_EQ(collection.reads, 3 + alone);
}

// Counts the reads and stops the parsing (by throwing) once they pass `limit`, so that a file
// that would keep the reader busy for minutes fails at once.
class BoundedBytes final : public FontByteSource {
  public:
    BoundedBytes(const std::string& bytes, long limit) : memory_(asBytes(bytes)), limit_(limit) {}
    std::size_t readAt(std::uint64_t offset, unsigned char* buffer, std::size_t size) override {
        if (++reads > limit_) {
            throw std::runtime_error("the reader went on past the bound");
        }
        return memory_.readAt(offset, buffer, size);
    }
    long reads = 0;

  private:
    MemoryFontBytes memory_;
    long limit_;
};

void putBigEndian(std::string& bytes, std::size_t at, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes[at + i] = static_cast<char>(value >> (8 * (size - 1 - i)));
    }
}

// A collection of `faces` faces whose directory offsets are `directoryAt(face)`, followed by
// `entries` table-directory entries of 16 bytes, each tagged "xxxx" and with 65535 in its
// second four bytes: read as an offset table, every entry is a directory of 65535 tables. No
// entry is a naming table.
using DirectoryOfFace = std::function<std::uint32_t(std::uint32_t face)>;

std::string collectionOfDirectories(std::uint32_t faces, std::uint32_t entries,
                                    const DirectoryOfFace& directoryAt) {
    const std::size_t first = 12 + 4 * std::size_t{faces};
    std::string bytes(first + 16 * std::size_t{entries}, '\0');
    bytes.replace(0, 4, "ttcf");
    putBigEndian(bytes, 4, 0x00020000, 4);
    putBigEndian(bytes, 8, faces, 4);
    for (std::uint32_t face = 0; face < faces; ++face) {
        putBigEndian(bytes, 12 + 4 * std::size_t{face},
                     static_cast<std::uint32_t>(first) + directoryAt(face), 4);
    }
    for (std::uint32_t entry = 0; entry < entries; ++entry) {
        bytes.replace(first + 16 * std::size_t{entry}, 4, "xxxx");
        putBigEndian(bytes, first + 16 * std::size_t{entry} + 4, 0xFFFF, 2);
    }
    return bytes;
}

struct CostlyCase {
    const char* name;
    std::function<std::string()> file;
};

void PrintTo(const CostlyCase& c, std::ostream* out) {
    *out << c.name;
}

const CostlyCase kCostlyFiles[] = {
    // 65,535 faces that all point at one directory of 65,535 entries (1.3 MB): walked once per
    // face, 4.3 billion entries.
    {"EveryFaceAtOneHugeDirectory",
     [] { return collectionOfDirectories(65535, 65536, [](std::uint32_t) { return 0u; }); }},
    // 4,096 faces each at a directory of its own, 16 bytes after the one before: no two share
    // an offset, and each one runs over 65,535 entries.
    {"EveryFaceAtADirectoryOfItsOwnOverlappingTheNext",
     [] {
         return collectionOfDirectories(4096, 4096 + 65536,
                                        [](std::uint32_t face) { return 16 * face; });
     }},
};

class CostlyFile : public ::testing::TestWithParam<CostlyCase> {};

// However its structures are made, a file costs the reader a bounded number of reads, and the
// reading is marked cut; the file reader gives the same.
TEST_P(CostlyFile, IsCutAfterABoundedNumberOfReads) {
    const std::string bytes = GetParam().file();
    const long bound = kMaxReadWorkPerFile + 1000;
    BoundedBytes file(bytes, bound);
    FontFileFaces faces;
    ASSERT_NO_THROW(faces = ParseFontFileNames(file)) << "more than " << bound << " reads";
    EXPECT_TRUE(faces.Cut);
    EXPECT_TRUE(faces.Faces.empty());

    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = QFile::encodeName(dir.filePath("costly.ttc")).toStdString();
    writeBytes(path, bytes);
    EXPECT_EQ(ReadFontFileNames(path.c_str()), faces);
}

INSTANTIATE_TEST_SUITE_P(Files, CostlyFile, ::testing::ValuesIn(kCostlyFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SharedDirectory, IsReadOnceForEveryFaceThatPointsAtIt) {
    const FontSpec layout = fontLayoutNamed(u"Shared", u"Shared Regular");
    CountingBytes alone(sfntBytes(layout));
    ASSERT_TRUE(ParseTrueTypeNames(alone).has_value());
    const std::uint32_t directory = 12 + 3 * 4;
    // Three faces; every offset is the first one's.
    CountingBytes collection(collectionBytes(
        {std::vector<FontSpec>(3, layout), std::nullopt, {directory, directory, directory}}));
    const FontFileFaces expected{true,
                                 {face(0, "Shared Regular", "Shared"),
                                  face(1, "Shared Regular", "Shared"),
                                  face(2, "Shared Regular", "Shared")}};
    EXPECT_EQ(ParseFontFileNames(collection), expected);
    // The tag, the header and the list of offsets; then the directory and its names once.
    EXPECT_EQ(collection.reads, 3 + alone.reads);
}

TEST(SharedDirectory, ACollectionOfTooManyFacesListsItsFirstOnesAndIsCut) {
    const FontSpec layout = fontLayoutNamed(u"Many", u"Many Regular");
    const std::uint32_t count = 5000;
    const std::uint32_t directory = 12 + 4 * count;
    const FontFileFaces faces = parseFile(
        collectionBytes({std::vector<FontSpec>(count, layout), std::nullopt,
                         std::vector<std::optional<std::uint32_t>>(count, directory)}));
    EXPECT_TRUE(faces.Cut);
    ASSERT_GT(faces.Faces.size(), 100u);
    ASSERT_LT(faces.Faces.size(), std::size_t{count});
    for (std::size_t i = 0; i < faces.Faces.size(); ++i) {
        EXPECT_EQ(faces.Faces[i], face(static_cast<int>(i), "Many Regular", "Many"));
    }
}

// The file reader serves its reads from the file's head and from stretches read beyond it; for
// every prefix of a file whose faces lie beyond the head it gives what the parser gives from
// the same bytes in memory.
TEST(FileReader, GivesWhatThePrefixOfTheFileHolds) {
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CollectionSpec far = twoFaces();
    far.gap = 6000;
    // A third face whose naming table lies behind a long table of its own.
    far.faces.push_back(test::FontSpec{
        {{"post", std::string(9000, 'p'), std::nullopt},
         {"name", nameTableBytes({{windowsName(1, u"Wide"), windowsName(4, u"Wide Regular")}}),
          std::nullopt}}});
    const std::string whole = collectionBytes(far);
    ASSERT_GT(whole.size(), 3 * 4096u);
    ASSERT_EQ(parseFile(whole).Faces.size(), 3u);
    const std::string path = QFile::encodeName(dir.filePath("far.ttc")).toStdString();
    for (std::size_t length = 0; length <= whole.size(); length += length < 40 ? 1 : 7) {
        const std::string prefix = whole.substr(0, length);
        writeBytes(path, prefix);
        EXPECT_EQ(ReadFontFileNames(path.c_str()), parseFile(prefix)) << length << " bytes";
    }
    writeBytes(path, whole);
    EXPECT_EQ(ReadFontFileNames(path.c_str()), parseFile(whole));
}

}  // namespace
}  // namespace glyphora
