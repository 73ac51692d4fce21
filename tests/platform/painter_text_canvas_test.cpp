// The faces a view keeps for its rows: resolved ahead of a paint, in slices that end when their
// time is up, they draw the very picture that resolving them while painting draws.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/fontconfig_font_services.h"
#include "platform/painter_text_canvas.h"
#include "support/qstring_printer.h"

namespace glyphora {
namespace {

// One row of the table as setFont, holds and face all take it, so the drawing, checking and
// resolving helpers can walk the same rows.
struct RowFace {
    const char* name;
    int pointSize;
    bool bold;
    bool italic;
};

// A family's own faces, a full name, styles the family lacks and a name that matches nothing.
const RowFace kRows[] = {
    {"DejaVu Sans", 12, false, false},      {"DejaVu Sans Bold", 12, false, true},
    {"FreeMono", 9, true, false},           {"Liberation Serif", 24, false, true},
    {"Standard Symbols PS", 60, true, true}, {"D050000L", 4, true, false},
    {"No Such Face Anywhere", 12, false, false},
};

class PainterTextCanvasTest : public ::testing::Test {
protected:
    // The font services are built once for the whole suite. What a test resolves lives in its own
    // ResolvedFaceFonts, so no test finds faces left by another.
    static void SetUpTestSuite() { fonts_ = new FontconfigFontServices; }
    static void TearDownTestSuite() {
        delete fonts_;
        fonts_ = nullptr;
    }

    // Every row drawn one under the other, with the faces that `resolved` holds or resolves.
    static QImage rowsDrawnWith(ResolvedFaceFonts& resolved) {
        QImage image(900, 700, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        PainterTextCanvas canvas(painter, resolved);
        // Each row moves down by twice its point size: the rows start at 0, 24, 48, 66, 114, 234
        // and 242, and the last step ends at 266, well inside the 700 pixels.
        int y = 0;
        for (const RowFace& row : kRows) {
            canvas.setFont(QString::fromUtf8(row.name), row.pointSize, row.bold, row.italic);
            canvas.textOut(5, y, QStringLiteral("Hamburgefonstiv \u00c5\u00e9 0123"));
            y += row.pointSize * 2;
        }
        return image;
    }

    // Stops at the first row that is not held, so false means that at least one face is missing,
    // not that all are.
    static bool holdsAll(const ResolvedFaceFonts& resolved, const QPaintDevice& device) {
        for (const RowFace& row : kRows) {
            if (!resolved.holds(QString::fromUtf8(row.name), row.pointSize, row.bold, row.italic,
                                &device)) {
                return false;
            }
        }
        return true;
    }

    // Makes the calls a paint would make, with one text for every row: it is the font that has to
    // be resolved, not the text.
    static void resolveAll(ResolvingTextCanvas& canvas) {
        for (const RowFace& row : kRows) {
            canvas.setFont(QString::fromUtf8(row.name), row.pointSize, row.bold, row.italic);
            canvas.textOut(5, 0, QStringLiteral("unseen"));
        }
    }

    static FontconfigFontServices* fonts_;
};
FontconfigFontServices* PainterTextCanvasTest::fonts_ = nullptr;

TEST_F(PainterTextCanvasTest, FacesResolvedAheadDrawTheSamePictureAsFacesResolvedWhilePainting) {
    const QImage device(10, 10, QImage::Format_ARGB32);
    ResolvedFaceFonts ahead(*fonts_);
    ResolvingTextCanvas resolving(ahead, device, QDeadlineTimer::Forever);
    resolveAll(resolving);
    EXPECT_TRUE(resolving.finished());
    // This must hold before anything is drawn: rowsDrawnWith resolves what it lacks, so a face
    // missing here would be filled in unnoticed and the pictures would still match.
    ASSERT_TRUE(holdsAll(ahead, device));

    ResolvedFaceFonts whilePainting(*fonts_);
    // Shows that the second store starts without the full set, so the next line really resolves
    // while it paints.
    EXPECT_FALSE(holdsAll(whilePainting, device));
    const QImage painted = rowsDrawnWith(whilePainting);
    EXPECT_TRUE(holdsAll(whilePainting, device));
    EXPECT_EQ(rowsDrawnWith(ahead), painted);
    // Equal pictures could still hide a different font request or ascent, so the stored values are
    // compared row by row too.
    for (const RowFace& row : kRows) {
        const QString name = QString::fromUtf8(row.name);
        const ResolvedFaceFonts::Face& a = ahead.face(name, row.pointSize, row.bold, row.italic, &device);
        const ResolvedFaceFonts::Face& b =
            whilePainting.face(name, row.pointSize, row.bold, row.italic, &device);
        EXPECT_EQ(a.font, b.font) << row.name;
        EXPECT_EQ(a.ascent, b.ascent) << row.name;
        // Without this, two ascents of zero would pass as equal.
        EXPECT_GT(a.ascent, 0) << row.name;
    }
}

TEST_F(PainterTextCanvasTest, ASliceWhoseTimeIsUpLeavesTheFacesItHasNotGotForTheNextSlice) {
    const QImage device(10, 10, QImage::Format_ARGB32);
    ResolvedFaceFonts resolved(*fonts_);
    const QString first = QString::fromUtf8(kRows[0].name);
    // Puts the first row into the store before any slice runs, so the late canvas meets one held
    // face and then faces it would have to resolve.
    resolved.face(first, kRows[0].pointSize, kRows[0].bold, kRows[0].italic, &device);

    // A timer of 0 has expired from the start, so the slice has no time for a single new face.
    ResolvingTextCanvas late(resolved, device, QDeadlineTimer(0));
    late.setFont(first, kRows[0].pointSize, kRows[0].bold, kRows[0].italic);
    EXPECT_TRUE(late.finished()) << "a face held already needs no time";
    resolveAll(late);
    EXPECT_FALSE(late.finished());
    EXPECT_FALSE(resolved.holds(QString::fromUtf8(kRows[1].name), kRows[1].pointSize,
                                kRows[1].bold, kRows[1].italic, &device));

    // The faces stay in the store while the time limit belongs to the canvas, so a new canvas on
    // the same store carries on where the late one stopped.
    ResolvingTextCanvas next(resolved, device, QDeadlineTimer::Forever);
    resolveAll(next);
    EXPECT_TRUE(next.finished());
    EXPECT_TRUE(holdsAll(resolved, device));
}

TEST_F(PainterTextCanvasTest, FacesAreHeldForTheResolutionTheyWereMeasuredAt) {
    QImage at96(10, 10, QImage::Format_ARGB32);
    QImage at192(10, 10, QImage::Format_ARGB32);
    // Only the vertical resolution is doubled: an image of 3780 dots per metre, about 96 dpi,
    // becomes one of 7560, about 192 dpi.
    at192.setDotsPerMeterY(at96.dotsPerMeterY() * 2);
    ASSERT_NE(at96.logicalDpiY(), at192.logicalDpiY());
    ResolvedFaceFonts resolved(*fonts_);
    ResolvingTextCanvas canvas(resolved, at96, QDeadlineTimer::Forever);
    resolveAll(canvas);
    EXPECT_TRUE(holdsAll(resolved, at96));
    // The same names, sizes and styles are asked for, so only the device's resolution can make the
    // answer differ from the line above.
    EXPECT_FALSE(holdsAll(resolved, at192));
}

}  // namespace
}  // namespace glyphora
