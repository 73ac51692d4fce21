// Moves between the available and the selected list, the selection after a move and the
// button rule, on the lists alone.

#include "install/preview_moves.h"

#include <gtest/gtest.h>

#include "install/preview_entries.h"
#include "support/test_files.h"

namespace glyphora {
namespace {

using test::addTexts;
using test::entryOf;
using test::fileNamesOf;
using test::textsOf;

// Both lists are sorted by text, so a moved entry lands at its place by text, not at the end. Each
// test starts with both empty.
class Moves : public ::testing::Test {
  protected:
    PreviewList available{PreviewList::Order::ByText};
    PreviewList selected{PreviewList::Order::ByText};
};

TEST_F(Moves, FirstSelectedIndexIsMinusOneWithoutSelection) {
    addTexts(available, {"A", "B"});
    EXPECT_EQ(FirstSelectedIndex(available), -1);
    available.select(1);
    EXPECT_EQ(FirstSelectedIndex(available), 1);
}

TEST_F(Moves, MovingTheSelectedEntryPlacesItByTextWithItsRecord) {
    addTexts(available, {"A", "B", "C"});
    addTexts(selected, {"Aa", "Z"});
    available.select(1);
    // Has to be taken before the move; afterwards index 1 of `available` is "C". Comparing this
    // pointer with the one in `selected` shows that the record itself moved along and was not made
    // anew.
    const auto record = available.entry(1).Record;
    MoveSelectedEntries(available, selected);
    EXPECT_EQ(textsOf(available), QStringList({"A", "C"}));
    EXPECT_EQ(textsOf(selected), QStringList({"Aa", "B", "Z"}));
    EXPECT_EQ(selected.entry(1).Record, record);
}

TEST_F(Moves, NothingSelectedMovesNothing) {
    // Adding entries selects none, so there is nothing to move although the list is not empty.
    addTexts(available, {"A", "B"});
    MoveSelectedEntries(available, selected);
    EXPECT_EQ(available.count(), 2);
    EXPECT_EQ(selected.count(), 0);
}

TEST_F(Moves, MovingAllCarriesEveryRecordAndEmptiesTheSource) {
    available.add(entryOf("Twin", "one.ttf"));
    available.add(entryOf("Twin", "two.ttf"));
    available.add(entryOf("Alpha"));
    // This twin is already in the target and so stays ahead of the two that arrive, which keep
    // their order from the source: zero, one, two.
    selected.add(entryOf("Twin", "zero.ttf"));
    MoveAllEntries(available, selected);
    EXPECT_EQ(available.count(), 0);
    EXPECT_EQ(fileNamesOf(selected), QStringList({"Alpha.ttf", "zero.ttf", "one.ttf", "two.ttf"}));
}

// `index` is the position the entry had before the move, `count` the number of entries left after
// it.
struct AfterMoveCase {
    int index;
    int count;
    int expected;
};

class IndexAfterMove : public ::testing::TestWithParam<AfterMoveCase> {};

TEST_P(IndexAfterMove, IsTheNearestEntry) {
    EXPECT_EQ(indexAfterMove(GetParam().index, GetParam().count), GetParam().expected);
}

// In these cases a negative index gives 0 whatever the count, and any other gives the smaller of
// index and count - 1: 5 with 3 entries gives 2. With nothing left, 0 gives -1, which means no
// selection, while -1 still gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, IndexAfterMove,
                         ::testing::Values(AfterMoveCase{1, 2, 1},  // the entry that took its place
                                           AfterMoveCase{2, 2, 1},  // the new last entry
                                           AfterMoveCase{-1, 3, 0},  // none was selected
                                           AfterMoveCase{-1, 0, 0},  // and the list is empty
                                           AfterMoveCase{0, 0, -1},  // the last entry moved
                                           AfterMoveCase{5, 3, 2}));

TEST_F(Moves, SelectNearSelectsNothingInAnEmptyList) {
    // The list is empty here, so even index 0 must not become a selection. With two entries, the
    // index 7 further down is pulled back to the last one, 1.
    selectNear(available, 0);
    EXPECT_EQ(available.selectedIndex(), -1);
    addTexts(available, {"A", "B"});
    selectNear(available, 7);
    EXPECT_EQ(available.selectedIndex(), 1);
}

TEST_F(Moves, ButtonRuleFollowsWhichListsHaveEntries) {
    // Two empty lists must give the same states as a default-made PreviewButtonStates. In the
    // steps after it, the first two flags follow whether `available` has entries and the other
    // four whether `selected` has, each group without regard to the other list.
    EXPECT_EQ(previewButtonRule(available, selected), (PreviewButtonStates{}));
    addTexts(available, {"A"});
    EXPECT_EQ(previewButtonRule(available, selected),
              (PreviewButtonStates{true, true, false, false, false, false}));
    addTexts(selected, {"B"});
    EXPECT_EQ(previewButtonRule(available, selected),
              (PreviewButtonStates{true, true, true, true, true, true}));
    // Leaves just `selected` filled, the mirror of the first step, so each group of flags has been
    // seen both on and off while the other was on.
    available.clear();
    EXPECT_EQ(previewButtonRule(available, selected),
              (PreviewButtonStates{false, false, true, true, true, true}));
}

}  // namespace
}  // namespace glyphora
