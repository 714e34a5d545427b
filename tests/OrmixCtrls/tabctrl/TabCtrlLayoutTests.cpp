// Where the control puts its strip, its tabs and the tab windows; scrolling
// and shrinking when the tabs do not fit; tooltips; and how it looks.
#include "TabCtrlFixture.h"

#include <commctrl.h>

namespace {

// Adds tabs until their captions are far wider than the control.
void AddMany(TabCtrl& tabs, std::vector<HTAB>& out, int count)
{
    for (int i = 0; i < count; ++i)
    {
        CString text;
        text.Format(L"Output Peq %d", i);
        out.push_back(tabs.Add(NULL, text, text, -1));
    }
}

bool Seen(TabCtrl& tabs, HTAB tab)
{
    const CRect r = tabs.GetTabRect(tab);
    const CRect strip = tabs.GetTabsArea();
    return !r.IsRectEmpty() && r.left >= strip.left && r.right <= strip.right;
}

} // namespace

TEST_F(TabCtrlTest, TheStripLiesAboveOrBelowTheWindowsArea)
{
    const HTAB a = AddPage(L"one");
    m_tabs.SetSel(a);
    CRect client;
    m_tabs.GetClientRect(&client);
    for (int layout : {TabCtrl::LayoutTop, TabCtrl::LayoutBottom})
    {
        SCOPED_TRACE(layout);
        m_tabs.SetLayout(layout);
        const CRect strip = m_tabs.GetTabsArea();
        const CRect area = m_tabs.GetWindowsArea();
        EXPECT_GT(strip.Height(), 10);
        EXPECT_EQ(strip.Height() + area.Height() + 2, client.Height());  // with the one-pixel border
        if (layout == TabCtrl::LayoutTop)
            EXPECT_EQ(area.top, strip.bottom);
        else
            EXPECT_EQ(area.bottom, strip.top);
        const CRect tab = m_tabs.GetTabRect(a);
        EXPECT_TRUE(strip.PtInRect(tab.TopLeft()));
        // The tab touches the windows area.
        EXPECT_EQ(layout == TabCtrl::LayoutTop ? tab.bottom : tab.top, layout == TabCtrl::LayoutTop ? area.top : area.bottom);
        CRect placed;
        m_pages[0]->GetWindowRect(&placed);
        m_tabs.ScreenToClient(&placed);
        EXPECT_EQ(placed, area);
    }
    m_tabs.ShowBorder(false);
    EXPECT_EQ(m_tabs.GetTabsArea().Height() + m_tabs.GetWindowsArea().Height(), client.Height());
}

TEST_F(TabCtrlTest, TabsThatDoNotFitScrollWithTheButtons)
{
    std::vector<HTAB> tabs;
    AddMany(m_tabs, tabs, 12);
    m_tabs.ShowScrollButtons(true);
    ASSERT_TRUE(Seen(m_tabs, tabs.front()));
    ASSERT_FALSE(Seen(m_tabs, tabs.back()));
    EXPECT_FALSE(m_tabs.IsScrollLeftAllowed());
    ASSERT_TRUE(m_tabs.IsScrollRightAllowed());
    const CRect left = m_tabs.GetButtonRect(TabCtrl::ButtonScrollLeft);
    const CRect right = m_tabs.GetButtonRect(TabCtrl::ButtonScrollRight);
    ASSERT_FALSE(right.IsRectEmpty());
    // The tab running under the buttons is cut there: the buttons take the clicks.
    EXPECT_EQ(m_tabs.HitTest(left.CenterPoint()), (HTAB)NULL);
    EXPECT_EQ(m_tabs.HitTestButton(left.CenterPoint()), TabCtrl::ButtonScrollLeft);

    // Each click on the right button brings one more tab into view.
    int clicks = 0;
    while (m_tabs.IsScrollRightAllowed() && clicks < 20)
    {
        TabTest::Click(m_tabs, right.CenterPoint());
        ++clicks;
    }
    EXPECT_GE(clicks, 2);
    EXPECT_LT(clicks, 12);
    EXPECT_TRUE(Seen(m_tabs, tabs.back()));
    EXPECT_FALSE(Seen(m_tabs, tabs.front()));
    EXPECT_TRUE(m_tabs.IsScrollLeftAllowed());
    // A press on a tab's visible part still selects it; the wheel scrolls back.
    for (int i = 0; i < 20 && m_tabs.IsScrollLeftAllowed(); ++i)
        m_tabs.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    EXPECT_TRUE(Seen(m_tabs, tabs.front()));
    // Selecting a tab out of sight scrolls it into view.
    m_tabs.SetSel(tabs[9]);
    EXPECT_TRUE(Seen(m_tabs, tabs[9]));
    TabTest::Click(m_tabs, Centre(tabs[9]));
    ASSERT_FALSE(m_notify.m_calls.empty());
    EXPECT_EQ(m_notify.m_calls.back().tab, tabs[9]);
}

TEST_F(TabCtrlTest, TabsThatDoNotFitShrinkWhenTheyMayNotScroll)
{
    std::vector<HTAB> tabs;
    AddMany(m_tabs, tabs, 12);
    const struct { int behavior; bool buttons; } rows[] = {{TabCtrl::BehaviorScale, true}, {TabCtrl::BehaviorScale, false},
                                                          {TabCtrl::BehaviorScroll, false}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.behavior * 10 + row.buttons);
        m_tabs.SetBehavior(row.behavior);
        m_tabs.ShowScrollButtons(row.buttons);
        EXPECT_TRUE(m_tabs.GetButtonRect(TabCtrl::ButtonScrollRight).IsRectEmpty());
        for (HTAB tab : tabs)
            EXPECT_TRUE(Seen(m_tabs, tab)) << m_tabs.GetIndex(tab);
        EXPECT_FALSE(m_tabs.IsScrollRightAllowed());
    }
}

TEST_F(TabCtrlTest, EqualTabsShareTheStripOrTakeTheWidestCaption)
{
    // Ten buttons of a menu bar: short captions share the whole strip.
    std::vector<HTAB> tabs;
    for (const wchar_t* text : {L"Home", L".", L"Import", L"Export", L"Quit"})
        tabs.push_back(m_tabs.Add(NULL, text, text, -1));
    m_tabs.EqualTabsSize(true);
    const int width = m_tabs.GetTabRect(tabs[0]).Width();
    for (size_t i = 0; i + 1 < tabs.size(); ++i)
        EXPECT_EQ(m_tabs.GetTabRect(tabs[i]).Width(), width) << i;
    EXPECT_GE(m_tabs.GetTabRect(tabs.back()).Width(), width);
    EXPECT_GE(m_tabs.GetTabRect(tabs.back()).right, m_tabs.GetTabsArea().right - 4);
    // Unequal tabs take their captions' widths.
    m_tabs.EqualTabsSize(false);
    EXPECT_LT(m_tabs.GetTabRect(tabs[1]).Width(), m_tabs.GetTabRect(tabs[2]).Width());
}

TEST_F(TabCtrlTest, EachTabWithATooltipHasItsToolOverTheTab)
{
    const HTAB a = AddPage(L"one");
    const HTAB b = AddPage(L"two");
    AddPage(L"three");
    HWND tips = m_tabs.GetToolTips();
    ASSERT_TRUE(::IsWindow(tips));
    EXPECT_EQ(::SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0), 0);
    m_tabs.SetTabTooltipText(a, L"Home");
    m_tabs.SetTabTooltipText(b, L"Import/Export");
    ASSERT_EQ(::SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0), 2);
    const struct { HTAB tab; const wchar_t* text; } rows[] = {{a, L"Home"}, {b, L"Import/Export"}};
    for (const auto& row : rows)
    {
        wchar_t text[80] = {};
        TOOLINFOW ti = {};
        ti.cbSize = sizeof(ti);
        ti.hwnd = m_tabs.m_hWnd;
        ti.uId = static_cast<UINT_PTR>(m_tabs.GetIndex(row.tab) + 1);
        ti.lpszText = text;
        ::SendMessageW(tips, TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&ti));
        EXPECT_STREQ(text, row.text);
        ASSERT_TRUE(::SendMessageW(tips, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&ti)));
        EXPECT_EQ(CRect(ti.rect), m_tabs.GetTabRect(row.tab));
    }
    // An emptied tooltip takes its tool away; so does a deleted tab.
    m_tabs.SetTabTooltipText(a, L"");
    EXPECT_EQ(::SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0), 1);
    m_tabs.Delete(b);
    EXPECT_EQ(::SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0), 0);
}

TEST_F(TabCtrlTest, ThePlainStyleDrawsTabsSelectionAndADisabledTab)
{
    const HTAB a = AddPage(L"Main");
    const HTAB b = AddPage(L"Preset");
    const HTAB c = AddPage(L"Input / Level");
    m_tabs.Add(NULL, L"Output / Level", L"", -1);
    m_tabs.Disable(c, true);
    m_tabs.SetSel(b);
    m_tabs.ShowCloseButton(true);
    m_tabs.ShowMenuButton(true);
    m_tabs.ShowScrollButtons(true);
    TabTest::CPicture picture(*m_host);
    EXPECT_TRUE(picture.Save(L"tabctrl_plain"));
    const CRect strip = m_tabs.GetTabsArea();
    const CRect sel = m_tabs.GetTabRect(b);
    // The strip's own colour beside the last tab, the selected tab white
    // and the windows area its page's colour.
    EXPECT_EQ(TabTest::Rgb(picture.At(m_tabs.GetButtonRect(TabCtrl::ButtonScrollLeft).left - 3, strip.CenterPoint().y)),
              TabTest::Rgb(RGB(240, 240, 240)));
    EXPECT_EQ(TabTest::Rgb(picture.At(sel.left + 3, sel.top + 2)), TabTest::Rgb(RGB(255, 255, 255)));
    EXPECT_EQ(TabTest::Rgb(picture.At(m_tabs.GetWindowsArea().CenterPoint().x, m_tabs.GetWindowsArea().CenterPoint().y)),
              TabTest::Rgb(m_pages[1]->m_color));
    // Captions: black, and grey for the disabled tab.
    EXPECT_TRUE(picture.Holds(m_tabs.GetTabRect(a), RGB(0, 0, 0)));
    CRect disabled = m_tabs.GetTabRect(c);
    disabled.DeflateRect(2, 2);
    EXPECT_TRUE(picture.Holds(disabled, RGB(160, 160, 160)));
    EXPECT_FALSE(picture.Holds(disabled, RGB(0, 0, 0)));
}

// Captions and tooltips changed between BeginUpdate and EndUpdate keep the
// old layout meanwhile and take theirs, tools included, at EndUpdate (the
// outermost of nested pairs).
TEST_F(TabCtrlTest, ChangesBetweenBeginAndEndUpdateLayTheStripOutOnceAtTheEnd)
{
    const HTAB a = AddPage(L"a");
    const HTAB b = AddPage(L"b");
    const CRect before = m_tabs.GetTabRect(b);
    HWND tips = m_tabs.GetToolTips();
    m_tabs.BeginUpdate();
    m_tabs.BeginUpdate();
    m_tabs.SetTabText(a, L"a caption a good deal wider");
    m_tabs.SetTabTooltipText(a, L"wide");
    m_tabs.EndUpdate();
    EXPECT_EQ(m_tabs.GetTabRect(b), before);
    EXPECT_EQ(::SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0), 0);
    m_tabs.EndUpdate();
    EXPECT_GT(m_tabs.GetTabRect(b).left, before.left);
    ASSERT_EQ(::SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0), 1);
    TOOLINFOW ti = {};
    ti.cbSize = sizeof(ti);
    ti.hwnd = m_tabs.m_hWnd;
    ti.uId = static_cast<UINT_PTR>(m_tabs.GetIndex(a) + 1);
    ASSERT_TRUE(::SendMessageW(tips, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&ti)));
    EXPECT_EQ(CRect(ti.rect), m_tabs.GetTabRect(a));
    // Unpaired, EndUpdate does nothing.
    m_tabs.EndUpdate();
    m_tabs.SetTabText(a, L"a");
    EXPECT_EQ(m_tabs.GetTabRect(b), before);
}
