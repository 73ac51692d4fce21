/*
 * Answers for a list of printers and caches the fonts of the current one on first reading, so that
 * a test can count real reads.
 */
#include "support/fake_printer_services.h"

#include <stdexcept>

#include "system/glyphora_error.h"

namespace glyphora::test {

FakePrinterServices::FakePrinterServices(std::vector<FakePrinter> printers, int current)
    : printers_(std::move(printers)), current_(current) {
    if (printers_.empty() || current < 0 || current >= static_cast<int>(printers_.size())) {
        throw std::invalid_argument("FakePrinterServices needs printers and a current one");
    }
}

QStringList FakePrinterServices::printers() const {
    QStringList names;
    for (const FakePrinter& printer : printers_) {
        names << printer.name;
    }
    return names;
}

void FakePrinterServices::setPrinterIndex(int index) {
    // Refused indexes count too, but leave the current printer and its cached fonts as they were.
    ++indexWrites_;
    if (index < 0 || index >= static_cast<int>(printers_.size())) {
        throw GlyphoraError(QStringLiteral("Printer index out of range"));
    }
    current_ = index;
    // Setting the same index again also drops the cache.
    fonts_.reset();
}

QStringList FakePrinterServices::fonts() {
    if (!fonts_) {
        ++fontReads_;
        fonts_ = printers_.at(current_).fonts;
    }
    return *fonts_;
}

void FakePrinterServices::setPrinterFonts(int index, const QStringList& fonts) {
    // If no list is cached at this point, the next fonts() already returns the new one.
    printers_.at(index).fonts = fonts;
}

}  // namespace glyphora::test
