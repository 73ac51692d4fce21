#pragma once
// The printers of the printer tests: a queue "glyphora-fonts" whose PPD file lists fonts of its
// own, a cups-pdf queue "glyphora-pdf", then the built-in PDF printer. CupsQueues puts the two
// queues on a private CUPS server; the font lists below are what each printer offers there, so
// that a fake set up with the same printers offers the same lists.

#include <QString>
#include <QStringList>

#include "support/null_font_services.h"
#include "support/private_cupsd.h"

namespace glyphora::test {

inline constexpr char kFontsQueue[] = "glyphora-fonts";
inline constexpr char kPdfQueue[] = "glyphora-pdf";

// The scalable families the font services give every printer.
inline const QStringList kScalable = {"DejaVu Sans", "Courier", "Liberation Serif"};
// The typefaces of the 35 fonts that the cups-pdf PPD file lists.
inline const QStringList kCupsPdfResident = {
    "AvantGarde", "Bookman", "Helvetica", "Helvetica-Narrow", "NewCenturySchlbk",
    "Palatino",   "Symbol",  "Times",     "ZapfChancery",     "ZapfDingbats"};

// The fonts of "glyphora-fonts", before and after CupsQueues::replaceFontsQueuePpd(), and of
// "glyphora-pdf".
inline const QStringList kFontsQueueFonts =
    kScalable + QStringList{"GlyphoraResident", "Zeta-Narrow"};
inline const QStringList kReplacedFontsQueueFonts = kScalable + QStringList{"Replacement"};
inline const QStringList kPdfQueueFonts = kScalable + kCupsPdfResident;

// Scalable families as fontconfig would give them, counting how often they are asked for.
class CountingFontServices : public NullFontServices {
public:
    explicit CountingFontServices(QStringList families) : families_(std::move(families)) {}

    QStringList scalableFamilies() const override {
        ++reads_;
        return families_;
    }
    int reads() const { return reads_; }

    QStringList screenFonts() const override { return families_; }

private:
    QStringList families_;
    mutable int reads_ = 0;
};

// A private CUPS server with the two queues, and the font services the printers read the
// scalable families from. start() skips the running test where no private server can run; a
// fixture's SetUp calls it and returns when IsSkipped() or HasFatalFailure().
class CupsQueues {
public:
    void start();
    // Gives "glyphora-fonts" a PPD file that lists "Replacement-Bold" alone.
    void replaceFontsQueuePpd();
    // A PPD file of the test's own, by name.
    QString ppd(const QString& name) const;

    PrivateCupsd cupsd;
    CountingFontServices fonts{kScalable};

private:
    QString folder_;
};

}  // namespace glyphora::test
