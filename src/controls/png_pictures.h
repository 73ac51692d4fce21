#pragma once
// Pictures kept as PNG files (in the program's resources): read as PNG by name, without asking
// every image plug-in whether it knows the file, and an icon whose sizes are read only when a
// size is first drawn.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <vector>

namespace glyphora {

// The PNG file's picture; a null pixmap when it cannot be read.
QPixmap readPng(const QString& path);

struct PngOfSize {
    QSize size;
    QString path;
};

// An icon drawn from PNG files, one for each size it comes in. Each file is read when a pixmap
// of its size (or one it is scaled to) is first asked for, so a platform that draws no window
// icon reads none of them.
QIcon iconFromPngs(std::vector<PngOfSize> files);

}  // namespace glyphora
