// The lists of preview entries: sorted by text without regard to case, equal texts in the order
// they came, one selected entry that follows its entry, records carried along.

#include "install/preview_list.h"

#include <gtest/gtest.h>

#include "install/preview_entries.h"
#include "support/test_files.h"
#include "system/glyphora_error.h"

namespace glyphora {
namespace {

using test::addTexts;
using test::entryOf;
using test::fileNamesOf;
using test::textsOf;

// "alpha" is added before "ALPHA" and must stay ahead of it: the two count as equal, so arrival
// alone decides between them.
TEST(PreviewList, SortedListPlacesEntriesByTextWithoutRegardToCase) {
    PreviewList list(PreviewList::Order::ByText);
    addTexts(list, {"delta", "Bravo", "alpha", "Charlie", "ALPHA"});
    EXPECT_EQ(textsOf(list), QStringList({"alpha", "ALPHA", "Bravo", "Charlie", "delta"}));
}

// A long list is sorted by keys (see text_order_test); it comes out as entries added one by
// one, each placed by the comparison.
TEST(PreviewList, AssignedAndAddedEntriesAreSortedAlike) {
    // These texts are chosen where a sort by keys and a comparison of pairs could disagree: ß
    // beside SS, é beside E, and three spellings of one word whose order of arrival has to
    // survive. The test asks for agreement between the ways of filling a list and doesn't spell
    // out the order itself.
    const QStringList texts = {"delta", "Bravo", "alpha", "Charlie", "ALPHA", "ß", "SS",
                               "é", "E", "Twin", "twin", "TWIN"};
    PreviewList added(PreviewList::Order::ByText);
    addTexts(added, texts);
    std::vector<PreviewEntry> entries;
    for (const QString& text : texts) {
        entries.push_back(entryOf(text));
    }
    PreviewList assigned(PreviewList::Order::ByText);
    assigned.assign(entries);
    EXPECT_EQ(textsOf(assigned), textsOf(added));
    PreviewList all(PreviewList::Order::ByText);
    all.addAll(entries);
    EXPECT_EQ(textsOf(all), textsOf(added));
}

TEST(PreviewList, LoadListKeepsTheOrderOfAdding) {
    PreviewList list(PreviewList::Order::AsAdded);
    addTexts(list, {"delta", "Bravo", "alpha"});
    EXPECT_EQ(textsOf(list), QStringList({"delta", "Bravo", "alpha"}));
}

TEST(PreviewList, EqualTextsKeepTheirOwnRecordsInTheOrderTheyCame) {
    PreviewList list(PreviewList::Order::ByText);
    // "two.ttf" is added before "one.ttf" on purpose. If equal texts were ordered by file name the
    // two would change places, so the expected list proves that arrival counts.
    list.add(entryOf("Twin", "two.ttf"));
    list.add(entryOf("Alpha"));
    list.add(entryOf("Twin", "one.ttf"));
    EXPECT_EQ(fileNamesOf(list), QStringList({"Alpha.ttf", "two.ttf", "one.ttf"}));
}

TEST(PreviewList, AssignSortsACopyThatSharesTheRecords) {
    PreviewList load(PreviewList::Order::AsAdded);
    addTexts(load, {"c", "a", "b"});
    PreviewList sorted(PreviewList::Order::ByText);
    // Gives the list an old entry and a selection, to show that assign() replaces the contents and
    // drops the selection instead of leaving index 0 selected on a new entry.
    sorted.add(entryOf("old"));
    sorted.select(0);
    sorted.assign(load.entries());
    EXPECT_EQ(textsOf(sorted), QStringList({"a", "b", "c"}));
    // Compares the shared pointers, not the contents: "a" is entry 0 here and entry 1 in the
    // source, and both must hold the very same record object.
    EXPECT_EQ(sorted.entry(0).Record, load.entry(1).Record);
    EXPECT_EQ(sorted.selectedIndex(), -1);
    EXPECT_EQ(textsOf(load), QStringList({"c", "a", "b"}));
}

TEST(PreviewList, TheSelectionFollowsItsEntryWhenOthersComeAndGo) {
    PreviewList list(PreviewList::Order::ByText);
    addTexts(list, {"b", "d"});
    // Selects "d". Adding "a" in front moves it from 1 to 2, removing "a" brings it back to 1, and
    // removing "d" itself leaves no selection rather than passing it to a neighbour.
    list.select(1);
    list.add(entryOf("a"));
    EXPECT_EQ(list.selectedIndex(), 2);
    list.removeAt(0);
    EXPECT_EQ(list.selectedIndex(), 1);
    list.removeAt(1);
    EXPECT_EQ(list.selectedIndex(), -1);
}

TEST(PreviewList, SelectsAtMostOneEntryAndNothingOutOfRange) {
    PreviewList list(PreviewList::Order::ByText);
    addTexts(list, {"a", "b", "c"});
    list.select(0);
    list.select(2);
    EXPECT_FALSE(list.isSelected(0));
    EXPECT_TRUE(list.isSelected(2));
    // Entry 2 is still selected when the loop starts, so -1 shows that a bad index clears the
    // selection instead of being ignored. 3 equals the count and is the first index past the end.
    for (int index : {-1, 3}) {
        list.select(index);
        EXPECT_EQ(list.selectedIndex(), -1) << index;
    }
}

TEST(PreviewList, AddAllGivesWhatOneAddPerEntryGivesAndKeepsTheSelection) {
    // Both lists must come out as a, b, B, Twin, twin, Twin, x, z. New entries go behind old ones
    // of equal text, and among themselves keep the order of `added`.
    const QStringList existing{"b", "Twin", "x"};
    const QStringList added{"twin", "a", "B", "z", "Twin"};
    PreviewList oneByOne(PreviewList::Order::ByText);
    PreviewList together(PreviewList::Order::ByText);
    addTexts(oneByOne, existing);
    addTexts(together, existing);
    together.select(1);
    std::vector<PreviewEntry> entries;
    for (const QString& text : added) {
        // The suffix tells a new entry from an old one with the same text. Comparing texts alone
        // could not show the old and the new "Twin" changing places.
        entries.push_back(entryOf(text, text + "-new.ttf"));
        oneByOne.add(entries.back());
    }
    together.addAll(entries);
    EXPECT_EQ(fileNamesOf(together), fileNamesOf(oneByOne));
    // The selected entry was at 1 and ends at 3, behind a, b and B. Its file name without the
    // suffix proves it is the old "Twin".
    EXPECT_EQ(together.entry(together.selectedIndex()).Record->FileName, "Twin.ttf");
}

TEST(PreviewList, AnEntryOutOfRangeIsAnErrorThatEndsTheHandler) {
    PreviewList list(PreviewList::Order::ByText);
    addTexts(list, {"a"});
    // With one entry, 0 is the sole valid index, so 1 and -1 are the nearest wrong ones. The count
    // at the end shows that the refused removal changed nothing.
    EXPECT_THROW(list.entry(1), GlyphoraError);
    EXPECT_THROW(list.entry(-1), GlyphoraError);
    EXPECT_THROW(list.removeAt(1), GlyphoraError);
    EXPECT_EQ(list.count(), 1);
}

}  // namespace
}  // namespace glyphora
