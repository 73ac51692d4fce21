// How the Show All Selected view scales with the number of selected fonts: painting the visible
// area with 3,000 selected fonts against 10 (the same size, offscreen), and paging down through
// the whole view. Prints the figures and the scaling factor 3,000 : 10, which compares the view
// with itself: a check that painting does not grow with the list, not a ratio to a reference
// (show_all_paging_bench gives the absolute figure on the real corpus).
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QHash>
#include <QListWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "catalogue/catalogue_state.h"
#include "controls/page_control.h"
#include "controls/paint_box.h"
#include "controls/scroll_box.h"
#include "controls/spin_edit.h"
#include "platform/font_engine_match.h"
#include "settings/ui/working_sample_texts.h"
#include "support/null_font_services.h"
#include "support/null_message_boxes.h"
#include "views/ui/show_all_page.h"

namespace glyphora {
namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Font names that stand for the installed families, one name per selected font, looked up
// through a table as the real services look them up through fontconfig.
class BenchFonts : public test::NullFontServices {
public:
    explicit BenchFonts(const QStringList& families) : families_(families) {}

    QString nameFor(int i) const {
        return families_[i % families_.size()] + QStringLiteral(" %1").arg(i, 4, 10, QChar('0'));
    }
    void add(const QString& name, const QString& family) { table_.insert(name.toLower(), family); }

    FaceLookup lookupFace(const QString& faceName) const override {
        const auto it = table_.constFind(faceName.toLower());
        if (it == table_.constEnd()) {
            return FaceLookup{};
        }
        return FaceLookup{true, *it, QString(), false, false, false};
    }

private:
    QStringList families_;
    QHash<QString, QString> table_;
};

struct Figures {
    double paintMs = 0;
    double pageDownMs = 0;
    int pageDownSteps = 0;
    int height = 0;
};

Figures measure(int selectedCount, const QStringList& families) {
    BenchFonts fonts(families);
    CatalogueState state;
    QListWidget fontList;
    QString headingFontName = QStringLiteral("Arial");
    WorkingSampleTexts sampleText(headingFontName);
    sampleText.setFieldText(kDefSampleIndex,
                            QStringLiteral("The quick brown fox jumps over the lazy dog 1234567890"));

    // The list holds 3,000 fonts either way; the first `selectedCount` of them are selected.
    constexpr int kListed = 3000;
    QStringList names;
    for (int i = 0; i < kListed; ++i) {
        names << fonts.nameFor(i);
        fonts.add(names.back(), families[i % families.size()]);
    }
    fontList.addItems(names);
    state.FontCount = kListed;
    state.ScreenFonts.addAll(names);
    fontList.selectionModel()->select(QItemSelection(fontList.model()->index(0, 0),
                                                     fontList.model()->index(selectedCount - 1, 0)),
                                      QItemSelectionModel::Select);

    PageControl pages;
    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("tabShowAll"));
    pages.addTab(sheet, QStringLiteral("Show &All Selected"));
    pages.resize(800, 520);
    test::NullMessageBoxes messages;
    ShowAllPage page(
        *sheet, state, fontList, [] { return FontStyles{}; }, sampleText,
        headingFontName, pages, fonts, messages);
    // The page's controls, found by their names.
    PaintBox& box = *sheet->findChild<PaintBox*>(QStringLiteral("pbxSelected"));
    ScrollBox& scrollBox = *sheet->findChild<ScrollBox*>(QStringLiteral("ScrollBox1"));
    int paints = 0;
    // Counts the paints that reach the page's own handler, connected before.
    QObject::connect(&box, &PaintBox::Paint, [&] { ++paints; });
    pages.show();
    while (pages.windowHandle() == nullptr || !pages.windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::processEvents();

    Figures figures;
    // The part of the paint box in sight.
    const auto repaintVisible = [&] {
        box.repaint(0, scrollBox.VertPosition(), box.width(), scrollBox.visibleHeight());
    };
    for (int warm = 0; warm < 20; ++warm) {
        repaintVisible();
    }
    figures.height = box.height();

    constexpr int kPaints = 300;
    paints = 0;
    const Clock::time_point paintStart = Clock::now();
    for (int i = 0; i < kPaints; ++i) {
        repaintVisible();
    }
    figures.paintMs = millisecondsSince(paintStart) / kPaints;
    if (paints < kPaints) {
        std::fprintf(stderr, "only %d of %d paints reached the view\n", paints, kPaints);
    }

    const Clock::time_point pageStart = Clock::now();
    int last = -1;
    while (scrollBox.VertPosition() != last) {
        last = scrollBox.VertPosition();
        page.FormKeyDown(Qt::Key_PageDown);
        QCoreApplication::processEvents();
        ++figures.pageDownSteps;
    }
    figures.pageDownMs = millisecondsSince(pageStart);
    return figures;
}

}  // namespace
}  // namespace glyphora

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Font engines are made as the program makes them.
    glyphora::matchFontEnginesByFile();
    QApplication app(argc, argv);
    QStringList families = QFontDatabase::families();
    families.removeIf([](const QString& family) { return QFontDatabase::isPrivateFamily(family); });
    if (families.isEmpty()) {
        families << QStringLiteral("Sans");
    }

    const glyphora::Figures few = glyphora::measure(10, families);
    const glyphora::Figures many = glyphora::measure(3000, families);
    std::printf("Show All Selected, 12 points, %d families cycled, offscreen\n",
                static_cast<int>(families.size()));
    std::printf("  paint of the visible area,    10 selected: %8.3f ms (height %d)\n", few.paintMs,
                few.height);
    std::printf("  paint of the visible area, 3,000 selected: %8.3f ms (height %d)\n", many.paintMs,
                many.height);
    std::printf("  scaling 3,000 : 10 = %.2f (the view against itself; goal at most 1.5)\n",
                many.paintMs / few.paintMs);
    std::printf(
        "  Page Down through the whole view, 3,000 selected: %d steps in %.1f ms "
        "(%.3f ms a step)\n",
        many.pageDownSteps, many.pageDownMs, many.pageDownMs / many.pageDownSteps);
    return 0;
}
