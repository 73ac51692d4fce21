// Which styles of a family come from more than one file.
#include <gtest/gtest.h>

#include "catalogue/duplicate_styles.h"
#include "support/qstring_printer.h"

namespace glyphora {
namespace {

// All the faces belong to one family, so the cases differ in style, file and index alone. An index
// other than 0 is needed just for a further face of a collection file.
FaceInfo face(const QString& style, const QString& file, int index = 0) {
    FaceInfo info;
    info.family = QStringLiteral("Sample");
    info.styleName = style;
    info.file = file;
    info.index = index;
    return info;
}

// Turns the result into text such as "Bold: /a.ttf, /a.otf", so that one comparison covers the
// styles, their files and the order of both.
QStringList summary(const std::vector<DuplicateStyle>& styles) {
    QStringList lines;
    for (const DuplicateStyle& style : styles) {
        QStringList files;
        for (const FaceInfo& f : style.faces) {
            files << f.file;
        }
        lines << style.styleName + QStringLiteral(": ") + files.join(QStringLiteral(", "));
    }
    return lines;
}

// A style counts as a duplicate when its faces come from different files. Two faces at index 0 and
// 1 of the same .ttc share one file and do not count. Where spellings differ, the first face gives
// the name: "Bold", "BOLD" and "bold" come out as "Bold".
TEST(DuplicateStyles, NamesEachStyleFromSeveralFilesWithItsFilesInOrder) {
    struct Case {
        const char* what;
        std::vector<FaceInfo> faces;
        QStringList expected;
    };
    const Case cases[] = {
        {"no faces", {}, {}},
        {"one file per style", {face("Regular", "/a.ttf"), face("Bold", "/b.ttf")}, {}},
        {"a style from two files",
         {face("Regular", "/old/a.ttf"), face("Bold", "/b.ttf"), face("Regular", "/new/a.ttf")},
         {"Regular: /old/a.ttf, /new/a.ttf"}},
        {"style names compared without regard to case",
         {face("Bold", "/a.ttf"), face("BOLD", "/a.otf"), face("bold", "/a.pfb")},
         {"Bold: /a.ttf, /a.otf, /a.pfb"}},
        {"two faces of one collection file are no duplicate",
         {face("Regular", "/c.ttc", 0), face("Regular", "/c.ttc", 1)},
         {}},
        {"styles in the order of their first face",
         {face("Italic", "/i1.ttf"), face("Regular", "/r1.ttf"), face("Regular", "/r2.ttf"),
          face("Italic", "/i2.ttf")},
         {"Italic: /i1.ttf, /i2.ttf", "Regular: /r1.ttf, /r2.ttf"}},
    };
    for (const Case& c : cases) {
        // The result does not show which case it came from, so a failure is reported with the
        // case's description.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(summary(duplicateStyles(c.faces)), c.expected);
    }
}

}  // namespace
}  // namespace glyphora
