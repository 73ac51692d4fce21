#pragma once
// The version a face gives of itself, as the detail pane's duplicates and the question before
// installing a conflicting font name it: its version string (name ID 5) and its head table's
// fontRevision, so that two files of one face can be told apart.

#include <QString>

#include "system/face_information.h"

namespace glyphora {

// "Version 2.37, revision 2.370"; either part alone when the other is missing; "no version"
// when the face gives neither.
QString faceVersionText(const FaceInformation& face);

// The same for the face `faceIndex` of the file `path`; "version unreadable" when it cannot be
// read.
QString faceVersionText(const FaceInformationReader& reader, const QString& path, int faceIndex);

}  // namespace glyphora
