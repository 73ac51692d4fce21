#pragma once
// Which face the preview sample pane asks for: the entry's full name, or, for a full name too
// long to be a face name, its family name with the style that the family's faces report.

#include <QString>
#include <optional>

#include "install/truetype_names.h"
#include "system/font_services.h"

namespace glyphora {

// The flags that PreviewStyleEnumProc sets.
struct PreviewStyleFlags {
    bool& FaceBold;
    bool& FaceItalic;
};

// Called once per face of the enumerated family: FaceBold tells whether the face's style name
// (at most 32 characters, up to a first zero character, letters a to z taken as upper case)
// holds "BOLD", FaceItalic whether it holds "ITALIC"; both are overwritten at every face.
// Returns 1, so that the enumeration goes on.
int PreviewStyleEnumProc(const FaceInfo& face, PreviewStyleFlags flags);

// Enumerates the faces that `fonts` reports under the family name `family` with
// PreviewStyleEnumProc; no face leaves the flags as they were.
void EnumPreviewStyles(const FontServices& fonts, const QString& family, PreviewStyleFlags flags);

// A full name of this many characters or more is no face name.
inline constexpr int kLongFullNameLength = kMaxFaceNameLength + 1;

struct PreviewSampleFace {
    QString faceName;
    bool bold = false;
    bool italic = false;

    bool operator==(const PreviewSampleFace&) const = default;
};

// The face for the sample of `entry`. A full name (the trimmed text) shorter than 32 characters
// is the face name, in the regular style. A longer one gives the record's family name, and the
// family is enumerated with PreviewStyleEnumProc; the style is bold when FaceBold is set and
// italic when FaceItalic is set afterwards. The flags are not cleared first: a family without
// faces leaves them as the previous enumeration set them.
PreviewSampleFace previewSampleFace(const PreviewEntry& entry, const FontServices& fonts,
                                    PreviewStyleFlags flags);

// The face name that draws the entry's own face when the entry is a face of a collection, its
// file `path` added: the faces of a collection may share their names, so the face is the one
// the font table found at the entry's face index in that file. Nothing for a file of one font,
// or when the font table knows no such face; the caller then goes by the names as for any file.
std::optional<QString> collectionFaceName(const PreviewEntry& entry, const QString& path,
                                          const FontServices& fonts);

// What the page and the preview printout show for an entry whose face the font library cannot
// draw: "The font <full name> cannot be drawn: <the library's reason>".
QString undrawableFontMessage(const PreviewEntry& entry, const DrawCheck& check);

}  // namespace glyphora
