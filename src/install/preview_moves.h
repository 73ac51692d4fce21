#pragma once
// Moving entries between the available and the selected list, and which of the page's list
// buttons may be used.

#include "install/preview_list.h"

namespace glyphora {

// The index of the first selected entry of `list`, or -1 when none is selected.
int FirstSelectedIndex(const PreviewList& list);

// Moves the selected entries of `source`, from the last to the first, to `destination`, which
// places each by its text; each keeps its record.
void MoveSelectedEntries(PreviewList& source, PreviewList& destination);

// Adds every entry of `source`, in its order and with its record, to `destination`, then
// empties `source`.
void MoveAllEntries(PreviewList& source, PreviewList& destination);

// The index a list selects after a move that took an entry from `index`: -1 becomes 0, an index
// past the last entry becomes the last one (-1 in an empty list).
int indexAfterMove(int index, int count);

// Selects the entry nearest to `index` in `list`, or none in an empty list.
void selectNear(PreviewList& list, int index);

// Which of the list buttons may be used: ">" and ">>" exactly when the available list has
// entries; "<", "<<", Install and the preview Print exactly when the selected list has.
struct PreviewButtonStates {
    bool add = false;
    bool addAll = false;
    bool remove = false;
    bool removeAll = false;
    bool install = false;
    bool print = false;

    bool operator==(const PreviewButtonStates&) const = default;
};

PreviewButtonStates previewButtonRule(const PreviewList& lstPreview,
                                      const PreviewList& lstSelected);

}  // namespace glyphora
