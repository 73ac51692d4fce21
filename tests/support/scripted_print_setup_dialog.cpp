/*
 * Plays scripted answers in the order they were queued, one per run, and applies a picked printer
 * through the PrinterServices passed in.
 */
#include "support/scripted_print_setup_dialog.h"

#include <gtest/gtest.h>

namespace glyphora::test {

void ScriptedPrintSetupDialog::pick(int index, std::optional<bool> oneFile) {
    answers_.emplace_back(Answer{index, oneFile});
}

void ScriptedPrintSetupDialog::cancel() {
    answers_.emplace_back(std::nullopt);
}

bool ScriptedPrintSetupDialog::execute(PrinterServices& printers) {
    ++runs_;
    if (answers_.empty()) {
        ADD_FAILURE() << "the Print Setup dialog ran with no scripted answer left";
        return false;
    }
    // Copied because the pop below destroys the front element.
    const std::optional<Answer> answer = answers_.front();
    answers_.pop_front();
    if (!answer) {
        return false;
    }
    choosePrinter(printers, answer->index);
    // Applied after the printer is chosen; for any printer but the PDF one the wish is dropped
    // silently.
    if (answer->oneFile && printers.isPdfPrinter(answer->index)) {
        printers.setPrintRunOneFile(*answer->oneFile);
    }
    return true;
}

}  // namespace glyphora::test
