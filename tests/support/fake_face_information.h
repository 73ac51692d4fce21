#pragma once
// A face information reader that answers from a table: a path's faces or its reason, and counts
// what it was asked, for tests of the window, `--info` and the restricted-licence question.

#include <QMap>
#include <QString>

#include "system/face_information.h"

namespace glyphora::test {

// A face with the names and figures the tests look for.
inline FaceInformation fakeFace(const QString& file, int index, const QString& family,
                                std::optional<int> fsType = 0) {
    FaceInformation face;
    face.file = file;
    face.faceIndex = index;
    face.format = FaceFormat::TrueType;
    face.formatName = QStringLiteral("TrueType");
    face.names = {{1, 3, 1, 0x409, family},
                  {2, 3, 1, 0x409, QStringLiteral("Regular")},
                  {4, 3, 1, 0x409, family + QStringLiteral(" Regular")},
                  {5, 3, 1, 0x409, QStringLiteral("Version 1.000")}};
    face.version = QStringLiteral("Version 1.000");
    face.fontRevision = 0x00010000;
    face.glyphs = 42;
    face.unitsPerEm = 1000;
    face.fsType = fsType;
    return face;
}

class FakeFaceInformationReader : public FaceInformationReader {
public:
    QMap<QString, FaceInformationResult> files;
    mutable int fileReads = 0;
    mutable int flagReads = 0;

    FaceInformationResult readFile(const QString& path) const override {
        ++fileReads;
        const auto it = files.find(path);
        if (it == files.end()) {
            return {{}, path + QStringLiteral(": no such file")};
        }
        return *it;
    }

    FaceInformationResult readFace(const QString& path, int faceIndex) const override {
        FaceInformationResult all = readFile(path);
        FaceInformationResult one{{}, all.error};
        for (const FaceInformation& face : all.faces) {
            if (face.faceIndex == faceIndex) {
                one.faces.push_back(face);
            }
        }
        return one;
    }

    std::optional<int> embeddingFlags(const QString& path, int faceIndex) const override {
        ++flagReads;
        for (const FaceInformation& face : files.value(path).faces) {
            if (face.faceIndex == faceIndex) {
                return face.fsType;
            }
        }
        return std::nullopt;
    }
};

}  // namespace glyphora::test
