#pragma once
// Entries and lists of entries for the tests of the preview lists.

#include <QStringList>
#include <memory>

#include "install/preview_list.h"

namespace glyphora::test {

// An entry whose record names `fileName` (the text with ".ttf" when none is given).
inline PreviewEntry entryOf(const QString& text, const QString& fileName = QString(),
                            const QString& family = QString()) {
    const QString file = fileName.isEmpty() ? text + QStringLiteral(".ttf") : fileName;
    return PreviewEntry{text, std::make_shared<const TFontData>(TFontData{family, file})};
}

inline void addTexts(PreviewList& list, const QStringList& texts) {
    for (const QString& text : texts) {
        list.add(entryOf(text));
    }
}

inline QStringList textsOf(const PreviewList& list) {
    QStringList texts;
    for (const PreviewEntry& entry : list.entries()) {
        texts << entry.Text;
    }
    return texts;
}

inline QStringList fileNamesOf(const PreviewList& list) {
    QStringList names;
    for (const PreviewEntry& entry : list.entries()) {
        names << entry.Record->FileName;
    }
    return names;
}

}  // namespace glyphora::test
