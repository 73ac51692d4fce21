// The rules over a family's faces: each style once, in the preferred file format, in a fixed
// order; the face drawn for the bare family; the families each once, and an index of faces by
// family, by full name and of the family names.
#include <gtest/gtest.h>

#include "platform/face_index.h"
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
    EXPECT_EQ(distinctFamilies({"Glyt", "Other", "GLYT", "glyt"}), QStringList({"Glyt", "Other"}));
}

// The same faces given made and given as a listing that makes them when asked: the index
// answers alike, makes a family only when it is asked for, and makes every face for a look-up
// by full name.
TEST(FaceIndex, AListingIsIndexedAsTheFacesItMakes) {
    std::vector<FaceRecord> faces = {face("Glyt", "Bitmap", 80, 0), face("Other", "Regular", 80, 0),
                                     face("Glyt", "Regular", 80, 0), face("GLYT", "Bold", 200, 0),
                                     face("Third", "Regular", 80, 0)};
    faces[0].scalable = false;
    faces[1].fullNames = {"Other Regular"};
    faces[2].fullNames = {"Glyt Regular", "Glyt Book"};
    faces[4].fullNames = {"Glyt Book"};
    faces[4].formatRank = 1;

    ListedFaces listing;
    listing.spellings = {"Glyt", "Other", "GLYT", "Third"};
    listing.spellingOf = {0, 1, 0, 2, 3};
    listing.scalable = {false, true, true, true, true};
    std::vector<std::size_t> madePlaces;
    listing.make = [&](std::size_t place) {
        madePlaces.push_back(place);
        return faces[place];
    };
    const FaceIndex listed(std::move(listing));
    const FaceIndex made(FaceRecords(faces.begin(), faces.end()));

    for (const FaceIndex* index : {&made, &listed}) {
        EXPECT_EQ(index->familyNames(), QStringList({"Glyt", "Other", "Third"}));
        // The first scalable face of Glyt comes after Other's.
        EXPECT_EQ(index->familyNames(true), QStringList({"Other", "Glyt", "Third"}));
    }
    EXPECT_TRUE(madePlaces.empty());

    const std::vector<const FaceRecord*> glyt = listed.family(faceKey("glyt"));
    ASSERT_EQ(glyt.size(), 3u);
    EXPECT_EQ(glyt[0]->style, QStringLiteral("Bitmap"));
    EXPECT_EQ(glyt[1]->style, QStringLiteral("Regular"));
    EXPECT_EQ(glyt[2]->style, QStringLiteral("Bold"));
    EXPECT_EQ(madePlaces, (std::vector<std::size_t>{0, 2, 3}));
    // Asked again, the family is not made again.
    EXPECT_EQ(listed.family(faceKey("Glyt")), glyt);
    EXPECT_TRUE(listed.family(faceKey("Missing")).empty());
    EXPECT_EQ(madePlaces.size(), 3u);

    for (const FaceIndex* index : {&made, &listed}) {
        ASSERT_NE(index->fullName(faceKey("GLYT BOOK")), nullptr);
        // Of two faces with the name, the one in the preferred file format.
        EXPECT_EQ(index->fullName(faceKey("Glyt Book"))->info.family, QStringLiteral("Glyt"));
        EXPECT_EQ(index->fullName(faceKey("Other Regular"))->info.family, QStringLiteral("Other"));
        EXPECT_EQ(index->fullName(faceKey("Glyt")), nullptr);
    }
    EXPECT_EQ(madePlaces, (std::vector<std::size_t>{0, 2, 3, 1, 4}));
    // The faces made before stay where they were.
    EXPECT_EQ(listed.family(faceKey("Glyt")), glyt);
}

TEST(FaceRecord, FaceKeyCutsTo31AndFoldsCase) {
    EXPECT_EQ(faceKey("DejaVu Sans"), faceKey("DEJAVU sans"));
    EXPECT_EQ(faceKey(QString(40, u'a')), QString(31, u'a'));
    EXPECT_NE(faceKey("Arial"), faceKey("Arial Bold"));
}

}  // namespace
}  // namespace glyphora
