#pragma once
// What a face says about itself: its name records, versions, licence and embedding permission,
// metrics, languages, OpenType scripts and features, variable axes and colour tables. The font
// layer reads it from the file (FreeType for the names and the fixed tables, HarfBuzz for the
// layout, variation and colour tables, fontconfig for the languages); the Font Information
// window, `--info` and the restricted-licence question use this record alone, so tests can
// hand them a record of their own.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace glyphora {

// One record of the `name` table, its text decoded from its platform's encoding.
struct FaceNameRecord {
    int nameId = 0;
    int platformId = 0;
    int encodingId = 0;
    int languageId = 0;
    QString text;
};

// A variation axis of `fvar`.
struct FaceAxis {
    QString tag;
    QString name;
    double minimum = 0;
    double defaultValue = 0;
    double maximum = 0;
};

// A named instance of `fvar`: its subfamily name and its coordinates, one per axis in axis order.
struct FaceInstance {
    QString name;
    QList<double> coordinates;
};

// How a face is stored.
enum class FaceFormat { TrueType, CffOpenType, Type1, Bitmap, Other };

struct FaceInformation {
    QString file;
    int faceIndex = 0;
    int faceCount = 1;           // faces in the file
    bool inCollection = false;   // the file is a TrueType/OpenType collection
    FaceFormat format = FaceFormat::Other;
    QString formatName;          // the font library's own name of the format ("TrueType", "CFF")
    qint64 fileSize = 0;

    std::vector<FaceNameRecord> names;  // in the table's order

    QString version;                     // name ID 5 as written (the record the text shows)
    std::optional<qint32> fontRevision;  // head.fontRevision as written, 16.16 fixed
    int unitsPerEm = 0;
    int glyphs = 0;
    // head.created and head.modified: seconds since 1904-01-01 00:00 UTC, as written.
    std::optional<qint64> created;
    std::optional<qint64> modified;

    std::optional<int> fsType;          // OS/2.fsType; none without an OS/2 table
    QString vendorId;                   // OS/2.achVendID, its four characters as written
    std::optional<int> weightClass;     // OS/2.usWeightClass
    std::optional<int> widthClass;      // OS/2.usWidthClass
    bool fixedPitch = false;            // post.isFixedPitch (or the font library's flag)
    std::optional<double> italicAngle;  // post.italicAngle

    QStringList languages;              // the languages the face covers, as fontconfig says
    QStringList scripts;                // script tags of GSUB and GPOS, each once, sorted
    QStringList features;               // feature tags of GSUB and GPOS, each once, sorted
    std::vector<FaceAxis> axes;
    std::vector<FaceInstance> instances;
    QStringList colourTables;           // of COLR, CPAL, CBDT, sbix, SVG: those present
};

// The result of reading one file: its faces, or the reason it holds none.
// The text of the record with `nameId` that a reader shows: Windows Unicode US English first,
// then any Windows Unicode record, then any Unicode platform's, then any. Empty when there is none.
QString preferredName(const std::vector<FaceNameRecord>& names, int nameId);

// The text of a name record's bytes: UTF-16BE on the Unicode and Windows platforms, Mac Roman
// for Macintosh Roman (encoding 0), ISO 8859-1 otherwise.
QString decodeNameRecord(int platformId, int encodingId, const char* bytes, int size);

// head.fontRevision (16.16 fixed) as a number.
inline double fixedToNumber(qint32 fixed) { return fixed / 65536.0; }

struct FaceInformationResult {
    std::vector<FaceInformation> faces;
    QString error;  // empty when the file is a font
};

class FaceInformationReader {
public:
    virtual ~FaceInformationReader() = default;

    // Every face of the font file `path`, in face order; none, with the reason, for a file
    // that cannot be read or holds no font. May run on any thread.
    virtual FaceInformationResult readFile(const QString& path) const = 0;

    // One face; none (with the reason) when the file holds no such face.
    virtual FaceInformationResult readFace(const QString& path, int faceIndex) const = 0;

    // OS/2.fsType of one face alone, read without the rest (the question before printing and
    // installing asks it of many faces); none when the face has no OS/2 table or cannot be read.
    virtual std::optional<int> embeddingFlags(const QString& path, int faceIndex) const = 0;
};

}  // namespace glyphora
