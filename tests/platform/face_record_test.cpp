// The rules over a family's faces: each style once, in the preferred file format, in a fixed
// order; the face drawn for the bare family; the families each once.
#include <gtest/gtest.h>

#include "platform/face_record.h"
#include "support/qstring_printer.h"

namespace glyphora {
namespace {

FaceRecord face(const char* family, const char* style, int weight, int slant, int width = 100,
                int formatRank = 0) {
    FaceRecord f;
    f.info.family = QString::fromUtf8(family);
    f.style = QString::fromUtf8(style);
    f.info.styleName = f.style;
    f.info.file = QStringLiteral("/fonts/%1-%2.ttf").arg(family, style);
    f.weight = weight;
    f.slant = slant;
    f.width = width;
    f.formatRank = formatRank;
    f.info.pitchAndFamily = formatRank == 0 ? TMPF_TRUETYPE | TMPF_VECTOR : TMPF_VECTOR;
    return f;
}

std::vector<const FaceRecord*> pointers(const std::vector<FaceRecord>& faces) {
    std::vector<const FaceRecord*> result;
    for (const FaceRecord& f : faces) {
        result.push_back(&f);
    }
    return result;
}

QStringList styles(const std::vector<FaceInfo>& faces) {
    QStringList result;
    for (const FaceInfo& f : faces) {
        result << f.styleName;
    }
    return result;
}

TEST(FaceRecord, FacesAreOrderedBySlantWeightWidthAndName) {
    const std::vector<FaceRecord> faces = {
        face("F", "Bold Italic", 200, 100), face("F", "Condensed", 80, 0, 75),
        face("F", "Italic", 80, 100),       face("F", "Bold", 200, 0),
        face("F", "Light", 50, 0),          face("F", "Expanded", 80, 0, 125),
        face("F", "Regular", 80, 0),        face("F", "Oblique", 80, 110),
        face("F", "Book", 80, 0),
    };
    EXPECT_EQ(styles(distinctFaces(pointers(faces))),
              QStringList({"Light", "Book", "Regular", "Condensed", "Expanded", "Bold", "Italic",
                           "Bold Italic", "Oblique"}));
}

TEST(FaceRecord, SameStyleInSeveralFilesCountsOnceInThePreferredFormat) {
    const std::vector<FaceRecord> faces = {
        face("F", "Regular", 80, 0, 100, 2),  // Type 1
        face("F", "regular", 80, 0, 100, 1),  // CFF, style differing in case
        face("F", "Regular", 80, 0, 100, 0),  // TrueType
        face("F", "Bold", 200, 0, 100, 3),    // bitmap
        face("F", "Bold", 200, 0, 100, 3),    // the same from another foundry
    };
    const std::vector<FaceInfo> kept = distinctFaces(pointers(faces));
    ASSERT_EQ(styles(kept), QStringList({"Regular", "Bold"}));
    EXPECT_EQ(kept[0].pitchAndFamily, TMPF_TRUETYPE | TMPF_VECTOR);
}

TEST(FaceRecord, RegularFaceIsRomanNearestToRegularWeightAndNormalWidth) {
    const std::vector<FaceRecord> faces = {
        face("F", "Italic", 80, 100), face("F", "Condensed", 80, 0, 75), face("F", "Light", 50, 0),
        face("F", "Book", 80, 0),     face("F", "Bold", 200, 0),
    };
    ASSERT_NE(regularFace(pointers(faces)), nullptr);
    EXPECT_EQ(regularFace(pointers(faces))->style, QStringLiteral("Book"));
    const std::vector<FaceRecord> italicOnly = {face("F", "Bold Italic", 200, 100),
                                                face("F", "Italic", 80, 100)};
    EXPECT_EQ(regularFace(pointers(italicOnly))->style, QStringLiteral("Italic"));
    EXPECT_EQ(regularFace({}), nullptr);
}

TEST(FaceRecord, FamiliesAreListedOnceWithTheFirstSpelling) {
    const std::vector<FaceRecord> faces = {face("Glyt", "Regular", 80, 0),
                                           face("Other", "Regular", 80, 0),
                                           face("GLYT", "Bold", 200, 0)};
    EXPECT_EQ(distinctFamilies(pointers(faces)), QStringList({"Glyt", "Other"}));
}

TEST(FaceRecord, FaceKeyCutsTo31AndFoldsCase) {
    EXPECT_EQ(faceKey("DejaVu Sans"), faceKey("DEJAVU sans"));
    EXPECT_EQ(faceKey(QString(40, u'a')), QString(31, u'a'));
    EXPECT_NE(faceKey("Arial"), faceKey("Arial Bold"));
}

}  // namespace
}  // namespace glyphora
