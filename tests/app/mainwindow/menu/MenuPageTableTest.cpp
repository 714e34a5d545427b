// The task-bar menu table: labels, keys, targets and children as the menu bar reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuPageTable.h"

namespace {

std::vector<int> Children(const MenuPageButton& r)
{
    std::vector<int> c;
    for (int id : r.children)
        if (id != -1)
            c.push_back(id);
    return c;
}

TEST(MenuPageTable, RecordsArePagedAndKeyedByPositionAndButton)
{
    for (int r = 0; r < kMenuRecordCount; ++r) {
        const MenuPageButton& rec = MenuPageTable[r];
        ASSERT_EQ(r / 10, rec.page);
        ASSERT_EQ(r % 10, rec.button);
        const std::wstring key = (rec.page == 6 ? L"Group " : L"") + std::to_wstring(rec.page) + L"-" + std::to_wstring(rec.button);
        EXPECT_EQ(key, rec.key);
    }
    EXPECT_STREQ(L"Group 6-2", FindMenuRecord(6, 2)->key);
    EXPECT_STREQ(L"17-8", FindMenuRecord(17, 8)->key);
}

TEST(MenuPageTable, LabelsOfThePagesTheUserSees)
{
    struct { int page; const wchar_t* labels[10]; } pages[] = {
        {0, {L"Home", L"Import/Export", L"Save/Recall", L"EQ/Level", L".", L"Group", L".", L".", L"I/O Config", L"Quit"}},
        {6, {L"Home", L".", L"Delete Group", L"Edit Label", L"Level", L".", L".", L".", L"Group Exit", L"."}},
        {10, {L"Home", L"Save", L"Recall", L"Delete", L"Batch Save", L".", L".", L".", L"Preset Exit", L"."}},
        {16, {L"Home", L"Level Exit", L".", L".", L".", L".", L"Mute", L"All Mute", L".", L"."}},
        {18, {L"Home", L"18-1", L"18-2", L"18-3", L"18-4", L"18-5", L"18-6", L"18-7", L"18-8", L"18-9"}},
        {24, {L"Home", L".", L"Edit Label", L".", L"Device Control", L"Detect All Device", L"Send Signal", L"Clear ID", L"IO Config Exit", L"."}},
        {25, {L"Home", L"Level Exit", L".", L".", L"Device Control", L".", L"Mute", L"All Mute", L".", L"."}},
    };
    for (const auto& p : pages)
        for (int b = 0; b < 10; ++b)
            EXPECT_STREQ(p.labels[b], FindMenuRecord(p.page, b)->label) << p.page << "-" << b;
    EXPECT_TRUE(IsDisabledMenuLabel(FindMenuRecord(0, 4)->label));
    EXPECT_FALSE(IsDisabledMenuLabel(FindMenuRecord(0, 3)->label));
}

TEST(MenuPageTable, TargetsAndChildren)
{
    struct { int page, button, target; std::vector<int> children; } cases[] = {
        {0, 0, 0, {0}},          {11, 0, 0, {0}},     {18, 0, 18, {0}},   {20, 0, 20, {0}},
        {0, 1, 1, {0}},          {0, 2, 2, {0}},      {0, 3, -1, {2, 3, 4, 5, 6, 7}},
        {0, 4, 4, {}},           {0, 5, 5, {0}},      {0, 8, -1, {0}},    {0, 9, 9, {}},
        {2, 8, 10, {1}},         {3, 1, 11, {2, 3, 4, 5, 6, 7}},         {3, 9, 0, {}},
        {6, 4, -1, {}},          {10, 8, 2, {0}},     {20, 9, 20, {0}},
        {5, 8, 0, {0}},          {17, 8, 0, {0}},     {24, 8, 0, {0}},    {25, 1, 0, {0}},
        {11, 4, 11, {}},         {12, 2, 12, {}},     {17, 5, 17, {}},    // command buttons stay on their page
    };
    for (const auto& c : cases) {
        const MenuPageButton* r = FindMenuRecord(c.page, c.button);
        ASSERT_TRUE(r);
        EXPECT_EQ(c.target, r->target) << c.page << "-" << c.button;
        EXPECT_EQ(c.children, Children(*r)) << c.page << "-" << c.button;
    }
}

TEST(MenuPageTable, NothingOutsideTheTableIsFound)
{
    for (auto pb : {std::pair<int, int>{-1, 0}, {26, 0}, {0, -1}, {0, 10}, {-1, -1}})
        EXPECT_EQ(nullptr, FindMenuRecord(pb.first, pb.second));
}

}  // namespace
