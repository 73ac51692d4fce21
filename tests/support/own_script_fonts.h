#pragma once
// Faces whose character maps a test chooses, for the samples in a face's own script: an
// Arabic face, a Han face and a Latin face, each with a file of its own, and the lines the
// first two show in place of a Latin sample.

#include <QString>

#include "support/fake_font_services.h"
#include "support/listed_coverage.h"

namespace glyphora::test {

inline const QString kArabicFace = QStringLiteral("Naskh Test");
inline const QString kHanFace = QStringLiteral("Ming Test");
inline const QString kLatinFace = QStringLiteral("Latin Test");

// The faces' own lines, cut to what they cover (the Arabic face lacks the Arabic punctuation).
inline const QString kArabicLine = QStringLiteral("ابتثجحخدذرزسشصضطظعغفقكلمنهوي ٠١٢٣٤٥٦٧٨٩");
inline const QString kHanLine = QStringLiteral(
    "一二三四五六七八九十百千 日月火水木金土 山川田人口手目耳 天地風雨 上中下大小 文字 "
    "0123456789 。、，");

// Each face with what it shows in place of a Latin sample and the mark after its name.
struct OwnScriptFaceCase {
    QString face;
    QString line;  // empty: the sample as it is
    QString mark;
};
inline const OwnScriptFaceCase kOwnScriptFaceCases[] = {
    {kArabicFace, kArabicLine, QStringLiteral(" (Arabic sample)")},
    {kHanFace, kHanLine, QStringLiteral(" (Han sample)")},
    {kLatinFace, QString(), QString()},
};

inline QString ownScriptFontFile(const QString& family) {
    return QStringLiteral("/fonts/") + QString(family).remove(u' ').toLower() +
           QStringLiteral(".ttf");
}

// Adds the three faces, TrueType, each the Regular style of its family.
inline void addOwnScriptFaces(FakeFontServices& fonts) {
    const struct {
        QString family;
        QString covered;
    } faces[] = {
        {kArabicFace, codeRange(0x0620, 0x064A) + codeRange(0x0660, 0x0669) + QStringLiteral(" ")},
        {kHanFace, codeRange(0x4E00, 0x9FFF) + codeRange(0x3000, 0x303F) +
                       codeRange(0xFF01, 0xFF0F) + codeRange(0x20, 0x40)},
        {kLatinFace, codeRange(0x20, 0x7E)},
    };
    for (const auto& face : faces) {
        FaceInfo info;
        info.family = face.family;
        info.fullName = face.family + QStringLiteral(" Regular");
        info.styleName = QStringLiteral("Regular");
        info.pitchAndFamily = TMPF_TRUETYPE | TMPF_VECTOR;
        info.file = ownScriptFontFile(face.family);
        fonts.addFace(info);
        fonts.setCoverage(info.file, 0, rangesOf(face.covered));
    }
}

}  // namespace glyphora::test
