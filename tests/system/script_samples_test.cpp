// Samples in a face's own script: which faces lack a sample's letters, which line of the table
// they get, cut to what they cover, and the mark after the heading.

#include "system/script_samples.h"

#include <gtest/gtest.h>

#include "support/fake_font_services.h"
#include "support/listed_coverage.h"
#include "support/qt_print.h"

namespace glyphora {
namespace {

using test::codeRange;
using test::coverageOf;

const QString kSample = QStringLiteral("The quick brown fox jumps over the lazy dog.");
const QString kAscii = codeRange(0x20, 0x7E);

TEST(ScriptSamples, AFaceLacksASamplesLettersWhenItCoversFewerThanHalf) {
    const struct {
        QString covered;
        QString text;
        bool lacks;
    } cases[] = {
        {kAscii, kSample, false},
        {QString(), kSample, true},
        {QStringLiteral("abcd"), QStringLiteral("abcd"), false},
        {QStringLiteral("ab"), QStringLiteral("abcd"), false},  // half is enough
        {QStringLiteral("a"), QStringLiteral("abcd"), true},
        {QStringLiteral("a"), QStringLiteral("a 1234567890 .,;"), false},  // only letters count
        {QString(), QStringLiteral("1234 .,;"), false},                    // a text without letters
        {codeRange(0x0600, 0x06FF), QStringLiteral("كتاب book"), false},
        {codeRange(0x0600, 0x06FF), QStringLiteral("book كت"), true},
        // A character outside the first plane is one letter, not two halves.
        {QStringLiteral("a𝐀"), QStringLiteral("a𝐀bc"), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lacksLettersOf(*coverageOf(c.covered), c.text), c.lacks) << c.text.toStdString();
    }
}

TEST(ScriptSamples, AFaceGetsTheLineOfTheScriptItCoversMostCutToWhatItCovers) {
    const QString arabic = codeRange(0x0600, 0x06FF) + QStringLiteral(" ");
    const QString cjk =
        codeRange(0x4E00, 0x9FFF) + codeRange(0x3000, 0x303F) + codeRange(0xFF00, 0xFF5F);
    const QString kana = codeRange(0x3040, 0x30FF);
    const struct {
        const char* what;
        QString covered;
        const char* script;
        QString text;
    } cases[] = {
        {"Arabic", arabic, "Arabic", QStringLiteral("ابتثجحخدذرزسشصضطظعغفقكلمنهوي ٠١٢٣٤٥٦٧٨٩ ،؛؟")},
        // Digits and punctuation the face lacks are left out, with their blanks.
        {"Arabic letters alone", codeRange(0x0627, 0x064A) + QStringLiteral(" "), "Arabic",
         QStringLiteral("ابتثجحخدذرزسشصضطظعغفقكلمنهوي")},
        {"Han", cjk + QStringLiteral(" 0123456789"), "Han",
         QStringLiteral("一二三四五六七八九十百千 日月火水木金土 山川田人口手目耳 天地風雨 "
                        "上中下大小 文字 0123456789 。、，")},
        // More Han than kana: the Han line; more kana: the kana line.
        {"Japanese", kana + cjk, "Han", QString()},
        {"kana", kana + QStringLiteral("日月"), "Kana", QString()},
        {"Cyrillic and Latin", codeRange(0x0400, 0x04FF) + QStringLiteral("ABC"), "Cyrillic",
         QString()},
        {"Greek", codeRange(0x0370, 0x03FF), "Greek", QString()},
        {"Hebrew", codeRange(0x0590, 0x05FF), "Hebrew", QString()},
        {"Armenian", codeRange(0x0530, 0x058F), "Armenian", QString()},
        {"Devanagari", codeRange(0x0900, 0x097F), "Devanagari", QString()},
        {"Bengali", codeRange(0x0980, 0x09FF), "Bengali", QString()},
        {"Tamil", codeRange(0x0B80, 0x0BFF), "Tamil", QString()},
        {"Thai", codeRange(0x0E00, 0x0E7F), "Thai", QString()},
        {"Georgian", codeRange(0x10D0, 0x10FF), "Georgian", QString()},
        {"Ethiopic", codeRange(0x1200, 0x137F), "Ethiopic", QString()},
        {"Hangul", codeRange(0xAC00, 0xD7A3) + codeRange(0x3130, 0x318F), "Hangul", QString()},
        {"Latin", kAscii, "Latin", QString()},
    };
    for (const auto& c : cases) {
        const std::optional<ShownSample> own = ownScriptLine(*coverageOf(c.covered));
        ASSERT_TRUE(own.has_value()) << c.what;
        EXPECT_EQ(own->scriptName, QString::fromLatin1(c.script)) << c.what;
        if (!c.text.isEmpty()) {
            EXPECT_EQ(own->text, c.text) << c.what;
        }
        const CoveragePtr coverage = coverageOf(c.covered);
        for (const char32_t shown : own->text.toUcs4()) {
            EXPECT_TRUE(shown == U' ' || coverage->contains(shown))
                << c.what << ": U+" << std::hex << static_cast<unsigned>(shown);
        }
    }
}

TEST(ScriptSamples, EveryLineOfTheTableHoldsLettersOfItsOwnScriptAlone) {
    for (const ScriptSampleLine& line : scriptSampleLines()) {
        // A face covering exactly the line's characters gets that line back, whole.
        const std::optional<ShownSample> own = ownScriptLine(*coverageOf(line.line));
        ASSERT_TRUE(own.has_value()) << line.name.toStdString();
        EXPECT_EQ(own->scriptName, line.name);
        EXPECT_EQ(own->text, line.line) << line.name.toStdString();
    }
}

TEST(ScriptSamples, AFaceWithoutAScriptShowsItsFirstCoveredCharacters) {
    // A symbol font's private-use characters, after the control and the blank it maps too.
    const QString symbols = QStringLiteral("\t ") + codeRange(0xF020, 0xF0FF);
    const std::optional<ShownSample> own = ownScriptLine(*coverageOf(symbols));
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ(own->scriptName, QStringLiteral("Symbol"));
    EXPECT_EQ(own->text, codeRange(0xF020, 0xF020 + kSymbolSampleLength - 1));
    EXPECT_EQ(own->headingMark(), QStringLiteral(" (Symbol sample)"));

    const QString arrows = codeRange(0x2190, 0x2199);
    EXPECT_EQ(ownScriptLine(*coverageOf(arrows))->text, arrows);
    // Combining marks, which show nothing by themselves, are left out.
    EXPECT_EQ(ownScriptLine(*coverageOf(QStringLiteral("\u20E2\u20E3") + arrows))->text, arrows);
    // A face that covers nothing to be seen has no line of its own.
    EXPECT_FALSE(ownScriptLine(*coverageOf(QStringLiteral(" \t\n"))).has_value());
    EXPECT_FALSE(ownScriptLine(*emptyCoverage()).has_value());
}

TEST(ScriptSamples, TheSampleStaysWhereTheFaceCoversItsLettersOrHasNoLineOfItsOwn) {
    const struct {
        const char* what;
        QString covered;
        ShownSample shown;
    } cases[] = {
        {"Latin", kAscii, {kSample, {}}},
        {"Cyrillic",
         codeRange(0x0400, 0x04FF) + QStringLiteral(" "),
         {QStringLiteral("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ абвгдежзийклмнопрстуфхцчшщъыьэюя"),
          QStringLiteral("Cyrillic")}},
        {"nothing known", QString(), {kSample, {}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sampleInCoverage(*coverageOf(c.covered), kSample), c.shown) << c.what;
    }
    EXPECT_EQ((ShownSample{QStringLiteral("x"), QStringLiteral("Cyrillic")}.headingMark()),
              QStringLiteral(" (Cyrillic sample)"));
    EXPECT_EQ((ShownSample{kSample, {}}.headingMark()), QString());
}

TEST(ScriptSamples, OwnScriptSamplesFindTheFaceByItsNameOrFileAndCanBeTurnedOff) {
    test::FakeFontServices fonts;
    FaceInfo arabic;
    arabic.family = QStringLiteral("Naskh");
    arabic.file = QStringLiteral("/fonts/naskh.ttf");
    arabic.index = 1;
    fonts.addFace(arabic);
    fonts.addTrueTypeFamily(QStringLiteral("Printer Only"), {QStringLiteral("Regular")});
    fonts.setCoverage(arabic.file, 1, {{0x0627, 0x064A}});

    OwnScriptSamples samples(fonts);
    EXPECT_TRUE(samples.enabled());
    const ShownSample byName = samples.shownIn(QStringLiteral("naskh"), kSample);
    EXPECT_EQ(byName.scriptName, QStringLiteral("Arabic"));
    EXPECT_EQ(byName.text, QStringLiteral("ابتثجحخدذرزسشصضطظعغفقكلمنهوي"));
    EXPECT_EQ(samples.shownInFile(arabic.file, 1, kSample), byName);
    // Another face of the file, a face without a file, a name without a face: as it is.
    EXPECT_EQ(samples.shownInFile(arabic.file, 0, kSample), (ShownSample{kSample, {}}));
    EXPECT_EQ(samples.shownIn(QStringLiteral("Printer Only"), kSample), (ShownSample{kSample, {}}));
    EXPECT_EQ(samples.shownIn(QStringLiteral("Nowhere"), kSample), (ShownSample{kSample, {}}));
    // Arabic sample text stays in the Arabic face.
    const QString arabicText = QStringLiteral("كتاب");
    EXPECT_EQ(samples.shownIn(QStringLiteral("Naskh"), arabicText), (ShownSample{arabicText, {}}));

    samples.setEnabled(false);
    EXPECT_EQ(samples.shownIn(QStringLiteral("Naskh"), kSample), (ShownSample{kSample, {}}));
    EXPECT_EQ(samples.shownInFile(arabic.file, 1, kSample), (ShownSample{kSample, {}}));
}

}  // namespace
}  // namespace glyphora
