// A face's design from its OS/2 table: the family class, else the PANOSE serif style; read
// from real files, a collection's faces included.
#include "platform/face_design.h"

#include <gtest/gtest.h>

#include <QFile>

#include "support/sealed_environment.h"
#include "support/test_files.h"

namespace glyphora {
namespace {

using Design = FaceFindKeys::Design;

// A family class other than 0 settles the design alone, and the PANOSE numbers are used only when
// it is 0. So PANOSE 2, 11 gives Sans under class 0, but Serif under class 1 and Unknown under
// class 10.
TEST(FaceDesign, ComesFromTheFamilyClassElseTheLatinPanoseSerifStyle) {
    struct Case {
        int familyClass, panoseFamily, panoseSerif;
        Design design;
    };
    // Under class 0 the rows with PANOSE family 2 turn on the serif style: 6 gives Serif, 11 and
    // 13 give Sans, 14 gives Unknown.
    const Case cases[] = {
        {8, 0, 0, Design::Sans},    {1, 2, 11, Design::Serif},   {5, 0, 0, Design::Serif},
        {7, 0, 0, Design::Serif},   {10, 2, 11, Design::Unknown}, {12, 5, 0, Design::Unknown},
        {0, 2, 11, Design::Sans},   {0, 2, 13, Design::Sans},     {0, 2, 6, Design::Serif},
        {0, 2, 14, Design::Unknown}, {0, 3, 2, Design::Unknown},  {0, 0, 0, Design::Unknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(designOf(c.familyClass, c.panoseFamily, c.panoseSerif), c.design)
            << c.familyClass << " " << c.panoseFamily << " " << c.panoseSerif;
    }
}

TEST(FaceDesign, IsReadFromTheFilesTables) {
    struct Case {
        const char* file;
        int index;
        Design design;
    };
    // DejaVuSans.ttf is Sans at index 0 and Unknown at index 1, so an index the file lacks must
    // not fall back to its first face.
    const Case cases[] = {
        {"/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", 0, Design::Serif},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0, Design::Sans},
        {"/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf", 0, Design::Serif},
        {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", 0, Design::Sans},
        {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 1, Design::Sans},
        {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 2, Design::Unknown},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 1, Design::Unknown},
        {"/nowhere/none.ttf", 0, Design::Unknown},
    };
    for (const Case& c : cases) {
        // A missing font would read as Unknown and look like a wrong design, so it is reported by
        // name. Rows expecting Unknown go on, since /nowhere/none.ttf is absent on purpose.
        if (!QFile::exists(QString::fromLatin1(c.file)) && c.design != Design::Unknown) {
            ADD_FAILURE() << c.file << " is not installed (scripts/install-deps.sh)";
            continue;
        }
        EXPECT_EQ(readFaceDesign(QString::fromLatin1(c.file), c.index), c.design)
            << c.file << " " << c.index;
    }
    const QString folder = test::SealedEnvironment::instance().makeFolder("design");
    test::writeBytes(folder + "/short.ttf", QByteArray("\\0\\1\\0\\0\\0\\1", 6));
    // Six bytes end before a font file's 12-byte header does.
    EXPECT_EQ(readFaceDesign(folder + "/short.ttf", 0), Design::Unknown);
}

}  // namespace
}  // namespace glyphora
