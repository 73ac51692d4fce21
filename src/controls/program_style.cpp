/*
 * Wraps a base style and steps in at two points, handing everything else on to it. For the tool
 * bar extension icons it returns an icon engine that asks the base style for the real icon at
 * first use and then forwards every request to it. For a group box frame under Fusion it draws a
 * border picture that is read once and kept by the style.
 */
#include "controls/program_style.h"

#include <QGroupBox>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <algorithm>
#include <optional>
#include <qdrawutil.h>

#include "controls/png_pictures.h"

namespace glyphora {
namespace {

// An icon that the base style makes when the icon is first asked for a size or a picture.
class IconOnFirstUse : public QIconEngine {
public:
    IconOnFirstUse(QStyle* base, QStyle::StandardPixmap which) : base_(base), which_(which) {}

    QIconEngine* clone() const override { return new IconOnFirstUse(*this); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }

private:
    const QIcon& icon() {
        if (!made_) {
            // The result is kept even when the base style is already gone and the icon is empty,
            // so the style is asked at most once per engine.
            made_ = base_ != nullptr ? base_->standardIcon(which_) : QIcon();
        }
        return *made_;
    }

    QPointer<QStyle> base_;
    QStyle::StandardPixmap which_;
    std::optional<QIcon> made_;
};

// The room that Fusion leaves above a group box's frame.
constexpr int kFusionGroupBoxTopMargin = 3;

}  // namespace

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    // The picture is read only once the element and the base style match; if it cannot be read,
    // the base style draws the frame itself.
    if (element != PE_FrameGroupBox || baseStyle()->name() != QLatin1String("fusion") ||
        fusionGroupBoxPicture().isNull()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // A box without a title or a check box has its frame at the top; else the frame begins
    // below the title's line.
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    int top = kFusionGroupBoxTopMargin;
    // Without a QGroupBox to ask, the frame is placed as if there were a title. With an indicator
    // 13 pixels high and a font 17 high, top becomes 3 + 17 = 20.
    if (box == nullptr || box->isCheckable() || !box->title().isEmpty()) {
        top += std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
    }
    // The 6 pixel margins keep the corners of the picture unscaled while its edges and middle
    // stretch to fit.
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6),
                      fusionGroupBoxPicture());
}

const QPixmap& ProgramStyle::fusionGroupBoxPicture() const {
    // Tests whether a read was tried, not whether it worked: a null pixmap is stored too, so a
    // failed read is not repeated at each paint.
    if (!groupBoxPicture_) {
        groupBoxPicture_ = readPng(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
    }
    return *groupBoxPicture_;
}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (standardIcon == SP_ToolBarHorizontalExtensionButton ||
        standardIcon == SP_ToolBarVerticalExtensionButton) {
        // The engine gets the base style, not this one, which would answer with another waiting
        // icon each time, without end.
        return QIcon(new IconOnFirstUse(baseStyle(), standardIcon));
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

}  // namespace glyphora
