// The list control as a real list view in a real window: sorted inserts and
// re-placement, the item cache against the control, hidden and dragged
// columns, the sort arrow, counted redraw, the keys and the row painter.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "CtrlTestSupport.h"
#include "VantuListCtrl.h"
#include "resource.h"

using namespace VantuTest;

namespace {

// Items carry a pointer to their key, so a test can change the key with the text.
int CALLBACK ByKey(LPARAM a, LPARAM b, LPARAM)
{
    const int ka = a ? *(const int*)a : 0, kb = b ? *(const int*)b : 0;
    return ka < kb ? -1 : ka > kb ? 1 : 0;
}

// Counts the redraw switches that reach the control.
class CountingList : public CVantuListCtrl
{
public:
    CountingList() : CVantuListCtrl(ByKey, 0) {}
    int redrawOff = 0, redrawOn = 0;
    using CVantuListCtrl::PreTranslateMessage;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SETREDRAW)
            ++(wParam ? redrawOn : redrawOff);
        return CVantuListCtrl::WindowProc(message, wParam, lParam);
    }
};

class ListCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureGdiplus();
        host.Reset();
    }
    void TearDown() override
    {
        list.reset();
        host.Reset();
    }

    CountingList& Make(DWORD extraStyle = 0, int columns = 3)
    {
        list = std::make_unique<CountingList>();
        EXPECT_TRUE(list->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_SHOWSELALWAYS | extraStyle, CRect(10, 10, 430, 250),
                                 &host, 2000));
        for (int c = 0; c < columns; ++c) {
            CString title;
            title.Format(L"열 %d", c);
            list->InsertColumn(c, title, c == 2 ? LVCFMT_RIGHT : LVCFMT_LEFT, 120);
        }
        return *list;
    }

    int Add(int requested, const wchar_t* text, int* key)
    {
        return list->InsertItem(LVIF_TEXT | LVIF_PARAM, requested, text, 0, 0, 0, (LPARAM)key);
    }

    // The keys in display order, read from the control (not the cache).
    std::vector<int> KeysShown()
    {
        std::vector<int> keys;
        for (int i = 0; i < list->CListCtrl::GetItemCount(); ++i) {
            const LPARAM p = (LPARAM)list->CListCtrl::GetItemData(i);
            keys.push_back(p ? *(const int*)p : 0);
        }
        return keys;
    }

    // The cache holds the control's item data, entry for entry.
    void ExpectCacheMatchesControl()
    {
        ASSERT_EQ(list->CListCtrl::GetItemCount(), list->GetItemCount());
        for (int i = 0; i < list->GetItemCount(); ++i)
            EXPECT_EQ(list->CListCtrl::GetItemData(i), list->GetItemData(i)) << i;
    }

    HostWindow& host = HostWindow::Shared();
    std::unique_ptr<CountingList> list;
    int keys[16] = {50, 10, 40, 20, 30, 60, 0, 70, 80, 90, 15, 25, 35, 45, 55, 65};
};

TEST_F(ListCtrlTest, SubclassingGivesAReportListWithDraggableColumns)
{
    CountingList& l = Make();
    EXPECT_EQ((DWORD)LVS_REPORT, l.GetStyle() & LVS_TYPEMASK);
    EXPECT_TRUE(l.GetStyle() & LVS_SINGLESEL);
    EXPECT_EQ((DWORD)(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP), l.GetExtendedStyle());
    l.SetExtendedStyle(LVS_EX_GRIDLINES);
    EXPECT_EQ((DWORD)(LVS_EX_GRIDLINES | LVS_EX_HEADERDRAGDROP), l.GetExtendedStyle());
}

TEST_F(ListCtrlTest, InsertsLandInSortedOrder)
{
    Make();
    const int requests[] = {0, 0, 2, 1, 4, 0, 3, 9};
    for (int i = 0; i < 8; ++i) {
        CString text;
        text.Format(L"%d", keys[i]);
        EXPECT_GE(Add(requests[i], text, &keys[i]), 0);
    }
    EXPECT_EQ((std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70}), KeysShown());
    ExpectCacheMatchesControl();
    // The index returned is where the item went.
    EXPECT_EQ(2, Add(7, L"15", &keys[10]));
}

TEST_F(ListCtrlTest, DefaultComparisonKeepsEveryRequestedIndex)
{
    CVantuListCtrl plain;  // the dynamic creation's comparison: all equal
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 300, 200), &host, 2001));
    plain.InsertColumn(0, L"이름", LVCFMT_LEFT, 100);
    struct Step { int requested; const wchar_t* text; int expected; };
    const Step steps[] = {{0, L"a", 0}, {0, L"b", 0}, {2, L"c", 2}, {1, L"d", 1}, {4, L"e", 4}, {40, L"f", 5}};
    for (const Step& s : steps)
        EXPECT_EQ(s.expected, plain.InsertItem(LVIF_TEXT | LVIF_PARAM, s.requested, s.text, 0, 0, 0, 7)) << s.text;
    const wchar_t* order[] = {L"b", L"d", L"a", L"c", L"e", L"f"};
    for (int i = 0; i < 6; ++i)
        EXPECT_STREQ(order[i], plain.GetItemText(i, 0)) << i;
    plain.DestroyWindow();
}

TEST_F(ListCtrlTest, ChangedTextReplacesTheItemOnceThePostedCommandRan)
{
    CountingList& l = Make();
    for (int i = 0; i < 6; ++i) {
        CString text;
        text.Format(L"%d", keys[i]);
        Add(i, text, &keys[i]);
    }
    // 10 20 30 40 50 60; the item of 20 becomes 55 and keeps its other columns, however long.
    const CString longText(L'긴', 700);
    l.SetItemText(1, 1, L"둘째 열");
    l.SetItemText(1, 2, longText);
    PumpPending();
    keys[3] = 55;
    ASSERT_TRUE(l.SetItemText(1, 0, L"55"));
    EXPECT_EQ((std::vector<int>{10, 55, 30, 40, 50, 60}), KeysShown()) << "moved only after the queue ran";
    PumpPending();
    EXPECT_EQ((std::vector<int>{10, 30, 40, 50, 55, 60}), KeysShown());
    EXPECT_STREQ(L"55", l.GetItemText(4, 0));
    EXPECT_STREQ(L"둘째 열", l.GetItemText(4, 1));
    EXPECT_EQ(700, l.GetItemText(4, 2).GetLength());
    EXPECT_EQ(longText, l.GetItemText(4, 2));
    ExpectCacheMatchesControl();

    // Backwards, and through the item record instead of the text.
    keys[5] = 5;  // the item of 60
    LVITEMW item = {};
    item.mask = LVIF_TEXT;
    item.iItem = 5;
    item.pszText = const_cast<LPWSTR>(L"5");
    l.SetItem(&item);
    PumpPending();
    EXPECT_EQ((std::vector<int>{5, 10, 30, 40, 50, 55}), KeysShown());
    ExpectCacheMatchesControl();
}

TEST_F(ListCtrlTest, AnItemWithoutParameterNeverMoves)
{
    CountingList& l = Make();
    Add(0, L"10", &keys[1]);
    Add(1, L"20", &keys[3]);
    Add(2, L"30", &keys[4]);
    // The last item loses its parameter: by the comparison (key 0) it would go first.
    LVITEMW item = {};
    item.mask = LVIF_PARAM;
    item.iItem = 2;
    item.lParam = 0;
    ASSERT_TRUE(l.SetItem(&item));
    PumpPending();
    EXPECT_EQ(0u, l.GetItemData(2)) << "the cache read the new value from the control";
    EXPECT_EQ(2, l.UpdateLocation(2));
    l.SetItemText(2, 0, L"still last");
    PumpPending();
    EXPECT_STREQ(L"still last", l.GetItemText(2, 0));
    EXPECT_EQ(5, l.UpdateLocation(5)) << "outside the list: unchanged";
    EXPECT_EQ(-3, l.UpdateLocation(-3));
}

TEST_F(ListCtrlTest, CacheFollowsOnlyWhatTheControlDid)
{
    CountingList& l = Make();
    for (int i = 0; i < 4; ++i)
        Add(i, L"x", &keys[i]);
    // An insert the control refuses (a sub-item record) adds nothing, at index 0 too.
    for (int requested : {0, 2}) {
        LVITEMW bad = {};
        bad.mask = LVIF_TEXT | LVIF_PARAM;
        bad.iItem = requested;
        bad.iSubItem = 1;
        bad.pszText = const_cast<LPWSTR>(L"bad");
        bad.lParam = (LPARAM)&keys[9];
        EXPECT_EQ(-1, l.InsertItem(&bad));
        EXPECT_EQ(4, l.GetItemCount());
    }
    EXPECT_FALSE(l.DeleteItem(40)) << "the control's answer is reported";
    EXPECT_EQ(4, l.GetItemCount());
    EXPECT_TRUE(l.DeleteItem(1));
    EXPECT_EQ(3, l.GetItemCount());
    ExpectCacheMatchesControl();
    EXPECT_EQ(0u, l.GetItemData(3));
    EXPECT_EQ(0u, l.GetItemData(-1));

    // A sort by another rule leaves every entry to be read again from the control.
    l.SortItems([](LPARAM a, LPARAM b, LPARAM) { return ByKey(b, a, 0); }, 0);
    EXPECT_EQ((std::vector<int>{50, 40, 10}), KeysShown());
    ExpectCacheMatchesControl();
    Add(0, L"y", &keys[4]);  // the sort's rule is the list's rule now
    EXPECT_EQ((std::vector<int>{50, 40, 30, 10}), KeysShown());
    // The last item too: its index is no longer within the control once it is gone.
    EXPECT_TRUE(l.DeleteItem(3));
    EXPECT_EQ((std::vector<int>{50, 40, 30}), KeysShown());
    ExpectCacheMatchesControl();

    EXPECT_TRUE(l.DeleteAllItems());
    EXPECT_EQ(0, l.GetItemCount());
}

TEST_F(ListCtrlTest, MoveItemKeepsEverythingOfTheItem)
{
    CountingList& l = Make();
    CVantuListCtrl plain;
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE, CRect(10, 260, 300, 400), &host, 2002));
    for (int c = 0; c < 3; ++c)
        plain.InsertColumn(c, L"c", LVCFMT_LEFT, 80);
    for (int i = 0; i < 4; ++i) {
        CString t;
        t.Format(L"item %d", i);
        plain.InsertItem(LVIF_TEXT | LVIF_PARAM, i, t, 0, 0, 0, 100 + i);
        plain.SetItemText(i, 1, t + L" one");
        plain.SetItemText(i, 2, CString(L'x', 300 + i));
    }
    PumpPending();
    plain.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    struct Case { int from, to, expected; };
    const Case cases[] = {{0, 3, 2}, {2, 0, 0}, {3, 1, 1}, {9, 0, -1}};
    for (const Case& c : cases) {
        const DWORD_PTR data = plain.GetItemData(c.from);
        const CString sub = plain.GetItemText(c.from, 2);
        EXPECT_EQ(c.expected, plain.MoveItem(c.from, c.to)) << c.from << "->" << c.to;
        if (c.expected >= 0) {
            EXPECT_EQ(data, plain.GetItemData(c.expected));
            EXPECT_EQ(sub, plain.GetItemText(c.expected, 2));
        }
    }
    EXPECT_EQ(0, plain.GetRedrawOffCount());
    plain.DestroyWindow();
    (void)l;
}

TEST_F(ListCtrlTest, RedrawSwitchesAreCounted)
{
    CountingList& l = Make();
    l.redrawOff = l.redrawOn = 0;
    l.SetRedraw(FALSE);
    l.SetRedraw(FALSE);
    EXPECT_EQ(1, l.redrawOff);
    l.SetRedraw(TRUE);
    EXPECT_EQ(0, l.redrawOn) << "still off for the outer caller";
    l.SetRedraw(TRUE);
    EXPECT_EQ(1, l.redrawOn);
    l.SetRedraw(TRUE);  // nothing left to switch on
    EXPECT_EQ(1, l.redrawOn);
    EXPECT_EQ(0, l.GetRedrawOffCount());
}

TEST_F(ListCtrlTest, HiddenColumnsKeepTheirWidthAndPlace)
{
    CountingList& l = Make(0, 4);
    CHeaderCtrl* header = l.GetHeaderCtrl();
    l.SetColumnWidth(2, 77);
    l.HideColumn(2);
    EXPECT_TRUE(l.IsColumnHidden(2));
    EXPECT_EQ(0, l.CListCtrl::GetColumnWidth(2));
    EXPECT_EQ(77, l.GetColumnWidth(2));
    EXPECT_EQ(1, l.GetHiddenColumnCount());
    EXPECT_EQ(0, CVantuListCtrl::IndexToOrder(header, 2)) << "a hidden column waits at the front";
    l.HideColumn(3);
    EXPECT_EQ(0, CVantuListCtrl::IndexToOrder(header, 3));

    // Column 0 never hides; columns outside the table are ignored.
    for (int c : {0, -1, 4, 9}) {
        l.HideColumn(c);
        EXPECT_FALSE(l.IsColumnHidden(c)) << c;
        l.ShowColumn(c);
    }

    l.ShowColumn(2);
    EXPECT_FALSE(l.IsColumnHidden(2));
    EXPECT_EQ(77, l.CListCtrl::GetColumnWidth(2));
    EXPECT_EQ(3, CVantuListCtrl::IndexToOrder(header, 2)) << "after column 0 and 1, behind the hidden 3";
    EXPECT_EQ(-1, CVantuListCtrl::IndexToOrder(header, 7));

    // A hidden column cannot be resized.
    NMHEADERW track = {};
    track.hdr.hwndFrom = header->m_hWnd;
    track.hdr.code = HDN_BEGINTRACKW;
    track.iItem = 3;
    EXPECT_TRUE(l.SendMessage(WM_NOTIFY, 0, (LPARAM)&track));

    // Inserting a column shows every hidden one first.
    l.InsertColumn(4, L"새 열", LVCFMT_LEFT, 50);
    EXPECT_EQ(0, l.GetHiddenColumnCount());
    EXPECT_EQ(120, l.CListCtrl::GetColumnWidth(3));
    l.HideColumn(1);
    l.DeleteColumn(4);
    EXPECT_EQ(0, l.GetHiddenColumnCount());
    EXPECT_EQ(120, l.CListCtrl::GetColumnWidth(1));
}

TEST_F(ListCtrlTest, ColumnDragRefusals)
{
    CountingList& l = Make(0, 4);
    CHeaderCtrl* header = l.GetHeaderCtrl();
    auto drop = [&](int column, int position, bool withItem) {
        HDITEMW item = {};
        item.mask = HDI_ORDER;
        item.iOrder = position;
        NMHEADERW n = {};
        n.hdr.hwndFrom = header->m_hWnd;
        n.hdr.code = HDN_ENDDRAG;
        n.iItem = column;
        n.pitem = withItem ? &item : nullptr;
        return l.SendMessage(WM_NOTIFY, 0, (LPARAM)&n) != 0;
    };
    struct Case { int column, position; bool withItem, refused; };
    const Case cases[] = {
        {0, 2, true, true},   // the first column stays first
        {2, 0, true, true},   // nothing goes before it
        {2, 2, true, true},   // the place it has
        {2, 1, false, true},  // no item
        {3, 1, true, false},  // a real move
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.refused, drop(c.column, c.position, c.withItem)) << c.column << " to " << c.position;
    // After moving 3 to 1 the logical orders are 0, 2, 3, 1.
    EXPECT_EQ(0, l.GetLogicalOrder(0));
    EXPECT_EQ(2, l.GetLogicalOrder(1));
    EXPECT_EQ(3, l.GetLogicalOrder(2));
    EXPECT_EQ(1, l.GetLogicalOrder(3));
    // With a hidden column the drop position counts it.
    l.HideColumn(1);
    EXPECT_TRUE(drop(2, 1, true)) << "position 1 minus one hidden is 0";
}

TEST_F(ListCtrlTest, DividerDoubleClickFitsAnOwnerDrawnColumn)
{
    for (DWORD style : {(DWORD)0, (DWORD)LVS_OWNERDRAWFIXED}) {
        CountingList& l = Make(style);
        Add(0, L"a rather long first cell text", &keys[0]);
        l.SetColumnWidth(0, 10);
        NMHEADERW n = {};
        n.hdr.hwndFrom = l.GetHeaderCtrl()->m_hWnd;
        n.hdr.code = HDN_DIVIDERDBLCLICKW;
        n.iItem = 0;
        l.SendMessage(WM_NOTIFY, 0, (LPARAM)&n);
        if (style) {
            EXPECT_GT(l.CListCtrl::GetColumnWidth(0), 10) << "owner-drawn: fitted to header and cells";
        }
        list.reset();
    }
}

TEST_F(ListCtrlTest, ColumnMenuListsAndTogglesColumns)
{
    CountingList& l = Make(0, 4);
    l.HideColumn(2);
    CMenu menu;
    l.BuildColumnMenu(menu);
    ASSERT_EQ(3u, menu.GetMenuItemCount());
    struct Entry { UINT id; const wchar_t* text; bool checked; };
    const Entry entries[] = {{4876, L"열 1", true}, {4877, L"열 2", false}, {4878, L"열 3", true}};
    for (const Entry& e : entries) {
        CString text;
        menu.GetMenuString(e.id, text, MF_BYCOMMAND);
        EXPECT_STREQ(e.text, text);
        EXPECT_EQ(e.checked, (menu.GetMenuState(e.id, MF_BYCOMMAND) & MF_CHECKED) != 0) << e.id;
    }
    // Choosing an entry sends its command: the column toggles.
    l.SendMessage(WM_COMMAND, 4877, 0);
    EXPECT_FALSE(l.IsColumnHidden(2));
    l.SendMessage(WM_COMMAND, 4876, 0);
    EXPECT_TRUE(l.IsColumnHidden(1));
}

// Keys for the popup menu that a right click on the header opens, sent once it is up.
void CALLBACK ChooseFirstMenuEntry(HWND, UINT, UINT_PTR id, DWORD)
{
    static int rounds = 0;
    if (::FindWindowW(L"#32768", nullptr) == nullptr && ++rounds < 300)
        return;
    ::KillTimer(nullptr, id);
    rounds = 0;
    HWND target = ::GetFocus() ? ::GetFocus() : HostWindow::Shared().m_hWnd;
    ::PostMessageW(target, WM_KEYDOWN, VK_DOWN, 1);
    ::PostMessageW(target, WM_KEYDOWN, VK_RETURN, 1);
}

TEST_F(ListCtrlTest, RightClickOnTheHeaderOpensTheColumnMenu)
{
    CountingList& l = Make(0, 3);
    l.SetFocus();
    NMHDR click = {l.GetHeaderCtrl()->m_hWnd, 0, (UINT)NM_RCLICK};
    ::SetTimer(nullptr, 0, 10, ChooseFirstMenuEntry);
    EXPECT_TRUE(l.SendMessage(WM_NOTIFY, 0, (LPARAM)&click));
    PumpPending();
    EXPECT_TRUE(l.IsColumnHidden(1)) << "the first entry toggles column 1";
}

TEST_F(ListCtrlTest, SortArrowMovesWithTheSortColumn)
{
    CountingList& l = Make();
    CHeaderCtrl* header = l.GetHeaderCtrl();
    auto fmt = [&](int column) {
        HDITEMW item = {};
        item.mask = HDI_FORMAT | HDI_IMAGE;
        header->GetItem(column, &item);
        return item.fmt;
    };
    const int arrowFlags = HDF_IMAGE | HDF_BITMAP_ON_RIGHT;
    l.SetSortArrow(1, true);
    EXPECT_EQ(1, l.GetSortItem());
    EXPECT_TRUE(l.GetSortAscending());
    EXPECT_EQ(arrowFlags, fmt(1) & arrowFlags);
    HIMAGELIST arrows = (HIMAGELIST)header->SendMessage(HDM_GETIMAGELIST, 0, 0);
    ASSERT_NE(nullptr, arrows);
    EXPECT_EQ(1, ImageList_GetImageCount(arrows));
    int cx = 0, cy = 0;
    ImageList_GetIconSize(arrows, &cx, &cy);
    EXPECT_EQ(14, cx);
    EXPECT_EQ(14, cy);

    struct Case { int arrow; bool ascending; };
    const Case cases[] = {{IDB_SORT_DESC, false}, {IDB_SORT_ASC_DOUBLE, true}, {IDB_SORT_DESC_DOUBLE, false}};
    for (const Case& c : cases) {
        l.SetSortArrow(2, c.arrow);
        EXPECT_EQ(c.ascending, l.GetSortAscending()) << c.arrow;
        EXPECT_EQ(0, fmt(1) & arrowFlags) << "the old column loses its arrow";
        EXPECT_EQ(arrowFlags, fmt(2) & arrowFlags);
    }

    // A new small image list takes the header's; the arrow is given back.
    CImageList icons;
    icons.Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 1);
    l.ApplyImageList(icons.m_hImageList);
    EXPECT_NE(nullptr, (HIMAGELIST)header->SendMessage(HDM_GETIMAGELIST, 0, 0));
    EXPECT_NE(icons.m_hImageList, (HIMAGELIST)header->SendMessage(HDM_GETIMAGELIST, 0, 0));
    l.ApplyImageList(nullptr);

    // After a system colour change the arrow is built again.
    const HIMAGELIST before = (HIMAGELIST)header->SendMessage(HDM_GETIMAGELIST, 0, 0);
    l.SendMessage(WM_SYSCOLORCHANGE, 0, 0);
    const HIMAGELIST after = (HIMAGELIST)header->SendMessage(HDM_GETIMAGELIST, 0, 0);
    EXPECT_NE(nullptr, after);
    EXPECT_NE(before, after);
    EXPECT_EQ(arrowFlags, fmt(2) & arrowFlags);

    // An arrow that the library does not hold leaves the flags and no new list.
    l.SetSortArrow(2, 9999);
    EXPECT_EQ(arrowFlags, fmt(2) & arrowFlags);
    EXPECT_EQ(after, (HIMAGELIST)header->SendMessage(HDM_GETIMAGELIST, 0, 0));
}

// Presses a key with the given modifiers held in this thread's key state.
void PressKey(CWnd& wnd, UINT key, bool ctrl, bool shift)
{
    BYTE state[256] = {};
    ::GetKeyboardState(state);
    state[VK_CONTROL] = ctrl ? 0x80 : 0;
    state[VK_SHIFT] = shift ? 0x80 : 0;
    ::SetKeyboardState(state);
    wnd.SendMessage(WM_KEYDOWN, key, 1);
    state[VK_CONTROL] = state[VK_SHIFT] = 0;
    ::SetKeyboardState(state);
}

// The commands the control posted to itself, taken from the queue.
std::vector<UINT> PostedCommands(CWnd& wnd)
{
    std::vector<UINT> ids;
    MSG msg;
    while (::PeekMessageW(&msg, wnd.m_hWnd, WM_COMMAND, WM_COMMAND, PM_REMOVE))
        ids.push_back(LOWORD(msg.wParam));
    return ids;
}

TEST_F(ListCtrlTest, KeysSelectAllAndPostCommands)
{
    CountingList& l = Make();
    // Several selected rows need a list without single selection.
    l.ModifyStyle(LVS_SINGLESEL, 0);
    for (int i = 0; i < 4; ++i)
        Add(i, L"x", &keys[i]);
    PressKey(l, 'A', true, false);
    EXPECT_EQ(4u, l.GetSelectedCount());

    struct Case { UINT key; UINT command; };
    const Case cases[] = {{VK_DELETE, VLC_CMD_DELETE}, {VK_F2, VLC_CMD_RENAME}};
    for (const Case& c : cases) {
        PressKey(l, c.key, false, false);
        EXPECT_EQ(std::vector<UINT>{c.command}, PostedCommands(l)) << c.key;
    }
    MSG alt = {l.m_hWnd, WM_SYSKEYDOWN, VK_RETURN, (LPARAM)(1 | (1 << 29)), 0, {}};
    EXPECT_TRUE(l.PreTranslateMessage(&alt)) << "Alt+Enter is taken";
    EXPECT_EQ(std::vector<UINT>{VLC_CMD_PROPERTIES}, PostedCommands(l));
    MSG plainEnter = {l.m_hWnd, WM_KEYDOWN, VK_RETURN, 1, 0, {}};
    EXPECT_FALSE(l.PreTranslateMessage(&plainEnter));
}

TEST_F(ListCtrlTest, ScreenshotOfTheRowPainterAndHeaderArrow)
{
    CountingList& l = Make(LVS_OWNERDRAWFIXED);
    const wchar_t* names[] = {L"앰프 A", L"스피커 B", L"프로세서 C", L"앰프 D", L"스피커 E"};
    for (int i = 0; i < 5; ++i) {
        const int at = Add(i, names[i], &keys[i]);
        l.SetItemText(at, 1, L"127.0.0.1");
        CString n;
        n.Format(L"%d", keys[i]);
        l.SetItemText(at, 2, n);
    }
    PumpPending();
    l.SetSortArrow(0, true);
    l.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    l.SetFocus();
    PumpPending();

    // Selected row of an active list: the soft colour; the others the window colour.
    CRect row1, row3;
    l.GetItemRect(1, &row1, LVIR_BOUNDS);
    l.GetItemRect(3, &row3, LVIR_BOUNDS);
    HBITMAP active = CaptureScreen(l.m_hWnd);
    const CRect frame = [&] { CRect w, c; l.GetWindowRect(&w); c = CRect(0, 0, 0, 0); l.ClientToScreen(&c); return CRect(c.left - w.left, c.top - w.top, 0, 0); }();
    EXPECT_EQ(l.GetSoftSelectionColor(), PixelOf(active, frame.left + row1.left + 300, frame.top + row1.CenterPoint().y));
    EXPECT_EQ(::GetSysColor(COLOR_WINDOW), PixelOf(active, frame.left + row3.left + 300, frame.top + row3.CenterPoint().y));
    EXPECT_TRUE(SaveBitmapPng(active, L"VantuCtrls_list_active"));
    ::DeleteObject(active);

    // Inactive (focus elsewhere, no "show selection always"): the faint colour.
    l.ModifyStyle(LVS_SHOWSELALWAYS, 0);
    host.SetFocus();
    l.Invalidate();
    PumpPending();
    HBITMAP inactive = CaptureScreen(l.m_hWnd);
    EXPECT_EQ(l.GetFaintSelectionColor(), PixelOf(inactive, frame.left + row1.left + 300, frame.top + row1.CenterPoint().y));
    EXPECT_TRUE(SaveBitmapPng(inactive, L"VantuCtrls_list_inactive"));
    ::DeleteObject(inactive);

    // Focused but not selected.
    l.ModifyStyle(0, LVS_SHOWSELALWAYS);
    l.SetItemState(1, 0, LVIS_SELECTED);
    l.SetItemState(2, LVIS_FOCUSED, LVIS_FOCUSED);
    l.SetFocus();
    PumpPending();
    HBITMAP focused = CaptureScreen(l.m_hWnd);
    EXPECT_TRUE(SaveBitmapPng(focused, L"VantuCtrls_list_focus_unselected"));
    ::DeleteObject(focused);
}

} // namespace
