// The user's clicks, as the system posts them: selecting tabs, the close
// and menu buttons, and the tab under the mouse.
#include "TabCtrlFixture.h"

TEST_F(TabCtrlTest, AClickSelectsTheTabAndTellsTheOwnerEveryTime)
{
    const HTAB a = AddPage(L"one");
    const HTAB b = AddPage(L"two");
    const HTAB c = AddPage(L"three");
    m_tabs.Disable(c, true);
    m_tabs.SetSel(a);
    const struct { HTAB clicked; HTAB selected; size_t calls; } rows[] = {
        {b, b, 1},  // another tab
        {b, b, 2},  // the selected tab again: a task-bar button pressed twice acts twice
        {c, b, 2},  // a disabled tab
        {a, a, 3},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(m_tabs.GetIndex(row.clicked));
        TabTest::Click(m_tabs, Centre(row.clicked));
        EXPECT_EQ(m_tabs.GetSel(), row.selected);
        ASSERT_EQ(m_notify.m_calls.size(), row.calls);
        EXPECT_EQ(m_notify.m_calls.back().kind, TabTest::Notified::Selected);
        EXPECT_EQ(m_notify.m_calls.back().ctrl, &m_tabs);
        EXPECT_EQ(m_notify.m_calls.back().tab, row.selected);
    }
    EXPECT_TRUE(m_pages[0]->IsWindowVisible());
    EXPECT_FALSE(m_pages[1]->IsWindowVisible());
}

TEST_F(TabCtrlTest, AClickBesideTheTabsChangesNothing)
{
    const HTAB a = AddPage(L"one");
    m_tabs.SetSel(a);
    const CRect strip = m_tabs.GetTabsArea();
    for (CPoint p : {CPoint(strip.right - 5, strip.CenterPoint().y), CPoint(strip.left + 1, strip.top)})
        TabTest::Click(m_tabs, p);
    EXPECT_TRUE(m_notify.m_calls.empty());
    EXPECT_EQ(m_tabs.GetSel(), a);
}

TEST_F(TabCtrlTest, TheOwnerMayDeleteTabsWhileItIsTold)
{
    // The owner of a group tab closes tabs from its handler.
    class Deleting : public TabCtrlNotify
    {
    public:
        void OnTabSelected(TabCtrl* ctrl, HTAB tab) override { ctrl->Delete(tab); }
    } deleting;
    const HTAB a = AddPage(L"one");
    AddPage(L"two");
    m_tabs.SetNotifyManager(&deleting);
    TabTest::Click(m_tabs, Centre(a));
    EXPECT_EQ(m_tabs.GetCount(), 1);
    EXPECT_EQ(m_tabs.GetSel(), (HTAB)NULL);
}

TEST_F(TabCtrlTest, TheCloseButtonReportsOnlyWhileRemovalIsEnabled)
{
    AddPage(L"one");
    m_tabs.ShowCloseButton(true);
    const CRect close = m_tabs.GetButtonRect(TabCtrl::ButtonClose);
    ASSERT_FALSE(close.IsRectEmpty());
    EXPECT_TRUE(m_tabs.GetTabsArea().PtInRect(close.CenterPoint()));
    TabTest::Click(m_tabs, close.CenterPoint());
    EXPECT_TRUE(m_notify.m_calls.empty());
    m_tabs.RemoveTabEnable(true);
    TabTest::Click(m_tabs, close.CenterPoint());
    ASSERT_EQ(m_notify.m_calls.size(), 1u);
    EXPECT_EQ(m_notify.m_calls[0].kind, TabTest::Notified::CloseButton);
    EXPECT_EQ(m_notify.m_calls[0].point, close.CenterPoint());
    // The control removes nothing itself.
    EXPECT_EQ(m_tabs.GetCount(), 1);
    // Pressed on the button and released elsewhere: nothing.
    m_tabs.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(close.CenterPoint().x, close.CenterPoint().y));
    m_tabs.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    TabTest::Flush();
    EXPECT_EQ(m_notify.m_calls.size(), 1u);
    m_tabs.ShowCloseButton(false);
    EXPECT_TRUE(m_tabs.GetButtonRect(TabCtrl::ButtonClose).IsRectEmpty());
}

TEST_F(TabCtrlTest, TheMenuButtonListsTheTabsAndSelectsTheChosenOne)
{
    AddPage(L"one");
    const HTAB b = AddPage(L"two");
    const HTAB c = AddPage(L"three");
    m_tabs.Disable(b, true);
    m_tabs.ShowMenuButton(true);
    const CPoint menu = m_tabs.GetButtonRect(TabCtrl::ButtonMenu).CenterPoint();
    // The keys wait in the queue for the menu's own loop: up from no item
    // to the last one, Enter on it.
    m_tabs.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(menu.x, menu.y));
    m_tabs.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(menu.x, menu.y));
    for (UINT key : {VK_UP, VK_RETURN})
    {
        m_tabs.PostMessage(WM_KEYDOWN, key, 0);
        m_tabs.PostMessage(WM_KEYUP, key, 0xC0000000);
    }
    ASSERT_TRUE(PumpUntil([&] { return !m_notify.m_calls.empty(); }, 5000));
    EXPECT_EQ(m_notify.m_calls[0].tab, c);
    EXPECT_EQ(m_tabs.GetSel(), c);
}

TEST_F(TabCtrlTest, TheTabUnderTheMouseIsTheHoveredOne)
{
    const HTAB a = AddPage(L"one");
    const HTAB b = AddPage(L"two");
    TabTest::Flush();
    for (HTAB tab : {a, b})
    {
        CPoint screen = Centre(tab);
        m_tabs.ClientToScreen(&screen);
        ::SetCursorPos(screen.x, screen.y);
        TabTest::MoveMouse(m_tabs, Centre(tab));
        EXPECT_EQ(m_tabs.GetHover(), tab);
    }
    const CPoint away = m_tabs.GetWindowsArea().CenterPoint();
    CPoint screen = away;
    m_tabs.ClientToScreen(&screen);
    ::SetCursorPos(screen.x, screen.y);
    TabTest::MoveMouse(m_tabs, away);
    EXPECT_EQ(m_tabs.GetHover(), (HTAB)NULL);
}
