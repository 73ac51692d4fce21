#pragma once
// An error that ends the current handler and reaches the default error report, which shows its
// text in a message box.

#include <QString>
#include <stdexcept>

namespace glyphora {

class GlyphoraError : public std::runtime_error {
public:
    explicit GlyphoraError(const QString& text)
        : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

}  // namespace glyphora
