#pragma once
// A text canvas that records every call, for checking a drawing call by call.

#include <QString>
#include <vector>

#include "system/text_canvas.h"

namespace glyphora::test {

struct CanvasCall {
    // "font" with face, size and style, or "text" with position and text.
    QString kind;
    QString face;
    int pointSize = 0;
    bool bold = false;
    bool italic = false;
    int x = 0;
    int y = 0;
    QString text;

    bool operator==(const CanvasCall&) const = default;
};

class RecordingTextCanvas : public TextCanvas {
public:
    void setFont(const QString& faceName, int pointSize, bool bold, bool italic) override {
        calls.push_back({"font", faceName, pointSize, bold, italic, 0, 0, {}});
    }
    void textOut(int x, int y, const QString& text) override {
        calls.push_back({"text", {}, 0, false, false, x, y, text});
    }

    // The texts drawn, with their positions, in order.
    std::vector<CanvasCall> texts() const {
        std::vector<CanvasCall> drawn;
        for (const CanvasCall& call : calls) {
            if (call.kind == QStringLiteral("text")) {
                drawn.push_back(call);
            }
        }
        return drawn;
    }

    std::vector<CanvasCall> calls;
};

inline CanvasCall fontCall(const QString& face, int size, bool bold, bool italic) {
    return {"font", face, size, bold, italic, 0, 0, {}};
}

inline CanvasCall textCall(int x, int y, const QString& text) {
    return {"text", {}, 0, false, false, x, y, text};
}

}  // namespace glyphora::test
