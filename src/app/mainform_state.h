#pragma once
// The state that the main window's handlers share: one instance for the program, owned by the
// main window and handed by reference to the pieces that read or write it. Every value starts
// zeroed before the main window is created.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "catalogue/screen_font_list.h"

namespace glyphora {

struct ParaPointSize {
    bool Checked = false;
    float PointSize = 0.0f;
};

// A font file that preview printing added: the entry's full name and its file name, kept
// apart from the preview lists, which may be emptied before the file is removed.
struct PrintAddedFont {
    QString FullName;
    QString FileName;
};

struct MainformState {
    int FontCount = 0;
    int SelectedCount = 0;
    ScreenFontList ScreenFonts;
    QString CurrentFontName;
    QString CurrentFontType;
    bool NoScreenFont = false;
    QString HeadingFontName;
    QString StyleSuffix;
    std::array<QString, 3> SampleLines;
    std::array<ParaPointSize, 13> ParaPointSizes;
    int PrinterDpiX = 0;
    int PrinterDpiY = 0;
    QString ProgramFolder;  // ends with a separator
    QString FontsFolder;    // ends with a separator
    QString FontsKey;
    int PageScrollStep = 0;
    bool PrintCancelRequested = false;
    bool InstallCancelRequested = false;
    bool PreviewCancelRequested = false;
    QString PreviewFolder;  // ends with a separator

    // Kept for the Preview/Install page alone.
    QString PreviewSampleFile;
    std::vector<PrintAddedFont> PrintAddedFonts;  // in the order they were added
    QString PrintAddedFolder;                     // ends with a separator
    bool FaceBold = false;
    bool FaceItalic = false;
};

}  // namespace glyphora
