/*
 * Filters the list's selected rows down to the fonts with a screen font and caches the result. The
 * signal connections only mark the cache as stale; the work is done at the next call of names.
 * Changes to FontCount and ScreenFonts send no signal here, so names compares their values with
 * those of the last run.
 */
#include "views/ui/shown_fonts.h"

#include <QListWidget>
#include <algorithm>
#include <vector>

namespace glyphora {
namespace {

// Which rows of the list are selected, read from the selection's ranges in one pass.
std::vector<char> selectedRows(const QListWidget& list) {
    std::vector<char> rows(static_cast<std::size_t>(list.count()), 0);
    for (const QItemSelectionRange& range : list.selectionModel()->selection()) {
        // A selection range includes its bottom row, hence <=.
        for (int row = range.top(); row <= range.bottom(); ++row) {
            rows[static_cast<std::size_t>(row)] = 1;
        }
    }
    return rows;
}

}  // namespace

ShownFonts::ShownFonts(const CatalogueState& state, const QListWidget& list)
    : state_(state), list_(list) {
    // Setting a flag is cheap, so a burst of changes costs one new pass, not one for each signal.
    const auto changed = [this] { listChanged_ = true; };
    const QAbstractItemModel* model = list.model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, &watcher_, changed);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, &watcher_, changed);
    QObject::connect(model, &QAbstractItemModel::rowsMoved, &watcher_, changed);
    QObject::connect(model, &QAbstractItemModel::modelReset, &watcher_, changed);
    QObject::connect(model, &QAbstractItemModel::dataChanged, &watcher_, changed);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, &watcher_, changed);
    QObject::connect(list.selectionModel(), &QItemSelectionModel::selectionChanged, &watcher_,
                     changed);
}

const QStringList& ShownFonts::names() {
    if (listChanged_ || fontCount_ != state_.FontCount ||
        screenFontCount_ != state_.ScreenFonts.size()) {
        names_ = workOut();
        listChanged_ = false;
        fontCount_ = state_.FontCount;
        screenFontCount_ = state_.ScreenFonts.size();
    }
    return names_;
}

QStringList ShownFonts::workOut() const {
    const std::vector<char> selected = selectedRows(list_);
    // The smaller count keeps item(row) valid when FontCount and the list differ. With FontCount 3
    // and five entries, a selected row 4 is ignored.
    const int count = std::min(state_.FontCount, list_.count());
    QStringList names;
    for (int row = 0; row < count; ++row) {
        if (selected[static_cast<std::size_t>(row)] == 0) {
            continue;
        }
        const QString name = list_.item(row)->text();
        if (state_.ScreenFonts.contains(name)) {
            names << name;
        }
    }
    return names;
}

}  // namespace glyphora
