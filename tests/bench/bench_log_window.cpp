// What the log costs. First a logging thread's time per reply (the two lines
// a reply makes, the second a two-line hex dump) with the log window hidden
// and the log file on, beside the floor of formatting the same two lines.
// Then, with the window on the screen and its view full (LogMaxLine lines,
// as after a while of logging), the window thread's time to take one batch
// of lines that a worker logged, for batches of 1, 8 and 80 replies, beside
// the floor of a bare rich edit, as full, that drops as many of its oldest
// lines in one removal and takes the same text in one plain insertion.
// min / median / max over the rounds.
//
//   bench_log_window [rounds]     (default 20)
#include <winsock2.h>
#include <windows.h>
#include <richedit.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "BenchClock.h"
#include "VantuLog.h"
#include "BenchSpread.h"

namespace
{
std::wstring Folder()
{
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(NULL, path, MAX_PATH);
    std::wstring p(path);
    return p.substr(0, p.rfind(L'\\'));
}

std::wstring Name()
{
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(NULL, path, MAX_PATH);
    std::wstring p(path);
    p = p.substr(p.rfind(L'\\') + 1);
    return p.substr(0, p.rfind(L'.'));
}

// The two lines a reply makes: its receipt and its frame's hex dump.
void LogReply(int i)
{
    CLoggable::AddLogLine(1, 0, L"UDP Device Reading Success!! Port(%d) Address(%s)", 9090, L"127.0.0.110");
    CLoggable::AddLogLine(2, 0,
                          L"00000000: 12 34 52 14 00 00 00 00 %02x 00 40 c1 00 00 20 c2  4R...... ..@... .\r\n"
                          L"00000010: 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00  ................",
                          i & 0xFF);
}

void Pump()
{
    MSG msg;
    while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE))
    {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}


HWND FindView()
{
    HWND found = NULL;
    ::EnumThreadWindows(::GetCurrentThreadId(), [](HWND w, LPARAM out) -> BOOL {
        wchar_t title[16] = {};
        ::GetWindowTextW(w, title, 16);
        if (wcscmp(title, L"로그") == 0)
        {
            *reinterpret_cast<HWND*>(out) = ::GetDlgItem(w, 4001);
            return FALSE;
        }
        return TRUE;
    }, reinterpret_cast<LPARAM>(&found));
    return found;
}
}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 20;
    const std::wstring ini = Folder() + L"\\" + Name() + L".ini";
    const std::wstring logFile = Name() + L".log";
    ::DeleteFileW(ini.c_str());
    const wchar_t* keys[][2] = {{L"LogWindowVisible", L"1"}, {L"LogWindow", L"1"},     {L"LogWindowTopmost", L"0"},
                                {L"LogFile", L"1"},          {L"TimeStamp", L"1"},     {L"LogUDP", L"0"},
                                {L"LogMaxLine", L"1024"},    {L"LogMaxByte", L"16777216"}};
    for (auto& kv : keys)
        ::WritePrivateProfileStringW(L"Log", kv[0], kv[1], ini.c_str());
    ::WritePrivateProfileStringW(L"Log", L"LogFileName", logFile.c_str(), ini.c_str());
    if (CreateLogWindow() != 1 || FindView() == NULL)
    {
        std::printf("bench_log_window: no log window\n");
        return 1;
    }
    HWND view = FindView();

    // The logging thread's own cost, the window hidden.
    {
        const int replies = 2000;
        std::vector<double> logged, formatted;
        for (int r = 0; r < 3; ++r)
        {
            double t0 = Now();
            std::thread([&] {
                for (int i = 0; i < replies; ++i)
                    LogReply(i);
            }).join();
            logged.push_back((Now() - t0) * 1e6 / replies);
            wchar_t line[2048];
            t0 = Now();
            for (int i = 0; i < replies; ++i)
            {
                _snwprintf(line, 2047, L"UDP Device Reading Success!! Port(%d) Address(%s)", 9090, L"127.0.0.110");
                _snwprintf(line, 2047, L"00000000: 12 34 52 14 00 00 00 00 %02x 00 40 c1 00 00 20 c2  4R...... ..@... .",
                           i & 0xFF);
            }
            formatted.push_back((Now() - t0) * 1e6 / replies);
            VantuLogFlushFile();
        }
        const Spread l = SpreadOf(logged), f = SpreadOf(formatted);
        std::printf("logging thread, window hidden, file on: %.1f / %.1f / %.1f us a reply; floor (formatting) "
                    "%.1f / %.1f / %.1f us; ratio %.1f\n\n",
                    l.min, l.median, l.max, f.min, f.median, f.max, f.median > 0 ? l.median / f.median : 0.0);
    }

    ShowLogWindow(SW_SHOWNOACTIVATE);
    for (int i = 0; i < 600; ++i)
        LogReply(i);   // the window thread's own lines: shown at once, the view full
    Pump();

    // The floor: a bare rich edit of the same kind and size, shown and
    // filled alike, drops as many of its oldest lines as the batch brings in
    // one removal and takes the batch's text in one plain insertion.
    RECT placed;
    ::GetWindowRect(view, &placed);
    HWND bare = ::CreateWindowExW(0, L"RichEdit20W", L"", WS_POPUP | WS_VISIBLE | ES_MULTILINE | ES_READONLY | WS_VSCROLL,
                                  placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top, NULL,
                                  NULL, NULL, NULL);
    ::SendMessageW(bare, EM_EXLIMITTEXT, 0, 0x7FFFFFFF);
    const LRESULT viewLines = ::SendMessageW(view, EM_GETLINECOUNT, 0, 0);
    {
        std::wstring fill;
        for (LRESULT i = 0; i < viewLines; ++i)
            fill += (i ? L"\n" : L"") + std::wstring(L"[26/12/19 18:28:59] 0767 : UDP Device Reading Success!! Port(9090)");
        ::SendMessageW(bare, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(fill.c_str()));
    }

    std::printf("log window shown, LogMaxLine 1024 (full), time stamps on. Window thread's time to take one batch,\n"
                "beside a bare rich edit as full that drops as many lines and takes the text in one insertion.\n");
    std::printf("%8s %-26s %-26s %-20s\n", "replies", "batch ms min/med/max", "floor ms min/med/max", "ratio (medians)");
    for (int replies : {1, 8, 80})
    {
        std::vector<double> batch, floor;
        for (int r = 0; r < rounds; ++r)
        {
            std::thread([&] {
                for (int i = 0; i < replies; ++i)
                    LogReply(r * 1000 + i);
            }).join();
            // The view takes the waiting batch before it answers anything
            // (its pacing timer would bring it a moment later).
            const double t0 = Now();
            ::SendMessageW(view, EM_GETLINECOUNT, 0, 0);
            batch.push_back((Now() - t0) * 1000.0);
            Pump();

            std::wstring text;
            for (int i = 0; i < replies; ++i)
                text += L"\nUDP Device Reading Success!! Port(9090) Address(127.0.0.110)\n"
                        L"00000000: 12 34 52 14 00 00 00 00 00 00 40 c1 00 00 20 c2  4R...... ..@... .\n"
                        L"00000010: 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00  ................";
            const double f0 = Now();
            ::SendMessageW(bare, WM_SETREDRAW, FALSE, 0);
            const LRESULT cut = ::SendMessageW(bare, EM_LINEINDEX, replies * 3, 0);
            CHARRANGE oldest = {0, static_cast<LONG>(cut)};
            ::SendMessageW(bare, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&oldest));
            ::SendMessageW(bare, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L""));
            CHARRANGE end = {-1, -1};
            ::SendMessageW(bare, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&end));
            ::SendMessageW(bare, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
            ::SendMessageW(bare, WM_VSCROLL, SB_BOTTOM, 0);
            ::SendMessageW(bare, WM_SETREDRAW, TRUE, 0);
            ::InvalidateRect(bare, NULL, FALSE);
            floor.push_back((Now() - f0) * 1000.0);
            Pump();
        }
        const Spread b = SpreadOf(batch), f = SpreadOf(floor);
        char bt[40], ft[40];
        std::snprintf(bt, sizeof(bt), "%.2f %.2f %.2f", b.min, b.median, b.max);
        std::snprintf(ft, sizeof(ft), "%.2f %.2f %.2f", f.min, f.median, f.max);
        std::printf("%8d %-26s %-26s %.2f\n", replies, bt, ft, f.median > 0 ? b.median / f.median : 0.0);
    }
    ::DestroyWindow(bare);
    CloseLogWindow();
    ::DeleteFileW(ini.c_str());
    ::DeleteFileW((Folder() + L"\\" + logFile).c_str());
    return 0;
}
