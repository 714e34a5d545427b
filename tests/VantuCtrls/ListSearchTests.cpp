// The list control's search: DoFind forwards and backwards over a real list,
// the continuing searches, and the search dialog run modally as a user would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "CtrlTestSupport.h"
#include "DlgListSearchListSearch.h"
#include "VantuListCtrl.h"
#include "resource.h"

using namespace VantuTest;

namespace {

// Runs an action on the first top-level window of this thread with the given
// caption once it exists (a modal dialog or message box), from a thread timer.
struct WhenWindowAppears
{
    static std::wstring caption;
    static std::function<void(HWND)> action;
    static int rounds;
    static bool done;
    static BOOL CALLBACK Find(HWND hWnd, LPARAM out)
    {
        wchar_t text[128] = {};
        ::GetWindowTextW(hWnd, text, 128);
        if (::IsWindowVisible(hWnd) && caption == text) {
            *(HWND*)out = hWnd;
            return FALSE;
        }
        return TRUE;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD)
    {
        HWND found = nullptr;
        ::EnumThreadWindows(::GetCurrentThreadId(), Find, (LPARAM)&found);
        if (found != nullptr || ++rounds > 500) {
            ::KillTimer(nullptr, id);
            if (found != nullptr && !done) {
                done = true;
                action(found);
            }
        }
    }
    static void Arm(const wchar_t* title, std::function<void(HWND)> what)
    {
        caption = title;
        action = std::move(what);
        rounds = 0;
        done = false;
        ::SetTimer(nullptr, 0, 10, Tick);
    }
};
std::wstring WhenWindowAppears::caption;
std::function<void(HWND)> WhenWindowAppears::action;
int WhenWindowAppears::rounds = 0;
bool WhenWindowAppears::done = false;

class ListSearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.Reset();
        list = std::make_unique<CVantuListCtrl>();
        ASSERT_TRUE(list->Create(WS_CHILD | WS_VISIBLE | LVS_SHOWSELALWAYS, CRect(10, 10, 400, 220), &host, 3000));
        list->InsertColumn(0, L"이름", LVCFMT_LEFT, 150);
        list->InsertColumn(1, L"설명", LVCFMT_LEFT, 150);
        const wchar_t* rows[][2] = {{L"row0", L"Alpha"}, {L"row1", L""}, {L"row2", L"beta"},
                                    {L"row3", L"ALPHA two"}, {L"row4", L"gamma 한글"}};
        for (int i = 0; i < 5; ++i) {
            list->InsertItem(LVIF_TEXT, i, rows[i][0], 0, 0, 0, 0);
            list->SetItemText(i, 1, rows[i][1]);
        }
        PumpPending();
    }
    void TearDown() override
    {
        list.reset();
        host.Reset();
    }

    int Selected() const { return list->GetNextItem(-1, LVNI_SELECTED | LVNI_FOCUSED); }

    HostWindow& host = HostWindow::Shared();
    std::unique_ptr<CVantuListCtrl> list;
};

TEST_F(ListSearchTest, DoFindForwardsAndBackwards)
{
    struct Case { const wchar_t* text; int column, start; BOOL forwards; int expected; };
    const Case cases[] = {
        {L"alpha", 1, 0, TRUE, 0},
        {L"alpha", 1, 1, TRUE, 3},    // letters in other case match
        {L"alpha", 1, 4, TRUE, -1},
        {L"alpha", 1, 4, FALSE, 3},
        {L"alpha", 1, 2, FALSE, 0},
        {L"BETA", 1, 0, TRUE, 2},
        {L"", 1, 1, TRUE, 2},         // an empty cell never matches, even an empty text
        {L"한글", 1, 0, TRUE, 4},
        {L"row2", 0, 0, TRUE, 2},     // the search column decides
        {L"row2", 1, 0, TRUE, -1},
        {L"alpha", 1, 99, FALSE, 3},  // backwards from past the end
        {L"alpha", 1, -1, TRUE, -1},  // a negative start only beeps
    };
    for (const Case& c : cases) {
        list->SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
        list->SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        list->SetSearch(c.text, c.column);
        const BOOL found = list->DoFind(c.start, c.forwards, FALSE);
        EXPECT_EQ(c.expected >= 0, found != FALSE) << c.text << " from " << c.start;
        // Nothing found leaves the selection where it was.
        EXPECT_EQ(c.expected >= 0 ? c.expected : 1, Selected()) << c.text << " from " << c.start;
        if (c.expected >= 0) {
            EXPECT_EQ(1u, list->GetSelectedCount());
            EXPECT_EQ(c.expected, list->GetSelectionMark());
            EXPECT_EQ(list->m_hWnd, ::GetFocus());
        }
    }
}

TEST_F(ListSearchTest, ContinuedSearchesStartNextToTheSelection)
{
    list->SetSearch(L"alpha", 1);
    list->SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    list->OnFindNext();  // nothing selected: from row 0
    EXPECT_EQ(0, Selected());
    list->OnFindNext();
    EXPECT_EQ(3, Selected());
    list->OnFindNext();  // no further hit: stays
    EXPECT_EQ(3, Selected());
    list->OnFindPrev();
    EXPECT_EQ(0, Selected());

    // With nothing selected the backward search looks at row 0 only.
    list->SetSearch(L"gamma", 1);
    list->SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    list->OnFindPrev();
    EXPECT_EQ(-1, Selected());
    list->SetSearch(L"row0", 0);
    list->OnFindPrev();
    EXPECT_EQ(0, Selected());
    EXPECT_TRUE(list->DoFindNext(FALSE) == FALSE);
}

TEST_F(ListSearchTest, DialogShowsTheColumnsAndEnablesOkWithText)
{
    CDlgListSearchListSearch dialog(list.get(), L"", 7, nullptr);
    ASSERT_TRUE(dialog.Create(IDD_LIST_SEARCH, &host));
    CString caption, cancel;
    dialog.GetWindowText(caption);
    dialog.GetDlgItemText(IDCANCEL, cancel);
    EXPECT_STREQ(L"검색", caption);
    EXPECT_STREQ(L"취소", cancel);
    ASSERT_EQ(2, dialog.m_comboColumn.GetCount());
    CString first;
    dialog.m_comboColumn.GetLBText(0, first);
    EXPECT_STREQ(L"이름", first);
    EXPECT_EQ(0, dialog.m_comboColumn.GetCurSel()) << "a column past the list's is reset to 0";
    CWnd* ok = dialog.GetDlgItem(IDOK);
    EXPECT_FALSE(ok->IsWindowEnabled());
    dialog.SetDlgItemText(IDC_LIST_SEARCH_TEXT, L"x");
    EXPECT_TRUE(ok->IsWindowEnabled());
    dialog.SetDlgItemText(IDC_LIST_SEARCH_TEXT, L"");
    EXPECT_FALSE(ok->IsWindowEnabled());
    dialog.DestroyWindow();

    CDlgListSearchListSearch alone(nullptr, L"abc", 1, nullptr);
    ASSERT_TRUE(alone.Create(IDD_LIST_SEARCH, &host));
    EXPECT_FALSE(alone.m_comboColumn.IsWindowVisible());
    EXPECT_FALSE(alone.m_comboColumn.IsWindowEnabled());
    EXPECT_EQ(0, alone.m_nColumn);
    EXPECT_TRUE(alone.GetDlgItem(IDOK)->IsWindowEnabled());
    alone.DestroyWindow();
}

TEST_F(ListSearchTest, FindStartRunsTheDialogAndSearches)
{
    list->SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    WhenWindowAppears::Arm(L"검색", [](HWND dialog) {
        ::SetDlgItemTextW(dialog, IDC_LIST_SEARCH_TEXT, L"ALPHA");
        ::SendDlgItemMessageW(dialog, IDC_LIST_SEARCH_COLUMN, CB_SETCURSEL, 1, 0);
        ::PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
    list->OnFindStart();
    ASSERT_TRUE(WhenWindowAppears::done);
    EXPECT_EQ(0, Selected());
    EXPECT_STREQ(L"ALPHA", list->GetSearchText());
    EXPECT_EQ(1, list->GetSearchColumn());

    // Cancel, or OK with an empty text, changes nothing and does not search.
    list->SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    for (bool cancel : {true, false}) {
        WhenWindowAppears::Arm(L"검색", [cancel](HWND dialog) {
            ::SetDlgItemTextW(dialog, IDC_LIST_SEARCH_TEXT, cancel ? L"beta" : L"");
            ::PostMessageW(dialog, WM_COMMAND, cancel ? IDCANCEL : IDOK, 0);
        });
        list->OnFindStart();
        ASSERT_TRUE(WhenWindowAppears::done);
        EXPECT_EQ(-1, Selected());
        EXPECT_STREQ(L"ALPHA", list->GetSearchText());
    }
}

TEST_F(ListSearchTest, NothingFoundIsToldInAMessageBox)
{
    list->SetSearch(L"nowhere", 1);
    CString told;
    WhenWindowAppears::Arm(L"", [&told](HWND box) {
        wchar_t text[128] = {};
        ::GetDlgItemTextW(box, 0xFFFF, text, 128);
        told = text;
        ::PostMessageW(box, WM_COMMAND, IDOK, 0);
    });
    EXPECT_FALSE(list->DoFind(0, TRUE, TRUE));
    ASSERT_TRUE(WhenWindowAppears::done);
    EXPECT_STREQ(L"찾지 못했습니다.", told);
}

TEST_F(ListSearchTest, KeysReachTheSearchOnlyWhenSwitchedOn)
{
    list->SetSearch(L"beta", 1);
    list->SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    list->SendMessage(WM_KEYDOWN, VK_F3, 1);
    EXPECT_EQ(-1, Selected()) << "general-purpose find is off";
    list->SetGeneralPurposeFind(true);
    list->SendMessage(WM_KEYDOWN, VK_F3, 1);
    EXPECT_EQ(2, Selected());
}

} // namespace
