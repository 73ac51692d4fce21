#include "catalogue/screen_font_list.h"

#include <algorithm>

namespace glyphora {

qsizetype ScreenFontList::lowerBound(const QString& name) const {
    const auto it = std::lower_bound(names_.cbegin(), names_.cend(), name,
                                     [](const QString& a, const QString& b) {
                                         return QString::compare(a, b, Qt::CaseInsensitive) < 0;
                                     });
    return it - names_.cbegin();
}

bool ScreenFontList::contains(const QString& name) const {
    const qsizetype i = lowerBound(name);
    return i < names_.size() && QString::compare(names_[i], name, Qt::CaseInsensitive) == 0;
}

bool ScreenFontList::add(const QString& name) {
    const qsizetype i = lowerBound(name);
    if (i < names_.size() && QString::compare(names_[i], name, Qt::CaseInsensitive) == 0) {
        return false;
    }
    names_.insert(i, name);
    return true;
}

void ScreenFontList::addAll(const QStringList& names) {
    for (const QString& name : names) {
        add(name);
    }
}

}  // namespace glyphora
