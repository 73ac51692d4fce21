/*
 * Drops the carriage return of each CR LF pair; lone ones stay.
 */
#include "system/memo_lines.h"

namespace glyphora {

QString memoLines(const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return lines;
}

}  // namespace glyphora
