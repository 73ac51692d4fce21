/*
 * Holds the preview entries as a list model together with its own selection, in text order or in
 * order of arrival. In text order, assign() and addAll() sort what they are given and add() finds
 * the place by binary search, so each relies on entries_ being sorted already. Changes are
 * announced to views by row where one entry moves in or out, and by a model reset where many do.
 */
#include "install/preview_list.h"

#include <algorithm>

#include "system/glyphora_error.h"
#include "system/text_order.h"

namespace glyphora {

bool entryTextBefore(const QString& a, const QString& b) {
    // Texts that differ only in case, such as "Arial" and "arial", come before each other in
    // neither direction and so count as equal.
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

namespace {

// Sorts the entries by text as entryTextBefore orders them, keeping the order of equal texts.
void sortByText(std::vector<PreviewEntry>& entries) {
    sortByTextWithoutCase(entries, [](const PreviewEntry& e) -> const QString& { return e.Text; });
}

}  // namespace

PreviewList::PreviewList(Order order, QObject* parent)
    : QAbstractListModel(parent), order_(order), selection_(this) {}

const PreviewEntry& PreviewList::entry(int index) const {
    if (index < 0 || index >= count()) {
        throw GlyphoraError(QStringLiteral("List index out of bounds (%1)").arg(index));
    }
    return entries_[static_cast<std::size_t>(index)];
}

// Returns the place after the last entry of equal text. With Arial, Courier, Times, the text
// "courier" gives 2, so it goes between Courier and Times.
std::size_t PreviewList::sortedPlace(const QString& text) const {
    const auto place = std::upper_bound(
        entries_.begin(), entries_.end(), text,
        [](const QString& t, const PreviewEntry& e) { return entryTextBefore(t, e.Text); });
    return static_cast<std::size_t>(place - entries_.begin());
}

int PreviewList::add(PreviewEntry entry) {
    const std::size_t place = order_ == Order::ByText ? sortedPlace(entry.Text) : entries_.size();
    const int row = static_cast<int>(place);
    // The begin and end calls must enclose the change: views and the selection use them to shift
    // the rows behind it.
    beginInsertRows(QModelIndex(), row, row);
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(place), std::move(entry));
    endInsertRows();
    return row;
}

void PreviewList::addAll(std::vector<PreviewEntry> entries) {
    if (entries.empty()) {
        return;
    }
    // The reset below drops the selection, so its row is remembered and followed through the
    // merge. Of several selected rows only the first is restored.
    const int selected = selectedIndex();
    std::vector<PreviewEntry> merged;
    merged.reserve(entries_.size() + entries.size());
    int selectedAfter = -1;
    if (order_ == Order::ByText) {
        const auto byText = [](const PreviewEntry& a, const PreviewEntry& b) {
            return entryTextBefore(a.Text, b.Text);
        };
        sortByText(entries);
        // Entries already in the list come before new ones of the same text, as add() does.
        std::size_t mine = 0;
        std::size_t theirs = 0;
        while (mine < entries_.size() || theirs < entries.size()) {
            // Takes the list's own entry unless the new one sorts strictly before it. With Arial
            // and Courier (selected, row 1) and a new Bodoni, the merge gives Arial, Bodoni,
            // Courier, and selectedAfter becomes 2.
            const bool takeMine =
                theirs == entries.size() ||
                (mine < entries_.size() && !byText(entries[theirs], entries_[mine]));
            if (takeMine) {
                if (static_cast<int>(mine) == selected) {
                    selectedAfter = static_cast<int>(merged.size());
                }
                merged.push_back(std::move(entries_[mine++]));
            } else {
                merged.push_back(std::move(entries[theirs++]));
            }
        }
    } else {
        // New entries go behind the old ones, so the selected row keeps its number.
        selectedAfter = selected;
        merged = std::move(entries_);
        std::move(entries.begin(), entries.end(), std::back_inserter(merged));
    }
    beginResetModel();
    entries_ = std::move(merged);
    endResetModel();
    select(selectedAfter);
}

void PreviewList::removeAt(int index) {
    // Called for its bounds check, which throws before views are told of a removal.
    entry(index);
    beginRemoveRows(QModelIndex(), index, index);
    entries_.erase(entries_.begin() + index);
    endRemoveRows();
}

void PreviewList::clear() {
    assign({});
}

void PreviewList::assign(std::vector<PreviewEntry> entries) {
    if (order_ == Order::ByText) {
        sortByText(entries);
    }
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
    selection_.clear();
}

int PreviewList::selectedIndex() const {
    const QModelIndexList rows = selection_.selectedRows();
    if (rows.isEmpty()) {
        return -1;
    }
    // selectedRows() promises no order, so the lowest row is searched for.
    return std::min_element(
               rows.begin(), rows.end(),
               [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); })
        ->row();
}

bool PreviewList::isSelected(int index) const {
    return selection_.isRowSelected(index);
}

void PreviewList::select(int index) {
    // An index out of range, -1 included, clears the selection instead of throwing as entry()
    // does.
    if (index < 0 || index >= count()) {
        selection_.clear();
        return;
    }
    selection_.setCurrentIndex(this->index(index), QItemSelectionModel::ClearAndSelect);
}

int PreviewList::rowCount(const QModelIndex& parent) const {
    // A flat list: an entry has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : count();
}

QVariant PreviewList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count() ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
        return {};
    }
    return entries_[static_cast<std::size_t>(index.row())].Text;
}

}  // namespace glyphora
