// File names kept by their bytes: every byte string comes back from its text, the text of a
// UTF-8 name is the name itself, a name that is no UTF-8 shows replacement marks, and the font
// file list holds such names.

#include "system/file_names.h"

#include <gtest/gtest.h>

#include <QFile>

#include "support/test_files.h"
#include "system/font_folder.h"

namespace glyphora {
namespace {

using test::freshTestFolder;
using test::writeBytes;

// `bytes` is the name as it stands on disk and `shown` is what shownFileName must give for it;
// `what` only labels a failure.
struct NameCase {
    const char* what;
    QByteArray bytes;
    QString shown;
};

class FileNames : public ::testing::TestWithParam<NameCase> {};

// The decoded text must encode back to the same bytes, while the shown text may lose them, since
// different bad bytes give the same mark. qtReachesFileName has to agree with
// QByteArray::isValidUtf8, so in this table it is false for exactly the names that show marks.
TEST_P(FileNames, KeepTheirBytesAndShowReplacementMarks) {
    const NameCase& c = GetParam();
    const QString name = decodeFileName(c.bytes);
    EXPECT_EQ(encodeFileName(name), c.bytes) << c.what;
    EXPECT_EQ(shownFileName(name), c.shown) << c.what;
    EXPECT_EQ(qtReachesFileName(name), c.bytes.isValidUtf8()) << c.what;
}

const QString kMark = QString(QChar(0xFFFD));

// One mark stands for each bad byte, not for each bad sequence: the surrogate \xed\xb2\x80 is
// three bytes and shows three marks. Good characters between bad bytes survive. The literal before
// bom.ttf is split because the hex escape would otherwise take the b as a further digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileNames,
    ::testing::Values(
        NameCase{"ASCII", "plain.ttf", "plain.ttf"},
        NameCase{"UTF-8", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80.ttf",
                 QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80.ttf")},
        NameCase{"bytes of no UTF-8", "bad-\xff\xfe.ttf", "bad-" + kMark + kMark + ".ttf"},
        NameCase{"Windows-1252", "Caf\xe9.ttf", "Caf" + kMark + ".ttf"},
        NameCase{"cut sequence", "a\xc3", "a" + kMark},
        NameCase{"overlong form", "\xc0\xaf", kMark + kMark},
        NameCase{"encoded surrogate", "\xed\xb2\x80", kMark + kMark + kMark},
        NameCase{"beyond U+10FFFF", "\xf4\x90\x80\x80", kMark + kMark + kMark + kMark},
        NameCase{"stray continuation byte", "\x80x", kMark + "x"},
        NameCase{"UTF-8 around bytes of none", "\xc3\xa9\xff\xe2\x82\xac\xfe",
                 QString::fromUtf8("\xc3\xa9") + kMark + QString::fromUtf8("\xe2\x82\xac") +
                     kMark},
        NameCase{"byte order mark", "\xef\xbb\xbf" "bom.ttf",
                 QString(QChar(0xFEFF)) + "bom.ttf"}));

TEST(FileNames, UTF8NamesAreTheirOwnText) {
    const QByteArray bytes = "caf\xc3\xa9.ttf";
    EXPECT_EQ(decodeFileName(bytes), QString::fromUtf8(bytes));
    EXPECT_EQ(encodeFileName(QString::fromUtf8(bytes)), bytes);
}

TEST(FileNames, ANameThatIsNoUtf8CanBeOpened) {
    const QString folder = freshTestFolder();
    // The path is put together as bytes and the file made with fopen, so the name on disk does not
    // depend on the decoding under test.
    const QByteArray path = QFile::encodeName(folder) + "/bad-\xff\xfe.ttf";
    FILE* file = std::fopen(path.constData(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("font bytes", file);
    std::fclose(file);

    QFile opened;
    ASSERT_TRUE(openFileForReading(opened, decodeFileName(path)));
    EXPECT_EQ(opened.readAll(), QByteArray("font bytes"));
    QFile missing;
    EXPECT_FALSE(openFileForReading(missing, folder + "/missing.ttf"));
}

TEST(FontFileNames, ListNamesThatAreNoUtf8) {
    const QString folder = freshTestFolder();
    const QByteArray bytes = QFile::encodeName(folder);
    // Only the first two names are expected back: a leading dot and the .txt suffix keep a file
    // out of the list whether or not its name is UTF-8.
    for (const QByteArray& name : {QByteArray("bad-\xff\xfe.ttf"), QByteArray("good.TTF"),
                                   QByteArray(".hidden-\xff.ttf"), QByteArray("other-\xff.txt")}) {
        FILE* file = std::fopen((bytes + '/' + name).constData(), "wb");
        ASSERT_NE(file, nullptr);
        std::fclose(file);
    }
    EXPECT_EQ(FontFileNames(folder),
              QStringList({decodeFileName("bad-\xff\xfe.ttf"), QStringLiteral("good.TTF")}));
}

}  // namespace
}  // namespace glyphora
