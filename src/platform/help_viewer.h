#pragma once
// Opens the help document with the desktop's viewer.

#include <QString>

#include "system/user_interaction.h"

namespace glyphora {

// Shows the help document at its contents, or says why it cannot.
void showHelpDocument(const QString& path, MessageBoxes& messages);

}  // namespace glyphora
