#pragma once
// The state of the main window's subsystems, one instance for the program, owned by the main
// window, which hands each piece only its own part. Every value starts zeroed before the main
// window is created.

#include <QString>

#include "catalogue/catalogue_state.h"
#include "install/install_state.h"
#include "printing/print_state.h"

namespace glyphora {

struct MainformState {
    CatalogueState catalogue;
    PrintState printing;
    InstallState install;
    QString ProgramFolder;  // ends with a separator
};

}  // namespace glyphora
