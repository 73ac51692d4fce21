#pragma once
// glyphora --find TERMS: the families of the font list that meet the terms, found by the same
// matcher as the Main page's find field, without a window.

#include <QString>
#include <QStringList>

#include "system/font_services.h"
#include "system/registry_store.h"
#include "system/turned_off_fonts.h"

namespace glyphora {

struct FindAnswer {
    QStringList families;       // in the font list's order
    QStringList notUnderstood;  // the terms ignored
};

// The families of the font list that match (the scalable families, and the families of the
// fonts turned off that those lack), sorted as the font list is; `mine` reads the registry's
// installed-fonts key, `off` matches the families turned off.
FindAnswer findFamilies(const QString& terms, const FontServices& fonts,
                        const RegistryStore& registry,
                        const std::vector<TurnedOffFont>& turnedOff = readTurnedOffFonts());

// What --find prints to standard error: one line naming the terms not understood, or nothing.
QString notUnderstoodLine(const QStringList& terms);

}  // namespace glyphora
