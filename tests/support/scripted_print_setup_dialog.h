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
    // The next run confirms printer `index`.
    void pick(int index);
    // The next run cancels.
    void cancel();

    // Takes the next answer; a run with no answer left fails the test and cancels.
    bool execute(PrinterServices& printers) override;

    int runs() const { return runs_; }
    bool scriptDone() const { return answers_.empty(); }

private:
    std::deque<std::optional<int>> answers_;  // empty optional: cancel
    int runs_ = 0;
};

}  // namespace glyphora::test
