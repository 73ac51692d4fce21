// Faces read from fontconfig: the listing begun on a thread of its own, whose faces are made
// when asked for, gives the faces the plain listing gives, and a face keeps every full name it
// has.
#include "platform/fontconfig_faces.h"

#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include "support/qstring_printer.h"

namespace glyphora {
namespace {

QString describe(const FaceRecord& f) {
    return QStringLiteral("%1|%2|%3|%4|%5|%6 %7 %8 %9|%10 %11 %12")
        .arg(f.info.family, f.style, f.info.styleName, f.fullNames.join(u'/'), f.info.file)
        .arg(f.info.index)
        .arg(f.weight)
        .arg(f.slant)
        .arg(f.width)
        .arg(f.info.pitchAndFamily)
        .arg(f.info.charSet)
        .arg(f.scalable);
}

// Every face of the index, family by family in the order of the family names.
QStringList describe(const FaceIndex& index) {
    QStringList lines;
    for (const QString& family : index.familyNames()) {
        lines << QStringLiteral("family %1").arg(family);
        for (const FaceRecord* face : index.family(faceKey(family))) {
            lines << describe(*face);
        }
    }
    return lines;
}

TEST(FontconfigFaces, TheListingOnAThreadOfItsOwnGivesThePlainListing) {
    FcConfig* config = FcConfigGetCurrent();
    FaceRecords plain = listFaces(config);
    ASSERT_GT(plain.size(), 20u);
    QStringList plainLines;
    for (const FaceRecord& face : plain) {
        plainLines << describe(face);
    }
    const FaceIndex plainIndex(std::move(plain));

    FaceListing listing(config);
    const FaceIndex listed(listing.take());
    EXPECT_EQ(listed.familyNames(), plainIndex.familyNames());
    EXPECT_EQ(listed.familyNames(true), plainIndex.familyNames(true));
    const QStringList lines = describe(listed);
    EXPECT_EQ(lines, describe(plainIndex));
    // Every face is in its family, once.
    EXPECT_EQ(lines.size() - listed.familyNames().size(), plainLines.size());
    for (const QString& line : plainLines) {
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();
    }
    // A face found by its full name is the face the plain listing finds.
    const FaceRecord& first = *plainIndex.family(faceKey(plainIndex.familyNames().first()))[0];
    ASSERT_FALSE(first.fullNames.isEmpty());
    const QString name = faceKey(first.fullNames[0]);
    ASSERT_NE(listed.fullName(name), nullptr);
    EXPECT_EQ(describe(*listed.fullName(name)), describe(*plainIndex.fullName(name)));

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
