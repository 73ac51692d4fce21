#include "platform/fontconfig_faces.h"

#include <memory>
#include <string_view>
#include <unordered_map>

#include "system/file_names.h"

namespace glyphora {
namespace {

struct FontSetDeleter {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
using FontSetPtr = std::unique_ptr<FcFontSet, FontSetDeleter>;

// The pattern's string for the object as its bytes, where the pattern keeps them; a view
// without data when the pattern has none.
std::string_view bytesOf(FcPattern* pattern, const char* object, int index = 0) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, index, &value) != FcResultMatch) {
        return {};
    }
    return reinterpret_cast<const char*>(value);
}

QString stringOf(FcPattern* pattern, const char* object, int index = 0) {
    const std::string_view bytes = bytesOf(pattern, object, index);
    return bytes.data() == nullptr ? QString() : QString::fromUtf8(bytes.data(), bytes.size());
}

QStringList stringsOf(FcPattern* pattern, const char* object) {
    QStringList values;
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(pattern, object, i, &value) == FcResultMatch; ++i) {
        values << QString::fromUtf8(reinterpret_cast<const char*>(value));
    }
    return values;
}

int intOf(FcPattern* pattern, const char* object, int fallback) {
    int value = 0;
    if (FcPatternGetInteger(pattern, object, 0, &value) == FcResultMatch) {
        return value;
    }
    double real = 0;
    // Variable fonts give a range or a double for weight and width.
    if (FcPatternGetDouble(pattern, object, 0, &real) == FcResultMatch) {
        return static_cast<int>(real);
    }
    return fallback;
}

bool boolOf(FcPattern* pattern, const char* object, bool fallback) {
    FcBool value = FcFalse;
    if (FcPatternGetBool(pattern, object, 0, &value) != FcResultMatch) {
        return fallback;
    }
    return value != FcFalse;
}

// Pitch-and-family bits and preference rank of a file format as FC_FONTFORMAT names it.
struct FormatKind {
    int pitchAndFamily;
    int rank;
};

FormatKind kindOfFormat(std::string_view format) {
    if (format == "TrueType") {
        return {TMPF_TRUETYPE | TMPF_VECTOR, 0};
    }
    if (format == "CFF") {
        return {TMPF_VECTOR, 1};
    }
    if (format == "Type 1") {
        return {TMPF_VECTOR, 2};
    }
    return {0, 3};
}

// The names that many faces share (a family's name, a style's), each made once: the faces
// then share one copy, which saves its making and its memory for every face but the first.
class SharedNames {
  public:
    QString of(FcPattern* pattern, const char* object) {
        // The pattern's bytes stay where they are while the listing is read.
        const std::string_view bytes = bytesOf(pattern, object);
        if (bytes.data() == nullptr) {
            return {};
        }
        auto it = names_.find(bytes);
        if (it == names_.end()) {
            it = names_.emplace(bytes, QString::fromUtf8(bytes.data(), bytes.size())).first;
        }
        return it->second;
    }

  private:
    std::unordered_map<std::string_view, QString> names_;
};

FaceRecord faceFromPattern(FcPattern* pattern, SharedNames& names) {
    FaceRecord face;
    face.info.family = names.of(pattern, FC_FAMILY);
    face.style = names.of(pattern, FC_STYLE);
    face.info.styleName = face.style.left(kMaxFaceNameLength);
    face.fullNames = stringsOf(pattern, FC_FULLNAME);
    face.info.fullName = face.fullNames.value(0);
    const FormatKind kind = kindOfFormat(bytesOf(pattern, FC_FONTFORMAT));
    face.info.pitchAndFamily = kind.pitchAndFamily;
    face.formatRank = kind.rank;
    face.info.charSet = boolOf(pattern, FC_SYMBOL, false) ? SYMBOL_CHARSET : ANSI_CHARSET;
    face.weight = intOf(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    face.weightClass = FcWeightToOpenType(face.weight);
    face.slant = intOf(pattern, FC_SLANT, FC_SLANT_ROMAN);
    face.width = intOf(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
    face.info.bold = face.weight >= FC_WEIGHT_BOLD;
    face.info.italic = face.slant != FC_SLANT_ROMAN;
    face.scalable = boolOf(pattern, FC_SCALABLE, false);
    face.info.file = stringOf(pattern, FC_FILE);
    face.info.index = intOf(pattern, FC_INDEX, 0);
    return face;
}

FaceRecords facesOfSet(const FcFontSet* set) {
    FaceRecords faces;
    if (set == nullptr) {
        return faces;
    }
    SharedNames names;
    for (int i = 0; i < set->nfont; ++i) {
        FaceRecord face = faceFromPattern(set->fonts[i], names);
        if (!face.info.family.isEmpty()) {
            faces.push_back(std::move(face));
        }
    }
    return faces;
}

}  // namespace

FaceRecord faceFromPattern(FcPattern* pattern) {
    SharedNames names;
    return faceFromPattern(pattern, names);
}

FaceRecords listFaces(FcConfig* config) {
    if (config == nullptr) {
        return {};
    }
    // The configuration's own set, read in place: listing it through FcFontList would copy
    // every pattern first. Faces it holds twice are merged by the face index.
    return facesOfSet(FcConfigGetFonts(config, FcSetSystem));
}

FaceRecords queryFontFile(const QString& path) {
    const QByteArray file = encodeFileName(path);
    const FontSetPtr set(FcFontSetCreate());
    int count = 0;
    // An id of all bits set asks for every face and named instance of the file.
    FcFreeTypeQueryAll(reinterpret_cast<const FcChar8*>(file.constData()),
                       static_cast<unsigned int>(-1), nullptr, &count, set.get());
    return facesOfSet(set.get());
}

}  // namespace glyphora
