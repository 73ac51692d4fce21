#pragma once
// The printers of the print system: every CUPS queue, then the built-in PDF printer, whose jobs
// become PDF files in the prints folder. A printer's font list is the scalable families that
// fontconfig offers plus, for a queue with a PPD file, the fonts resident in that printer.
//
// Every question to CUPS runs on a thread of its own and is given up after answerDeadline(): a
// server that accepts connections but never answers (a hung cupsd) would otherwise hold the
// window for minutes. Then the PDF printer is the only one until CUPS answers again, and the
// user is told so.

#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

#include "system/font_services.h"
#include "system/printer_services.h"
#include "system/user_interaction.h"

namespace glyphora {

class CupsPrinterServices : public PrinterServices {
public:
    static constexpr std::chrono::milliseconds kAnswerDeadline{2000};

    // Reads the queues of the CUPS server (the one CUPS_SERVER names, else the system's); a
    // server that cannot be reached offers no queue. When the server does not answer within
    // `deadline`, `messages` (if given) shows notAnsweringMessage().
    explicit CupsPrinterServices(const FontServices& fonts, MessageBoxes* messages = nullptr,
                                 std::chrono::milliseconds deadline = kAnswerDeadline);

    // The name of the built-in PDF printer, the last entry of printers().
    static QString pdfPrinterName();
    static QString notAnsweringMessage();

    QStringList printers() const override;
    int printerIndex() const override;
    // Throws GlyphoraError for an index outside printers().
    void setPrinterIndex(int index) override;
    QStringList fonts() override;

    // Whether CUPS answered the last question in time.
    bool answering() const { return answering_; }
    // Reads the queues afresh, keeping the current printer when it is still listed (else the
    // PDF printer is current). When CUPS does not answer, only the PDF printer is left, the
    // message is shown and the result is false.
    bool readQueuesAgain();

private:
    QStringList readFonts();
    // Records whether CUPS answered; the message is shown when it stops answering, or at every
    // unanswered question when `always`.
    void noteAnswer(bool answered, bool always = false);

    const FontServices& fontServices_;
    MessageBoxes* messages_;
    std::chrono::milliseconds deadline_;
    bool answering_ = true;
    QStringList queues_;
    int index_ = 0;
    std::optional<QStringList> fonts_;
};

// Whether the CUPS server answers a short question within `deadline`, asked on a thread of its
// own. A server that cannot be reached answers (libcups says so at once).
bool cupsAnswers(std::chrono::milliseconds deadline = CupsPrinterServices::kAnswerDeadline);

// Print Setup on CUPS printers: reads the queues again first, so that queues that came back
// (or went away) are offered, and opens `dialog` only when CUPS answers; Qt's print dialog
// would wait on a server that does not answer for minutes.
class CupsPrintSetupDialog : public PrintSetupDialog {
public:
    CupsPrintSetupDialog(CupsPrinterServices& cups, PrintSetupDialog& dialog)
        : cups_(cups), dialog_(dialog) {}
    bool execute(PrinterServices& printers) override;

private:
    CupsPrinterServices& cups_;
    PrintSetupDialog& dialog_;
};

}  // namespace glyphora
