/*
 * Picks the face name and style for an entry's sample, asking the font services about the family
 * only when the full name is too long. PreviewStyleFlags holds references, so although it is
 * passed by value, the enumeration writes straight into the caller's variables, and these carry
 * over to the next call.
 */
#include "install/preview_sample_face.h"

namespace glyphora {
namespace {

constexpr int kStyleFieldLength = 32;

QString upperCaseStyle(const QString& styleName) {
    // The cut comes before the search: a "BOLD" starting at index 30 keeps only "BO" and does not
    // count.
    QString style = styleName.left(kStyleFieldLength);
    const qsizetype zero = style.indexOf(QChar(u'\0'));
    if (zero >= 0) {
        style.truncate(zero);
    }
    for (QChar& c : style) {
        if (c >= u'a' && c <= u'z') {
            c = QChar(c.unicode() - u'a' + u'A');
        }
    }
    return style;
}

}  // namespace

int PreviewStyleEnumProc(const FaceInfo& face, PreviewStyleFlags flags) {
    const QString style = upperCaseStyle(face.styleName);
    flags.FaceBold = style.contains(QStringLiteral("BOLD"));
    flags.FaceItalic = style.contains(QStringLiteral("ITALIC"));
    return 1;
}

void EnumPreviewStyles(const FontServices& fonts, const QString& family, PreviewStyleFlags flags) {
    // The last face decides: styles "Bold" then "Regular" leave both flags false.
    for (const FaceInfo& face : fonts.enumerateFamily(family)) {
        if (PreviewStyleEnumProc(face, flags) == 0) {
            break;
        }
    }
}

PreviewSampleFace previewSampleFace(const PreviewEntry& entry, const FontServices& fonts,
                                    PreviewStyleFlags flags) {
    const QString fullName = trimmedFullName(entry.Text);
    if (fullName.size() < kLongFullNameLength) {
        return {fullName, false, false};
    }
    const QString family = entry.Record->FamilyName.left(kMaxFaceNameLength);
    EnumPreviewStyles(fonts, family, flags);
    return {family, flags.FaceBold, flags.FaceItalic};
}

std::optional<QString> collectionFaceName(const PreviewEntry& entry, const QString& path,
                                          const FontServices& fonts) {
    if (!entry.Record->InCollection) {
        return std::nullopt;
    }
    QString name = fonts.addedFaceName(path, entry.Record->FaceIndex);
    if (name.isEmpty()) {
        return std::nullopt;
    }
    return name;
}

QString undrawableFontMessage(const PreviewEntry& entry, const DrawCheck& check) {
    // Both values go into one arg call, so a "%2" inside a font name stays literal instead of
    // taking the reason.
    return QStringLiteral("The font %1 cannot be drawn: %2")
        .arg(trimmedFullName(entry.Text), check.reason);
}

}  // namespace glyphora
