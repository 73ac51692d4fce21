// The table directory check that turns away font files cut short.
#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

#include "platform/font_file_check.h"
#include "support/test_fonts.h"

namespace glyphora {
namespace {

// Feeds the table directory check with whole fonts, then with copies damaged in one place each, so
// that a wrong answer points at one rule. Most input is built in memory from a generated font, on
// its own or wrapped as a collection, and goes to sfntTablesInside as bytes; fontFileComplete
// takes a path instead.
QByteArray testFont() {
    return test::makeTestFont({"Glyt Check", "Regular"});
}

QByteArray fileBytes(const char* path) {
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A collection holding the one font, its table offsets moved behind the collection header.
QByteArray collectionOf(const QByteArray& font, quint32 directoryOffset = 16) {
    QByteArray moved = font;
    const int tables = qFromBigEndian<quint16>(moved.constData() + 4);
    for (int i = 0; i < tables; ++i) {
        // Records follow the 12-byte header, 16 bytes each, with the offset 8 bytes in: the second
        // record's is at 12 + 16 + 8 = 36. Offsets count from the start of the file, so each grows
        // by the 16 bytes put in front.
        char* offset = moved.data() + 12 + 16 * i + 8;
        qToBigEndian<quint32>(qFromBigEndian<quint32>(offset) + 16, offset);
    }
    // The length is given because the literal holds zero bytes, which would otherwise end it after
    // "ttcf".
    QByteArray header("ttcf\x00\x01\x00\x00\x00\x00\x00\x01", 12);
    char offset[4];
    qToBigEndian<quint32>(directoryOffset, offset);
    header.append(offset, 4);
    return header + moved;
}

TEST(FontFileCheck, WholeFontsPass) {
    EXPECT_TRUE(sfntTablesInside(testFont()));
    EXPECT_TRUE(sfntTablesInside(collectionOf(testFont())));
    for (const char* path : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                             "/usr/share/fonts/opentype/urw-base35/NimbusRoman-Regular.otf"}) {
        const QByteArray data = fileBytes(path);
        ASSERT_FALSE(data.isEmpty()) << path;
        EXPECT_TRUE(sfntTablesInside(data)) << path;
        EXPECT_TRUE(fontFileComplete(QString::fromLatin1(path))) << path;
    }
}

TEST(FontFileCheck, FontsCutAnywhereFail) {
    const QByteArray font = testFont();
    // 12 + 16 * 3 = 60 bytes keep the header and three whole records but no table data.
    for (qsizetype length : {qsizetype(0), qsizetype(3), qsizetype(11), qsizetype(12 + 16 * 3),
                             font.size() / 2, font.size() - 1}) {
        EXPECT_FALSE(sfntTablesInside(font.left(length))) << length;
    }
    const QByteArray collection = collectionOf(testFont());
    EXPECT_FALSE(sfntTablesInside(collection.left(collection.size() - 4)));
}

TEST(FontFileCheck, BrokenDirectoriesFail) {
    QByteArray noTables = testFont();
    noTables[4] = 0;
    noTables[5] = 0;
    EXPECT_FALSE(sfntTablesInside(noTables));
    EXPECT_FALSE(sfntTablesInside(collectionOf(testFont(), 0x7FFFFFF0)));
    QByteArray hugeTable = testFont();
    // Added to an offset in 32 bits, this length wraps round to one less than the offset, which
    // would seem to lie inside the file.
    qToBigEndian<quint32>(0xFFFFFFFF, hugeTable.data() + 12 + 12);  // first table's length
    EXPECT_FALSE(sfntTablesInside(hugeTable));
}

TEST(FontFileCheck, OtherFormatsAreLeftToFreeType) {
    EXPECT_TRUE(sfntTablesInside(QByteArray("%!PS-AdobeFont-1.0: Glyt 001.000\n")));
    EXPECT_TRUE(sfntTablesInside(QByteArray("STARTFONT 2.1\n")));
}

TEST(FontFileCheck, UnreadableFileFails) {
    EXPECT_FALSE(fontFileComplete(QStringLiteral("/nonexistent/glyphora/font.ttf")));
}

}  // namespace
}  // namespace glyphora
