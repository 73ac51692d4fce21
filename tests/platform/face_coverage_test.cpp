// A face's coverage from the font services on the sealed fontconfig setup: an installed face's
// from fontconfig's charset, any other file's through FreeType, checked against the face's
// character map read through FreeType and against Unicode's own files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <set>

#include "platform/charset_coverage.h"
#include "platform/fontconfig_font_services.h"
#include "support/cmap_codes.h"
#include "support/fake_font_services.h"
#include "support/qstring_printer.h"
#include "support/sealed_environment.h"
#include "support/test_fonts.h"
#include "support/unicode_files.h"
#include "system/block_coverage.h"

namespace glyphora {
namespace {

using test::SealedEnvironment;
using test::TestFontSpec;

FaceInfo faceOf(const FontServices& fonts, const QString& family, const QString& style) {
    for (const FaceInfo& face : fonts.enumerateFamily(family)) {
        if (face.styleName == style) {
            return face;
        }
    }
    ADD_FAILURE() << "no face " << family.toStdString() << " " << style.toStdString();
    return {};
}

std::set<CodePoint> codesOf(const CharacterCoverage& coverage) {
    std::set<CodePoint> codes;
    CodePoint previousLast = 0;
    bool first = true;
    coverage.forEachRange([&](CodePoint from, CodePoint to) {
        EXPECT_LE(from, to);
        // runs come in code order, apart from each other
        EXPECT_TRUE(first || from > previousLast + 1);
        first = false;
        previousLast = to;
        for (CodePoint c = from; c <= to; ++c) {
            codes.insert(c);
        }
        return true;
    });
    return codes;
}

void expectCoverageIs(const CharacterCoverage& coverage, const std::set<CodePoint>& expected) {
    EXPECT_EQ(codesOf(coverage), expected);
    EXPECT_EQ(coverage.count(), static_cast<int>(expected.size()));
    // Ranges that start and end inside pages, span pages, and hold nothing.
    const CodeRange ranges[] = {{0x0000, 0x001F}, {0x0041, 0x0041}, {0x0030, 0x0130},
                                {0x03A0, 0x0450}, {0x0100, 0x01FF}, {0x04FF, 0x2000},
                                {0x2001, 0xFFFF}, {0x10000, kLastCodePoint}, {0x0050, 0x0040}};
    for (const CodeRange& range : ranges) {
        int count = 0;
        for (CodePoint c = range.first; c <= range.second; ++c) {
            count += expected.count(c) != 0 ? 1 : 0;
        }
        EXPECT_EQ(coverage.countIn(range.first, range.second), count)
            << std::hex << unsigned(range.first) << ".." << unsigned(range.second);
    }
    for (const CodePoint c : {0x0020u, 0x0041u, 0x00E9u, 0x0416u, 0x03B1u, 0x4E00u, 0xF041u}) {
        EXPECT_EQ(coverage.contains(c), expected.count(c) != 0) << std::hex << unsigned(c);
    }
}

TEST(FaceCoverage, AnInstalledFaceCoversItsCharacterMap) {
    const FontconfigFontServices fonts;
    const FaceInfo face = faceOf(fonts, "DejaVu Sans", "Book");
    const CoveragePtr coverage = fonts.faceCoverage(face.file, face.index);
    const std::set<CodePoint> cmap = test::cmapCodes(face.file, face.index);
    ASSERT_GT(cmap.size(), 3000u);
    expectCoverageIs(*coverage, cmap);
}

TEST(FaceCoverage, BlocksOfAFaceWithLatinGreekAndCyrillicCountItsCharacterMap) {
    const FontconfigFontServices fonts;
    const FaceInfo face = faceOf(fonts, "DejaVu Sans", "Book");
    const std::set<CodePoint> cmap = test::cmapCodes(face.file, face.index);
    const std::vector<bool> assigned = test::assignedOfUnicodeDataFile();
    const std::vector<BlockCoverage> blocks =
        coveredBlocks(*fonts.faceCoverage(face.file, face.index));
    QStringList names;
    for (const BlockCoverage& entry : blocks) {
        names << entry.block->name;
        int found = 0;
        for (CodePoint c = entry.block->first; c <= entry.block->last; ++c) {
            found += assigned[c] && cmap.count(c) != 0 ? 1 : 0;
        }
        EXPECT_EQ(entry.found, found) << entry.block->name.toStdString();
    }
    for (const char* name : {"Basic Latin", "Latin-1 Supplement", "Greek and Coptic", "Cyrillic"}) {
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
    }
}

TEST(FaceCoverage, AFileNotListedIsReadThroughFreeType) {
    QTemporaryDir dir;
    const QString unicode = test::writeTestFont(dir.filePath("preview.ttf"), {"Glyt Preview"});
    TestFontSpec symbolSpec{"Glyt Preview Symbol"};
    symbolSpec.cmap = test::TestCmap::Symbol;
    const QString symbol = test::writeTestFont(dir.filePath("symbol.ttf"), symbolSpec);
    const FontconfigFontServices fonts;
    expectCoverageIs(*fonts.faceCoverage(unicode, 0), test::cmapCodes(unicode, 0));
    EXPECT_EQ(fonts.faceCoverage(unicode, 0)->count(), 95 + 96);
    // A symbol map's codes U+F020-U+F0FF are also covered as the codes typed for them,
    // U+0020-U+00FF, as fontconfig and Qt take a symbol font.
    std::set<CodePoint> symbolCodes = test::cmapCodes(symbol, 0);
    ASSERT_EQ(symbolCodes.size(), 224u);
    for (CodePoint c = 0x20; c <= 0xFF; ++c) {
        symbolCodes.insert(c);
    }
    expectCoverageIs(*fonts.faceCoverage(symbol, 0), symbolCodes);
}

TEST(FaceCoverage, AnInstalledFaceIsNotReadFromItsFileAndIsKept) {
    const QString folder = SealedEnvironment::instance().testFontsFolder();
    const QString path =
        test::writeTestFont(QDir(folder).filePath("coverage_kept.ttf"), {"Glyt Kept"});
    FontconfigFontServices fonts;
    const FaceInfo face = faceOf(fonts, "Glyt Kept", "Regular");
    ASSERT_EQ(face.file, path);
    {
        QFile file(path);  // overwritten in place: the folder itself does not change
        ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
        file.write("gone");
    }
    const CoveragePtr coverage = fonts.faceCoverage(path, 0);
    EXPECT_EQ(coverage->countIn(0x20, 0xFF), 95 + 96);
    EXPECT_EQ(fonts.faceCoverage(path, 0), coverage);
    // Once the fonts changed, the face is asked afresh: the file now holds no font.
    QFile::remove(path);
    fonts.notifyFontsChanged(folder);
    EXPECT_EQ(fonts.faceCoverage(path, 0)->count(), 0);
    EXPECT_EQ(coverage->countIn(0x20, 0xFF), 95 + 96);  // what was handed out stays whole
}

// A file added for the run (the preview sample's) covers what Qt found when it read the file:
// the file is not read again for its coverage.
TEST(FaceCoverage, AnAddedFileIsNotReadAgainForItsCoverage) {
    QTemporaryDir dir;
    const QString path = test::writeTestFont(dir.filePath("added.ttf"), {"Glyt Added Cover"});
    const std::set<CodePoint> codes = test::cmapCodes(path, 0);
    FontconfigFontServices fonts;
    ASSERT_TRUE(fonts.addFontFile(path));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
        file.write("gone");
    }
    expectCoverageIs(*fonts.faceCoverage(path, 0), codes);
    EXPECT_TRUE(fonts.removeFontFile(path));
}

TEST(FaceCoverage, AFileThatCannotBeReadCoversNothing) {
    QTemporaryDir dir;
    QFile junk(dir.filePath("junk.ttf"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a font");
    junk.close();
    const FontconfigFontServices fonts;
    for (const QString& path : {junk.fileName(), dir.filePath("missing.ttf")}) {
        EXPECT_EQ(fonts.faceCoverage(path, 0)->count(), 0);
    }
    const FaceInfo face = faceOf(fonts, "DejaVu Sans", "Book");
    EXPECT_EQ(fonts.faceCoverage(face.file, 7)->count(), 0);
    EXPECT_EQ(charsetCoverage(nullptr)->count(), 0);
}

TEST(FaceCoverage, TheFakeFontTableCoversWhatTheTestScripts) {
    test::FakeFontServices fonts;
    fonts.setCoverage("/fonts/a.ttf", 1, {{0x0400, 0x04FF}});
    EXPECT_EQ(fonts.faceCoverage("/fonts/a.ttf", 1)->count(), 256);
    EXPECT_EQ(fonts.faceCoverage("/fonts/a.ttf", 0)->count(), 0);
    EXPECT_EQ(fonts.faceCoverage("/fonts/b.ttf", 1)->count(), 0);
}

}  // namespace
}  // namespace glyphora
