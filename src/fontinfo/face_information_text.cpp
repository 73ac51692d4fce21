/*
 * Turns the facts read from font faces into a report as plain text, HTML or JSON. The command-line
 * entry at the end reads each file, gathers the faces and their errors, and hands all faces to
 * either the text or the JSON writer. Both writers share the helpers that word the format, the
 * embedding rights and the dates, so the two outputs agree there. Block counts come through a
 * callback that may be empty, in which case they are left out. The HTML form is made from finished
 * text, not from the faces.
 */
#include "fontinfo/face_information_text.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cmath>

#include "system/block_coverage.h"

namespace glyphora {

namespace {

// Bits of the fsType field of the OS/2 table. They are masks, and several may be set at once.
constexpr int kRestrictedLicence = 0x0002;
constexpr int kPreviewAndPrint = 0x0004;
constexpr int kEditable = 0x0008;
constexpr int kNoSubsetting = 0x0100;
constexpr int kBitmapOnly = 0x0200;

// The name IDs shown first, in this order, with their labels.
struct CommonName {
    int nameId;
    const char* label;
};
// The order here is the order in the report. IDs 5 and 8 get special treatment in
// faceInformationText, which adds a related value from another table after them.
constexpr CommonName kCommonNames[] = {
    {1, "Family"},      {2, "Style"},      {4, "Full name"},      {6, "PostScript name"},
    {5, "Version"},     {9, "Designer"},   {8, "Manufacturer"},   {0, "Copyright"},
    {7, "Trademark"},   {13, "Licence"},   {14, "Licence URL"},   {10, "Description"},
    {19, "Sample text"},
};

// Indexed by name ID, from 0 to 25, so an entry can't be moved or left out without shifting the
// meaning of those after it.
const char* const kNameMeanings[] = {
    "Copyright",          "Family",                    "Style",
    "Unique identifier",  "Full name",                 "Version",
    "PostScript name",    "Trademark",                 "Manufacturer",
    "Designer",           "Description",               "Vendor URL",
    "Designer URL",       "Licence",                   "Licence URL",
    "Reserved",           "Typographic family",        "Typographic style",
    "Compatible full name", "Sample text",             "PostScript CID name",
    "WWS family",         "WWS style",                 "Light background palette",
    "Dark background palette", "Variations PostScript name prefix",
};

QString platformName(int platformId) {
    switch (platformId) {
    case 0: return QStringLiteral("Unicode");
    case 1: return QStringLiteral("Macintosh");
    case 2: return QStringLiteral("ISO");
    case 3: return QStringLiteral("Windows");
    case 4: return QStringLiteral("Custom");
    default: return QStringLiteral("platform %1").arg(platformId);
    }
}

QString weightName(int weight) {
    static const char* const names[] = {"Thin",     "Extra-light", "Light",
                                        "Regular",  "Medium",      "Semi-bold",
                                        "Bold",     "Extra-bold",  "Black"};
    // Exact hundreds alone have a name: 400 gives index 3, "Regular", while 450 gives an empty
    // string and the caller then shows the bare number.
    if (weight % 100 == 0 && weight >= 100 && weight <= 900) {
        return QString::fromLatin1(names[weight / 100 - 1]);
    }
    return {};
}

QString widthName(int width) {
    static const char* const names[] = {"Ultra-condensed", "Extra-condensed", "Condensed",
                                        "Semi-condensed",  "Normal",          "Semi-expanded",
                                        "Expanded",        "Extra-expanded",  "Ultra-expanded"};
    // Classes count from 1 and the array from 0, so 5 gives index 4, "Normal".
    if (width >= 1 && width <= 9) {
        return QString::fromLatin1(names[width - 1]);
    }
    return {};
}

// Up to ten significant digits without trailing zeros: 400.0 becomes "400" and 12.5 stays "12.5".
QString number(double value) { return QString::number(value, 'g', 10); }

QString hex(int value, int digits) {
    // Upper case is applied to the whole string, so the prefix must be put back: 171 with 4 digits
    // goes from "0x00ab" to "0X00AB" to "0x00AB".
    return QStringLiteral("0x%1").arg(value, digits, 16, QLatin1Char('0')).toUpper().replace(
        QLatin1String("0X"), QLatin1String("0x"));
}

// `label: value`, continuation lines of a value indented under its first.
void addLine(QString& text, const QString& label, const QString& value) {
    QString shown = value;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    // Trailing breaks go, so that a value ending in them leaves no indented empty lines; callers
    // that build lists rely on this too.
    while (shown.endsWith(u'\n')) {
        shown.chop(1);
    }
    // The indent is the label plus colon and space: under "File" it is six spaces. A value that
    // starts with a break puts its whole list below the label, and then no space follows the
    // colon. The replacement keeps such a break in front, so the test gives the same answer before
    // or after it.
    text += label + (shown.startsWith(u'\n') ? QLatin1String(":") : QLatin1String(": ")) +
            shown.replace(u'\n', QLatin1String("\n") + QString(label.size() + 2, u' ')) + u'\n';
}

QString listOrNone(const QStringList& items) {
    return items.isEmpty() ? QStringLiteral("none") : items.join(QLatin1String(", "));
}

QString coordinatesText(const FaceInformation& face, const FaceInstance& instance) {
    QStringList parts;
    for (qsizetype k = 0; k < instance.coordinates.size(); ++k) {
        // Coordinates are matched to axes by position. One beyond the last axis still gets a
        // label, counted from 1, so the third would be "axis 3".
        const QString tag = k < static_cast<qsizetype>(face.axes.size())
                                ? face.axes[static_cast<std::size_t>(k)].tag
                                : QStringLiteral("axis %1").arg(k + 1);
        parts.append(tag + u' ' + number(instance.coordinates[k]));
    }
    return parts.join(QLatin1String(", "));
}

QJsonArray stringArray(const QStringList& items) {
    QJsonArray array;
    for (const QString& item : items) {
        array.append(item);
    }
    return array;
}

}  // namespace

std::vector<BlockCount> blockCounts(const CharacterCoverage& coverage) {
    std::vector<BlockCount> counts;
    for (const BlockCoverage& block : coveredBlocks(coverage)) {
        // Only the blocks that coveredBlocks returns are counted, in its order, so the length of
        // this list is also the number the report's heading shows.
        counts.push_back({block.block->name, block.found, block.total});
    }
    return counts;
}

QString embeddingWords(int fsType) {
    QStringList words;
    // The low four bits hold the embedding permission and the higher ones add limits to it. So
    // 0x0000 gives "installable", 0x0100 gives "installable, no subsetting" and 0x0104 gives
    // "preview and print, no subsetting".
    if ((fsType & 0x000F) == 0) {
        words.append(QStringLiteral("installable"));
    }
    if (fsType & kRestrictedLicence) {
        words.append(QStringLiteral("restricted licence"));
    }
    if (fsType & kPreviewAndPrint) {
        words.append(QStringLiteral("preview and print"));
    }
    if (fsType & kEditable) {
        words.append(QStringLiteral("editable"));
    }
    if (fsType & kNoSubsetting) {
        words.append(QStringLiteral("no subsetting"));
    }
    if (fsType & kBitmapOnly) {
        words.append(QStringLiteral("bitmap embedding only"));
    }
    if (words.isEmpty()) {
        words.append(QStringLiteral("installable"));  // only the reserved bit 0 set
    }
    return words.join(QLatin1String(", "));
}

bool isRestrictedLicence(int fsType) {
    // A looser permission set beside the restricted bit wins: 0x0002 is restricted, but 0x0006 is
    // not, as it also allows preview and print. embeddingWords, by contrast, names both bits.
    return (fsType & kRestrictedLicence) != 0 && (fsType & (kPreviewAndPrint | kEditable)) == 0;
}

QString nameIdMeaning(int nameId) {
    if (nameId >= 0 && nameId < static_cast<int>(std::size(kNameMeanings))) {
        return QString::fromLatin1(kNameMeanings[nameId]);
    }
    // IDs from 256 up are free for the font's own use; 26 to 255, and negative numbers, come out
    // as reserved.
    return nameId >= 256 ? QStringLiteral("Font-specific") : QStringLiteral("Reserved");
}

QString formatText(const FaceInformation& face) {
    QString format;
    switch (face.format) {
    case FaceFormat::TrueType: format = QStringLiteral("TrueType"); break;
    case FaceFormat::CffOpenType: format = QStringLiteral("CFF OpenType"); break;
    case FaceFormat::Type1: format = QStringLiteral("Type 1"); break;
    case FaceFormat::Bitmap:
        format = QStringLiteral("bitmap");
        if (!face.formatName.isEmpty()) {
            format += QStringLiteral(" (%1)").arg(face.formatName);
        }
        break;
    case FaceFormat::Other:
        format = face.formatName.isEmpty() ? QStringLiteral("unknown") : face.formatName;
        break;
    }
    // The index counts from 0 and is shown from 1, so index 1 in a file of 4 faces reads
    // "collection face 2 of 4".
    if (face.inCollection) {
        format += QStringLiteral(", collection face %1 of %2").arg(face.faceIndex + 1).arg(face.faceCount);
    }
    return format;
}

QString fontRevisionText(qint32 fixed) {
    const double value = fixedToNumber(fixed);
    // Looks for the fewest decimals that still lead back to the same 16.16 number. For 72090 the
    // value is about 1.100006; at one decimal it is 1.1, and 1.1 times 65536 rounds to 72090
    // again, so "1.1" is shown. Five decimals are enough, since rounding there moves the value by
    // at most 0.000005, less than half of one step of 1/65536.
    for (int decimals = 1; decimals < 6; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        const double shown = std::round(value * scale) / scale;
        if (std::lround(shown * 65536.0) == fixed) {
            return QString::number(shown, 'f', decimals);
        }
    }
    return QString::number(value, 'f', 5);
}

// No answer when there is nothing to compare: the revision is missing, or the version holds no
// digits.
std::optional<bool> versionsDisagree(const QString& version, std::optional<qint32> fontRevision) {
    if (!fontRevision) {
        return std::nullopt;
    }
    // The first number in the text is taken, so "Version 2.010; build 5" gives "2" and "010". A
    // point with no digit after it is left out of the match.
    static const QRegularExpression numberPattern(QStringLiteral("(\\d+)(?:\\.(\\d{1,9}))?"));
    const QRegularExpressionMatch match = numberPattern.match(version);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QString fraction = match.captured(2);
    // The digits written set the precision of the comparison: "010" has three, so the scale is
    // 1000 and the fraction is 10 / 1000.
    const double scale = std::pow(10.0, fraction.size());
    const double written = match.captured(1).toDouble() + (fraction.isEmpty() ? 0 : fraction.toDouble() / scale);
    // The revision is rounded to the same number of decimals. "Version 2.5" thus agrees with a
    // revision of 2.51, and "Version 3" with 3.2.
    const double revision = std::round(fixedToNumber(*fontRevision) * scale) / scale;
    // Both sides are now multiples of 1 / scale, so half a unit tells a real difference from
    // floating-point noise: "1.2" against 1.1 differs by 0.1, above the limit of 0.05.
    return std::fabs(written - revision) > 0.5 / scale;
}

QString headDateText(qint64 secondsSince1904) {
    // Dates in the head table count seconds from the start of 1904, not 1970, so 86400 is midnight
    // on 2 January 1904.
    static const QDateTime epoch(QDate(1904, 1, 1), QTime(0, 0), Qt::UTC);
    return epoch.addSecs(secondsSince1904).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss 'UTC'"));
}

// Writes the sections in a fixed order with an empty line between them. Some missing facts are
// named as missing, such as the dates and the embedding rights; others, such as the weight, the
// width and the italic angle, simply get no line.
QString faceInformationText(const FaceInformation& face, const std::vector<BlockCount>& blocks) {
    QString text;
    addLine(text, QStringLiteral("File"), face.file);
    addLine(text, QStringLiteral("Format"), formatText(face));
    addLine(text, QStringLiteral("File size"), QStringLiteral("%1 bytes").arg(face.fileSize));
    addLine(text, QStringLiteral("Glyphs"), QString::number(face.glyphs));
    addLine(text, QStringLiteral("Units per em"), QString::number(face.unitsPerEm));
    addLine(text, QStringLiteral("Created"), face.created ? headDateText(*face.created) : QStringLiteral("not written"));
    addLine(text, QStringLiteral("Modified"), face.modified ? headDateText(*face.modified) : QStringLiteral("not written"));
    text += u'\n';

    for (const CommonName& common : kCommonNames) {
        const QString value = preferredName(face.names, common.nameId);
        // The version name and the head table's revision are printed together, even when absent,
        // so that a reader can compare them.
        if (common.nameId == 5) {
            addLine(text, QStringLiteral("Version (name ID 5)"), value.isEmpty() ? QStringLiteral("none") : value);
            QString revision = QStringLiteral("none");
            if (face.fontRevision) {
                revision = QStringLiteral("%1 (%2)").arg(fontRevisionText(*face.fontRevision),
                                                         hex(*face.fontRevision, 8));
                // When the two can't be compared there is no answer, and that counts as no
                // disagreement.
                if (versionsDisagree(value, face.fontRevision).value_or(false)) {
                    revision += QStringLiteral(", which disagrees with the version name");
                }
            }
            addLine(text, QStringLiteral("Font revision (head)"), revision);
            continue;
        }
        // The vendor ID has its line even when the font names no manufacturer.
        if (common.nameId == 8) {
            if (!value.isEmpty()) {
                addLine(text, QString::fromLatin1(common.label), value);
            }
            addLine(text, QStringLiteral("Vendor ID (OS/2)"), face.vendorId.isEmpty() ? QStringLiteral("none") : face.vendorId);
            continue;
        }
        if (!value.isEmpty()) {
            addLine(text, QString::fromLatin1(common.label), value);
        }
    }
    text += u'\n';

    // A missing fsType is kept apart from 0: the first reads as not stated, the second as
    // "installable (fsType 0x0000)".
    addLine(text, QStringLiteral("Embedding"),
            face.fsType ? QStringLiteral("%1 (fsType %2)").arg(embeddingWords(*face.fsType), hex(*face.fsType, 4))
                        : QStringLiteral("not stated (no OS/2 table)"));
    if (face.weightClass) {
        const QString name = weightName(*face.weightClass);
        addLine(text, QStringLiteral("Weight class"),
                name.isEmpty() ? QString::number(*face.weightClass) : QStringLiteral("%1 (%2)").arg(*face.weightClass).arg(name));
    }
    if (face.widthClass) {
        const QString name = widthName(*face.widthClass);
        addLine(text, QStringLiteral("Width class"),
                name.isEmpty() ? QString::number(*face.widthClass) : QStringLiteral("%1 (%2)").arg(*face.widthClass).arg(name));
    }
    addLine(text, QStringLiteral("Fixed pitch"), face.fixedPitch ? QStringLiteral("yes") : QStringLiteral("no"));
    if (face.italicAngle) {
        addLine(text, QStringLiteral("Italic angle"), number(*face.italicAngle));
    }
    text += u'\n';

    addLine(text, QStringLiteral("Languages (%1)").arg(face.languages.size()), listOrNone(face.languages));
    // An empty list drops the whole section, so a caller without counts gets no heading reading
    // "(0)".
    if (!blocks.empty()) {
        QString lines;
        for (const BlockCount& block : blocks) {
            lines += QStringLiteral("%1: %2/%3\n").arg(block.name).arg(block.found).arg(block.total);
        }
        // The leading break makes addLine start the list under the label, and it also cuts the
        // break after the last block.
        addLine(text, QStringLiteral("Unicode blocks (%1)").arg(blocks.size()), QLatin1String("\n") + lines);
    }
    addLine(text, QStringLiteral("OpenType scripts"), listOrNone(face.scripts));
    addLine(text, QStringLiteral("OpenType features"), listOrNone(face.features));
    if (face.axes.empty()) {
        addLine(text, QStringLiteral("Variable axes"), QStringLiteral("none"));
    } else {
        QString lines;
        for (const FaceAxis& axis : face.axes) {
            // The break stands before each axis here, which again puts the list under its label.
            // All five strings go into one call, so a percent sign in an axis name is not taken
            // for a later place marker.
            lines += QStringLiteral("\n%1 %2: %3 to %4, default %5")
                         .arg(axis.tag, axis.name, number(axis.minimum), number(axis.maximum), number(axis.defaultValue));
        }
        addLine(text, QStringLiteral("Variable axes"), lines);
    }
    if (!face.instances.empty()) {
        QString lines;
        for (const FaceInstance& instance : face.instances) {
            // Name and coordinates are filled in together for the same reason as the axes above.
            lines += QStringLiteral("\n%1: %2").arg(instance.name, coordinatesText(face, instance));
        }
        addLine(text, QStringLiteral("Named instances"), lines);
    }
    addLine(text, QStringLiteral("Colour tables"), listOrNone(face.colourTables));
    text += u'\n';

    text += QStringLiteral("Name records (%1): ID, meaning, platform, encoding, language\n").arg(face.names.size());
    for (const FaceNameRecord& record : face.names) {
        // The details form the label and the record's text is the value, so the text is not
        // searched for place markers, and its further lines are indented to stand under the first.
        addLine(text,
                QStringLiteral("  %1 %2, %3, %4, %5")
                    .arg(record.nameId)
                    .arg(nameIdMeaning(record.nameId), platformName(record.platformId))
                    .arg(record.encodingId)
                    .arg(hex(record.languageId, 4)),
                record.text);
    }
    return text;
}

QString facesInformationText(const std::vector<FaceInformation>& faces, const BlocksOf& blocksOf) {
    QString text;
    for (const FaceInformation& face : faces) {
        // Tests the text so far, so the empty line comes between faces and not before the first.
        if (!text.isEmpty()) {
            text += u'\n';
        }
        // The index is shown as stored, from 0, unlike the collection face number in the format
        // line.
        text += QStringLiteral("== %1, face %2 ==\n").arg(face.file).arg(face.faceIndex);
        // An empty callback must not be called, as std::function would throw; an empty list takes
        // its place.
        text += faceInformationText(face, blocksOf ? blocksOf(face) : std::vector<BlockCount>{});
    }
    return text;
}

bool isWebLink(const QString& url) {
    // The letter case of the scheme does not matter, but the scheme must stand at the very start:
    // leading spaces or any other scheme give false.
    return url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
           url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
}

// Walks through the links in the raw text and copies what lies between them. Every piece is
// escaped on its own as it is added, because escaping the text first would shift the match
// positions and mix entities into the addresses.
QString informationHtml(const QString& text) {
    static const QRegularExpression web(QStringLiteral("https?://[^\\s<>\"]+"),
                                        QRegularExpression::CaseInsensitiveOption);
    QString html = QStringLiteral("<pre>");
    qsizetype done = 0;
    QRegularExpressionMatchIterator links = web.globalMatch(text);
    while (links.hasNext()) {
        const QRegularExpressionMatch link = links.next();
        QString address = link.captured();
        // Several marks may go in turn, such as a closing bracket and then a comma before it. The
        // loop stops at the slashes after the scheme at the latest, so the address can't become
        // empty.
        while (!address.isEmpty() && QStringLiteral(".,;:)]'").contains(address.back())) {
            address.chop(1);  // the sentence's punctuation after the address
        }
        html += text.mid(done, link.capturedStart() - done).toHtmlEscaped();
        // Escaped in both places: a bare ampersand in a query would otherwise be read as the start
        // of an entity.
        html += QStringLiteral("<a href=\"%1\">%2</a>").arg(address.toHtmlEscaped(), address.toHtmlEscaped());
        // Counts the shortened address in its raw length, so the punctuation cut off is copied
        // with the next piece of plain text.
        done = link.capturedStart() + address.size();
    }
    html += text.mid(done).toHtmlEscaped() + QStringLiteral("</pre>");
    return html;
}

// Writes one object per face into a single array. An optional fact that is missing becomes null,
// so its key is still there for the reader of the JSON.
QByteArray facesInformationJson(const std::vector<FaceInformation>& faces, const BlocksOf& blocksOf) {
    QJsonArray array;
    for (const FaceInformation& face : faces) {
        QJsonObject object;
        object[QLatin1String("file")] = face.file;
        // Left counting from 0 here, while the format text in the same object counts collection
        // faces from 1.
        object[QLatin1String("face_index")] = face.faceIndex;
        object[QLatin1String("face_count")] = face.faceCount;
        object[QLatin1String("format")] = formatText(face);
        object[QLatin1String("file_size")] = face.fileSize;
        QJsonArray names;
        for (const FaceNameRecord& record : face.names) {
            names.append(QJsonObject{{QLatin1String("id"), record.nameId},
                                     {QLatin1String("platform"), record.platformId},
                                     {QLatin1String("encoding"), record.encodingId},
                                     {QLatin1String("language"), record.languageId},
                                     {QLatin1String("text"), record.text}});
        }
        object[QLatin1String("names")] = names;
        object[QLatin1String("version")] = face.version;
        // The plain number, not the shortened text of the report, so 72090 is written as about
        // 1.100006.
        object[QLatin1String("font_revision")] =
            face.fontRevision ? QJsonValue(fixedToNumber(*face.fontRevision)) : QJsonValue();
        object[QLatin1String("fs_type")] = face.fsType ? QJsonValue(*face.fsType) : QJsonValue();
        // Null together with fs_type, which keeps an unstated permission apart from "installable".
        object[QLatin1String("embedding")] = face.fsType ? QJsonValue(embeddingWords(*face.fsType)) : QJsonValue();
        object[QLatin1String("vendor_id")] = face.vendorId;
        object[QLatin1String("weight_class")] = face.weightClass ? QJsonValue(*face.weightClass) : QJsonValue();
        object[QLatin1String("width_class")] = face.widthClass ? QJsonValue(*face.widthClass) : QJsonValue();
        object[QLatin1String("fixed_pitch")] = face.fixedPitch;
        object[QLatin1String("italic_angle")] = face.italicAngle ? QJsonValue(*face.italicAngle) : QJsonValue();
        object[QLatin1String("glyphs")] = face.glyphs;
        object[QLatin1String("units_per_em")] = face.unitsPerEm;
        object[QLatin1String("created")] = face.created ? QJsonValue(headDateText(*face.created)) : QJsonValue();
        object[QLatin1String("modified")] = face.modified ? QJsonValue(headDateText(*face.modified)) : QJsonValue();
        object[QLatin1String("languages")] = stringArray(face.languages);
        object[QLatin1String("scripts")] = stringArray(face.scripts);
        object[QLatin1String("features")] = stringArray(face.features);
        QJsonArray axes;
        for (const FaceAxis& axis : face.axes) {
            axes.append(QJsonObject{{QLatin1String("tag"), axis.tag},
                                    {QLatin1String("name"), axis.name},
                                    {QLatin1String("min"), axis.minimum},
                                    {QLatin1String("default"), axis.defaultValue},
                                    {QLatin1String("max"), axis.maximum}});
        }
        object[QLatin1String("axes")] = axes;
        QJsonArray instances;
        for (const FaceInstance& instance : face.instances) {
            QJsonArray coordinates;
            // Bare numbers in the order of the axes array; a reader pairs them by position.
            for (double value : instance.coordinates) {
                coordinates.append(value);
            }
            instances.append(QJsonObject{{QLatin1String("name"), instance.name},
                                         {QLatin1String("coordinates"), coordinates}});
        }
        object[QLatin1String("instances")] = instances;
        object[QLatin1String("colour")] = stringArray(face.colourTables);
        // Without a callback the key is left out, whereas a face with no covered blocks gets an
        // empty array.
        if (blocksOf) {
            QJsonArray blocks;
            for (const BlockCount& block : blocksOf(face)) {
                blocks.append(QJsonObject{{QLatin1String("name"), block.name},
                                          {QLatin1String("found"), block.found},
                                          {QLatin1String("total"), block.total}});
            }
            object[QLatin1String("blocks")] = blocks;
        }
        array.append(object);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

// Collects output and errors side by side, so a file that fails does not stop the ones after it.
InfoOutput printFacesInformation(const FaceInformationReader& reader, const QStringList& files,
                                 bool json, const BlocksOf& blocksOf) {
    InfoOutput printed;
    std::vector<FaceInformation> faces;
    for (const QString& file : files) {
        FaceInformationResult result = reader.readFile(file);
        // A file without an error but also without faces counts as a failure and gets a reason
        // made here.
        if (!result.error.isEmpty() || result.faces.empty()) {
            const QString reason = result.error.isEmpty() ? QStringLiteral("%1: holds no font").arg(file) : result.error;
            printed.errors += QStringLiteral("glyphora: %1\n").arg(reason).toUtf8();
            printed.exitCode = 1;
        }
        // Faces that came along with an error are still reported. They can be moved, as the result
        // lives for this one pass.
        for (FaceInformation& face : result.faces) {
            faces.push_back(std::move(face));
        }
    }
    // Made even when no file could be read: the JSON is then an empty array, which still parses,
    // and the text is empty.
    printed.output = json ? facesInformationJson(faces, blocksOf) : facesInformationText(faces, blocksOf).toUtf8();
    return printed;
}

}  // namespace glyphora
