// The tab control's operations on its tabs: adding, naming, finding,
// selecting, disabling and deleting, and what a stale handle does.
#include "TabCtrlFixture.h"

TEST_F(TabCtrlTest, TabsKeepTheirOrderTextsAndAliases)
{
    const HTAB a = AddPage(L"Main", L"Main");
    const HTAB b = AddPage(L"Preset", L"Preset");
    const HTAB c = AddPage(L"그룹", L"Group_1");
    ASSERT_EQ(m_tabs.GetCount(), 3);
    const struct { int index; HTAB tab; const wchar_t* text; const wchar_t* alias; } rows[] = {
        {0, a, L"Main", L"Main"}, {1, b, L"Preset", L"Preset"}, {2, c, L"그룹", L"Group_1"}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(m_tabs.GetTab(row.index), row.tab);
        EXPECT_EQ(m_tabs.GetIndex(row.tab), row.index);
        EXPECT_STREQ(m_tabs.GetTabText(row.tab), row.text);
        EXPECT_STREQ(m_tabs.GetTabTextAlias(row.tab), row.alias);
        EXPECT_EQ(m_tabs.GetTabWnd(row.tab), m_pages[row.index]->m_hWnd);
        EXPECT_FALSE(m_tabs.IsDisable(row.tab));
    }
    m_tabs.SetTabText(b, L"Presets");
    m_tabs.SetTabTextAlias(b, L"P");
    m_tabs.SetTabTooltipText(b, L"the presets");
    EXPECT_STREQ(m_tabs.GetTabText(b), L"Presets");
    EXPECT_STREQ(m_tabs.GetTabTextAlias(b), L"P");
    EXPECT_STREQ(m_tabs.GetTabTooltipText(b), L"the presets");
    // A new tab's window stays hidden until its tab is selected.
    for (auto& page : m_pages)
        EXPECT_FALSE(page->IsWindowVisible());
}

TEST_F(TabCtrlTest, IndexesOutsideTheTabsAndStaleHandlesDoNothing)
{
    const HTAB a = AddPage(L"one");
    const HTAB b = AddPage(L"two");
    m_tabs.Delete(b);
    EXPECT_EQ(m_tabs.GetCount(), 1);
    for (int index : {-1, 1, 2, 1000})
        EXPECT_EQ(m_tabs.GetTab(index), (HTAB)NULL) << index;
    for (HTAB stale : {b, (HTAB)NULL, reinterpret_cast<HTAB>(&m_tabs)})
    {
        EXPECT_FALSE(m_tabs.IsTab(stale));
        EXPECT_EQ(m_tabs.GetIndex(stale), -1);
        EXPECT_EQ(m_tabs.GetTabWnd(stale), (HWND)NULL);
        EXPECT_TRUE(m_tabs.GetTabText(stale).IsEmpty());
        EXPECT_TRUE(m_tabs.GetTabRect(stale).IsRectEmpty());
        m_tabs.SetTabText(stale, L"x");
        m_tabs.Disable(stale, true);
        m_tabs.SetSel(stale);
        m_tabs.Delete(stale);
        EXPECT_EQ(m_tabs.GetSel(), (HTAB)NULL);
    }
    EXPECT_EQ(m_tabs.GetCount(), 1);
    EXPECT_STREQ(m_tabs.GetTabText(a), L"one");
}

TEST_F(TabCtrlTest, SelectingShowsTheTabsWindowHidesThePreviousAndTellsNobody)
{
    const HTAB a = AddPage(L"one");
    const HTAB b = AddPage(L"two");
    m_tabs.SetSel(a);
    EXPECT_EQ(m_tabs.GetSel(), a);
    EXPECT_TRUE(m_pages[0]->IsWindowVisible());
    EXPECT_EQ(::GetFocus(), m_pages[0]->m_hWnd);
    m_tabs.SetSel(b);
    EXPECT_EQ(m_tabs.GetSel(), b);
    EXPECT_FALSE(m_pages[0]->IsWindowVisible());
    EXPECT_TRUE(m_pages[1]->IsWindowVisible());
    EXPECT_EQ(::GetFocus(), m_pages[1]->m_hWnd);
    // The window fills the area beside the strip.
    CRect placed;
    m_pages[1]->GetWindowRect(&placed);
    m_tabs.ScreenToClient(&placed);
    EXPECT_EQ(placed, m_tabs.GetWindowsArea());
    EXPECT_TRUE(m_notify.m_calls.empty());
}

TEST_F(TabCtrlTest, ADisabledTabCannotBeSelected)
{
    const HTAB a = AddPage(L"one");
    const HTAB b = AddPage(L"two");
    m_tabs.SetSel(a);
    m_tabs.Disable(b, true);
    EXPECT_TRUE(m_tabs.IsDisable(b));
    m_tabs.SetSel(b);
    EXPECT_EQ(m_tabs.GetSel(), a);
    EXPECT_FALSE(m_pages[1]->IsWindowVisible());
    m_tabs.Disable(b, false);
    m_tabs.SetSel(b);
    EXPECT_EQ(m_tabs.GetSel(), b);
}

TEST_F(TabCtrlTest, TabsSharingOneWindowKeepItShown)
{
    // The task bar's tabs all show one status bar.
    TabTest::CPageWindow shared(&m_tabs, RGB(10, 10, 10));
    const HTAB a = m_tabs.Add(shared.m_hWnd, L"one", L"0-0", -1);
    const HTAB b = m_tabs.Add(shared.m_hWnd, L"two", L"0-1", -1);
    m_tabs.SetSel(a);
    m_tabs.SetSel(b);
    EXPECT_TRUE(shared.IsWindowVisible());
    // A tab without a window leaves the area empty.
    const HTAB none = m_tabs.Add(NULL, L"none", L"", -1);
    m_tabs.SetSel(none);
    EXPECT_EQ(m_tabs.GetSel(), none);
    EXPECT_FALSE(shared.IsWindowVisible());
    m_tabs.Delete(a);
    m_tabs.Delete(b);
}

TEST_F(TabCtrlTest, DeletingTheSelectedTabLeavesNoneSelectedAndHidesItsWindow)
{
    const HTAB a = AddPage(L"one");
    const HTAB b = AddPage(L"two");
    const HTAB c = AddPage(L"three");
    m_tabs.SetSel(b);
    m_tabs.Delete(b);
    EXPECT_EQ(m_tabs.GetSel(), (HTAB)NULL);
    EXPECT_FALSE(m_pages[1]->IsWindowVisible());
    EXPECT_EQ(m_tabs.GetIndex(a), 0);
    EXPECT_EQ(m_tabs.GetIndex(c), 1);
    // Deleting another tab keeps the selection.
    m_tabs.SetSel(c);
    m_tabs.Delete(a);
    EXPECT_EQ(m_tabs.GetSel(), c);
    EXPECT_TRUE(m_pages[2]->IsWindowVisible());
}

TEST_F(TabCtrlTest, SettingsReadBackAndUnknownValuesFallBack)
{
    const struct { int set; int layout; } layouts[] = {{0, 0}, {1, 1}, {2, 0}, {-1, 0}};
    for (const auto& row : layouts)
    {
        m_tabs.SetLayout(row.set);
        EXPECT_EQ(m_tabs.GetLayout(), row.layout) << row.set;
        m_tabs.SetBehavior(row.set);
        EXPECT_EQ(m_tabs.GetBehavior(), row.layout) << row.set;
    }
    // The fonts are copies: the caller may delete its own at once.
    {
        CFont font;
        font.CreatePointFont(175, L"Arial");
        m_tabs.SetFont(&font);
        m_tabs.SetFontSelect(&font);
    }
    LOGFONTW lf = {};
    ASSERT_NE(m_tabs.GetFont()->GetLogFont(&lf), 0);
    EXPECT_STREQ(lf.lfFaceName, L"Arial");
    ASSERT_NE(m_tabs.GetFontSelect()->GetLogFont(&lf), 0);
    EXPECT_STREQ(lf.lfFaceName, L"Arial");
    m_tabs.SetFont(NULL);
    EXPECT_NE(m_tabs.GetFont()->GetSafeHandle(), (HGDIOBJ)NULL);
    // No style installed is the control's own plain style.
    TabCtrlStyle* own = m_tabs.GetInstalledStyle();
    ASSERT_NE(own, nullptr);
    m_tabs.InstallStyle(NULL);
    EXPECT_EQ(m_tabs.GetInstalledStyle(), own);
}
