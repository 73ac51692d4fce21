/*
 * Finds the fonts of a run whose licence bits forbid embedding without permission, and asks the
 * user once about all of them. mayUseRestrictedFonts is the whole path: it collects the names with
 * restrictedFonts, words them with restrictedQuestion and hands the text to the message box.
 * Nothing is kept between calls, so each run reads its files again.
 */
#include "fontinfo/restricted_fonts.h"

#include <QSet>

#include "fontinfo/face_information_text.h"

namespace glyphora {

namespace {

// The question names at most this many fonts, then says how many more there are.
constexpr int kNamedFonts = 10;

}  // namespace

QStringList restrictedFonts(const FaceInformationReader& reader, const std::vector<UsedFace>& faces) {
    QStringList fonts;
    QSet<QString> read;
    for (const UsedFace& face : faces) {
        // A font already listed needs no second face read, as one restricted face is enough to
        // name it.
        if (face.file.isEmpty() || fonts.contains(face.fontName)) {
            continue;
        }
        const QString key = face.file + u'\n' + QString::number(face.faceIndex);
        if (read.contains(key)) {
            continue;
        }
        // Noted before the read, so a face that gives no flags is not tried again.
        read.insert(key);
        const std::optional<int> fsType = reader.embeddingFlags(face.file, face.faceIndex);
        if (fsType && isRestrictedLicence(*fsType)) {
            fonts.append(face.fontName);
        }
    }
    return fonts;
}

QString restrictedQuestion(const QStringList& fonts, RestrictedUse use) {
    QStringList named = fonts.mid(0, kNamedFonts);
    // For 12 fonts the list has ten names and then "and 2 more".
    if (fonts.size() > kNamedFonts) {
        named.append(QStringLiteral("and %1 more").arg(fonts.size() - kNamedFonts));
    }
    const bool one = fonts.size() == 1;
    const QString what = one ? QStringLiteral("This font has a restricted licence")
                             : QStringLiteral("These fonts have a restricted licence");
    const QString rule = one ? QStringLiteral("its maker allows it") : QStringLiteral("their makers allow them");
    if (use == RestrictedUse::PdfPrint) {
        return QStringLiteral("%1: %2 to be embedded in a document only with permission, and the "
                              "PDF files of this print embed %3.\n\n%4\n\nPrint anyway?")
            .arg(what, rule, one ? QStringLiteral("it") : QStringLiteral("them"), named.join(u'\n'));
    }
    // One arg call fills every place at once, so a "%1" inside a font name stays plain text.
    return QStringLiteral("%1: %2 to be embedded in a document only with permission (its "
                          "embedding permission says \"restricted licence\").\n\n%3\n\nInstall anyway?")
        .arg(what, rule, named.join(u'\n'));
}

bool mayUseRestrictedFonts(const FaceInformationReader& reader, MessageBoxes& messages,
                           const std::vector<UsedFace>& faces, RestrictedUse use) {
    const QStringList fonts = restrictedFonts(reader, faces);
    // With no restricted font the message box is not called at all.
    return fonts.isEmpty() || messages.confirm(restrictedQuestion(fonts, use));
}

}  // namespace glyphora
