#pragma once
// A face's information as the user reads it: one text for the Font Information window, its
// Copy All and `glyphora --info`, and one JSON document for `glyphora --info --json`. Exact:
// the figures as written in the font, the words of fsType, the two versions and whether they
// agree.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "system/character_coverage.h"
#include "system/face_information.h"

namespace glyphora {

// The characters a face has of one Unicode block.
struct BlockCount {
    QString name;
    int found = 0;
    int total = 0;
};

// The Unicode blocks in which `coverage` has a character, with found/total of each.
std::vector<BlockCount> blockCounts(const CharacterCoverage& coverage);

// Gives the blocks of a face (from its coverage); none: the blocks are not shown.
using BlocksOf = std::function<std::vector<BlockCount>(const FaceInformation& face)>;

// The words of OS/2.fsType: its usage permission ("installable", "restricted licence",
// "preview and print", "editable"), then "no subsetting" and "bitmap embedding only" when set.
QString embeddingWords(int fsType);

// Whether the face may be embedded only with its owner's permission: fsType's restricted
// licence bit set and neither less restrictive one (preview and print, editable), which win
// over it in fonts that set several.
bool isRestrictedLicence(int fsType);

// What a name ID means ("Family", "Licence URL"), or "Font-specific" from 256 on.
QString nameIdMeaning(int nameId);

// A face's format in words: "TrueType", "CFF OpenType", "Type 1", "bitmap", with "collection
// face N of M" (counted from 1) for a face of a collection.
QString formatText(const FaceInformation& face);

// head.fontRevision as the shortest decimal that is that 16.16 value ("2.037").
QString fontRevisionText(qint32 fixed);

// Whether the version name (name ID 5) and head.fontRevision disagree: the first number of the
// name, compared with the revision rounded to as many decimals as the name writes. No answer
// when either is missing or the name holds no number.
std::optional<bool> versionsDisagree(const QString& version, std::optional<qint32> fontRevision);

// head's dates (seconds since 1904-01-01 UTC) as "YYYY-MM-DD hh:mm:ss UTC".
QString headDateText(qint64 secondsSince1904);

// The whole text of one face: file and format, the common names, versions, embedding, classes,
// languages, the blocks when `blocks` holds them, scripts, features, axes, instances, colour
// tables, and every name record.
QString faceInformationText(const FaceInformation& face, const std::vector<BlockCount>& blocks = {});

// The texts of several faces one after the other, each under its file and face.
QString facesInformationText(const std::vector<FaceInformation>& faces, const BlocksOf& blocksOf = {});

// Whether `url` is a web address (http or https), the only kind of link the window opens.
bool isWebLink(const QString& url);

// A face's text as the window shows it: preformatted, every web address in it a link.
QString informationHtml(const QString& text);

// The JSON array of `glyphora --info --json`: one object per face (with `blocks`, objects
// `name`, `found`, `total`, when `blocksOf` is given).
QByteArray facesInformationJson(const std::vector<FaceInformation>& faces, const BlocksOf& blocksOf = {});

// What `glyphora --info [--json] FILE...` prints: the text (or the JSON array) of every face of
// each file that is a font, in command-line order, and, for each file that is none, its reason
// as a line of `errors`. Gives the exit code: 0, or 1 when a file was no font.
struct InfoOutput {
    QByteArray output;  // for standard output, UTF-8
    QByteArray errors;  // for standard error, UTF-8
    int exitCode = 0;
};
InfoOutput printFacesInformation(const FaceInformationReader& reader, const QStringList& files,
                                 bool json, const BlocksOf& blocksOf = {});

}  // namespace glyphora
