// Sort keys for texts without regard to case: for every pair of a table of tricky texts, the
// keys order exactly as Qt's case-insensitive comparison of the texts.

#include "system/text_order.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace glyphora {
namespace {

TEST(TextOrder, KeysOrderAsTheCaseInsensitiveComparison) {
    const QStringList texts = {
        "", "a", "A", "ab", "aB", "Ab ", "b", "Z", "[", "_", "~", "0", "é", "É", "e\u0301",
        "ß", "SS", "ss", "ẞ", "ς", "Σ", "σ", "İ", "ı", "i", "I", "Ǆ", "ǅ", "ǆ", "µ", "Μ",
        "ﬀ", "ff", "\u00A0", " ", "Ω", "Ω", "K", "k",
        // Supplementary characters with case (Deseret), a pair against its own halves, and
        // halves that are no pair.
        QString::fromUcs4(U"\U00010400"), QString::fromUcs4(U"\U00010428"),
        QString::fromUcs4(U"a\U00010400b"), QString::fromUcs4(U"\U0001F600"),
        QString(QChar(0xD801)), QString(QChar(0xDC00)), QString(QChar(0xDC28)) + "x",
        QString(QChar(0xD801)) + "A", QString(QChar(0xFFFD)), QString(QChar(0xFFFF))};
    for (const QString& a : texts) {
        for (const QString& b : texts) {
            const int compared = QString::compare(a, b, Qt::CaseInsensitive);
            const int keyed = caseFoldedOrderKey(a).compare(caseFoldedOrderKey(b));
            EXPECT_EQ(keyed < 0, compared < 0) << a.toStdString() << " / " << b.toStdString();
            EXPECT_EQ(keyed == 0, compared == 0) << a.toStdString() << " / " << b.toStdString();
        }
    }
}

}  // namespace
}  // namespace glyphora
