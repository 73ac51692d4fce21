// Font engines' settings looked up by the face a pattern names: the same settings as
// fontconfig's own match for every face alone in its file, the named face of a collection, and
// fontconfig's match for anything else. Patterns are made as Qt makes them for an engine.
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <memory>

#include "platform/font_engine_match.h"
#include "support/sealed_environment.h"
#include "support/test_fonts.h"

namespace glyphora {
namespace {

using test::SealedEnvironment;

struct PatternFree {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternFree>;

using FontMatch = FcPattern* (*)(FcConfig*, FcPattern*, FcResult*);

// fontconfig's own match, which the program's FcFontMatch stands in front of.
FontMatch fontconfigsOwnMatch() {
    return reinterpret_cast<FontMatch>(dlsym(RTLD_NEXT, "FcFontMatch"));
}

PatternPtr ownMatch(FcPattern* pattern) {
    FcResult result = FcResultNoMatch;
    return PatternPtr(fontconfigsOwnMatch()(nullptr, pattern, &result));
}

// What Qt asks about when it makes an engine for `file`'s face `index`, drawn as `family`.
PatternPtr enginePattern(const char* family, const char* file, int index,
                         double pixelSize = 13) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    if (file != nullptr) {
        FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(file));
        FcPatternAddInteger(pattern, FC_INDEX, index);
    }
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, pixelSize);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    return PatternPtr(pattern);
}

std::string stringOf(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    return FcPatternGetString(pattern, object, 0, &value) == FcResultMatch
               ? reinterpret_cast<const char*>(value)
               : std::string();
}

int indexOf(FcPattern* pattern) {
    int index = -1;
    FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
    return index;
}

void addForTheRun(const QByteArray& file) {
    ASSERT_TRUE(
        FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(file.constData())));
}

// The machine's two-face collection, added once for the run; false when it is not installed.
bool collectionAdded() {
    static const bool added = [] {
        if (!QFile::exists(test::kMachineCollection)) {
            return false;
        }
        addForTheRun(test::kMachineCollection);
        return true;
    }();
    return added;
}

TEST(FontEngineMatch, AFaceAloneInItsFileGetsWhatFontconfigsMatchGives) {
    // Every listed face whose file holds no other, the machine's and one added for the run.
    const QString added = test::writeTestFont(
        QDir(SealedEnvironment::instance().makeFolder("engine-match")).filePath("added.ttf"),
        {"Glyt Engine Match", "Regular"});
    addForTheRun(QFile::encodeName(added));
    std::vector<FcPattern*> faces;
    QHash<QByteArray, int> facesOfFile;
    for (const FcSetName setName : {FcSetSystem, FcSetApplication}) {
        const FcFontSet* set = FcConfigGetFonts(nullptr, setName);
        for (int i = 0; set != nullptr && i < set->nfont; ++i) {
            faces.push_back(set->fonts[i]);
            ++facesOfFile[QByteArray::fromStdString(stringOf(set->fonts[i], FC_FILE))];
        }
    }
    int compared = 0;
    for (FcPattern* face : faces) {
        const std::string file = stringOf(face, FC_FILE);
        if (facesOfFile.value(QByteArray::fromStdString(file)) != 1) {
            continue;
        }
        SCOPED_TRACE(file);
        const PatternPtr pattern =
            enginePattern(stringOf(face, FC_FAMILY).c_str(), file.c_str(), indexOf(face));
        const PatternPtr named(preparedFaceNamedBy(nullptr, pattern.get()));
        const PatternPtr matched = ownMatch(pattern.get());
        ASSERT_NE(named, nullptr);
        ASSERT_NE(matched, nullptr);
        EXPECT_TRUE(FcPatternEqual(named.get(), matched.get()));
        ++compared;
    }
    EXPECT_GT(compared, 10);
}

TEST(FontEngineMatch, AFaceOfACollectionIsTheOneItsIndexNames) {
    if (!collectionAdded()) {
        GTEST_SKIP() << test::kMachineCollection << " is not installed";
    }
    // Drawn under the first face's family, as a name that means the second face may be.
    const PatternPtr pattern =
        enginePattern("WenQuanYi Micro Hei", test::kMachineCollection, 1);
    const PatternPtr named(preparedFaceNamedBy(nullptr, pattern.get()));
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(stringOf(named.get(), FC_FILE), test::kMachineCollection);
    EXPECT_EQ(indexOf(named.get()), 1);
    EXPECT_EQ(stringOf(named.get(), FC_FAMILY), "WenQuanYi Micro Hei Mono");
}

TEST(FontEngineMatch, APatternThatNamesNoListedFaceIsLeftToFontconfig) {
    const QString bitmap = test::writeTestBitmapFont(
        QDir(SealedEnvironment::instance().makeFolder("engine-match-bitmap")).filePath("b.bdf"));
    const QByteArray bitmapFile = QFile::encodeName(bitmap);
    addForTheRun(bitmapFile);
    // The bitmap face is found at its own size.
    const PatternPtr atItsSize = enginePattern("Glyt Bitmap", bitmapFile.constData(), 0, 10);
    EXPECT_NE(PatternPtr(preparedFaceNamedBy(nullptr, atItsSize.get())), nullptr);

    struct Case {
        const char* what;
        PatternPtr pattern;
    };
    const Case cases[] = {
        {"no file", enginePattern("DejaVu Sans", nullptr, 0)},
        {"a file fontconfig does not list", enginePattern("DejaVu Sans", "/nowhere/font.ttf", 0)},
        {"an index the file does not have",
         enginePattern("DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 7)},
        {"a bitmap face at another size",
         enginePattern("Glyt Bitmap", bitmapFile.constData(), 0, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PatternPtr(preparedFaceNamedBy(nullptr, c.pattern.get())), nullptr);
        // The program's FcFontMatch then answers as fontconfig does.
        FcResult result = FcResultNoMatch;
        const PatternPtr answered(FcFontMatch(nullptr, c.pattern.get(), &result));
        const PatternPtr matched = ownMatch(c.pattern.get());
        ASSERT_NE(answered, nullptr);
        EXPECT_TRUE(FcPatternEqual(answered.get(), matched.get()));
    }
}

// A configuration of its own whose system faces are the fonts of `folder`; null when it
// cannot be made.
FcConfig* configOfFolder(const QString& folder) {
    FcConfig* config = FcConfigCreate();
    const QByteArray text = "<?xml version=\"1.0\"?><fontconfig><dir>" + QFile::encodeName(folder) +
                            "</dir><cachedir>" + QFile::encodeName(folder) +
                            "/cache</cachedir></fontconfig>";
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.data()),
                                        FcTrue) ||
        !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

TEST(FontEngineMatch, EachConfigurationIsAnsweredFromItsOwnFaces) {
    // Two configurations of twelve faces each, asked in turn, each many times: a face is found
    // in the configuration that lists it and in no other, however often the other was asked.
    std::vector<std::pair<FcConfig*, std::vector<QByteArray>>> configs;
    for (const char* name : {"engine-match-one", "engine-match-two"}) {
        const QString folder = SealedEnvironment::instance().makeFolder(name);
        std::vector<QByteArray> files;
        for (int i = 0; i < 12; ++i) {
            const QString family = QStringLiteral("Glyt %1 %2").arg(QLatin1String(name)).arg(i);
            files.push_back(QFile::encodeName(test::writeTestFont(
                QDir(folder).filePath(QStringLiteral("f%1.ttf").arg(i)),
                {family, QStringLiteral("Regular")})));
        }
        FcConfig* config = configOfFolder(folder);
        ASSERT_NE(config, nullptr);
        configs.emplace_back(config, std::move(files));
    }
    for (int pass = 0; pass < 3; ++pass) {
        for (std::size_t c = 0; c < configs.size(); ++c) {
            // Every face of one configuration in it, then each of them in the other.
            for (const std::size_t asked : {c, 1 - c}) {
                for (const QByteArray& file : configs[c].second) {
                    SCOPED_TRACE(file.toStdString());
                    const PatternPtr pattern = enginePattern("Any", file.constData(), 0);
                    const PatternPtr named(
                        preparedFaceNamedBy(configs[asked].first, pattern.get()));
                    if (asked == c) {
                        ASSERT_NE(named, nullptr);
                        EXPECT_EQ(stringOf(named.get(), FC_FILE), file.toStdString());
                    } else {
                        EXPECT_EQ(named, nullptr);
                    }
                }
            }
        }
    }
    for (const auto& config : configs) {
        FcConfigDestroy(config.first);
    }
}

TEST(FontEngineMatch, FcFontMatchAnswersFromTheNamedFace) {
    if (!collectionAdded()) {
        GTEST_SKIP() << test::kMachineCollection << " is not installed";
    }
    // The test program, like the program, has turned it on before drawing anything.
    matchFontEnginesByFile();
    const PatternPtr pattern =
        enginePattern("WenQuanYi Micro Hei", test::kMachineCollection, 1);
    FcResult result = FcResultNoMatch;
    const PatternPtr answered(FcFontMatch(nullptr, pattern.get(), &result));
    ASSERT_NE(answered, nullptr);
    EXPECT_EQ(result, FcResultMatch);
    EXPECT_EQ(indexOf(answered.get()), 1);
}

}  // namespace
}  // namespace glyphora
