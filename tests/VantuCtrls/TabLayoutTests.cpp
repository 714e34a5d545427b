// Where the tab control puts a page, without a window.
#include <gtest/gtest.h>

#include "VantuTabCtrl.h"

namespace {

TEST(TabLayout, PageFillsTheAreaBesideTheTabsWithAFourPixelMargin)
{
    const CRect item(0, 0, 60, 20);  // one tab: 60 wide, 20 high
    struct Case { DWORD style; int rows, width, height; CRect expected; };
    const Case cases[] = {
        {0, 1, 400, 300, CRect(4, 24, 396, 296)},                                   // tabs on top
        {0, 3, 400, 300, CRect(4, 64, 396, 296)},                                   // three rows
        {TCS_BOTTOM, 1, 400, 300, CRect(4, 4, 396, 276)},                           // tabs below
        {TCS_BOTTOM, 2, 400, 300, CRect(4, 4, 396, 256)},
        {TCS_VERTICAL, 1, 400, 300, CRect(64, 4, 396, 296)},                        // tabs at the left
        {TCS_VERTICAL | TCS_RIGHT, 1, 400, 300, CRect(4, 4, 336, 296)},             // tabs at the right
        {TCS_VERTICAL, 2, 400, 300, CRect(124, 4, 396, 296)},
    };
    for (const Case& c : cases) {
        const CRect r = CVantuTabCtrl::PageRect(c.style, item, c.rows, c.width, c.height);
        EXPECT_EQ(c.expected, r) << std::hex << c.style << " rows " << c.rows;
    }
}

} // namespace
