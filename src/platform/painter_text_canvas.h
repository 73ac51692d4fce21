#pragma once
// The view's text canvas on a QPainter: faces are resolved as the drawing code does everywhere,
// and text is drawn with its top-left corner at the given point.

#include <QDeadlineTimer>
#include <QFont>
#include <QHash>
#include <QMetaObject>
#include <optional>

#include "system/font_services.h"
#include "system/text_canvas.h"

class QPaintDevice;
class QPainter;

namespace glyphora {

// The fonts a surface has drawn with, by face name, size and style, each with its ascent on the
// device it was measured for. A surface that draws the same faces at every paint (a view that
// scrolls through many fonts) keeps one, so that a paint resolves and measures only the faces
// it meets for the first time. It forgets everything when the set of fonts changes.
class ResolvedFaceFonts {
public:
    struct Face {
        QFont font;
        int ascent = 0;
        int measuredAtDpi = 0;
    };

    explicit ResolvedFaceFonts(const FontServices& fonts);
    ~ResolvedFaceFonts();
    ResolvedFaceFonts(const ResolvedFaceFonts&) = delete;
    ResolvedFaceFonts& operator=(const ResolvedFaceFonts&) = delete;

    const Face& face(const QString& faceName, int pointSize, bool bold, bool italic,
                     const QPaintDevice* device);
    // Whether face() would answer from what is kept, without resolving or measuring.
    bool holds(const QString& faceName, int pointSize, bool bold, bool italic,
               const QPaintDevice* device) const;
    void clear() { faces_.clear(); }

private:
    static QString keyOf(const QString& faceName, int pointSize, bool bold, bool italic);
    static int dpiOf(const QPaintDevice* device);

    const FontServices& fonts_;
    QHash<QString, Face> faces_;
    QMetaObject::Connection fontsChanged_;
};

class PainterTextCanvas : public TextCanvas {
public:
    // Resolves the faces for this drawing alone.
    PainterTextCanvas(QPainter& painter, const FontServices& fonts);
    // Takes and keeps the faces in `resolved`, which outlives the canvas.
    PainterTextCanvas(QPainter& painter, ResolvedFaceFonts& resolved);

    void setFont(const QString& faceName, int pointSize, bool bold, bool italic) override;
    void textOut(int x, int y, const QString& text) override;

private:
    QPainter& painter_;
    std::optional<ResolvedFaceFonts> own_;
    ResolvedFaceFonts& resolved_;
    int ascent_ = 0;
};

// A canvas that draws nothing: each font set on it is resolved and measured for `device` into
// `resolved`, until `deadline` has passed; the faces met after that are left for later. A view
// runs its drawing of rows it is about to show on one, in idle time and in short slices, so
// that the paint that shows them finds their fonts ready.
class ResolvingTextCanvas : public TextCanvas {
public:
    ResolvingTextCanvas(ResolvedFaceFonts& resolved, const QPaintDevice& device,
                        QDeadlineTimer deadline);

    void setFont(const QString& faceName, int pointSize, bool bold, bool italic) override;
    void textOut(int, int, const QString&) override {}

    // Whether every font set on it so far is kept now: nothing was left for want of time.
    bool finished() const { return !leftOver_; }

private:
    ResolvedFaceFonts& resolved_;
    const QPaintDevice& device_;
    QDeadlineTimer deadline_;
    bool leftOver_ = false;
};

}  // namespace glyphora
