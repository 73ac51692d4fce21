// The line breaks of a memo: each carriage return and line feed pair becomes a line feed.

#include "system/memo_lines.h"

#include <gtest/gtest.h>

#include "support/qt_print.h"

namespace glyphora {
namespace {

TEST(MemoLines, CarriageReturnLineFeedPairsBecomeLineFeeds) {
    const struct {
        const char* text;
        const char* lines;
    } cases[] = {
        {"", ""},
        {"one line", "one line"},
        {"one\r\ntwo", "one\ntwo"},
        {"one\r\n\r\ntwo\r\n", "one\n\ntwo\n"},
        {"one\ntwo", "one\ntwo"},
        {"one\rtwo", "one\rtwo"},
        {"\n\r", "\n\r"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(memoLines(QString::fromUtf8(c.text)), QString::fromUtf8(c.lines)) << c.text;
    }
}

}  // namespace
}  // namespace glyphora
