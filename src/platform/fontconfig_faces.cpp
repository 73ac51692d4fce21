#include "platform/fontconfig_faces.h"

#include <array>
#include <memory>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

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
    // The bytes stay where the pattern keeps them while the listing is read.
    QString of(std::string_view bytes) {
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

// What one pattern says of its face, as the bytes where the pattern keeps them: reading it
// makes nothing, so a thread of its own can read a whole list while the program goes on.
struct PatternFacts {
    FcPattern* pattern = nullptr;
    std::string_view family, style, format, file;
    // The first full names; a face with more is read again for the others.
    static constexpr int kKeptFullNames = 3;
    std::array<std::string_view, kKeptFullNames> fullNames{};
    int fullNameCount = 0;
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    int width = FC_WIDTH_NORMAL;
    int index = 0;
    bool symbol = false;
    bool scalable = false;
};

PatternFacts factsOf(FcPattern* pattern) {
    PatternFacts facts;
    facts.pattern = pattern;
    facts.family = bytesOf(pattern, FC_FAMILY);
    facts.style = bytesOf(pattern, FC_STYLE);
    for (std::string_view name = bytesOf(pattern, FC_FULLNAME); name.data() != nullptr;
         name = bytesOf(pattern, FC_FULLNAME, ++facts.fullNameCount)) {
        if (facts.fullNameCount < PatternFacts::kKeptFullNames) {
            facts.fullNames[facts.fullNameCount] = name;
        }
    }
    facts.format = bytesOf(pattern, FC_FONTFORMAT);
    facts.symbol = boolOf(pattern, FC_SYMBOL, false);
    facts.weight = intOf(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    facts.slant = intOf(pattern, FC_SLANT, FC_SLANT_ROMAN);
    facts.width = intOf(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
    facts.scalable = boolOf(pattern, FC_SCALABLE, false);
    facts.file = bytesOf(pattern, FC_FILE);
    facts.index = intOf(pattern, FC_INDEX, 0);
    return facts;
}

QString stringOf(std::string_view bytes) {
    return bytes.data() == nullptr ? QString() : QString::fromUtf8(bytes.data(), bytes.size());
}

FaceRecord faceFromFacts(const PatternFacts& facts, SharedNames& names) {
    FaceRecord face;
    face.info.family = names.of(facts.family);
    face.style = names.of(facts.style);
    face.info.styleName = face.style.left(kMaxFaceNameLength);
    for (int i = 0; i < facts.fullNameCount; ++i) {
        face.fullNames << stringOf(i < PatternFacts::kKeptFullNames
                                       ? facts.fullNames[i]
                                       : bytesOf(facts.pattern, FC_FULLNAME, i));
    }
    face.info.fullName = face.fullNames.value(0);
    const FormatKind kind = kindOfFormat(facts.format);
    face.info.pitchAndFamily = kind.pitchAndFamily;
    face.formatRank = kind.rank;
    face.info.charSet = facts.symbol ? SYMBOL_CHARSET : ANSI_CHARSET;
    face.weight = facts.weight;
    face.weightClass = FcWeightToOpenType(face.weight);
    face.slant = facts.slant;
    face.width = facts.width;
    face.info.bold = face.weight >= FC_WEIGHT_BOLD;
    face.info.italic = face.slant != FC_SLANT_ROMAN;
    face.scalable = facts.scalable;
    face.info.file = stringOf(facts.file);
    face.info.index = facts.index;
    face.pattern = facts.pattern;
    return face;
}

FaceRecords facesOfFacts(const std::vector<PatternFacts>& facts) {
    FaceRecords faces;
    SharedNames names;
    for (const PatternFacts& f : facts) {
        if (f.family.empty()) {
            continue;
        }
        faces.push_back(faceFromFacts(f, names));
    }
    return faces;
}

std::vector<PatternFacts> factsOfSet(const FcFontSet* set) {
    std::vector<PatternFacts> facts;
    for (int i = 0; set != nullptr && i < set->nfont; ++i) {
        facts.push_back(factsOf(set->fonts[i]));
    }
    return facts;
}

FaceRecords facesOfSet(const FcFontSet* set) { return facesOfFacts(factsOfSet(set)); }

// The patterns of a listing, kept to make its faces from when they are asked for. A face is
// made from its pattern read afresh: keeping each pattern's facts instead would hold hundreds
// of bytes a face for the whole run.
struct KeptPatterns {
    std::vector<FcPattern*> patterns;
    SharedNames names;
};

ListedFaces listedOfFacts(const std::vector<PatternFacts>& facts) {
    auto kept = std::make_shared<KeptPatterns>();
    ListedFaces listed;
    kept->patterns.reserve(facts.size());
    listed.spellingOf.reserve(facts.size());
    listed.scalable.reserve(facts.size());
    std::unordered_map<std::string_view, int> spellings;
    for (const PatternFacts& f : facts) {
        if (f.family.empty()) {
            continue;
        }
        const auto [known, fresh] =
            spellings.try_emplace(f.family, static_cast<int>(listed.spellings.size()));
        if (fresh) {
            listed.spellings << kept->names.of(f.family);
        }
        kept->patterns.push_back(f.pattern);
        listed.spellingOf.push_back(known->second);
        listed.scalable.push_back(f.scalable);
    }
    listed.make = [kept](std::size_t place) {
        return faceFromFacts(factsOf(kept->patterns[place]), kept->names);
    };
    return listed;
}

// The configuration's own set, read in place: listing it through FcFontList would copy every
// pattern first. Faces it holds twice are merged by the face index. Null without a
// configuration.
const FcFontSet* systemFonts(FcConfig* config) {
    return config != nullptr ? FcConfigGetFonts(config, FcSetSystem) : nullptr;
}

}  // namespace

FaceRecord faceFromPattern(FcPattern* pattern) {
    SharedNames names;
    return faceFromFacts(factsOf(pattern), names);
}

FaceRecords listFaces(FcConfig* config) { return facesOfSet(systemFonts(config)); }

ListedFaces listedFaces(FcConfig* config) { return listedOfFacts(factsOfSet(systemFonts(config))); }

struct FaceListing::Reading {
    // Sized before the thread starts, so that the thread only fills it in.
    std::vector<PatternFacts> facts;
    std::thread reader;
};

FaceListing::FaceListing(FcConfig* config) : reading_(std::make_unique<Reading>()) {
    const FcFontSet* set = systemFonts(config);
    if (set == nullptr) {
        return;
    }
    reading_->facts.resize(static_cast<std::size_t>(set->nfont));
    reading_->reader = std::thread([set, facts = reading_->facts.data()] {
        for (int i = 0; i < set->nfont; ++i) {
            facts[i] = factsOf(set->fonts[i]);
        }
    });
}

FaceListing::~FaceListing() {
    if (reading_->reader.joinable()) {
        reading_->reader.join();
    }
}

ListedFaces FaceListing::take() {
    if (reading_->reader.joinable()) {
        reading_->reader.join();
    }
    ListedFaces faces = listedOfFacts(reading_->facts);
    reading_->facts = {};
    return faces;
}

FaceRecords queryFontFile(const QString& path) {
    const QByteArray file = encodeFileName(path);
    const FontSetPtr set(FcFontSetCreate());
    int count = 0;
    // An id of all bits set asks for every face and named instance of the file.
    FcFreeTypeQueryAll(reinterpret_cast<const FcChar8*>(file.constData()),
                       static_cast<unsigned int>(-1), nullptr, &count, set.get());
    FaceRecords faces = facesOfSet(set.get());
    // The set goes with this call.
    for (FaceRecord& face : faces) {
        face.pattern = nullptr;
    }
    return faces;
}

int applicationPatternCount() {
    const FcFontSet* set = FcConfigGetFonts(nullptr, FcSetApplication);
    return set != nullptr ? set->nfont : 0;
}

std::optional<FaceRecords> facesReadByQt(int first, const QString& path) {
    FcFontSet* set = FcConfigGetFonts(nullptr, FcSetApplication);
    if (set == nullptr || first < 0 || set->nfont <= first) {
        return std::nullopt;
    }
    const int count = set->nfont - first;
    for (int i = first; i < set->nfont; ++i) {
        FcBool variable = FcFalse;
        if (FcPatternGetBool(set->fonts[i], FC_VARIABLE, 0, &variable) == FcResultMatch &&
            variable != FcFalse) {
            return std::nullopt;
        }
    }
    const FcFontSet added{count, count, set->fonts + first};
    FaceRecords faces = facesOfSet(&added);
    // A file given to Qt by its bytes has a name of Qt's own in its patterns.
    for (FaceRecord& face : faces) {
        face.info.file = path;
    }
    return faces;
}

}  // namespace glyphora
