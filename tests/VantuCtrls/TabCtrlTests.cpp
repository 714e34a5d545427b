// The tab control with real dialog pages in a real window: pages shown and
// hidden, removal, switch pages, focus per tab, layout, routing, teardown.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "CtrlTestSupport.h"
#include "TabPages.h"
#include "VantuTabCtrl.h"

using namespace VantuTest;

namespace {

// Records the page notifications a derived control gets.
class RecordingTab : public CVantuTabCtrl
{
public:
    std::vector<std::string> events;
    using CVantuTabCtrl::AddPage;

protected:
    void OnActivatePage(int i, int id) override { events.push_back("activate " + std::to_string(i) + "/" + std::to_string(id)); }
    void OnDeactivatePage(int i, int id) override { events.push_back("deactivate " + std::to_string(i) + "/" + std::to_string(id)); }
    void OnDestroyPage(int i, int id) override { events.push_back("destroy " + std::to_string(i) + "/" + std::to_string(id)); }
};

class TabCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureGdiplus();
        host.Reset();
    }
    void TearDown() override
    {
        tab.reset();
        pages.clear();
        host.Reset();
    }

    RecordingTab& Make(DWORD style = 0, CRect rect = CRect(10, 10, 410, 260))
    {
        tab = std::make_unique<RecordingTab>();
        EXPECT_TRUE(tab->Create(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | style, rect, &host, 4000));
        return *tab;
    }

    // A page the test owns, created as a child of the host.
    CVantuTabPage& OwnPage(UINT templateId)
    {
        pages.emplace_back(new CVantuTabPage);
        EXPECT_TRUE(pages.back()->Create(templateId, &host));
        return *pages.back();
    }

    static bool Visible(CWnd* pWnd) { return pWnd && (pWnd->GetStyle() & WS_VISIBLE); }

    // The user clicks the tab item.
    void ClickTab(int index)
    {
        CRect r;
        tab->GetItemRect(index, &r);
        tab->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.CenterPoint().x, r.CenterPoint().y));
        tab->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(r.CenterPoint().x, r.CenterPoint().y));
        PumpPending();
    }

    HostWindow& host = HostWindow::Shared();
    std::unique_ptr<RecordingTab> tab;
    std::vector<std::unique_ptr<CVantuTabPage>> pages;
};

TEST_F(TabCtrlTest, FirstPageIsShownAtOnceAndSelectionSwitchesPages)
{
    RecordingTab& t = Make();
    EXPECT_EQ(0, t.AddTabPage(L"입력", 10, IDD_TEST_PAGE_A));
    EXPECT_EQ(1, t.AddTabPage(L"출력", 20, IDD_TEST_PAGE_B));
    EXPECT_EQ(2, t.AddTabPage(L"세 번째", 30, &OwnPage(IDD_TEST_PAGE_A)));
    EXPECT_EQ(3, t.GetTabPageCount());
    EXPECT_EQ(0, t.GetTabActivePage());
    EXPECT_TRUE(Visible(t.GetTabPage(0)));
    EXPECT_FALSE(Visible(t.GetTabPage(1)));
    EXPECT_FALSE(Visible(t.GetTabPage(2)));
    EXPECT_EQ(&t, t.GetTabPage(2)->GetParent()) << "a page passed in becomes the control's child";

    EXPECT_TRUE(t.ActivateTabPage(2));
    EXPECT_EQ(2, t.GetTabActivePage());
    EXPECT_FALSE(Visible(t.GetTabPage(0)));
    EXPECT_TRUE(Visible(t.GetTabPage(2)));
    EXPECT_TRUE(t.ActivateTabPage(2)) << "the selected tab: no change";
    EXPECT_TRUE(t.events.empty()) << "the program's switch calls no page notifications";

    ClickTab(1);  // the user's switch does
    EXPECT_EQ(1, t.GetTabActivePage());
    EXPECT_TRUE(Visible(t.GetTabPage(1)));
    EXPECT_FALSE(Visible(t.GetTabPage(2)));
    EXPECT_EQ((std::vector<std::string>{"deactivate 2/30", "activate 1/20"}), t.events);
}

TEST_F(TabCtrlTest, IndexesOutsideTheTabsAreRefused)
{
    RecordingTab& t = Make();
    t.AddTabPage(L"하나", 7, IDD_TEST_PAGE_A);
    t.AddTabPage(L"둘", 8, IDD_TEST_PAGE_B);
    for (int bad : {-1, -100, 2, 99}) {
        CString title = L"unchanged";
        EXPECT_FALSE(t.ActivateTabPage(bad)) << bad;
        EXPECT_FALSE(t.HideTab(bad)) << bad;
        EXPECT_FALSE(t.RemoveTabPage(bad)) << bad;
        EXPECT_EQ(nullptr, t.GetTabPage(bad)) << bad;
        EXPECT_EQ(-1, t.GetTabPageID(bad)) << bad;
        EXPECT_EQ(-1, t.SetTabPageID(bad, 5)) << bad;
        EXPECT_FALSE(t.GetTabPageTitle(bad, title)) << bad;
        EXPECT_STREQ(L"unchanged", title);
        EXPECT_FALSE(t.SetTabPageTitle(bad, L"x")) << bad;
    }
    EXPECT_EQ(2, t.GetTabPageCount());
    EXPECT_EQ(7, t.SetTabPageID(0, 70));
    EXPECT_EQ(70, t.GetTabPageID(0));
    EXPECT_EQ(1, t.GetTabPageIndex(8));
    EXPECT_EQ(-1, t.GetTabPageIndex(7));
    CString title;
    EXPECT_TRUE(t.SetTabPageTitle(1, L"새 제목"));
    EXPECT_TRUE(t.GetTabPageTitle(1, title));
    EXPECT_STREQ(L"새 제목", title);

    // No page, or a template that does not exist: no tab.
    RecordingTab::TabInfo empty;
    EXPECT_EQ(-1, t.AddPage(L"빈", 1, empty));
    EXPECT_EQ(-1, t.AddTabPage(L"없음", 1, 9999));
    EXPECT_EQ(2, t.GetTabPageCount());
}

TEST_F(TabCtrlTest, TablesOutOfStepWithTheTabsAreRefused)
{
    RecordingTab& t = Make();
    t.AddTabPage(L"a", 1, IDD_TEST_PAGE_A);
    t.AddTabPage(L"b", 2, IDD_TEST_PAGE_B);
    // A tab item taken away behind the control's back: two records, one tab.
    t.CTabCtrl::DeleteItem(1);
    ASSERT_EQ(1, t.GetTabPageCount());
    EXPECT_EQ(nullptr, t.GetTabPage(1));
    EXPECT_FALSE(t.ActivateTabPage(1));
    EXPECT_FALSE(t.RemoveTabPage(1));
    EXPECT_EQ(-1, t.GetTabPageID(1));
    EXPECT_EQ(-1, t.AddTabPage(L"c", 3, IDD_TEST_PAGE_A)) << "no tab is added over tables that do not match";
    EXPECT_EQ(1, t.GetTabPageCount());
    EXPECT_NE(nullptr, t.GetTabPage(0)) << "what still matches keeps working";
    EXPECT_TRUE(t.ActivateTabPage(0));
}

TEST_F(TabCtrlTest, RemovingTheSelectedTabSelectsItsNeighbour)
{
    struct Case { int selected, removed, expectedSelection; };
    const Case cases[] = {
        {2, 2, 1},  // the last: the one before
        {0, 0, 0},  // the first: the next, which then has index 0
        {1, 1, 1},  // a middle one: the next
        {0, 2, 0},  // another than the selected: the selection stays
    };
    for (const Case& c : cases) {
        RecordingTab& t = Make();
        t.AddTabPage(L"a", 1, IDD_TEST_PAGE_A);
        CVantuTabPage& own = OwnPage(IDD_TEST_PAGE_B);
        t.AddTabPage(L"b", 2, &own);
        t.AddTabPage(L"c", 3, IDD_TEST_PAGE_A);
        t.ActivateTabPage(c.selected);
        CWnd* removedPage = t.GetTabPage(c.removed);
        HWND removedWindow = removedPage->m_hWnd;
        CWnd* expectedPage = t.GetTabPage(c.expectedSelection < c.removed ? c.expectedSelection : c.expectedSelection + 1);
        if (c.selected != c.removed)
            expectedPage = t.GetTabPage(c.selected);
        EXPECT_TRUE(t.RemoveTabPage(c.removed));
        EXPECT_EQ(2, t.GetTabPageCount());
        EXPECT_EQ(c.expectedSelection, t.GetTabActivePage()) << c.selected << "/" << c.removed;
        EXPECT_EQ(expectedPage, t.GetTabPage(t.GetTabActivePage()));
        EXPECT_TRUE(Visible(expectedPage));
        EXPECT_FALSE(::IsWindow(removedWindow)) << "the page's window goes with its tab";
        EXPECT_EQ("destroy " + std::to_string(c.removed) + "/" + std::to_string(c.removed + 1), t.events.back());
        if (c.removed == 1) {
            EXPECT_EQ(nullptr, own.m_hWnd) << "a page passed in keeps its object";
        }
        tab.reset();
        pages.clear();
    }
}

TEST_F(TabCtrlTest, HideTabKeepsThePage)
{
    RecordingTab& t = Make();
    t.AddTabPage(L"a", 1, IDD_TEST_PAGE_A);
    CVantuTabPage& own = OwnPage(IDD_TEST_PAGE_B);
    t.AddTabPage(L"b", 2, &own);
    t.ActivateTabPage(1);
    EXPECT_TRUE(t.HideTab(1));
    EXPECT_EQ(1, t.GetTabPageCount());
    EXPECT_EQ(0, t.GetTabActivePage());
    EXPECT_TRUE(::IsWindow(own.m_hWnd));
    EXPECT_FALSE(Visible(&own));
    EXPECT_TRUE(t.events.empty()) << "hiding is no destruction";
}

TEST_F(TabCtrlTest, FocusInsideEachPageIsRestored)
{
    RecordingTab& t = Make();
    t.AddTabPage(L"a", 1, IDD_TEST_PAGE_A);
    t.AddTabPage(L"b", 2, IDD_TEST_PAGE_B);
    CWnd* editA2 = t.GetTabPage(0)->GetDlgItem(IDC_TEST_EDIT2);
    // A fresh page's focus window is its topmost child.
    CWnd* topB = t.GetTabPage(1)->GetTopWindow();
    editA2->SetFocus();

    ClickTab(1);  // by the user
    EXPECT_EQ(1, t.GetTabActivePage());
    EXPECT_EQ(topB->m_hWnd, ::GetFocus());
    ClickTab(0);
    EXPECT_EQ(editA2->m_hWnd, ::GetFocus());

    t.GetTabPage(0)->GetDlgItem(IDC_TEST_BUTTON)->SetFocus();
    EXPECT_TRUE(t.ActivateTabPage(1));  // by the program
    EXPECT_EQ(topB->m_hWnd, ::GetFocus());
    EXPECT_TRUE(t.ActivateTabPage(0));
    EXPECT_EQ(t.GetTabPage(0)->GetDlgItem(IDC_TEST_BUTTON)->m_hWnd, ::GetFocus());

    // The tab control passes a focus it gets on to the page.
    host.SetFocus();
    t.SetFocus();
    EXPECT_EQ(t.GetTabPage(0)->GetDlgItem(IDC_TEST_BUTTON)->m_hWnd, ::GetFocus());
    // A focus that left for the host is not taken as the page's.
    host.SetFocus();
    EXPECT_EQ(t.GetTabPage(0)->GetDlgItem(IDC_TEST_BUTTON)->m_hWnd, t.GetTabFocusWindow(0));
}

TEST_F(TabCtrlTest, PagesLieBesideTheTabBand)
{
    struct Case { DWORD style; bool below; };
    const Case cases[] = {{0, false}, {TCS_BOTTOM, true}};
    for (const Case& c : cases) {
        RecordingTab& t = Make(c.style);
        t.AddTabPage(L"a", 1, IDD_TEST_PAGE_A);
        CRect item, page, client;
        t.GetItemRect(0, &item);
        t.GetClientRect(&client);
        t.GetTabPage(0)->GetWindowRect(&page);
        t.ScreenToClient(&page);
        EXPECT_EQ(4, page.left);
        EXPECT_EQ(c.below ? 4 : item.Height() + 4, page.top) << std::hex << c.style;
        EXPECT_EQ(client.Width() - 8, page.Width());
        EXPECT_EQ(client.Height() - item.Height() - 8, page.Height());
        tab.reset();
    }

    // Several rows: the band grows by one row height per row.
    RecordingTab& t = Make(TCS_MULTILINE, CRect(10, 10, 210, 300));
    for (int i = 0; i < 8; ++i)
        t.AddTabPage(L"긴 탭 제목", i, IDD_TEST_PAGE_A);
    const int rows = t.GetRowCount();
    ASSERT_GT(rows, 1);
    t.ActivateTabPage(7);
    CRect item, page;
    t.GetItemRect(7, &item);
    t.GetTabPage(7)->GetWindowRect(&page);
    t.ScreenToClient(&page);
    EXPECT_EQ(rows * item.Height() + 4, page.top);
}

TEST_F(TabCtrlTest, SwitchPagesTakeATabByTitle)
{
    RecordingTab& t = Make();
    t.AddTabPage(L"기본", 1, IDD_TEST_PAGE_A);
    CVantuTabPage& left = OwnPage(IDD_TEST_PAGE_A);
    CVantuTabPage& right = OwnPage(IDD_TEST_PAGE_B);
    EXPECT_EQ(1, t.AddSwitchPage(L"왼쪽", 0, &left));
    EXPECT_EQ(1, t.AddSwitchPage(L"오른쪽", 0, &right));
    EXPECT_EQ(&t, left.GetParent());
    EXPECT_FALSE(Visible(&left));
    EXPECT_EQ(1, t.GetTabPageCount());

    EXPECT_TRUE(t.ShowTab(L"왼쪽", 1));  // appended, the index as its id
    EXPECT_EQ(2, t.GetTabPageCount());
    EXPECT_EQ(&left, t.GetTabPage(1));
    EXPECT_EQ(1, t.GetTabPageID(1));
    EXPECT_TRUE(t.ShowTab(L"왼쪽", 1)) << "already there: no change";
    EXPECT_EQ(&left, t.GetTabPage(1));

    t.ActivateTabPage(1);
    EXPECT_TRUE(Visible(&left));
    EXPECT_TRUE(t.ShowTab(L"오른쪽", 1));  // replaces the selected tab's page
    EXPECT_EQ(&right, t.GetTabPage(1));
    EXPECT_EQ(1, t.GetTabPageID(1)) << "the tab keeps its id";
    EXPECT_TRUE(Visible(&right));
    EXPECT_FALSE(Visible(&left));
    CString title;
    t.GetTabPageTitle(1, title);
    EXPECT_STREQ(L"오른쪽", title);
    EXPECT_EQ(right.GetTopWindow()->m_hWnd, ::GetFocus());

    // A title of no switch page, or a place past the end, changes nothing.
    EXPECT_FALSE(t.ShowTab(L"없는 페이지", 1));
    EXPECT_FALSE(t.ShowTab(L"없는 페이지", 2));
    EXPECT_FALSE(t.ShowTab(L"왼쪽", 5));
    EXPECT_FALSE(t.ShowTab(L"왼쪽", -1));
    EXPECT_EQ(2, t.GetTabPageCount());
    EXPECT_EQ(&right, t.GetTabPage(1));
}

// Records the commands that reach the host through the control.
TEST_F(TabCtrlTest, PageCommandsReachTheOwnerOnlyWhenRouted)
{
    RecordingTab& t = Make();
    CVantuTabPage& page = OwnPage(IDD_TEST_PAGE_A);
    t.AddTabPage(L"a", 1, &page);
    CWnd* button = page.GetDlgItem(IDC_TEST_BUTTON);
    EXPECT_FALSE(page.IsRouteCommand());
    button->SendMessage(BM_CLICK);
    EXPECT_EQ(0, host.clicks);
    page.EnableRouteCommand(true);
    EXPECT_TRUE(page.IsRouteCommand());
    button->SendMessage(BM_CLICK);
    EXPECT_EQ(1, host.clicks);
    EXPECT_EQ((UINT)IDC_TEST_BUTTON, host.lastClickedId);

    const UINT code = 12345;
    NMHDR n = {button->m_hWnd, IDC_TEST_BUTTON, code};
    auto reached = [&] { return std::count(host.notifyCodes.begin(), host.notifyCodes.end(), code); };
    page.SendMessage(WM_NOTIFY, IDC_TEST_BUTTON, (LPARAM)&n);
    EXPECT_EQ(0, reached());
    page.EnableRouteNotify(true);
    page.SendMessage(WM_NOTIFY, IDC_TEST_BUTTON, (LPARAM)&n);
    EXPECT_EQ(1, reached());
    page.EnableRouteCmdMsg(true);
    EXPECT_TRUE(page.IsRouteCmdMsg());

    // Enter and Escape do not close a page.
    page.SendMessage(WM_COMMAND, IDOK, 0);
    page.SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(::IsWindow(page.m_hWnd));
    EXPECT_TRUE(Visible(&page));
}

TEST_F(TabCtrlTest, DestroyingTheControlTakesItsOwnPagesOnly)
{
    RecordingTab& t = Make();
    t.AddTabPage(L"made", 1, IDD_TEST_PAGE_A);
    HWND made = t.GetTabPage(0)->m_hWnd;
    CVantuTabPage& given = OwnPage(IDD_TEST_PAGE_B);
    t.AddTabPage(L"given", 2, &given);
    CVantuTabPage& switched = OwnPage(IDD_TEST_PAGE_A);
    t.AddSwitchPage(L"switch", 0, &switched);
    t.ShowTab(L"switch", 2);
    t.DestroyWindow();
    EXPECT_FALSE(::IsWindow(made));
    EXPECT_EQ(nullptr, given.m_hWnd);
    EXPECT_EQ(nullptr, switched.m_hWnd) << "switch pages lose their windows, not their objects";
    EXPECT_EQ((std::vector<std::string>{"destroy 1/2", "destroy 0/1"}), t.events);
    EXPECT_EQ(0, t.GetTabPageCount());
}

TEST_F(TabCtrlTest, Screenshot)
{
    RecordingTab& t = Make();
    t.AddTabPage(L"입력 레벨", 1, IDD_TEST_PAGE_A);
    t.AddTabPage(L"출력 레벨", 2, IDD_TEST_PAGE_B);
    t.AddTabPage(L"크로스오버", 3, IDD_TEST_PAGE_A);
    t.ActivateTabPage(1);
    t.GetTabPage(1)->SetDlgItemText(IDC_TEST_EDIT1, L"포커스 여기");
    t.GetTabPage(1)->GetDlgItem(IDC_TEST_EDIT1)->SetFocus();
    HBITMAP shot = CaptureScreen(t.m_hWnd);
    EXPECT_TRUE(SaveBitmapPng(shot, L"VantuCtrls_tab_control"));
    ::DeleteObject(shot);
}

} // namespace
