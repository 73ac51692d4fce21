#pragma once
// The printer object: one print job at a time, each holding exactly one page. A document is
// begun, drawn on through the canvas, and then ended (the page prints) or aborted (the page is
// discarded). The resolution is known from the moment a document has begun.
//
// Every failure raises GlyphoraError with a text for the user, and leaves no document open.
//
// The jobs of one print run lie between BeginRun and EndRun. A printer that writes a whole run
// into one file (the PDF printer with "One file for the whole print run") makes each job a page
// of that file and gives the file the run's title and an outline; the others print each job on
// its own and ignore the run.

#include <QString>

#include "system/printer_canvas.h"

namespace glyphora {

class MessagePump;

class PrinterDevice {
  public:
    virtual ~PrinterDevice() = default;

    // Starts a print job and its page; Printing() becomes true. Fails when a job is already in
    // progress (that job stays open) or when the printer cannot start one.
    void BeginDoc();
    // Ends the page and the job, which then prints; Printing() becomes false, also when the
    // printer fails the job. Fails when no job is in progress.
    void EndDoc();
    // Discards the job in progress, if any; Printing() becomes false.
    void Abort();
    bool Printing() const { return printing_; }

    // Starts a run titled `title`.
    virtual void BeginRun(const QString& title) { (void)title; }
    // An outline entry for the page open now, or, when none is open, for the next page begun:
    // level 0 for a printout, level 1 for a font under it.
    virtual void MarkOutline(int level, const QString& text) {
        (void)level;
        (void)text;
    }
    // Ends the run. With `keep` false (it was cancelled or failed) nothing of it stays. The
    // run's file is finished on a thread of its own while `pump` lets window messages run
    // (pumpWhileWaiting); when `cancelled` has become true meanwhile, nothing of it stays
    // either. Raises GlyphoraError when the run's file cannot be finished; it is removed then.
    virtual void EndRun(bool keep, MessagePump& pump, const bool& cancelled) {
        (void)keep;
        (void)pump;
        (void)cancelled;
    }

    // The drawing surface of the open page.
    virtual PrinterCanvas& Canvas() = 0;

    // The printer's pixels per inch along x and y, read when the last document began (0 before
    // the first one).
    int DpiX() const { return resolution_.x; }
    int DpiY() const { return resolution_.y; }

  protected:
    struct Resolution {
        int x = 0;
        int y = 0;
    };
    // Opens a job and gives its resolution; raises GlyphoraError when it cannot, with no job
    // left open.
    virtual Resolution startJob() = 0;
    // Closes the open job and hands it to the printer; raises GlyphoraError when the printer
    // fails it, with the job closed all the same.
    virtual void finishJob() = 0;
    // Closes the open job without printing it.
    virtual void discardJob() = 0;

  private:
    bool printing_ = false;
    Resolution resolution_;
};

}  // namespace glyphora
