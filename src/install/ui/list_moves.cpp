#include "install/ui/list_moves.h"

#include "install/preview_moves.h"
#include "install/ui/install_page_controls.h"
#include "install/ui/preview_list_box.h"
#include "install/ui/preview_page_updates.h"
#include "install/ui/preview_sample.h"

namespace glyphora {

ListMoves::ListMoves(InstallPage& page, PreviewSample& sample) : page_(page), sample_(sample) {}

void ListMoves::cmdAddClick() {
    PreviewList& available = page_.lstPreview->entries();
    const int index = FirstSelectedIndex(available);
    MoveSelectedEntries(available, page_.lstSelected->entries());
    SelectAfterMove(*page_.lstPreview, index);
    sample_.lstPreviewClick();
}

void ListMoves::cmdRemoveClick() {
    PreviewList& selected = page_.lstSelected->entries();
    const int index = FirstSelectedIndex(selected);
    MoveSelectedEntries(selected, page_.lstPreview->entries());
    SelectAfterMove(*page_.lstSelected, index);
}

void ListMoves::cmdAddAllClick() {
    MoveAllEntries(page_.lstPreview->entries(), page_.lstSelected->entries());
    SelectAfterMove(*page_.lstPreview, 0);
    page_.lstSelected->setFocus();
}

void ListMoves::cmdRemoveAllClick() {
    MoveAllEntries(page_.lstSelected->entries(), page_.lstPreview->entries());
    SelectAfterMove(*page_.lstSelected, 0);
    page_.lstPreview->setFocus();
}

void ListMoves::SelectAfterMove(PreviewListBox& list, int index) {
    list.setFocus();
    selectNear(list.entries(), index);
    UpdatePreviewButtons(page_);
}

}  // namespace glyphora
