/*
 * Joins whichever of the trimmed version string and the font revision a face has into one text;
 * the second overload reads the face first and hands it to the first.
 */
#include "system/face_version.h"

namespace glyphora {

QString faceVersionText(const FaceInformation& face) {
    QStringList parts;
    if (!face.version.trimmed().isEmpty()) {
        parts << face.version.trimmed();
    }
    if (face.fontRevision) {
        // A stored 163840 is 163840 / 65536 = 2.5 and gives "revision 2.500".
        parts << QStringLiteral("revision ") +
                     QString::number(fixedToNumber(*face.fontRevision), 'f', 3);
    }
    return parts.isEmpty() ? QStringLiteral("no version") : parts.join(QStringLiteral(", "));
}

QString faceVersionText(const FaceInformationReader& reader, const QString& path, int faceIndex) {
    const FaceInformationResult read = reader.readFace(path, faceIndex);
    return read.faces.empty() ? QStringLiteral("version unreadable")
                              : faceVersionText(read.faces.front());
}

}  // namespace glyphora
