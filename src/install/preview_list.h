#pragma once
// A list of preview entries as the Preview/Install page's list boxes hold them: the entries in
// the order of their texts (or in the order they were added, for the load list) and at most one
// selected entry. It is the model of its list box, and its selection is the box's selection.

#include <QAbstractListModel>
#include <QItemSelectionModel>
#include <vector>

#include "install/truetype_names.h"

namespace glyphora {

class PreviewList : public QAbstractListModel {
  public:
    enum class Order { AsAdded, ByText };

    explicit PreviewList(Order order, QObject* parent = nullptr);

    int count() const { return static_cast<int>(entries_.size()); }
    const std::vector<PreviewEntry>& entries() const { return entries_; }
    // The entry at `index`; an index out of range is an error that ends the handler.
    const PreviewEntry& entry(int index) const;

    // Adds an entry: at the end, or after the entries whose texts sort before it or equal it.
    // Gives its index.
    int add(PreviewEntry entry);
    // As add(), so that the name reader can append to the list.
    void push_back(PreviewEntry entry) { add(std::move(entry)); }
    // Adds the entries in their order, as that many calls of add() do, with one change of the
    // model. The selected entry stays selected.
    void addAll(std::vector<PreviewEntry> entries);
    void removeAt(int index);
    void clear();
    // Replaces every entry by `entries` (sorted by text when the list is); nothing is selected.
    void assign(std::vector<PreviewEntry> entries);

    // The selected entry's index, or -1 when none is selected.
    int selectedIndex() const;
    bool isSelected(int index) const;
    // Selects the entry at `index` alone; -1, or an index out of range, selects nothing.
    void select(int index);
    QItemSelectionModel* selectionModel() { return &selection_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    // Where an entry with this text goes in a list sorted by text.
    std::size_t sortedPlace(const QString& text) const;

    Order order_;
    std::vector<PreviewEntry> entries_;
    QItemSelectionModel selection_;
};

// Whether `a` sorts before `b` in a list sorted by text: without regard to case.
bool entryTextBefore(const QString& a, const QString& b);

}  // namespace glyphora
