// The face information reader against an independent reading of the same tables
// (tests/support/sfnt_tables.py, which reads the file's bytes with nothing but Python's struct):
// the real fonts of this machine and those of the font corpus when it is there give the same
// names, version, head.fontRevision, fsType, glyph count, scripts, features, axes, instances
// and colour tables; a file that is no font, a missing face and a missing file give their
// reasons; fsType alone reads the same as the whole record.
#include "platform/freetype_face_information.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>

#include "support/test_files.h"
#include "support/test_fonts.h"

namespace glyphora {
namespace {

// Searches the folder and its subfolders, sorts the paths and takes each `every`-th one: with 7
// files and `every` 3 it gives indexes 0, 3 and 6. `every` must be at least 1, since 0 would keep
// the loop at index 0 for good. A folder that does not exist gives an empty list, which
// expectSameAsIndependentReading refuses.
QStringList fontFilesUnder(const QString& folder, int every) {
    QStringList files;
    QDirIterator it(folder, {QStringLiteral("*.ttf"), QStringLiteral("*.otf"),
                             QStringLiteral("*.ttc"), QStringLiteral("*.otc")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files.append(it.next());
    }
    // QDirIterator promises no order, so sorting keeps the sample and the order of the reports the
    // same from run to run.
    files.sort();
    QStringList sample;
    for (int i = 0; i < files.size(); i += every) {
        sample.append(files[i]);
    }
    return sample;
}

// Runs the script once for all the files and takes its output as one JSON array, which the caller
// expects to hold one object per face in the order of `files`. The checks here do not stop the
// test: a script that fails or writes no valid JSON leaves an empty array, and the caller then
// stops at its first face.
QJsonArray independentReading(const QStringList& files) {
    QProcess python;
    python.start(QStringLiteral("python3"),
                 QStringList{QStringLiteral(GLYPHORA_SOURCE_DIR "/tests/support/sfnt_tables.py")} + files);
    // The limit is 300000 ms, five minutes, for the whole list of files and not for each one.
    EXPECT_TRUE(python.waitForFinished(300000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

// The margin is absolute. A 16.16 fixed number moves in steps of 1/65536, about 0.000015, so 1e-4
// allows a little over six steps of rounding between the two readings.
bool near(double a, double b) { return std::fabs(a - b) < 1e-4; }

// Compares one face with its independent reading; returns the differences.
QStringList differences(const FaceInformation& face, const QJsonObject& expected) {
    // Mismatches are gathered rather than asserted one by one, so that a face that fails shows all
    // that differs in a single message.
    QStringList found;
    // Works on text alone, so callers turn an absent value into an empty string: absent on both
    // sides passes, and absent on one side shows up as '' in the message.
    const auto differ = [&](const char* what, const QString& ours, const QString& theirs) {
        if (ours != theirs) {
            // The arg() that takes three strings fills all the places in one pass, so a font name
            // that itself holds "%2" is not filled in by mistake.
            found.append(QStringLiteral("%1: ours '%2', theirs '%3'").arg(QLatin1String(what), ours, theirs));
        }
    };
    const QJsonArray names = expected[QLatin1String("names")].toArray();
    // Records are paired by their position, so the counts must agree first; otherwise the loop
    // could run past the end of ours.
    if (static_cast<qsizetype>(face.names.size()) != names.size()) {
        found.append(QStringLiteral("name records: ours %1, theirs %2").arg(face.names.size()).arg(names.size()));
    } else {
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QJsonObject n = names[i].toObject();
            const FaceNameRecord& r = face.names[static_cast<std::size_t>(i)];
            // One string carries all five fields: id 1, platform 3, encoding 1 and language 1033
            // give "1/3/1/1033 " and then the text. The text goes in last, so a percent sign in it
            // is not taken for a place still to be filled.
            differ("name record", QStringLiteral("%1/%2/%3/%4 %5").arg(r.nameId).arg(r.platformId).arg(r.encodingId).arg(r.languageId).arg(r.text),
                   QStringLiteral("%1/%2/%3/%4 %5").arg(n[QLatin1String("id")].toInt()).arg(n[QLatin1String("platform")].toInt())
                       .arg(n[QLatin1String("encoding")].toInt()).arg(n[QLatin1String("language")].toInt()).arg(n[QLatin1String("text")].toString()));
        }
    }
    differ("version", face.version, expected[QLatin1String("version")].toString());
    // An absent revision counts as a difference, and testing for it first keeps the empty value
    // from being dereferenced.
    if (!face.fontRevision || !near(fixedToNumber(*face.fontRevision), expected[QLatin1String("font_revision")].toDouble())) {
        found.append(QStringLiteral("font revision"));
    }
    // contains() tells a missing value from a zero, because toInt() gives 0 for both: an fsType of
    // 0 is compared as "0" and a missing one as "".
    differ("fsType", face.fsType ? QString::number(*face.fsType) : QString(),
           expected.contains(QLatin1String("fs_type")) ? QString::number(expected[QLatin1String("fs_type")].toInt()) : QString());
    differ("vendor", face.vendorId, expected[QLatin1String("vendor_id")].toString());
    differ("glyphs", QString::number(face.glyphs), QString::number(expected[QLatin1String("glyphs")].toInt()));
    differ("units per em", QString::number(face.unitsPerEm), QString::number(expected[QLatin1String("units_per_em")].toInt()));
    differ("weight class", face.weightClass ? QString::number(*face.weightClass) : QString(),
           expected.contains(QLatin1String("weight_class")) ? QString::number(expected[QLatin1String("weight_class")].toInt()) : QString());
    // Joins in the order given, without sorting, so the same tags in another order count as a
    // difference. A key the script left out reads as an empty array and matches an empty list of
    // ours.
    const auto strings = [](const QJsonValue& v) {
        QStringList list;
        for (const QJsonValue& item : v.toArray()) list.append(item.toString());
        return list.join(u' ');
    };
    differ("scripts", face.scripts.join(u' '), strings(expected[QLatin1String("scripts")]));
    differ("features", face.features.join(u' '), strings(expected[QLatin1String("features")]));
    differ("colour", face.colourTables.join(u' '), strings(expected[QLatin1String("colour")]));
    const QJsonArray axes = expected[QLatin1String("axes")].toArray();
    if (static_cast<qsizetype>(face.axes.size()) != axes.size()) {
        found.append(QStringLiteral("axes: ours %1, theirs %2").arg(face.axes.size()).arg(axes.size()));
    } else {
        for (qsizetype i = 0; i < axes.size(); ++i) {
            const QJsonObject a = axes[i].toObject();
            const FaceAxis& ours = face.axes[static_cast<std::size_t>(i)];
            differ("axis", ours.tag + u' ' + ours.name, a[QLatin1String("tag")].toString() + u' ' + a[QLatin1String("name")].toString());
            // All three numbers of the range must be near; a single message stands for whichever
            // of them is off.
            if (!near(ours.minimum, a[QLatin1String("min")].toDouble()) || !near(ours.defaultValue, a[QLatin1String("default")].toDouble()) ||
                !near(ours.maximum, a[QLatin1String("max")].toDouble())) {
                found.append(QStringLiteral("axis %1 range").arg(ours.tag));
            }
        }
    }
    const QJsonArray instances = expected[QLatin1String("instances")].toArray();
    if (static_cast<qsizetype>(face.instances.size()) != instances.size()) {
        found.append(QStringLiteral("instances: ours %1, theirs %2").arg(face.instances.size()).arg(instances.size()));
    } else {
        for (qsizetype i = 0; i < instances.size(); ++i) {
            const QJsonObject in = instances[i].toObject();
            const FaceInstance& ours = face.instances[static_cast<std::size_t>(i)];
            differ("instance", ours.name, in[QLatin1String("name")].toString());
            const QJsonArray coords = in[QLatin1String("coordinates")].toArray();
            // Starting from the comparison of the lengths keeps the loop from indexing past the
            // shorter list, and `same` in its condition ends it at the first coordinate that
            // differs.
            bool same = coords.size() == ours.coordinates.size();
            for (qsizetype k = 0; same && k < coords.size(); ++k) {
                same = near(ours.coordinates[k], coords[k].toDouble());
            }
            if (!same) found.append(QStringLiteral("instance %1 coordinates").arg(ours.name));
        }
    }
    return found;
}

// Walks both readings in step: `next` counts through the expected faces across all files, so a
// collection of two faces followed by a single font uses up entries 0, 1 and 2. The file name and
// face index are asserted before the contents, because once the two are out of step each later
// comparison would pair unrelated faces.
void expectSameAsIndependentReading(const QStringList& files) {
    ASSERT_FALSE(files.isEmpty());
    const QJsonArray expected = independentReading(files);
    const FreeTypeFaceInformationReader reader;
    qsizetype next = 0;
    int compared = 0;
    for (const QString& file : files) {
        const FaceInformationResult result = reader.readFile(file);
        // An error does not end the walk here. If the script did list faces for that file, the
        // next file's name check finds the two readings out of step.
        EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
        for (const FaceInformation& face : result.faces) {
            ASSERT_LT(next, expected.size());
            const QJsonObject theirs = expected[next++].toObject();
            ASSERT_EQ(theirs[QLatin1String("file")].toString(), file);
            ASSERT_EQ(theirs[QLatin1String("face_index")].toInt(), face.faceIndex);
            const QStringList found = differences(face, theirs);
            EXPECT_TRUE(found.isEmpty()) << file.toStdString() << " face " << face.faceIndex << ": "
                                         << found.join(QStringLiteral("; ")).toStdString();
            // Both sides may be without a value, and two absent values compare equal; a 0 against
            // an absent value does not.
            EXPECT_EQ(reader.embeddingFlags(file, face.faceIndex), face.fsType);
            ++compared;
        }
    }
    // The loop runs over our faces only, so faces we missed at the end of the list show up nowhere
    // but in this count.
    EXPECT_EQ(next, expected.size()) << "faces the independent reading found that ours did not";
    EXPECT_GT(compared, 0);
}

TEST(FaceInformationReader, TheMachinesFontsReadAsTheirTablesSay) {
    expectSameAsIndependentReading(fontFilesUnder(QStringLiteral("/usr/share/fonts"), 1));
}

// The statistics file alone decides whether the corpus counts as present. When it is there but the
// package folder holds no fonts, the test fails instead of being skipped.
TEST(FaceInformationReader, TheCorpusReadsAsItsTablesSay) {
    if (!QFileInfo::exists(QStringLiteral("/work/corpus/corpus_stats.txt"))) {
        GTEST_SKIP() << "no font corpus on this machine";
    }
    // The fonts of the corpus's Debian packages, as they unpacked (collections among them).
    expectSameAsIndependentReading(fontFilesUnder(QStringLiteral("/work/corpus/debroot"), 1));
}

TEST(FaceInformationReader, ACollectionGivesEveryFaceWithItsPlace) {
    const FreeTypeFaceInformationReader reader;
    const FaceInformationResult result = reader.readFile(QString::fromLatin1(test::kMachineCollection));
    // Asserted because the loop and the name check below index faces 0 and 1.
    ASSERT_EQ(result.faces.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(result.faces[static_cast<std::size_t>(i)].faceIndex, i);
        EXPECT_EQ(result.faces[static_cast<std::size_t>(i)].faceCount, 2);
        EXPECT_TRUE(result.faces[static_cast<std::size_t>(i)].inCollection);
    }
    // Name id 1 is the family name. Checking it on the second face shows that its names were read
    // from its own place in the collection.
    EXPECT_EQ(preferredName(result.faces[1].names, 1), QStringLiteral("WenQuanYi Micro Hei Mono"));
    // Reading one face gives a list of one, whose faceIndex is still 1, its place in the file, and
    // not its place in the list.
    const FaceInformationResult second = reader.readFace(QString::fromLatin1(test::kMachineCollection), 1);
    ASSERT_EQ(second.faces.size(), 1u);
    EXPECT_EQ(second.faces[0].faceIndex, 1);
    EXPECT_EQ(second.faces[0].glyphs, result.faces[1].glyphs);
}

TEST(FaceInformationReader, TheFormatOfEachKindOfFile) {
    QTemporaryDir dir;
    const FreeTypeFaceInformationReader reader;
    const QString truetype = test::writeTestFont(dir.filePath(QStringLiteral("t.ttf")), {.family = QStringLiteral("Glyt Info")});
    const QString bitmap = test::writeTestBitmapFont(dir.filePath(QStringLiteral("b.bdf")));
    const struct {
        QString file;
        FaceFormat format;
    } cases[] = {
        {truetype, FaceFormat::TrueType},
        {bitmap, FaceFormat::Bitmap},
        {QStringLiteral("/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf"), FaceFormat::CffOpenType},
        {QStringLiteral("/usr/share/fonts/type1/urw-base35/NimbusSans-Regular.t1"), FaceFormat::Type1},
    };
    for (const auto& c : cases) {
        // A missing system font is a failure and not a skip, so this test needs the URW base 35
        // fonts installed; `continue` lets the remaining formats still be checked.
        if (!QFileInfo::exists(c.file)) {
            ADD_FAILURE() << "missing " << c.file.toStdString();
            continue;
        }
        const FaceInformationResult result = reader.readFile(c.file);
        ASSERT_EQ(result.faces.size(), 1u) << c.file.toStdString() << result.error.toStdString();
        EXPECT_EQ(result.faces[0].format, c.format) << c.file.toStdString();
        EXPECT_FALSE(result.faces[0].inCollection);
        EXPECT_EQ(result.faces[0].fileSize, QFileInfo(c.file).size());
    }
}

TEST(FaceInformationReader, WhatIsNoFontGivesItsReason) {
    QTemporaryDir dir;
    // The name ends in .ttf, so the refusal has to come from the contents and not from the
    // extension.
    const QString text = dir.filePath(QStringLiteral("notes.ttf"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("just some words\n");
    // Closing flushes QFile's buffer; without it the reader could find an empty file instead of
    // these words.
    file.close();
    const FreeTypeFaceInformationReader reader;
    const struct {
        QString path;
        int face;
        const char* reason;
    } cases[] = {
        {text, 0, "not a font file"},
        {dir.filePath(QStringLiteral("missing.ttf")), 0, "no such file"},
        {dir.path(), 0, "a folder"},
        {QString::fromLatin1(test::kMachineCollection), 5, "holds no face 5 (it has 2)"},
    };
    for (const auto& c : cases) {
        const FaceInformationResult result = reader.readFace(c.path, c.face);
        EXPECT_TRUE(result.faces.empty());
        EXPECT_TRUE(result.error.contains(QLatin1String(c.reason))) << result.error.toStdString();
        // embeddingFlags has no error text to give, so a failure must be an absent value. A 0
        // would be mistaken for a real fsType, one that the last test writes and reads back.
        EXPECT_FALSE(reader.embeddingFlags(c.path, c.face).has_value());
    }
}

TEST(FaceInformationReader, TheEmbeddingPermissionAsWritten) {
    QTemporaryDir dir;
    const FreeTypeFaceInformationReader reader;
    // 0x0302 is 0x0200, 0x0100 and 0x0002 together, so the value must come back with all its bits
    // and not cut down to one permission.
    for (int fsType : {0x0000, 0x0002, 0x0004, 0x0008, 0x0302}) {
        // The number goes into the name in decimal, so 0x0302 is written to f770.ttf and each
        // value gets a file of its own.
        const QString font = test::writeTestFont(dir.filePath(QStringLiteral("f%1.ttf").arg(fsType)),
                                                 {.family = QStringLiteral("Glyt Embed"), .fsType = fsType});
        const FaceInformationResult result = reader.readFile(font);
        ASSERT_EQ(result.faces.size(), 1u);
        // For 0x0000 this also checks that a value is present, as an empty optional is not equal
        // to 0.
        EXPECT_EQ(result.faces[0].fsType, fsType);
        EXPECT_EQ(reader.embeddingFlags(font, 0), fsType);
    }
}

}  // namespace
}  // namespace glyphora
