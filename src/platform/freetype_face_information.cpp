/*
 * Gathers what a font file says about its faces by asking three libraries: FreeType for the face
 * itself and its sfnt tables, fontconfig for the languages, and HarfBuzz for scripts, features,
 * variations and colour tables. Reading a whole file and reading one face both run through
 * readFaces, which opens the file, turns a failed opening into a message and hands each open face
 * to readOpenFace. The name records are read early there, since the version, axis names and
 * instance names are looked up in them. The embedding flags take a shorter path that opens the
 * face and reads nothing else.
 */
#include "platform/freetype_face_information.h"

#include "platform/freetype_handles.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <fontconfig/fontconfig.h>
#include <fontconfig/fcfreetype.h>
#include FT_FONT_FORMATS_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_TABLES_H
#include <hb-ot.h>
#include <hb.h>
#include <memory>

namespace glyphora {

namespace {

using Library = FreeTypeLibrary;
using Face = FreeTypeFace;

// Gives back one reference, not necessarily the memory: a HarfBuzz face made from the blob holds a
// reference of its own.
struct HbBlobCloser {
    void operator()(hb_blob_t* blob) const { hb_blob_destroy(blob); }
};
struct HbFaceCloser {
    void operator()(hb_face_t* face) const { hb_face_destroy(face); }
};
using HbBlob = std::unique_ptr<hb_blob_t, HbBlobCloser>;
using HbFace = std::unique_ptr<hb_face_t, HbFaceCloser>;

// HarfBuzz writes exactly four characters and no terminator. Padding spaces are kept, so a
// three-letter tag comes out four characters long.
QString tagText(hb_tag_t tag) {
    char text[5] = {};
    hb_tag_to_string(tag, text);
    return QString::fromLatin1(text, 4);
}

// Goes by the file's first four bytes rather than the number of faces, so a collection holding a
// single face still counts as one. A file shorter than that compares unequal.
bool isCollection(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    return file.read(4) == QByteArrayLiteral("ttcf");
}

// The order of the tests matters: an sfnt file with bitmaps alone is Bitmap, not TrueType, and a
// bare CFF font outside an sfnt wrapper falls through to Other.
FaceFormat formatOf(FT_Face face, const QString& name) {
    if (!FT_IS_SCALABLE(face)) {
        return FaceFormat::Bitmap;
    }
    if (FT_IS_SFNT(face)) {
        return name == QLatin1String("CFF") ? FaceFormat::CffOpenType : FaceFormat::TrueType;
    }
    if (name == QLatin1String("Type 1") || name == QLatin1String("CID Type 1")) {
        return FaceFormat::Type1;
    }
    return FaceFormat::Other;
}

std::vector<FaceNameRecord> nameRecords(FT_Face face) {
    std::vector<FaceNameRecord> names;
    const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
    names.reserve(count);
    for (FT_UInt i = 0; i < count; ++i) {
        FT_SfntName name;
        // A record that cannot be fetched is skipped, so positions in the result need not match
        // FreeType's record indexes.
        if (FT_Get_Sfnt_Name(face, i, &name) != 0) {
            continue;
        }
        names.push_back({name.name_id, name.platform_id, name.encoding_id, name.language_id,
                         decodeNameRecord(name.platform_id, name.encoding_id,
                                          reinterpret_cast<const char*>(name.string),
                                          static_cast<int>(name.string_len))});
    }
    return names;
}

// Lets fontconfig examine the face already open and returns the languages it finds covered,
// sorted. The list is empty when fontconfig makes no pattern of the face.
QStringList languagesOf(FT_Face face, const QString& path, int faceIndex) {
    QStringList languages;
    const QByteArray file = QFile::encodeName(path);
    FcPattern* pattern = FcFreeTypeQueryFace(face, reinterpret_cast<const FcChar8*>(file.constData()),
                                             static_cast<unsigned>(faceIndex), nullptr);
    if (pattern == nullptr) {
        return languages;
    }
    // The language set belongs to the pattern, so the pattern is destroyed last. The string set
    // made from it is a new object and is released separately.
    FcLangSet* langSet = nullptr;
    if (FcPatternGetLangSet(pattern, FC_LANG, 0, &langSet) == FcResultMatch && langSet != nullptr) {
        FcStrSet* set = FcLangSetGetLangs(langSet);
        FcStrList* list = FcStrListCreate(set);
        while (FcChar8* language = FcStrListNext(list)) {
            languages.append(QString::fromUtf8(reinterpret_cast<const char*>(language)));
        }
        FcStrListDone(list);
        FcStrSetDestroy(set);
    }
    FcPatternDestroy(pattern);
    languages.sort();
    return languages;
}

// Tags of GSUB and GPOS, each once, sorted; `get` is hb_ot_layout_table_get_script_tags or
// hb_ot_layout_table_get_feature_tags.
template <typename Get>
QStringList layoutTags(hb_face_t* face, Get get) {
    QStringList tags;
    for (hb_tag_t table : {HB_OT_TAG_GSUB, HB_OT_TAG_GPOS}) {
        unsigned start = 0;
        hb_tag_t page[64];
        for (;;) {
            // Holds the room in the page going in and the number of tags written coming out, so it
            // is set again each round. With 150 tags the rounds yield 64, 64 and 22, and start
            // reaches 150, which ends the loop. The test for zero ends it too if a call yields
            // nothing.
            unsigned count = std::size(page);
            const unsigned total = get(face, table, start, &count, page);
            for (unsigned i = 0; i < count; ++i) {
                tags.append(tagText(page[i]));
            }
            start += count;
            if (count == 0 || start >= total) {
                break;
            }
        }
    }
    // Sorting must come first only for the order of the result; a tag is often repeated within one
    // table as well as across both.
    tags.sort();
    tags.removeDuplicates();
    return tags;
}

// The axes and named instances, their names from the face's name records.
void readVariations(hb_face_t* face, FaceInformation& info) {
    // Zero for a face without variations; the axis loop then does nothing.
    const unsigned axisCount = hb_ot_var_get_axis_count(face);
    std::vector<hb_ot_var_axis_info_t> axes(axisCount);
    unsigned count = axisCount;
    hb_ot_var_get_axis_infos(face, 0, &count, axes.data());
    for (unsigned i = 0; i < count; ++i) {
        info.axes.push_back({tagText(axes[i].tag), preferredName(info.names, static_cast<int>(axes[i].name_id)),
                             axes[i].min_value, axes[i].default_value, axes[i].max_value});
    }
    const unsigned instances = hb_ot_var_get_named_instance_count(face);
    for (unsigned i = 0; i < instances; ++i) {
        FaceInstance instance;
        instance.name = preferredName(
            info.names, static_cast<int>(hb_ot_var_named_instance_get_subfamily_name_id(face, i)));
        // Coordinates are in the axes' own units, such as a weight of 700, not normalized, and
        // follow the order of the axes.
        std::vector<float> coords(axisCount);
        unsigned coordCount = axisCount;
        hb_ot_var_named_instance_get_design_coords(face, i, &coordCount, coords.data());
        for (unsigned k = 0; k < coordCount; ++k) {
            instance.coordinates.append(coords[k]);
        }
        info.instances.push_back(std::move(instance));
    }
}

QStringList colourTables(hb_face_t* face) {
    QStringList present;
    for (const char* tag : {"COLR", "CPAL", "CBDT", "sbix", "SVG "}) {
        // HarfBuzz answers with an empty blob for an absent table, so the length is what tells
        // whether it is there. The tag needs its four characters, hence the space in "SVG ", which
        // is trimmed from the name listed.
        HbBlob table(hb_face_reference_table(face, hb_tag_from_string(tag, 4)));
        if (hb_blob_get_length(table.get()) > 0) {
            present.append(QString::fromLatin1(tag).trimmed());
        }
    }
    return present;
}

// Joins the high and low halves of an sfnt date: parts 1 and 2 give 4294967298. The masks matter
// where FT_ULong has 64 bits. The result still counts seconds from the start of 1904, not from the
// Unix epoch.
qint64 longDateTime(const FT_ULong parts[2]) {
    return static_cast<qint64>((static_cast<quint64>(parts[0] & 0xFFFFFFFFu) << 32) |
                               (parts[1] & 0xFFFFFFFFu));
}

// Fills the record from general to specific: values from FreeType's face come first, and the head
// and post tables overwrite some of them where present. A null blob leaves the HarfBuzz fields at
// their defaults.
FaceInformation readOpenFace(FT_Face face, hb_blob_t* blob, const QString& path, int faceIndex,
                             bool collection, qint64 fileSize) {
    FaceInformation info;
    info.file = path;
    info.faceIndex = faceIndex;
    info.faceCount = static_cast<int>(std::max<FT_Long>(face->num_faces, 1));
    info.inCollection = collection;
    info.formatName = QString::fromLatin1(FT_Get_Font_Format(face));
    info.format = formatOf(face, info.formatName);
    info.fileSize = fileSize;
    info.names = nameRecords(face);
    info.version = preferredName(info.names, 5);
    info.glyphs = static_cast<int>(face->num_glyphs);
    info.unitsPerEm = face->units_per_EM;
    info.fixedPitch = FT_IS_FIXED_WIDTH(face);

    if (const auto* head = static_cast<const TT_Header*>(FT_Get_Sfnt_Table(face, FT_SFNT_HEAD))) {
        // Kept as the raw 16.16 number: revision 1.5 is stored as 98304.
        info.fontRevision = static_cast<qint32>(head->Font_Revision);
        info.unitsPerEm = head->Units_Per_EM;
        info.created = longDateTime(head->Created);
        info.modified = longDateTime(head->Modified);
    }
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // FreeType marks a missing OS/2 table with version 0xFFFF, so a non-null pointer alone is not
    // enough.
    if (os2 != nullptr && os2->version != 0xFFFF) {
        info.fsType = FT_Get_FSType_Flags(face);
        info.vendorId = QString::fromLatin1(reinterpret_cast<const char*>(os2->achVendID), 4);
        info.weightClass = os2->usWeightClass;
        info.widthClass = os2->usWidthClass;
    }
    if (const auto* post = static_cast<const TT_Postscript*>(FT_Get_Sfnt_Table(face, FT_SFNT_POST))) {
        // Also 16.16, but converted to degrees here: -786432 becomes -12.
        info.italicAngle = post->italicAngle / 65536.0;
        info.fixedPitch = post->isFixedPitch != 0;
    }
    info.languages = languagesOf(face, path, faceIndex);

    if (blob != nullptr && FT_IS_SFNT(face)) {
        HbFace hbFace(hb_face_create(blob, static_cast<unsigned>(faceIndex)));
        info.scripts = layoutTags(hbFace.get(), hb_ot_layout_table_get_script_tags);
        info.features = layoutTags(hbFace.get(), hb_ot_layout_table_get_feature_tags);
        readVariations(hbFace.get(), info);
        info.colourTables = colourTables(hbFace.get());
    }
    return info;
}

// Checks the path before looking at FreeType's code, so that a missing file, a folder or an
// unreadable file gets its own plain message.
QString openFailure(const QString& path, FT_Error error) {
    const QFileInfo file(path);
    if (!file.exists()) {
        return QStringLiteral("%1: no such file").arg(path);
    }
    if (file.isDir()) {
        return QStringLiteral("%1: a folder, not a font file").arg(path);
    }
    if (!file.isReadable()) {
        return QStringLiteral("%1: cannot be read").arg(path);
    }
    if (error == FT_Err_Unknown_File_Format) {
        return QStringLiteral("%1: not a font file").arg(path);
    }
    // Null when FreeType was built without its error texts; the bare number is shown instead.
    const char* reason = FT_Error_String(error);
    return QStringLiteral("%1: not a font file that can be read (%2)")
        .arg(path, reason != nullptr ? QString::fromLatin1(reason)
                                     : QStringLiteral("error %1").arg(error));
}

// Reads faces `first` to `last` (or every face when `last` is negative).
FaceInformationResult readFaces(const QString& path, int first, int last) {
    FaceInformationResult result;
    // Declared before the faces so that it is destroyed after them, as closing a face needs its
    // library.
    Library library = openFreeTypeLibrary();
    if (!library) {
        result.error = QStringLiteral("%1: the font library cannot start").arg(path);
        return result;
    }
    FT_Error error = 0;
    Face face = openFreeTypeFace(library.get(), path, first, &error);
    if (!face) {
        // Face 0 is tried so that a file which does open is reported with its face count: face 5
        // of a file with three gives "holds no face 5 (it has 3)".
        if (first > 0) {
            Face firstFace = openFreeTypeFace(library.get(), path, 0, &error);
            if (firstFace) {
                result.error = QStringLiteral("%1: holds no face %2 (it has %3)")
                                   .arg(path).arg(first).arg(firstFace->num_faces);
                return result;
            }
        }
        result.error = openFailure(path, error);
        return result;
    }
    const bool collection = isCollection(path);
    const qint64 fileSize = QFileInfo(path).size();
    // Null if the file cannot be loaded; the faces are then still read, without their HarfBuzz
    // part. One blob serves every face of the file.
    HbBlob blob(hb_blob_create_from_file_or_fail(QFile::encodeName(path).constData()));
    const int end = last < 0 ? static_cast<int>(face->num_faces) - 1 : last;
    for (int index = first; index <= end; ++index) {
        if (index != first) {
            face = openFreeTypeFace(library.get(), path, index, &error);
            if (!face) {
                // A later face that fails to open is left out without an error, so a caller must
                // go by each record's faceIndex, not its position in the list.
                continue;
            }
        }
        result.faces.push_back(
            readOpenFace(face.get(), blob.get(), path, index, collection, fileSize));
    }
    return result;
}

}  // namespace

FaceInformationResult FreeTypeFaceInformationReader::readFile(const QString& path) const {
    return readFaces(path, 0, -1);
}

FaceInformationResult FreeTypeFaceInformationReader::readFace(const QString& path,
                                                              int faceIndex) const {
    return readFaces(path, faceIndex, faceIndex);
}

// Returns nothing when the face cannot be opened or has no OS/2 table. That differs from zero,
// which is a real answer meaning installable embedding.
std::optional<int> FreeTypeFaceInformationReader::embeddingFlags(const QString& path,
                                                                 int faceIndex) const {
    Library library = openFreeTypeLibrary();
    FT_Error error = 0;
    Face face = library ? openFreeTypeFace(library.get(), path, faceIndex, &error) : nullptr;
    if (!face) {
        return std::nullopt;
    }
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face.get(), FT_SFNT_OS2));
    if (os2 == nullptr || os2->version == 0xFFFF) {
        return std::nullopt;
    }
    return FT_Get_FSType_Flags(face.get());
}

}  // namespace glyphora
