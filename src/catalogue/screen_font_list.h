#pragma once
// A sorted list of font names without duplicates, compared without regard to case, in which a
// name is found by bisection.

#include <QString>
#include <QStringList>

namespace glyphora {

class ScreenFontList {
public:
    ScreenFontList() = default;

    // Adds every name that the list lacks.
    void addAll(const QStringList& names);
    // Adds the name when the list lacks it; returns whether it was added.
    bool add(const QString& name);
    bool contains(const QString& name) const;
    int size() const { return static_cast<int>(names_.size()); }
    const QStringList& names() const { return names_; }

private:
    // Index of the first name not less than `name`, without regard to case.
    qsizetype lowerBound(const QString& name) const;
    QStringList names_;
};

}  // namespace glyphora
