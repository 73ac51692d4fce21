#pragma once
// Faces as fontconfig describes them: the fonts a configuration lists, and the faces of one
// font file read with fontconfig's FreeType query.

#include <fontconfig/fontconfig.h>

#include <QString>
#include <memory>
#include <optional>

#include "platform/face_index.h"
#include "platform/face_record.h"

namespace glyphora {

// The face a pattern describes. Family, style and full name are the first ones fontconfig
// gives; the style name in `info` is cut to 31 characters.
FaceRecord faceFromPattern(FcPattern* pattern);

// Every font the configuration offers, from one listing.
FaceRecords listFaces(FcConfig* config);

// The same listing with each face made when it is asked for (see ListedFaces). The faces are
// made from the configuration's patterns, which must live as long as the listing.
ListedFaces listedFaces(FcConfig* config);

// The same listing, begun on a thread of its own as soon as it is made: that thread reads the
// configuration's patterns and makes nothing (nor takes memory) meanwhile; take() waits for it
// and hands the faces over, to be made when asked for. The configuration must live as long as
// the listing.
class FaceListing {
public:
    explicit FaceListing(FcConfig* config);
    ~FaceListing();
    FaceListing(const FaceListing&) = delete;
    FaceListing& operator=(const FaceListing&) = delete;

    ListedFaces take();

private:
    struct Reading;
    std::unique_ptr<Reading> reading_;
};

// The faces in a font file (every face of a collection); empty when FreeType cannot read it
// or it names no family.
FaceRecords queryFontFile(const QString& path);

// How many fonts fontconfig's application font set of the current configuration (the one Qt
// draws with, where Qt puts what it reads of a file added to it) holds now.
int applicationPatternCount();
// The faces of the application fonts from the `first` one on, as Qt has just read them from the
// file `path`, so that the file is read (and its character sets computed) once, by Qt. Nothing
// when there are none, or for a variable font, whose named instances Qt does not read.
std::optional<FaceRecords> facesReadByQt(int first, const QString& path);

}  // namespace glyphora
