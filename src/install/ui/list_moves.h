#pragma once
// The four buttons between the available and the selected list.

namespace glyphora {

struct InstallPageControls;
class PreviewListBox;
class PreviewSample;

class ListMoves {
  public:
    ListMoves(InstallPageControls& controls, PreviewSample& sample);

    // ">": the selected available entry moves; the entry that took its place is selected and
    // shown.
    void cmdAddClick();
    // What ">" does, without showing the sample.
    void MoveSelectedAvailable();
    // "<": the selected entry of the selected list moves back; the sample stays.
    void cmdRemoveClick();
    // ">>" and "<<": every entry moves; the emptied list selects nothing.
    void cmdAddAllClick();
    void cmdRemoveAllClick();

    // Focuses `list`, selects its entry nearest to `index` and applies the button rule.
    void SelectAfterMove(PreviewListBox& list, int index);

  private:
    InstallPageControls& controls_;
    PreviewSample& sample_;
};

}  // namespace glyphora
