#pragma once
// A fonts.conf of a benchmark's own that lists one corpus folder alone, with a cache folder
// beside it.

#include <QDir>
#include <QFile>
#include <QString>
#include <QTextStream>

namespace glyphora::bench {

// Writes `work`/fonts.conf listing `corpus`, cached in `work`/fccache; its path, or empty when
// it cannot be written.
inline QString sealFontconfig(const QString& work, const QString& corpus) {
    const QString path = QDir(work).filePath("fonts.conf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {};
    }
    QTextStream(&file) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                       << "<fontconfig>\n  <dir>" << corpus << "</dir>\n  <cachedir>"
                       << QDir(work).filePath("fccache") << "</cachedir>\n</fontconfig>\n";
    return path;
}

}  // namespace glyphora::bench
