#pragma once
// One face as the font layer keeps it: what the enumeration reports, plus what it needs to
// order, de-duplicate and look up faces. The rules over a set of faces live here too, apart
// from where the faces come from (the fontconfig list or files added at run time).

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

#include "system/font_services.h"

// fontconfig's pattern, named here without its header.
typedef struct _FcPattern FcPattern;

namespace glyphora {

struct FaceRecord {
    FaceInfo info;
    QString style;          // the style name uncut, for drawing by style
    QStringList fullNames;  // every full name the face carries, the first one in info
    int weight = 80;        // fontconfig weight (80 regular, 200 bold)
    int weightClass = 400;  // the same as an OpenType weight class (400 regular, 700 bold)
    int slant = 0;          // fontconfig slant (0 roman, 100 italic, 110 oblique)
    int width = 100;        // fontconfig width (100 normal, 75 condensed)
    bool scalable = true;
    int formatRank = 0;  // preferred file format first: TrueType, CFF, Type 1, the rest
    // The listing's pattern of the face, which lives as long as the listing; null for a face
    // read from a file added during the run.
    FcPattern* pattern = nullptr;
};

// A list of faces, kept in small blocks that never move once made, so that look-ups can point
// into it while faces are added; blocks this small also fit in the memory that Qt's own copy
// of fontconfig's list leaves free, where one array of thousands of records would take fresh
// memory of its own.
using FaceRecords = std::deque<FaceRecord>;

// A face name as it is compared: cut to 31 characters, case folded.
QString faceKey(const QString& name);

// The faces of one family, each style once: of faces with the same style name (without regard
// to case) the one in the preferred file format is kept, so that the same face installed from
// several files or foundries counts once. Ordered roman before italic and oblique (slant), then
// light to heavy (weight), then normal width before narrower or wider, then by style name.
std::vector<FaceInfo> distinctFaces(std::vector<const FaceRecord*> faces);

// The face drawn when the family is asked for without a style: roman, the weight nearest to
// regular, normal width. Null for no faces.
const FaceRecord* regularFace(const std::vector<const FaceRecord*>& faces);

// The names, each once without regard to case (the first spelling kept), in their order.
QStringList distinctFamilies(const QStringList& names);

}  // namespace glyphora
