// The list control's arithmetic without a window: where a new item goes among
// sorted entries, and the selection colours mixed from the system colours.
#include <gtest/gtest.h>

#include <vector>

#include "VantuListCtrl.h"

namespace {

int PositionIn(const std::vector<int>& entries, int value, int requested, int* comparisons = nullptr)
{
    return CVantuListCtrl::FindSortedPosition(requested, (int)entries.size(), [&](int i) {
        if (comparisons)
            ++*comparisons;
        return value < entries[(size_t)i] ? -1 : value > entries[(size_t)i] ? 1 : 0;
    });
}

TEST(ListPosition, NewItemGoesWhereTheOrderPutsIt)
{
    const std::vector<int> sorted = {10, 20, 30, 40, 50, 60, 70, 80, 90};
    struct Case { int value, requested, expected; };
    const Case cases[] = {
        {5, 9, 0},    // before everything, asked at the end
        {5, 0, 0},
        {95, 0, 9},   // after everything, asked at the head
        {95, 9, 9},
        {35, 0, 3},
        {35, 9, 3},
        {35, 3, 3},   // already right
        {85, 1, 8},
        {15, 7, 1},
        {30, 0, 2},   // an equal entry: as near to the request as the order allows
        {30, 9, 3},
        {30, 2, 2},
        {30, 3, 3},
        {50, 100, 5}, // past the end asks for the end
        {50, -4, 4},  // before the start asks for the start
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, PositionIn(sorted, c.value, c.requested)) << c.value << " at " << c.requested;
}

TEST(ListPosition, EqualEntriesKeepTheRequestedIndex)
{
    const std::vector<int> same(6, 7);
    for (int requested = 0; requested <= 6; ++requested)
        EXPECT_EQ(requested, PositionIn(same, 7, requested));
    EXPECT_EQ(0, PositionIn({}, 7, 0));
    EXPECT_EQ(0, PositionIn({}, 7, 3));
}

TEST(ListPosition, LongListsNeedFewComparisons)
{
    std::vector<int> sorted;
    for (int i = 0; i < 1000; ++i)
        sorted.push_back(i * 2);
    int comparisons = 0;
    EXPECT_EQ(1, PositionIn(sorted, 1, 1000, &comparisons));
    EXPECT_LT(comparisons, 40);
    comparisons = 0;
    EXPECT_EQ(999, PositionIn(sorted, 1997, 0, &comparisons));
    EXPECT_LT(comparisons, 40);
}

TEST(ListColors, SelectionColoursMixHighlightIntoWindow)
{
    struct Case { COLORREF window, highlight, soft, faint, focus; };
    const Case cases[] = {
        // (H + 3W + 2) / 4, (H + 7W + 4) / 8, (H + W + 1) / 2 per channel
        {RGB(255, 255, 255), RGB(0, 0, 0), RGB(191, 191, 191), RGB(223, 223, 223), RGB(128, 128, 128)},
        {RGB(255, 255, 255), RGB(0, 120, 215), RGB(191, 221, 245), RGB(223, 238, 250), RGB(128, 188, 235)},
        {RGB(0, 0, 0), RGB(255, 255, 255), RGB(64, 64, 64), RGB(32, 32, 32), RGB(128, 128, 128)},
        {RGB(10, 20, 30), RGB(10, 20, 30), RGB(10, 20, 30), RGB(10, 20, 30), RGB(10, 20, 30)},
        {RGB(1, 2, 3), RGB(2, 3, 4), RGB(1, 2, 3), RGB(1, 2, 3), RGB(2, 3, 4)},
    };
    for (const Case& c : cases) {
        COLORREF soft, faint, focus;
        CVantuListCtrl::MixSelectionColors(c.window, c.highlight, soft, faint, focus);
        EXPECT_EQ(c.soft, soft) << std::hex << c.window << " " << c.highlight;
        EXPECT_EQ(c.faint, faint) << std::hex << c.window << " " << c.highlight;
        EXPECT_EQ(c.focus, focus) << std::hex << c.window << " " << c.highlight;
    }
}

TEST(ListColors, SetColorsFollowsTheSystem)
{
    CVantuListCtrl list;
    list.SetColors();
    COLORREF soft, faint, focus;
    CVantuListCtrl::MixSelectionColors(::GetSysColor(COLOR_WINDOW), ::GetSysColor(COLOR_HIGHLIGHT), soft, faint, focus);
    EXPECT_EQ(soft, list.GetSoftSelectionColor());
    EXPECT_EQ(faint, list.GetFaintSelectionColor());
    EXPECT_EQ(focus, list.GetFocusFrameColor());
}

TEST(ListCache, EmptyListAnswersWithoutAWindow)
{
    CVantuListCtrl list;
    EXPECT_EQ(0, list.GetItemCount());
    EXPECT_EQ(0u, list.GetItemData(0));
    EXPECT_EQ(0u, list.GetItemData(-1));
    EXPECT_EQ(-1, list.GetSortItem());
    EXPECT_FALSE(list.IsColumnHidden(1));
    EXPECT_EQ(0, list.GetColumnWidth(0));
}

} // namespace
