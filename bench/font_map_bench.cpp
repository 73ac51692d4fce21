// The Font Map's Unicode pages against their floors, the two sides taking turns in every round
// (paired_rounds.h):
//  - the first screen of "CJK Unified Ideographs" (656 rows) once the page box chooses it, and
//    each Page Down step after it, in the real page on a sheet, against the same glyphs of the
//    same font drawn by QPainter into a bare widget of the grid's size;
//  - the page list of a face on entry (the face's coverage, its blocks, the box's entries), and
//    the same on a font table that has kept nothing yet, against a bare C loop over
//    fontconfig's charset of the face that counts its code points per block;
//  - with --corpus FOLDER, "Fonts with this character" over every family of that folder alone
//    in a sealed fontconfig configuration, each round on a fresh font table (nothing kept),
//    against a bare C loop over fontconfig's patterns that asks each one's charset.
//
//   font_map_bench [--face FAMILY] [--rounds N] [--corpus FOLDER]
#include <fontconfig/fontconfig.h>
#include <unicode/uchar.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QPainter>
#include <QTableWidget>
#include <QTextStream>
#include <cstdio>
#include <map>
#include <memory>

#include "catalogue/catalogue_state.h"
#include "paired_rounds.h"
#include "sealed_fontconfig.h"
#include "platform/fontconfig_font_services.h"
#include "support/null_message_boxes.h"
#include "system/block_coverage.h"
#include "system/unicode_data.h"
#include "views/fonts_with_character.h"
#include "views/ui/font_map_page.h"

namespace {

using namespace glyphora;

constexpr int kPageDownSteps = 20;

// The floor of a screen of the grid: the glyphs of 7 rows of 32 cells from `start`, each
// centred in its cell, on a white ground.
class FloorCells : public QWidget {
public:
    FloorCells(const QFont& font, QSize size, int rowHeight, int columnWidth)
        : rowHeight_(rowHeight), columnWidth_(columnWidth) {
        setFont(font);
        resize(size);
    }
    void setStart(char32_t start) { start_ = start; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setFont(font());
        for (int row = 0; row < 7; ++row) {
            for (int column = 0; column < 32; ++column) {
                const char32_t code = start_ + static_cast<char32_t>(32 * row + column);
                painter.drawText(QRect(column * columnWidth_, row * rowHeight_, columnWidth_,
                                       rowHeight_),
                                 Qt::AlignCenter, QString::fromUcs4(&code, 1));
            }
        }
    }

private:
    int rowHeight_;
    int columnWidth_;
    char32_t start_ = 0x4E00;
};

void pressKey(QWidget& target, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &up);
}

void report(const char* what, const bench::PairedFigures& figures, const char* goal) {
    std::printf("%-46s program %8.3f ms  floor %8.3f ms  ratio %6.2f   goal %s\n", what,
                figures.programMedian() * 1000, figures.referenceMedian() * 1000,
                figures.ratioMedian(), goal);
}

// The charset of the face of `path`, as a configuration of its own lists it.
FcCharSet* charsetOfFile(FcConfig* config, const QByteArray& path) {
    const FcFontSet* set = FcConfigGetFonts(config, FcSetSystem);
    for (int i = 0; set != nullptr && i < set->nfont; ++i) {
        FcChar8* file = nullptr;
        FcCharSet* charset = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch &&
            path == reinterpret_cast<const char*>(file) &&
            FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &charset) == FcResultMatch) {
            return charset;
        }
    }
    return nullptr;
}

// The floor of the page list: each covered code point's block counted, by a plain loop over
// the charset's pages.
int countPerBlock(const FcCharSet* charset) {
    std::map<int, int> perBlock;
    FcChar32 map[FC_CHARSET_MAP_SIZE];
    FcChar32 next = 0;
    for (FcChar32 page = FcCharSetFirstPage(charset, map, &next); page != FC_CHARSET_DONE;
         page = FcCharSetNextPage(charset, map, &next)) {
        for (int word = 0; word < FC_CHARSET_MAP_SIZE; ++word) {
            for (FcChar32 bits = map[word]; bits != 0; bits &= bits - 1) {
                const UChar32 c = static_cast<UChar32>(page + 32 * word + __builtin_ctz(bits));
                if (u_charType(c) != U_UNASSIGNED) {
                    ++perBlock[ublock_getCode(c)];
                }
            }
        }
    }
    return static_cast<int>(perBlock.size());
}

void benchPages(const QString& family, int rounds) {
    FontconfigFontServices fonts;
    test::NullMessageBoxes messages;
    CatalogueState state;
    state.CurrentFontName = family;
    QWidget sheet;
    sheet.resize(770, 490);
    FontMapPage page(sheet, state, fonts, messages);
    sheet.show();
    page.ShowFontMap();
    auto* box = sheet.findChild<QComboBox*>(QStringLiteral("cboCharPage"));
    auto* grid = sheet.findChild<QTableWidget*>(QStringLiteral("grdFontMap"));
    const int cjk = box->findText(QStringLiteral("CJK Unified Ideographs ("), Qt::MatchStartsWith);
    if (cjk < 0) {
        std::printf("%s has no character of CJK Unified Ideographs\n", qPrintable(family));
        return;
    }
    std::printf("Font Map of %s: %s, %d rows\n", qPrintable(family),
                qPrintable(box->itemText(cjk)), 656);
    FloorCells floor(grid->font(), grid->viewport()->size(), grid->rowHeight(0),
                     grid->columnWidth(0));
    floor.show();

    const bench::PairedFigures firstScreen = bench::pairedRounds(
        rounds,
        [&] {
            floor.setStart(0x4E00);
            return bench::secondsOf([&] { floor.grab(); });
        },
        [&] {
            return bench::secondsOf([&] {
                box->setCurrentIndex(cjk);
                grid->viewport()->grab();
            });
        },
        [&] { box->setCurrentIndex(0); });
    report("first screen of CJK Unified Ideographs", firstScreen, "<= 50 ms");
    if (qEnvironmentVariableIsSet("FONT_MAP_BENCH_SHOT")) {
        box->setCurrentIndex(cjk);
        grid->viewport()->grab().save(qEnvironmentVariable("FONT_MAP_BENCH_SHOT"));
        floor.grab().save(qEnvironmentVariable("FONT_MAP_BENCH_SHOT") + ".floor.png");
    }

    const bench::PairedFigures pageDown = bench::pairedRounds(
        rounds,
        [&] {
            char32_t start = 0x4E00;
            return bench::secondsOf([&] {
                       for (int step = 0; step < kPageDownSteps; ++step) {
                           start += 32 * 7;
                           floor.setStart(start);
                           floor.grab();
                       }
                   }) /
                   kPageDownSteps;
        },
        [&] {
            box->setCurrentIndex(cjk);
            grid->setFocus();
            return bench::secondsOf([&] {
                       for (int step = 0; step < kPageDownSteps; ++step) {
                           pressKey(*grid, Qt::Key_PageDown);
                           grid->viewport()->grab();
                       }
                   }) /
                   kPageDownSteps;
        },
        [&] { box->setCurrentIndex(0); });
    report("a step of Page Down", pageDown, "<= 16 ms");

    const std::optional<FaceInfo> face = regularFaceOf(family, fonts);
    FcConfig* config = FcInitLoadConfigAndFonts();
    const FcCharSet* charset = face ? charsetOfFile(config, QFile::encodeName(face->file)) : nullptr;
    if (charset == nullptr) {
        std::printf("fontconfig lists no charset for %s\n", qPrintable(family));
        FcConfigDestroy(config);
        return;
    }
    int blocks = 0;
    const bench::PairedFigures pageList = bench::pairedRounds(
        rounds, [&] { return bench::secondsOf([&] { blocks = countPerBlock(charset); }); },
        [&] { return bench::secondsOf([&] { page.ShowFontMap(); }); });
    report("the page list on entry (the whole entry)", pageList, "<= 5 ms");
    std::printf("  (%d blocks; the box holds %d entries)\n", blocks, box->count() - 1);
    // The face's first question on a font table that has kept nothing yet.
    std::unique_ptr<FontconfigFontServices> fresh;
    const bench::PairedFigures firstList = bench::pairedRounds(
        rounds, [&] { return bench::secondsOf([&] { blocks = countPerBlock(charset); }); },
        [&] {
            return bench::secondsOf([&] {
                const std::optional<FaceInfo> shown = regularFaceOf(family, *fresh);
                blocks = static_cast<int>(
                    coveredBlocks(*fresh->faceCoverage(shown->file, shown->index)).size());
            });
        },
        [&] { fresh = std::make_unique<FontconfigFontServices>(); });
    report("the page list, the face's first question", firstList, "<= 5 ms");
    FcConfigDestroy(config);
}


void benchFontsWithCharacter(const QString& corpus, int rounds) {
    // The cache folder outlives the run: the corpus is scanned once.
    const QString work = QDir::temp().filePath(QStringLiteral("glyphora-font-map-bench"));
    QDir().mkpath(work);
    const QString conf = bench::sealFontconfig(work, QDir(corpus).absolutePath());
    qputenv("FONTCONFIG_FILE", QFile::encodeName(conf));
    FcConfig* config = FcInitLoadConfigAndFonts();  // the cache, made once
    const FcFontSet* set = FcConfigGetFonts(config, FcSetSystem);
    const int faces = set != nullptr ? set->nfont : 0;
    constexpr FcChar32 kZhe = 0x0416;
    int floorCount = 0;
    int programCount = 0;
    std::unique_ptr<FontconfigFontServices> fonts;
    QStringList families;
    const bench::PairedFigures figures = bench::pairedRounds(
        rounds,
        [&] {
            return bench::secondsOf([&] {
                floorCount = 0;
                for (int i = 0; i < set->nfont; ++i) {
                    FcCharSet* charset = nullptr;
                    FcChar8* family = nullptr;
                    if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &charset) ==
                            FcResultMatch &&
                        FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) ==
                            FcResultMatch &&
                        FcCharSetHasChar(charset, kZhe)) {
                        ++floorCount;
                    }
                }
            });
        },
        [&] {
            return bench::secondsOf([&] {
                programCount =
                    static_cast<int>(fontsWithCharacter(families, kZhe, *fonts).size());
            });
        },
        [&] {
            fonts = std::make_unique<FontconfigFontServices>();
            families = fonts->scalableFamilies();
        });
    std::printf("Fonts with this character (U+0416) over %d faces, %d families of %s\n", faces,
                static_cast<int>(families.size()), qPrintable(corpus));
    report("fonts with the character, nothing kept", figures, "<= 100 ms");
    std::printf("  (%d families have it; %d faces by the floor)\n", programCount, floorCount);
    FcConfigDestroy(config);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QString family = QStringLiteral("WenQuanYi Micro Hei");
    QString corpus;
    int rounds = 15;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--face")) {
            family = args[i + 1];
        } else if (args[i] == QLatin1String("--rounds")) {
            rounds = std::max(1, args[i + 1].toInt());
        } else if (args[i] == QLatin1String("--corpus")) {
            corpus = args[i + 1];
        }
    }
    if (corpus.isEmpty()) {
        benchPages(family, rounds);
    } else {
        benchFontsWithCharacter(corpus, rounds);
    }
    return 0;
}
