/*
 * Moves entries between the available and the selected list, then puts focus, selection, buttons
 * and counters in order through SelectAfterMove. Only ">" refreshes the sample pane, since that is
 * the one move after which another available entry is to be shown.
 */
#include "install/ui/list_moves.h"

#include "install/preview_moves.h"
#include "install/ui/install_page_controls.h"
#include "install/ui/preview_list_box.h"
#include "install/ui/preview_page_updates.h"
#include "install/ui/preview_sample.h"

namespace glyphora {

ListMoves::ListMoves(InstallPageControls& controls, PreviewSample& sample)
    : controls_(controls), sample_(sample) {}

void ListMoves::cmdAddClick() {
    MoveSelectedAvailable();
    // Also needed when the last entry has moved: nothing is selected then, and this call blanks
    // the pane.
    sample_.lstPreviewClick();
}

void ListMoves::MoveSelectedAvailable() {
    PreviewList& available = controls_.lstPreview->entries();
    // Read before the move, which takes the selected entry out of the list. If entry 2 of 0 to 4
    // moves, index 2 then names the former entry 3; if entry 4 moves, the nearest one left is 3.
    const int index = FirstSelectedIndex(available);
    MoveSelectedEntries(available, controls_.lstSelected->entries());
    SelectAfterMove(*controls_.lstPreview, index);
}

void ListMoves::cmdRemoveClick() {
    PreviewList& selected = controls_.lstSelected->entries();
    const int index = FirstSelectedIndex(selected);
    MoveSelectedEntries(selected, controls_.lstPreview->entries());
    SelectAfterMove(*controls_.lstSelected, index);
}

void ListMoves::cmdAddAllClick() {
    MoveAllEntries(controls_.lstPreview->entries(), controls_.lstSelected->entries());
    SelectAfterMove(*controls_.lstPreview, 0);
    // SelectAfterMove has focused the emptied list, so the focus goes on to the list that now
    // holds the entries.
    controls_.lstSelected->setFocus();
}

void ListMoves::cmdRemoveAllClick() {
    MoveAllEntries(controls_.lstSelected->entries(), controls_.lstPreview->entries());
    SelectAfterMove(*controls_.lstSelected, 0);
    controls_.lstPreview->setFocus();
}

void ListMoves::SelectAfterMove(PreviewListBox& list, int index) {
    // Focus leaves the clicked button before the button rule may disable it; otherwise Qt would
    // pass the focus on to some other control.
    list.setFocus();
    selectNear(list.entries(), index);
    UpdatePreviewButtons(controls_);
}

}  // namespace glyphora
