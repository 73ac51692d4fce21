#include "catalogue/screen_font_list.h"

#include <algorithm>

#include "system/text_order.h"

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
    // One sort for the whole batch: names already in the list come first and so are the ones
    // kept when a new name differs from them only in case.
    const auto same = [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) == 0;
    };
    names_ += names;
    sortWithoutCase(names_);
    names_.erase(std::unique(names_.begin(), names_.end(), same), names_.end());
}

}  // namespace glyphora
