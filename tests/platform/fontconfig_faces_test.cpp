// Faces read from fontconfig: the listing begun on a thread of its own gives the faces the
// plain listing gives, and a face keeps every full name it has.
#include "platform/fontconfig_faces.h"

#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include "support/qstring_printer.h"

namespace glyphora {
namespace {

QStringList describe(const FaceRecords& faces) {
    QStringList lines;
    for (const FaceRecord& f : faces) {
        lines << QStringLiteral("%1|%2|%3|%4|%5|%6 %7 %8 %9|%10 %11 %12")
                     .arg(f.info.family, f.style, f.info.styleName, f.fullNames.join(u'/'),
                          f.info.file)
                     .arg(f.info.index)
                     .arg(f.weight)
                     .arg(f.slant)
                     .arg(f.width)
                     .arg(f.info.pitchAndFamily)
                     .arg(f.info.charSet)
                     .arg(f.scalable);
    }
    return lines;
}

TEST(FontconfigFaces, TheListingOnAThreadOfItsOwnGivesThePlainListing) {
    FcConfig* config = FcConfigGetCurrent();
    const FaceRecords plain = listFaces(config);
    ASSERT_GT(plain.size(), 20u);
    FaceListing listing(config);
    EXPECT_EQ(describe(listing.take()), describe(plain));
    // A listing dropped before it is taken ends its thread.
    { FaceListing dropped(config); }
}

TEST(FontconfigFaces, AFaceKeepsEveryFullNameInItsOrder) {
    FcPattern* pattern = FcPatternBuild(
        nullptr, FC_FAMILY, FcTypeString, "Many", FC_FULLNAME, FcTypeString, "One", FC_FULLNAME,
        FcTypeString, "Two", FC_FULLNAME, FcTypeString, "Three", FC_FULLNAME, FcTypeString,
        "Four", FC_FULLNAME, FcTypeString, "Five", nullptr);
    ASSERT_NE(pattern, nullptr);
    const FaceRecord face = faceFromPattern(pattern);
    EXPECT_EQ(face.fullNames, QStringList({"One", "Two", "Three", "Four", "Five"}));
    EXPECT_EQ(face.info.fullName, "One");
    FcPatternDestroy(pattern);
}

}  // namespace
}  // namespace glyphora
