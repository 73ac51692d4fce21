#pragma once
// The face information reader of the font layer: FreeType for the name records, head, OS/2
// and post, HarfBuzz for the scripts and features of GSUB and GPOS, the axes and named
// instances of fvar and the colour tables, fontconfig for the languages a face covers.

#include "system/face_information.h"

namespace glyphora {

class FreeTypeFaceInformationReader final : public FaceInformationReader {
public:
    FaceInformationResult readFile(const QString& path) const override;
    FaceInformationResult readFace(const QString& path, int faceIndex) const override;
    std::optional<int> embeddingFlags(const QString& path, int faceIndex) const override;
};

}  // namespace glyphora
