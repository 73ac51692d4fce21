/*
 * Moves entries between two preview lists, and derives the next selection and the usable buttons
 * from the lists' counts.
 */
#include "install/preview_moves.h"

namespace glyphora {

int FirstSelectedIndex(const PreviewList& list) {
    for (int i = 0; i < list.count(); ++i) {
        if (list.isSelected(i)) {
            return i;
        }
    }
    return -1;
}

void MoveSelectedEntries(PreviewList& source, PreviewList& destination) {
    // Counting down matters because removeAt(i) shifts only the later entries, already visited;
    // counting up would skip the entry after each removed one.
    for (int i = source.count() - 1; i >= 0; --i) {
        if (source.isSelected(i)) {
            destination.add(source.entry(i));
            source.removeAt(i);
        }
    }
}

void MoveAllEntries(PreviewList& source, PreviewList& destination) {
    destination.addAll(source.entries());
    source.clear();
}

int indexAfterMove(int index, int count) {
    if (index == -1) {
        return 0;
    }
    // With 3 entries left, index 3 becomes 2; with none left, index 0 becomes -1, which selects
    // nothing.
    return index > count - 1 ? count - 1 : index;
}

void selectNear(PreviewList& list, int index) {
    list.select(indexAfterMove(index, list.count()));
}

PreviewButtonStates previewButtonRule(const PreviewList& lstPreview,
                                      const PreviewList& lstSelected) {
    const bool available = lstPreview.count() > 0;
    const bool selected = lstSelected.count() > 0;
    return {available, available, selected, selected, selected, selected};
}

}  // namespace glyphora
