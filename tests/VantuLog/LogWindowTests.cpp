// The log against a real rich-edit window under Xvfb and a real log file
// next to the test program (both named after the test program).
#include <afx.h>
#include <gtest/gtest.h>

#include <objidl.h>
#include <gdiplus.h>

#include <atomic>
#include <thread>

#include "LogTestSupport.h"
#include "../support/PngFile.h"

namespace {

TEST_F(LogWindowTest, MasterSwitchOffLogsNothingAnywhere)
{
    CreateWindowWith({{L"LogWindow", L"0"}, {L"LogFile", L"1"}, {L"LogWindowVisible", L"1"}});
    CLoggable::AddLogLine(1, 0, L"line %d", 1);
    CLoggable::AddDebugLogLine(0, L"debug %s", L"x");
    std::thread([] { CLoggable::AddLogLine(5, 0, L"from a worker"); }).join();
    Pump();
    EXPECT_TRUE(ViewLines().empty());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(LogPath().c_str()));
}

TEST_F(LogWindowTest, LinesReachWindowAndFileInTheirLevelColours)
{
    CreateWindowWith({{L"LogWindow", L"1"}, {L"LogFile", L"1"}});
    struct Row { int level; COLORREF colour; };
    const Row rows[] = {
        {1, RGB(0, 0, 255)}, {2, RGB(128, 128, 128)}, {3, RGB(255, 128, 0)}, {4, RGB(255, 128, 128)},
        {5, RGB(255, 0, 0)}, {6, RGB(0, 0, 0)}, {0, RGB(0, 0, 0)}, {7, RGB(0, 0, 0)}, {99, RGB(0, 0, 0)},
    };
    std::vector<std::wstring> expected;
    for (const Row& row : rows) {
        CLoggable::AddLogLine(row.level, 0, L"level %d %s", row.level, L"한글");
        expected.push_back(L"level " + std::to_wstring(row.level) + L" 한글");
    }
    CString device(L"%s%n device");   // outside text goes through "%s"
    CLoggable::AddLogLine(5, 0, L"name %s", device);
    expected.push_back(L"name %s%n device");
    CLoggable::AddDebugLogLine(0, L"debug %u", 7u);
    expected.push_back(L"debug 7");

    EXPECT_EQ(expected, ViewLines());
    for (size_t i = 0; i < sizeof(rows) / sizeof(rows[0]); ++i)
        EXPECT_EQ(rows[i].colour, LineColour((int)i)) << "level " << rows[i].level;
    EXPECT_EQ(RGB(0, 0, 0), LineColour((int)expected.size() - 1));

    bool ended = false;
    EXPECT_EQ(expected, FileLines(&ended));
    EXPECT_TRUE(ended);
}

TEST_F(LogWindowTest, TimeStampPrefixesEveryLine)
{
    CreateWindowWith({{L"LogWindow", L"1"}, {L"LogFile", L"1"}, {L"TimeStamp", L"1"}});
    SYSTEMTIME fixed = PinnedTime();
    VantuLogSetTestClock(&fixed);
    CLoggable::AddLogLine(1, 0, L"text");
    VantuLogSetTestClock(nullptr);

    SYSTEMTIME before;
    ::GetLocalTime(&before);
    CLoggable::AddLogLine(2, 0, L"now");

    std::vector<std::wstring> lines = ViewLines();
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(L"[16/04/05 13:45:12] 0087 : text", lines[0]);
    // [yy/mm/dd hh:mm:ss] mmmm : now
    const std::wstring& now = lines[1];
    ASSERT_EQ(30u, now.size());
    wchar_t date[16];
    swprintf(date, 16, L"[%02u/%02u/%02u ", before.wYear % 100, before.wMonth, before.wDay);
    EXPECT_EQ(date, now.substr(0, 10));
    EXPECT_EQ(L"] ", now.substr(18, 2));
    for (int i : {20, 21, 22, 23})
        EXPECT_TRUE(iswdigit(now[i]));
    EXPECT_EQ(L'0', now[20]);   // milliseconds 0000 to 0999
    EXPECT_EQ(L" : now", now.substr(24));
    EXPECT_EQ(lines, FileLines());
}

TEST_F(LogWindowTest, WindowKeepsAtMostLogMaxLineWholeLines)
{
    CreateWindowWith({{L"LogWindow", L"1"}, {L"LogMaxLine", L"3"}});
    for (int i = 1; i <= 5; ++i)
        CLoggable::AddLogLine(1, 0, L"line %d of five", i);
    std::vector<std::wstring> expected = {L"line 3 of five", L"line 4 of five", L"line 5 of five"};
    EXPECT_EQ(expected, ViewLines());
    EXPECT_EQ(RGB(0, 0, 255), LineColour(0));
}

TEST_F(LogWindowTest, LongLinesAreCutNeverLost)
{
    std::wstring latin(3000, L'a');
    for (size_t i = 0; i < latin.size(); ++i)
        latin[i] = (wchar_t)(L'a' + i % 26);
    std::wstring hangul(3000, L'한');
    for (size_t i = 0; i < hangul.size(); ++i)
        hangul[i] = (wchar_t)(0xAC00 + i % 100);

    CreateWindowWith({{L"LogWindow", L"1"}, {L"LogFile", L"1"}});
    CLoggable::AddLogLine(1, 0, L"%s", latin.c_str());
    CLoggable::AddLogLine(1, 0, L"%s", hangul.c_str());
    std::vector<std::wstring> view = ViewLines();
    std::vector<std::wstring> file = FileLines();
    ASSERT_EQ(2u, view.size());
    ASSERT_EQ(2u, file.size());
    EXPECT_EQ(latin.substr(0, 2046), view[0]);
    EXPECT_EQ(latin.substr(0, 2046), file[0]);
    EXPECT_EQ(hangul.substr(0, 2046), view[1]);
    // Two bytes a character in code page 949: as many whole characters as fit.
    EXPECT_EQ(hangul.substr(0, 1023), file[1]);

    CloseLogWindow();
    ::DeleteFileW(LogPath().c_str());
    CreateWindowWith({{L"LogWindow", L"1"}, {L"LogFile", L"1"}, {L"TimeStamp", L"1"}});
    CLoggable::AddLogLine(1, 0, L"%s", latin.c_str());
    view = ViewLines();
    file = FileLines();
    ASSERT_EQ(1u, view.size());
    EXPECT_EQ(2047u, view[0].size());
    EXPECT_EQ(latin.substr(0, 2047 - 27), view[0].substr(27));
    ASSERT_EQ(1u, file.size());
    EXPECT_EQ(view[0], file[0]);
}

TEST_F(LogWindowTest, LinesFromManyThreadsAllArriveWhole)
{
    const int threads = 8, perThread = 200;
    CreateWindowWith({{L"LogWindow", L"1"}, {L"LogFile", L"1"}, {L"LogMaxLine", L"100000"}});
    std::wstring padding(120, L'.');
    std::atomic<int> running(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i)
                CLoggable::AddLogLine(1 + (i % 6), 0, L"worker %d line %03d %s end", t, i, padding.c_str());
            --running;
        });
    }
    // The UI thread logs too, and keeps its messages flowing meanwhile.
    int ownLines = 0;
    while (running > 0) {
        CLoggable::AddLogLine(2, 0, L"ui line %03d %s end", ownLines++, padding.c_str());
        Pump();
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    }
    for (auto& w : workers)
        w.join();
    const size_t total = threads * perThread + ownLines;
    EXPECT_TRUE(PumpUntil([&] { return ViewLines().size() >= total; }));

    auto check = [&](const std::vector<std::wstring>& lines, const char* sink) {
        SCOPED_TRACE(sink);
        ASSERT_EQ(total, lines.size());
        std::vector<int> next(threads, 0);
        int nextOwn = 0;
        for (const std::wstring& line : lines) {
            int t = -1, i = -1;
            wchar_t rest[256] = {0};
            if (swscanf(line.c_str(), L"worker %d line %d %255ls", &t, &i, rest) == 3) {
                ASSERT_TRUE(t >= 0 && t < threads) << CStringA(line.c_str()).GetString();
                EXPECT_EQ(next[t], i);   // in order, none lost
                next[t] = i + 1;
            } else {
                ASSERT_EQ(1, swscanf(line.c_str(), L"ui line %d", &i)) << CStringA(line.c_str()).GetString();
                EXPECT_EQ(nextOwn, i);
                nextOwn = i + 1;
            }
            std::wstring tail = L" " + padding + L" end";
            ASSERT_GE(line.size(), tail.size());
            EXPECT_EQ(tail, line.substr(line.size() - tail.size()));
        }
    };
    check(ViewLines(), "window");
    bool ended = false;
    check(FileLines(&ended), "file");
    EXPECT_TRUE(ended);
}

TEST_F(LogWindowTest, AWorkerNeverWaitsForTheWindowThread)
{
    CreateWindowWith({{L"LogWindow", L"1"}, {L"LogFile", L"1"}});
    HANDLE done = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread worker([done] {
        for (int i = 0; i < 50; ++i)
            CLoggable::AddLogLine(4, 0, L"worker line %d", i);
        ::SetEvent(done);
    });
    // The window's thread takes no messages meanwhile.
    EXPECT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(done, 10000));
    worker.join();
    ::CloseHandle(done);
    EXPECT_EQ(50u, FileLines().size());
    // The lines reach the window once its thread takes its messages again.
    EXPECT_TRUE(PumpUntil([] { return ViewLines().size() == 50; }));
    EXPECT_EQ(L"worker line 49", ViewLines().back());
    EXPECT_EQ(RGB(255, 128, 128), LineColour(49));
}

TEST_F(LogWindowTest, AFloodOfLinesLeavesTheWindowThreadItsTurn)
{
    CreateWindowWith({{L"LogWindow", L"1"}, {L"LogMaxLine", L"200"}, {L"LogWindowVisible", L"1"}});
    ShowLogWindow(SW_SHOWNOACTIVATE);
    const int most = 2000000;
    std::atomic<bool> stop(false);
    std::atomic<int> logged(0);
    std::thread worker([&] {
        while (!stop && logged < most) {
            CLoggable::AddLogLine(1, 0, L"flood line %d", logged.load());
            ++logged;
        }
    });
    while (logged < 100)
        ::SwitchToThread();
    // The window thread's messages, one at a time: each returns while lines keep coming.
    int loggedAtReturn = most;
    for (int taken = 0; taken < 5; ++taken) {
        MSG msg;
        while (!::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        ::DispatchMessageW(&msg);
        loggedAtReturn = logged;
    }
    stop = true;
    worker.join();
    EXPECT_LT(loggedAtReturn, most) << "the window thread appended until the flood ended";
    // The window ends with the newest lines, in order.
    const std::wstring last = L"flood line " + std::to_wstring(logged - 1);
    EXPECT_TRUE(PumpUntil([&] { return !ViewLines().empty() && ViewLines().back() == last; }));
    EXPECT_LE(ViewLines().size(), 200u);
}

// Lines that wait for the window thread reach the view together, at its
// next message: in their order, each in its level's colour, and trimmed as
// line by line appends would have left the view, also when a line brings
// more than one view line and when the batch is longer than the view.
TEST_F(LogWindowTest, ABatchOfWaitingLinesKeepsOrderColoursAndTheLineLimit)
{
    struct Line { int level; const wchar_t* text; };
    struct Case {
        const wchar_t* maxLine;
        std::vector<Line> before;   // logged on the window thread, shown at once
        std::vector<Line> batch;    // logged by a worker, shown at the next message
        std::vector<std::wstring> shown;
        std::vector<COLORREF> colours;
    };
    const COLORREF blue = RGB(0, 0, 255), orange = RGB(255, 128, 0),
                   pink = RGB(255, 128, 128), red = RGB(255, 0, 0), black = RGB(0, 0, 0);
    const Case cases[] = {
        // Room for two more; then each line pushes the oldest out, the two-line one too.
        {L"5",
         {{1, L"a"}, {2, L"b"}, {3, L"c"}},
         {{4, L"d"}, {5, L"e"}, {6, L"f1\nf2"}, {0, L"g"}, {1, L"h"}},
         {L"d", L"e", L"f1", L"f2", L"g", L"h"},
         {pink, red, black, black, black, blue}},
        // A batch longer than the view: the newest lines, whole, in order.
        {L"3",
         {{2, L"old 1"}, {2, L"old 2"}},
         {{1, L"n1"}, {3, L"n2"}, {1, L"n3"}, {5, L"n4"}, {3, L"n5"}},
         {L"n3", L"n4", L"n5"},
         {blue, red, orange}},
        // A text of three view lines overfills a view of two, and the next
        // line pushes only its first view line out.
        {L"2",
         {},
         {{4, L"y1\ny2\ny3"}, {5, L"z"}},
         {L"y2", L"y3", L"z"},
         {pink, pink, red}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CStringA(c.maxLine).GetString());
        CloseLogWindow();
        Pump();
        CreateWindowWith({{L"LogWindow", L"1"}, {L"LogMaxLine", c.maxLine}, {L"LogWindowVisible", L"1"}});
        ShowLogWindow(SW_SHOWNOACTIVATE);
        Pump();
        for (const Line& line : c.before)
            CLoggable::AddLogLine(line.level, 0, L"%s", line.text);
        std::thread([&] {
            for (const Line& line : c.batch)
                CLoggable::AddLogLine(line.level, 0, L"%s", line.text);
        }).join();
        // One message of the window thread (the post of the first line, or
        // the pacing timer after lines shown just before) takes the whole batch.
        MSG msg;
        const ULONGLONG until = ::GetTickCount64() + 10000;
        while (!::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE) && ::GetTickCount64() < until)
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        ::DispatchMessageW(&msg);
        EXPECT_EQ(c.shown, ViewLines());
        for (size_t i = 0; i < c.colours.size(); ++i)
            EXPECT_EQ(c.colours[i], LineColour((int)i)) << "line " << i;
    }
}

// While the log window is off the screen its thread is left alone: the
// lines wait, and reach the view in their order and colours when the window
// is shown, or at once when anything reads the view.
TEST_F(LogWindowTest, LinesWaitWhileTheWindowIsHiddenUntilShownOrRead)
{
    for (bool show : {true, false}) {
        SCOPED_TRACE(show ? "shown" : "read");
        CloseLogWindow();
        Pump();
        CreateWindowWith({{L"LogWindow", L"1"}, {L"LogWindowVisible", L"1"}});
        Pump();
        std::thread([] {
            CLoggable::AddLogLine(1, 0, L"first");
            CLoggable::AddLogLine(5, 0, L"second");
        }).join();
        CLoggable::AddLogLine(3, 0, L"third");
        MSG msg;
        EXPECT_FALSE(::PeekMessageW(&msg, LogDialog(), 0, 0, PM_NOREMOVE)) << "the hidden window was woken";
        if (show) {
            ShowLogWindow(SW_SHOWNOACTIVATE);
            Pump();
        }
        EXPECT_EQ((std::vector<std::wstring>{L"first", L"second", L"third"}), ViewLines());
        EXPECT_EQ(RGB(0, 0, 255), LineColour(0));
        EXPECT_EQ(RGB(255, 0, 0), LineColour(1));
        EXPECT_EQ(RGB(255, 128, 0), LineColour(2));
    }
}

TEST_F(LogWindowTest, ShowCloseAndTopmostFollowTheSettings)
{
    // No window: nothing to show or close.
    EXPECT_EQ(1, ShowLogWindow(SW_SHOW));
    EXPECT_EQ(0, CloseLogWindow());

    // Topmost makes the window visible at creation even while it is not to be shown.
    CreateWindowWith({{L"LogWindowTopmost", L"1"}, {L"LogWindowVisible", L"0"}, {L"LogWindow", L"1"}});
    HWND dlg = LogDialog();
    EXPECT_TRUE(::IsWindowVisible(dlg));
    EXPECT_TRUE(::GetWindowLongW(dlg, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_TRUE(::GetWindowLongW(dlg, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    ::ShowWindow(dlg, SW_HIDE);
    EXPECT_EQ(1, ShowLogWindow(SW_SHOW));   // visible off: the result is 1, topmost shows it again
    EXPECT_TRUE(::IsWindowVisible(dlg));
    EXPECT_EQ(1, CreateLogWindow());        // made once
    EXPECT_EQ(dlg, LogDialog());
    EXPECT_NE(0, CloseLogWindow());
    EXPECT_FALSE(::IsWindow(dlg));
    EXPECT_EQ(0, CloseLogWindow());

    CreateWindowWith({{L"LogWindowVisible", L"1"}, {L"LogWindow", L"1"}});
    dlg = LogDialog();
    EXPECT_FALSE(::IsWindowVisible(dlg));   // created hidden
    EXPECT_FALSE(::GetWindowLongW(dlg, GWL_EXSTYLE) & WS_EX_TOPMOST);
    ShowLogWindow(SW_SHOW);
    EXPECT_TRUE(::IsWindowVisible(dlg));
    CLoggable::AddLogLine(3, 0, L"kept");
    // Closing by the caption only hides it; the lines stay.
    ::SendMessageW(dlg, WM_CLOSE, 0, 0);
    EXPECT_TRUE(::IsWindow(dlg));
    EXPECT_FALSE(::IsWindowVisible(dlg));
    EXPECT_EQ(std::vector<std::wstring>{L"kept"}, ViewLines());

    // The view fills the client area after a resize.
    ::SetWindowPos(dlg, nullptr, 0, 0, 500, 300, SWP_NOMOVE | SWP_NOZORDER);
    RECT client, view;
    ::GetClientRect(dlg, &client);
    ::GetWindowRect(LogView(), &view);
    EXPECT_EQ(client.right, view.right - view.left);
    EXPECT_EQ(client.bottom, view.bottom - view.top);
}

TEST_F(LogWindowTest, ContextMenuCommandsActOnTheView)
{
    CreateWindowWith({{L"LogWindow", L"1"}, {L"LogWindowVisible", L"1"}});
    ShowLogWindow(SW_SHOW);
    HWND dlg = LogDialog();
    HWND view = LogView();
    CLoggable::AddLogLine(1, 0, L"one");
    CLoggable::AddLogLine(1, 0, L"two");

    ::SendMessageW(view, WM_COMMAND, ID_LOG_SELECT_ALL, 0);
    CHARRANGE selection = {};
    ::SendMessageW(view, EM_EXGETSEL, 0, (LPARAM)&selection);
    EXPECT_EQ(0, selection.cpMin);
    EXPECT_GE(selection.cpMax, 7);   // "one", the break, "two" (and the final mark)

    ::SendMessageW(view, WM_COMMAND, ID_LOG_TOPMOST, 0);
    EXPECT_TRUE(::GetWindowLongW(dlg, GWL_EXSTYLE) & WS_EX_TOPMOST);
    ::SendMessageW(view, WM_COMMAND, ID_LOG_TOPMOST, 0);
    EXPECT_FALSE(::GetWindowLongW(dlg, GWL_EXSTYLE) & WS_EX_TOPMOST);

    ::SendMessageW(view, WM_COMMAND, ID_LOG_CLEAR, 0);
    EXPECT_TRUE(ViewLines().empty());

    // With auto-scroll off a new line does not move the view to the bottom.
    for (int i = 0; i < 200; ++i)
        CLoggable::AddLogLine(1, 0, L"filler %d", i);
    EXPECT_GT(::SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    ::SendMessageW(view, WM_VSCROLL, SB_TOP, 0);
    ::SendMessageW(view, WM_COMMAND, ID_LOG_AUTO_SCROLL, 0);
    CHARRANGE reading = {0, 6};
    ::SendMessageW(view, EM_EXSETSEL, 0, (LPARAM)&reading);
    CLoggable::AddLogLine(1, 0, L"no scroll");
    EXPECT_EQ(0, ::SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0));
    ::SendMessageW(view, EM_EXGETSEL, 0, (LPARAM)&selection);
    EXPECT_EQ(0, selection.cpMin);   // the reader's selection stays
    EXPECT_EQ(6, selection.cpMax);
    ::SendMessageW(view, WM_COMMAND, ID_LOG_AUTO_SCROLL, 0);
    CLoggable::AddLogLine(1, 0, L"scroll");
    EXPECT_GT(::SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}

namespace {

std::wstring ClipboardText(HWND owner)
{
    std::wstring text;
    if (!::OpenClipboard(owner))
        return text;
    HANDLE data = ::GetClipboardData(CF_UNICODETEXT);
    if (data != nullptr) {
        const wchar_t* p = (const wchar_t*)::GlobalLock(data);
        if (p != nullptr)
            text = p;
        ::GlobalUnlock(data);
    }
    ::CloseClipboard();
    return text;
}

void SetControlKey(bool down)
{
    BYTE keys[256];
    ::GetKeyboardState(keys);
    keys[VK_CONTROL] = down ? 0x80 : 0;
    keys[VK_LCONTROL] = down ? 0x80 : 0;
    ::SetKeyboardState(keys);
}

} // namespace

// Ctrl+A selects all and Ctrl+C (like the menu's copy) puts the selection on the clipboard.
TEST_F(LogWindowTest, KeysAndCopyReachTheClipboard)
{
    CreateWindowWith({{L"LogWindow", L"1"}});
    HWND view = LogView();
    CLoggable::AddLogLine(1, 0, L"first");
    CLoggable::AddLogLine(2, 0, L"second");

    CHARRANGE part = {0, 5};
    ::SendMessageW(view, EM_EXSETSEL, 0, (LPARAM)&part);
    ASSERT_TRUE(::OpenClipboard(view) && ::EmptyClipboard() && ::CloseClipboard());
    ::SendMessageW(view, WM_COMMAND, 10326, 0);   // "복사"
    EXPECT_EQ(L"first", ClipboardText(view));

    SetControlKey(true);
    ::SendMessageW(view, WM_KEYDOWN, 'A', 0);
    ::SendMessageW(view, WM_KEYDOWN, 'C', 0);
    SetControlKey(false);
    CHARRANGE selection = {};
    ::SendMessageW(view, EM_EXGETSEL, 0, (LPARAM)&selection);
    EXPECT_EQ(0, selection.cpMin);
    EXPECT_GE(selection.cpMax, 12);
    std::wstring copied = ClipboardText(view);
    EXPECT_EQ(0u, copied.find(L"first"));
    EXPECT_NE(std::wstring::npos, copied.find(L"second"));
}

// What the open context menu shows, read while its menu loop runs.
struct MenuStates
{
    bool seen = false;
    std::map<UINT, UINT> state;   // command id -> GetMenuState
    std::map<UINT, std::wstring> text;
};
MenuStates g_menu;

BOOL CALLBACK FindPopupMenu(HWND hwnd, LPARAM out)
{
    wchar_t cls[32] = {0};
    ::GetClassNameW(hwnd, cls, 32);
    if (wcscmp(cls, L"#32768") == 0 && ::IsWindowVisible(hwnd)) {
        *(HWND*)out = hwnd;
        return FALSE;
    }
    return TRUE;
}

void CALLBACK ReadOpenMenu(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND popup = nullptr;
    ::EnumWindows(FindPopupMenu, (LPARAM)&popup);
    if (popup == nullptr)
        return;
    HMENU menu = (HMENU)::SendMessageW(popup, MN_GETHMENU, 0, 0);
    if (menu != nullptr) {
        for (UINT cmd : {10326u, 10327u, 10313u, 10328u, 10329u}) {
            g_menu.state[cmd] = ::GetMenuState(menu, cmd, MF_BYCOMMAND);
            wchar_t text[64] = {0};
            ::GetMenuStringW(menu, cmd, text, 64, MF_BYCOMMAND);
            g_menu.text[cmd] = text;
        }
        g_menu.seen = true;
    }
    ::KillTimer(nullptr, id);
    ::EndMenu();
}

MenuStates OpenContextMenu(HWND view)
{
    g_menu = MenuStates();
    RECT rc;
    ::GetWindowRect(view, &rc);
    UINT_PTR timer = ::SetTimer(nullptr, 0, 100, ReadOpenMenu);
    // Returns when the menu loop has ended.
    ::SendMessageW(view, WM_CONTEXTMENU, (WPARAM)view, MAKELPARAM(rc.left + 20, rc.top + 20));
    ::KillTimer(nullptr, timer);
    Pump();
    return g_menu;
}

TEST_F(LogWindowTest, ContextMenuShowsWhatCanBeDone)
{
    CreateWindowWith({{L"LogWindow", L"1"}, {L"LogWindowVisible", L"1"}});
    ShowLogWindow(SW_SHOW);
    HWND view = LogView();

    MenuStates empty = OpenContextMenu(view);
    ASSERT_TRUE(empty.seen);
    EXPECT_EQ(L"복사", empty.text[10326]);
    EXPECT_EQ(L"전체 선택", empty.text[10327]);
    EXPECT_EQ(L"초기화", empty.text[10313]);
    EXPECT_EQ(L"자동 스크롤", empty.text[10328]);
    EXPECT_EQ(L"항상위", empty.text[10329]);
    EXPECT_TRUE(empty.state[10326] & MF_GRAYED);   // nothing selected
    EXPECT_TRUE(empty.state[10327] & MF_GRAYED);   // view empty
    EXPECT_TRUE(empty.state[10313] & MF_GRAYED);
    EXPECT_TRUE(empty.state[10328] & MF_CHECKED);  // auto-scroll on
    EXPECT_FALSE(empty.state[10329] & MF_CHECKED);

    CLoggable::AddLogLine(1, 0, L"some text");
    CHARRANGE some = {0, 4};
    ::SendMessageW(view, EM_EXSETSEL, 0, (LPARAM)&some);
    ::SendMessageW(view, WM_COMMAND, ID_LOG_TOPMOST, 0);
    ::SendMessageW(view, WM_COMMAND, ID_LOG_AUTO_SCROLL, 0);
    MenuStates full = OpenContextMenu(view);
    ASSERT_TRUE(full.seen);
    EXPECT_FALSE(full.state[10326] & MF_GRAYED);
    EXPECT_FALSE(full.state[10327] & MF_GRAYED);
    EXPECT_FALSE(full.state[10313] & MF_GRAYED);
    EXPECT_FALSE(full.state[10328] & MF_CHECKED);
    EXPECT_TRUE(full.state[10329] & MF_CHECKED);
}

TEST_F(LogWindowTest, DumpLinesShowAtMost100Bytes)
{
    CreateWindowWith({{L"LogWindow", L"1"}});
    CLoggable log;
    char data[101];
    for (int i = 0; i < 101; ++i)
        data[i] = (char)(i + 0xA0);
    log.PacketToDebugLogLine(L"Rx %s", data, 3, 0x52);
    log.PacketToDebugLogLine(L"full", data, 100, 0x01);
    log.PacketToDebugLogLine(L"cut", data, 101, 0x01);
    log.TagToDebugLogLine(L"tag", L"\x0141\x0042", 2, 0xAB);
    std::vector<std::wstring> lines = ViewLines();
    ASSERT_EQ(4u, lines.size());
    EXPECT_EQ(L"Rx %s: 52, size=3, data=[a0 a1 a2 ]", lines[0]);
    EXPECT_EQ(0u, lines[1].find(L"full: 01, size=100, data=[a0 a1 "));
    EXPECT_EQ(L"02 03 ]", lines[1].substr(lines[1].size() - 7));
    EXPECT_EQ(26u + 300u + 1u, lines[1].size());
    EXPECT_EQ(L"02 03 ..]", lines[2].substr(lines[2].size() - 9));
    EXPECT_EQ(L"tag: ab, size=2, data=[41 42 ]", lines[3]);
    EXPECT_EQ(RGB(0, 0, 0), LineColour(0));
}

TEST_F(LogWindowTest, ScreenshotOfOneLineOfEachLevel)
{
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    ASSERT_EQ(Gdiplus::Ok, Gdiplus::GdiplusStartup(&token, &input, nullptr));

    CreateWindowWith({{L"LogWindow", L"1"}, {L"LogWindowVisible", L"1"}, {L"TimeStamp", L"1"}});
    HWND dlg = LogDialog();
    ::SetWindowPos(dlg, HWND_TOPMOST, 20, 20, 720, 260, SWP_SHOWWINDOW);
    ShowLogWindow(SW_SHOW);
    const wchar_t* texts[] = {L"레벨 1 정보: 장치 연결됨 (blue)", L"레벨 2: 캔버스 포커스 (grey)",
                              L"레벨 3: 프리셋 새로 고침 (orange)", L"레벨 4: 응답 시간 초과 (light red)",
                              L"레벨 5: [예외] Unknown CException exception (red)", L"레벨 6 디버그: size=2, data=[01 AB] (black)"};
    for (int level = 1; level <= 6; ++level)
        CLoggable::AddLogLine(level, 0, L"%s", texts[level - 1]);
    ::RedrawWindow(dlg, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    PumpUntil([] { return false; }, 300);   // let the window paint

    RECT rc;
    ::GetWindowRect(dlg, &rc);
    int width = rc.right - rc.left, height = rc.bottom - rc.top;
    // From the window's own surface: another test's window over it on the
    // shared display does not appear in the picture.
    HDC screen = ::GetWindowDC(dlg);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    ::SelectObject(memory, old);

    wchar_t dir[MAX_PATH] = {0};
    if (::GetEnvironmentVariableW(L"ORMIX_SCREENSHOT_DIR", dir, MAX_PATH) == 0)
        wcscpy(dir, ProgramFolder().c_str());
    ::CreateDirectoryW(dir, nullptr);
    std::wstring file = std::wstring(dir) + L"\\VantuLog_log_window.png";
    {
        Gdiplus::Bitmap image(bitmap, nullptr);
        CLSID png;
        ASSERT_TRUE(PngEncoder(&png));
        EXPECT_EQ(Gdiplus::Ok, image.Save(file.c_str(), &png, nullptr));
    }
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(dlg, screen);
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(file.c_str()));
    EXPECT_EQ(6u, ViewLines().size());

    CloseLogWindow();
    Gdiplus::GdiplusShutdown(token);
}

} // namespace
