// The faces the Font Information window offers for a family, and their names.
#include <gtest/gtest.h>

#include "fontinfo/faces_to_show.h"
#include "support/qstring_printer.h"

namespace glyphora {
namespace {

// The family is the same for all faces, so a row tells them apart by style and file. The full name
// stays empty unless a row gives one, as the face without a style does.
FaceInfo face(const QString& style, const QString& file, const QString& fullName = {}) {
    FaceInfo info;
    info.family = QStringLiteral("Sample");
    info.styleName = style;
    info.fullName = fullName;
    info.file = file;
    return info;
}

// Joins label and file into one string, as "Bold = /bd.ttf", so that a single list comparison
// checks the order, the label and the file behind it.
QStringList labels(const std::vector<FaceToShow>& faces) {
    QStringList names;
    for (const FaceToShow& f : faces) {
        names << f.label + QStringLiteral(" = ") + f.file;
    }
    return names;
}

TEST(FamilyFacesToShow, InTheFamilysStyleOrderEachFileOfAStyleNamed) {
    const std::vector<FaceInfo> styles = {face("Book", "/b.ttf"), face("Bold", "/bd.ttf"),
                                          face("Oblique", "/o.ttf")};
    struct Case {
        const char* what;
        std::vector<FaceInfo> everyFile;
        QStringList expected;
    };
    // In the row with two files, "Bold" and "bold" count as one style, so both get their file
    // name. Book comes first by the styles' order, then the two in the listing's order, with their
    // own spelling kept.
    const Case cases[] = {
        {"the listing's order gives way to the styles' order",
         {face("Bold", "/bd.ttf"), face("Oblique", "/o.ttf"), face("Book", "/b.ttf")},
         {"Book = /b.ttf", "Bold = /bd.ttf", "Oblique = /o.ttf"}},
        {"a style from two files is named with each file",
         {face("Bold", "/old/bd.ttf"), face("Book", "/b.ttf"), face("bold", "/new/bd.otf")},
         {"Book = /b.ttf", "Bold (bd.ttf) = /old/bd.ttf", "bold (bd.otf) = /new/bd.otf"}},
        {"a face without a file (a printer's own) is not offered",
         {face("Book", ""), face("Bold", "/bd.ttf")},
         {"Bold = /bd.ttf"}},
        {"a style the family does not list comes last, a face without a style by its full name",
         {face("", "/x.ttf", "Sample X"), face("Book", "/b.ttf")},
         {"Book = /b.ttf", "Sample X = /x.ttf"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(labels(familyFacesToShow(c.everyFile, styles)), c.expected);
    }
}

}  // namespace
}  // namespace glyphora
