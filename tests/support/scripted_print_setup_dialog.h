#pragma once
// A Print Setup dialog that follows a script instead of the user: each run takes the next
// answer, "pick printer i" or "cancel". Picking behaves as the real dialog does: the printer
// index is set only when the picked printer is not the current one.

#include <deque>
#include <optional>

#include "system/printer_services.h"

namespace glyphora::test {

class ScriptedPrintSetupDialog : public PrintSetupDialog {
public:
    // The next run confirms printer `index`, with "One file for the whole print run" set to
    // `oneFile` when given (the real dialog keeps it for the PDF printer alone).
    void pick(int index, std::optional<bool> oneFile = std::nullopt);
    // The next run cancels.
    void cancel();

    // Takes the next answer; a run with no answer left fails the test and cancels.
    bool execute(PrinterServices& printers) override;

    int runs() const { return runs_; }
    bool scriptDone() const { return answers_.empty(); }

private:
    struct Answer {
        int index = 0;
        std::optional<bool> oneFile;
    };
    std::deque<std::optional<Answer>> answers_;  // empty optional: cancel
    int runs_ = 0;
};

}  // namespace glyphora::test
