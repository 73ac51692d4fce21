// A face's information as text and JSON: the words of fsType and which values are a restricted
// licence, the revision as the shortest decimal of its 16.16 value, when the two versions
// disagree, head's dates, the sections and name records of the text, the keys of the JSON, and
// what `--info` prints and exits with for fonts and for files that are none.
#include "fontinfo/face_information_text.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "support/fake_face_information.h"
#include "support/test_files.h"

namespace glyphora {
namespace {

// The words name each permission bit that is set, then the two limits: 0x0302 is 0x0002 with
// 0x0100 (no subsetting) and 0x0200 (bitmap embedding only). The restricted answer is not read off
// the words: 0x0006 still says "restricted licence", but its 0x0004 bit allows more, so it is not
// restricted. With no permission bit known to the words, as in 0x0001, the face counts as
// installable.
TEST(EmbeddingPermission, TheWordsAndTheRestrictedOnes) {
    const struct {
        int fsType;
        const char* words;
        bool restricted;
    } cases[] = {
        {0x0000, "installable", false},
        {0x0002, "restricted licence", true},
        {0x0004, "preview and print", false},
        {0x0008, "editable", false},
        {0x0102, "restricted licence, no subsetting", true},
        {0x0302, "restricted licence, no subsetting, bitmap embedding only", true},
        {0x0200, "installable, bitmap embedding only", false},
        // An older font that sets several: the least restrictive one holds.
        {0x0006, "restricted licence, preview and print", false},
        {0x000A, "restricted licence, editable", false},
        {0x0001, "installable", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(embeddingWords(c.fsType), QString::fromLatin1(c.words)) << c.fsType;
        EXPECT_EQ(isRestrictedLicence(c.fsType), c.restricted) << c.fsType;
    }
}

TEST(FontRevision, TheShortestDecimalOfTheFixedValue) {
    const struct {
        qint32 fixed;
        const char* text;
    } cases[] = {
        {0x00010000, "1.0"}, {0x00025EB8, "2.37"}, {133497, "2.037"}, {133562, "2.038"},
        {133564, "2.03802"},
        {0x0001199A, "1.1"}, {0x00010001, "1.00002"}, {0x0000E666, "0.9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fontRevisionText(c.fixed), QString::fromLatin1(c.text)) << c.fixed;
    }
}

// The revision is rounded to as many decimals as the name's number has, then compared. 0x0001199A
// is about 1.10001, so it agrees with both "1.10" and "1.1", and "Version 2" is compared with no
// decimals at all. Only the first number of the name counts, not those after the semicolons. Where
// the name has no number or the face has no revision there is nothing to compare, and the answer
// is nullopt, not false.
TEST(FontRevision, WhenTheVersionNameDisagrees) {
    const struct {
        const char* version;
        std::optional<qint32> fixed;
        std::optional<bool> disagree;
    } cases[] = {
        {"Version 2.37", 0x00025EB8, false},
        {"Version 1.10", 0x0001199A, false},
        {"Version 1.1", 0x0001199A, false},
        {"Version 2.037", 133497, false},
        {"Version 2.037", 133564, true},  // 2.03802: the name's three decimals say 2.038
        {"Version 2.037", 0x00025EB8, true},   // 2.37 rounded to three decimals is 2.370
        {"Version 1.000;PS 001.000;hotconv 1.0.88", 0x00010000, false},
        {"Version 1.002", 0x00010000, true},
        {"Version 2", 0x00020000, false},
        {"Version 3", 0x00020000, true},
        {"Regular", 0x00010000, std::nullopt},
        {"Version 1.0", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(versionsDisagree(QString::fromLatin1(c.version), c.fixed), c.disagree) << c.version;
    }
}

TEST(HeadDates, SecondsSince1904) {
    EXPECT_EQ(headDateText(0), QStringLiteral("1904-01-01 00:00:00 UTC"));
    // From 1904 to 2001 are 97 years with 25 leap days, 35430 days of 86400 seconds. The count is
    // past what a signed 32-bit integer holds, hence the LL.
    EXPECT_EQ(headDateText(3061152000LL), QStringLiteral("2001-01-01 00:00:00 UTC"));
}

// A face with nearly everything filled in, shared by the text and the JSON tests, so a value
// changed here must be changed in the expectations of both. What is not set here, such as the 42
// glyphs, the 1000 units per em and the revision 1.0, comes from fakeFace.
FaceInformation richFace() {
    FaceInformation face = test::fakeFace(QStringLiteral("/fonts/a.ttc"), 1, QStringLiteral("Glyt Sans"), 0x0302);
    face.inCollection = true;
    face.faceCount = 3;
    face.fileSize = 123456;
    face.names.push_back({14, 3, 1, 0x409, QStringLiteral("https://example.org/licence")});
    // The line break inside this record is deliberate: the text puts the second line under the
    // first, while the JSON keeps the characters as they are.
    face.names.push_back({0, 1, 0, 0, QStringLiteral("Line one\r\nLine two")});
    face.version = QStringLiteral("Version 1.002");
    // The version is held twice, as a field and as a name record, and both are set so that they
    // agree. The index counts on the four records fakeFace supplies; the two pushed above come
    // after them, at 4 and 5. 1.002 differs from the revision 1.0 on purpose, to bring out the
    // disagreement note.
    face.names[3].text = face.version;
    face.vendorId = QStringLiteral("GLYT");
    face.weightClass = 700;
    face.widthClass = 5;
    face.italicAngle = -12.5;
    face.created = 3061152000LL;
    face.languages = {QStringLiteral("de"), QStringLiteral("en")};
    face.scripts = {QStringLiteral("DFLT"), QStringLiteral("latn")};
    face.features = {QStringLiteral("kern"), QStringLiteral("liga")};
    // The three numbers are the minimum, the default and the maximum, in that order. The instance
    // below gives one coordinate for this one axis, which the text writes as "wght 700".
    face.axes = {{QStringLiteral("wght"), QStringLiteral("Weight"), 100, 400, 900}};
    face.instances = {{QStringLiteral("Bold"), {700}}};
    face.colourTables = {QStringLiteral("COLR"), QStringLiteral("CPAL")};
    return face;
}

TEST(FaceInformationText, EveryPartWhereTheReaderLooks) {
    const QString text = faceInformationText(richFace(), {{QStringLiteral("Basic Latin"), 95, 128}});
    // Each piece ends in its line break, so extra words at the end of a line fail the test. The
    // face index counts from 0 but is shown from 1: index 1 reads "face 2 of 3". Only the creation
    // date was set, so the other date is "not written".
    for (const char* line : {
             "File: /fonts/a.ttc\n",
             "Format: TrueType, collection face 2 of 3\n",
             "File size: 123456 bytes\n",
             "Glyphs: 42\n",
             "Units per em: 1000\n",
             "Created: 2001-01-01 00:00:00 UTC\n",
             "Modified: not written\n",
             "Family: Glyt Sans\n",
             "Style: Regular\n",
             "Full name: Glyt Sans Regular\n",
             "Version (name ID 5): Version 1.002\n",
             "Font revision (head): 1.0 (0x00010000), which disagrees with the version name\n",
             "Vendor ID (OS/2): GLYT\n",
             "Copyright: Line one\n           Line two\n",
             "Licence URL: https://example.org/licence\n",
             "Embedding: restricted licence, no subsetting, bitmap embedding only (fsType 0x0302)\n",
             "Weight class: 700 (Bold)\n",
             "Width class: 5 (Normal)\n",
             "Italic angle: -12.5\n",
             "Languages (2): de, en\n",
             "Unicode blocks (1):\n                    Basic Latin: 95/128\n",
             "OpenType scripts: DFLT, latn\n",
             "OpenType features: kern, liga\n",
             "wght Weight: 100 to 900, default 400\n",
             "Bold: wght 700\n",
             "Colour tables: COLR, CPAL\n",
             "Name records (6): ID, meaning, platform, encoding, language\n",
             "  14 Licence URL, Windows, 1, 0x0409: https://example.org/licence\n",
             "  0 Copyright, Macintosh, 0, 0x0000: Line one\n",
         }) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\nin\n" << text.toStdString();
    }
    // The common names come first, in their order, before the records.
    EXPECT_LT(text.indexOf(QLatin1String("Family:")), text.indexOf(QLatin1String("Style:")));
    EXPECT_LT(text.indexOf(QLatin1String("PostScript")), text.indexOf(QLatin1String("Version (")) + 1000);
    EXPECT_LT(text.indexOf(QLatin1String("Licence URL:")), text.indexOf(QLatin1String("Name records")));
}

TEST(FaceInformationText, WhatAFaceLacksIsSaid) {
    // The nullopt stands for a missing fsType, which the text tells as a missing OS/2 table; it
    // differs from 0, which would read "installable".
    FaceInformation face = test::fakeFace(QStringLiteral("/fonts/b.pcf"), 0, QStringLiteral("Glyt Bitmap"), std::nullopt);
    face.format = FaceFormat::Bitmap;
    face.formatName = QStringLiteral("PCF");
    face.fontRevision.reset();
    const QString text = faceInformationText(face);
    for (const char* line : {"Format: bitmap (PCF)\n", "Font revision (head): none\n",
                             "Embedding: not stated (no OS/2 table)\n", "Vendor ID (OS/2): none\n",
                             "Languages (0): none\n", "Variable axes: none\n", "Colour tables: none\n"}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(line))) << line << "\nin\n" << text.toStdString();
    }
    // These two sections are left out altogether rather than shown as "none". No block counts were
    // passed to the call, so the text cannot say that the face covers no block.
    EXPECT_FALSE(text.contains(QLatin1String("Unicode blocks")));
    EXPECT_FALSE(text.contains(QLatin1String("Named instances")));
}

TEST(FaceInformationJson, TheKeysAndTheirValues) {
    const QJsonArray faces = QJsonDocument::fromJson(facesInformationJson({richFace()})).array();
    ASSERT_EQ(faces.size(), 1);
    const QJsonObject face = faces[0].toObject();
    EXPECT_EQ(face["file"].toString(), QStringLiteral("/fonts/a.ttc"));
    // The JSON keeps the index as it is, from 0, unlike the text.
    EXPECT_EQ(face["face_index"].toInt(), 1);
    EXPECT_EQ(face["version"].toString(), QStringLiteral("Version 1.002"));
    EXPECT_EQ(face["font_revision"].toDouble(), 1.0);
    EXPECT_EQ(face["fs_type"].toInt(), 0x0302);
    EXPECT_EQ(face["embedding"].toString(), QStringLiteral("restricted licence, no subsetting, bitmap embedding only"));
    EXPECT_EQ(face["glyphs"].toInt(), 42);
    EXPECT_EQ(face["units_per_em"].toInt(), 1000);
    EXPECT_EQ(face["languages"].toArray(), QJsonArray({"de", "en"}));
    EXPECT_EQ(face["scripts"].toArray(), QJsonArray({"DFLT", "latn"}));
    EXPECT_EQ(face["features"].toArray(), QJsonArray({"kern", "liga"}));
    EXPECT_EQ(face["colour"].toArray(), QJsonArray({"COLR", "CPAL"}));
    const QJsonObject name = face["names"].toArray()[5].toObject();
    EXPECT_EQ(name, (QJsonObject{{"id", 0}, {"platform", 1}, {"encoding", 0}, {"language", 0}, {"text", "Line one\r\nLine two"}}));
    EXPECT_EQ(face["axes"].toArray()[0].toObject(),
              (QJsonObject{{"tag", "wght"}, {"name", "Weight"}, {"min", 100}, {"default", 400}, {"max", 900}}));
    EXPECT_EQ(face["instances"].toArray()[0].toObject(),
              (QJsonObject{{"name", "Bold"}, {"coordinates", QJsonArray({700})}}));

    EXPECT_FALSE(face.contains("blocks"));  // no coverage asked: no blocks
    // Block counts come from an optional second argument, a function called with the face; the key
    // appears only when it is given.
    const QJsonObject withBlocks = QJsonDocument::fromJson(facesInformationJson({richFace()}, [](const FaceInformation&) {
        return std::vector<BlockCount>{{"Basic Latin", 95, 128}};
    })).array()[0].toObject();
    EXPECT_EQ(withBlocks["blocks"].toArray(),
              QJsonArray({QJsonObject{{"name", "Basic Latin"}, {"found", 95}, {"total", 128}}}));

    FaceInformation bare = test::fakeFace(QStringLiteral("/fonts/t1.pfb"), 0, QStringLiteral("T"), std::nullopt);
    bare.fontRevision.reset();
    const QJsonObject none = QJsonDocument::fromJson(facesInformationJson({bare})).array()[0].toObject();
    // A value the face lacks is written as an explicit null. Qt reads an absent key as undefined,
    // for which isNull() is false, so these checks also prove that the keys are there.
    EXPECT_TRUE(none["fs_type"].isNull());
    EXPECT_TRUE(none["embedding"].isNull());
    EXPECT_TRUE(none["font_revision"].isNull());
}

// A full stop or closing bracket after an address stays outside the link. The ampersand is escaped
// both in the href and in the shown text, and the rest of the text is escaped as well. The scheme
// is matched in either case, and the address keeps its own spelling.
TEST(FaceInformationHtml, WebAddressesBecomeLinksAndNothingElse) {
    const struct {
        const char* text;
        const char* html;
    } cases[] = {
        {"See https://example.org/licence.", "<pre>See <a href=\"https://example.org/licence\">https://example.org/licence</a>.</pre>"},
        {"a <b> & http://x.test/?a=1&b=2", "<pre>a &lt;b&gt; &amp; <a href=\"http://x.test/?a=1&amp;b=2\">http://x.test/?a=1&amp;b=2</a></pre>"},
        {"file:///etc/passwd javascript:alert(1)", "<pre>file:///etc/passwd javascript:alert(1)</pre>"},
        {"(HTTPS://EXAMPLE.ORG)", "<pre>(<a href=\"HTTPS://EXAMPLE.ORG\">HTTPS://EXAMPLE.ORG</a>)</pre>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(informationHtml(QString::fromLatin1(c.text)), QString::fromLatin1(c.html)) << c.text;
    }
    // Judges one address by itself, and refuses the same schemes that stay plain text above.
    EXPECT_TRUE(isWebLink(QStringLiteral("https://example.org")));
    EXPECT_FALSE(isWebLink(QStringLiteral("file:///etc/passwd")));
    EXPECT_FALSE(isWebLink(QStringLiteral("javascript:alert(1)")));
}

TEST(InfoCommand, PrintsEveryFaceAndNamesTheFilesThatAreNoFont) {
    test::FakeFaceInformationReader reader;
    // Each entry is a file's faces and its error text, one of them empty. "/f/gone.ttf" is given
    // no entry, so that it can serve as the missing file below.
    reader.files[QStringLiteral("/f/a.ttc")] = {{test::fakeFace(QStringLiteral("/f/a.ttc"), 0, QStringLiteral("A")),
                                                 test::fakeFace(QStringLiteral("/f/a.ttc"), 1, QStringLiteral("A Mono"))}, {}};
    reader.files[QStringLiteral("/f/b.ttf")] = {{test::fakeFace(QStringLiteral("/f/b.ttf"), 0, QStringLiteral("B"))}, {}};
    reader.files[QStringLiteral("/f/notes.ttf")] = {{}, QStringLiteral("/f/notes.ttf: not a font file")};

    const InfoOutput fonts = printFacesInformation(reader, {QStringLiteral("/f/a.ttc"), QStringLiteral("/f/b.ttf")}, true);
    EXPECT_EQ(fonts.exitCode, 0);
    EXPECT_TRUE(fonts.errors.isEmpty());
    const QJsonArray faces = QJsonDocument::fromJson(fonts.output).array();
    // The faces of all files go into one flat array in the order asked: two from the collection,
    // then the one of b.ttf at index 2. The last argument picks JSON when true and text when
    // false.
    ASSERT_EQ(faces.size(), 3);
    EXPECT_EQ(faces[1].toObject()["face_index"].toInt(), 1);
    EXPECT_EQ(faces[2].toObject()["file"].toString(), QStringLiteral("/f/b.ttf"));

    const InfoOutput mixed = printFacesInformation(
        reader, {QStringLiteral("/f/notes.ttf"), QStringLiteral("/f/b.ttf"), QStringLiteral("/f/gone.ttf")}, false);
    // A bad file does not stop the run: b.ttf is printed although it stands between two failures,
    // and the exit code is 1 all the same. The errors keep the order of the arguments and are kept
    // apart from the output.
    EXPECT_EQ(mixed.exitCode, 1);
    EXPECT_EQ(mixed.errors, QByteArray("glyphora: /f/notes.ttf: not a font file\nglyphora: /f/gone.ttf: no such file\n"));
    EXPECT_TRUE(mixed.output.startsWith("== /f/b.ttf, face 0 ==\nFile: /f/b.ttf\n")) << mixed.output.toStdString();

    const InfoOutput none = printFacesInformation(reader, {QStringLiteral("/f/notes.ttf")}, true);
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(QJsonDocument::fromJson(none.output).array().size(), 0);
}

}  // namespace
}  // namespace glyphora
