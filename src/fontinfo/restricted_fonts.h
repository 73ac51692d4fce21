#pragma once
// The question before a font with a restricted licence is embedded or copied: a print run to the
// PDF printer embeds every printed font in its files, and Install copies the files into the
// fonts folder. Where a face's OS/2.fsType says "restricted licence" (its maker allows no
// embedding without permission), the run says so once, naming the fonts, and the user goes on
// or stops.

#include <QString>
#include <QStringList>
#include <vector>

#include "system/face_information.h"
#include "system/user_interaction.h"

namespace glyphora {

// A face that a run uses, under the name the user knows the font by.
struct UsedFace {
    QString fontName;
    QString file;
    int faceIndex = 0;
};

enum class RestrictedUse { PdfPrint, Install };

// The names of the fonts with a face whose fsType is a restricted licence, each once, in the
// order of `faces`. Each file and face is read once.
QStringList restrictedFonts(const FaceInformationReader& reader, const std::vector<UsedFace>& faces);

// The question for `fonts`.
QString restrictedQuestion(const QStringList& fonts, RestrictedUse use);

// Whether the run may go on: yes when no face is restricted, else what the user answers to the
// one question.
bool mayUseRestrictedFonts(const FaceInformationReader& reader, MessageBoxes& messages,
                           const std::vector<UsedFace>& faces, RestrictedUse use);

}  // namespace glyphora
