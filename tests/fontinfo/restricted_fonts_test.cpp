// The question before a restricted font is printed to PDF or installed: which fonts it names
// (each once, only those whose face is a restricted licence, each face read once), its words for
// one font and for many, and that the run goes on without a question, on Yes, and not on No.
#include "fontinfo/restricted_fonts.h"

#include <gtest/gtest.h>

#include "support/fake_face_information.h"
#include "support/scripted_messages.h"
#include "support/test_files.h"

namespace glyphora {
namespace {

test::FakeFaceInformationReader readerOf(std::initializer_list<std::pair<const char*, int>> files) {
    test::FakeFaceInformationReader reader;
    for (const auto& [file, fsType] : files) {
        reader.files[QString::fromLatin1(file)] = {{test::fakeFace(QString::fromLatin1(file), 0, QStringLiteral("F"), fsType)}, {}};
    }
    return reader;
}

TEST(RestrictedFonts, NamesEachRestrictedFontOnce) {
    const test::FakeFaceInformationReader reader =
        readerOf({{"/f/open.ttf", 0x0000}, {"/f/locked.ttf", 0x0002}, {"/f/locked-bold.ttf", 0x0302},
                  {"/f/print.ttf", 0x0004}, {"/f/old.ttf", 0x0006}, {"/f/other.ttf", 0x0002}});
    const std::vector<UsedFace> faces = {
        {"Open", "/f/open.ttf", 0},          {"Locked", "/f/locked.ttf", 0},
        {"Locked", "/f/locked-bold.ttf", 0}, {"Print", "/f/print.ttf", 0},
        {"Old", "/f/old.ttf", 0},            {"Printer Font", "", 0},
        {"Missing", "/f/gone.ttf", 0},       {"Other", "/f/other.ttf", 0},
        {"Other Again", "/f/other.ttf", 0},
    };
    EXPECT_EQ(restrictedFonts(reader, faces), QStringList({"Locked", "Other"}));
    EXPECT_EQ(reader.flagReads, 6);  // not the second face of Locked, nor other.ttf twice
}

TEST(RestrictedFonts, TheQuestionsWords) {
    EXPECT_EQ(restrictedQuestion({"Locked"}, RestrictedUse::PdfPrint),
              "This font has a restricted licence: its maker allows it to be embedded in a document "
              "only with permission, and the PDF files of this print embed it.\n\nLocked\n\nPrint anyway?");
    EXPECT_EQ(restrictedQuestion({"A", "B"}, RestrictedUse::Install),
              "These fonts have a restricted licence: their makers allow them to be embedded in a "
              "document only with permission (its embedding permission says \"restricted licence\")."
              "\n\nA\nB\n\nInstall anyway?");
    QStringList many;
    for (int i = 1; i <= 12; ++i) {
        many << QStringLiteral("F%1").arg(i);
    }
    EXPECT_TRUE(restrictedQuestion(many, RestrictedUse::PdfPrint).contains("F10\nand 2 more\n\nPrint anyway?"));
}

TEST(RestrictedFonts, AsksOnceAndGoesOnAsAnswered) {
    const test::FakeFaceInformationReader reader = readerOf({{"/f/open.ttf", 0}, {"/f/locked.ttf", 2}, {"/f/b.ttf", 2}});
    const struct {
        std::vector<UsedFace> faces;
        std::vector<bool> answers;
        bool goesOn;
        int questions;
    } cases[] = {
        {{{"Open", "/f/open.ttf", 0}}, {}, true, 0},
        {{{"Locked", "/f/locked.ttf", 0}, {"B", "/f/b.ttf", 0}}, {true}, true, 1},
        {{{"Locked", "/f/locked.ttf", 0}, {"B", "/f/b.ttf", 0}}, {false}, false, 1},
    };
    for (const auto& c : cases) {
        test::ScriptedMessageBoxes messages;
        for (bool answer : c.answers) {
            messages.answer({answer});
        }
        EXPECT_EQ(mayUseRestrictedFonts(reader, messages, c.faces, RestrictedUse::Install), c.goesOn);
        EXPECT_EQ(static_cast<int>(messages.shown().size()), c.questions);
    }
}

}  // namespace
}  // namespace glyphora
