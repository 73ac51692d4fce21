#pragma once
// What the Preview/Install page's handlers share: where fonts are installed and recorded, the
// folder being previewed, the Cancel requests of its two loops, the sample's file and style,
// and the files that preview printing added.

#include <QString>
#include <vector>

namespace glyphora {

// A font file that preview printing added: the entry's full name and its file name, kept
// apart from the preview lists, which may be emptied before the file is removed.
struct PrintAddedFont {
    QString FullName;
    QString FileName;
};

struct InstallState {
    QString FontsFolder;  // ends with a separator
    QString FontsKey;
    bool InstallCancelRequested = false;
    bool PreviewCancelRequested = false;
    QString PreviewFolder;  // ends with a separator
    QString PreviewSampleFile;
    std::vector<PrintAddedFont> PrintAddedFonts;  // in the order they were added
    QString PrintAddedFolder;                     // ends with a separator
    bool FaceBold = false;
    bool FaceItalic = false;
};

}  // namespace glyphora
