// Helpers of the log tests: the settings and log file of the test program,
// the log window's view, its lines and colours, and the log file's lines.
#pragma once

#include <afx.h>
#include <windows.h>
#include <richedit.h>

#include <map>
#include <string>
#include <vector>

#include "Loggable.h"
#include "TestFolder.h"
#include "VantuLog.h"


const UINT ID_LOG_CLEAR = 10313;
const UINT ID_LOG_SELECT_ALL = 10327;
const UINT ID_LOG_AUTO_SCROLL = 10328;
const UINT ID_LOG_TOPMOST = 10329;

inline std::wstring IniPath() { return ProgramFolder() + L"\\" + ProgramName() + L".ini"; }
inline std::wstring LogPath() { return ProgramFolder() + L"\\" + ProgramName() + L".log"; }

// The clock the time-stamp tests pin: 2016-04-05 13:45:12.087, written
// "[16/04/05 13:45:12] 0087".
inline SYSTEMTIME PinnedTime()
{
    SYSTEMTIME t = {};
    t.wYear = 2016;
    t.wMonth = 4;
    t.wDay = 5;
    t.wHour = 13;
    t.wMinute = 45;
    t.wSecond = 12;
    t.wMilliseconds = 87;
    return t;
}

inline void Pump()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

// Pumps messages until pred holds or timeoutMs have passed.
template <class Pred>
inline bool PumpUntil(Pred pred, DWORD timeoutMs = 10000)
{
    DWORD start = ::GetTickCount();
    for (;;) {
        Pump();
        if (pred())
            return true;
        if (::GetTickCount() - start > timeoutMs)
            return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

inline BOOL CALLBACK FindLogDialog(HWND hwnd, LPARAM out)
{
    wchar_t cls[64] = {0}, title[64] = {0};
    ::GetClassNameW(hwnd, cls, 64);
    ::GetWindowTextW(hwnd, title, 64);
    if (wcscmp(cls, L"#32770") == 0 && wcscmp(title, L"로그") == 0) {
        *(HWND*)out = hwnd;
        return FALSE;
    }
    return TRUE;
}

inline HWND LogDialog()
{
    HWND found = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindLogDialog, (LPARAM)&found);
    return found;
}

inline HWND LogView()
{
    HWND dlg = LogDialog();
    return dlg ? ::GetDlgItem(dlg, 4001) : nullptr;
}

inline std::wstring ViewText(HWND view)
{
    GETTEXTLENGTHEX lengthEx = {GTL_DEFAULT, 1200};
    LRESULT length = ::SendMessageW(view, EM_GETTEXTLENGTHEX, (WPARAM)&lengthEx, 0);
    std::vector<wchar_t> buffer(length + 2);
    GETTEXTEX textEx = {};
    textEx.cb = (DWORD)(buffer.size() * sizeof(wchar_t));
    textEx.flags = GT_DEFAULT;
    textEx.codepage = 1200;
    ::SendMessageW(view, EM_GETTEXTEX, (WPARAM)&textEx, (LPARAM)buffer.data());
    return buffer.data();
}

inline std::vector<std::wstring> SplitLines(const std::wstring& text, const std::wstring& sep)
{
    std::vector<std::wstring> lines;
    if (text.empty())
        return lines;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        if (at == std::wstring::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, at - start));
        start = at + sep.size();
    }
    return lines;
}

inline std::vector<std::wstring> ViewLines()
{
    HWND view = LogView();
    if (view == nullptr)
        return {};
    std::wstring text = ViewText(view);
    for (auto& c : text)
        if (c == L'\n')
            c = L'\r';
    return SplitLines(text, L"\r");
}

inline COLORREF LineColour(int line)
{
    HWND view = LogView();
    LONG start = (LONG)::SendMessageW(view, EM_LINEINDEX, line, 0);
    CHARRANGE range = {start, start + 1};
    ::SendMessageW(view, EM_EXSETSEL, 0, (LPARAM)&range);
    CHARFORMAT2W format = {};
    format.cbSize = sizeof(format);
    format.dwMask = CFM_COLOR;
    ::SendMessageW(view, EM_GETCHARFORMAT, SCF_SELECTION, (LPARAM)&format);
    return format.crTextColor;
}

inline std::wstring Ansi(const std::string& bytes)
{
    int n = ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), (int)bytes.size(), nullptr, 0);
    std::wstring w(n, L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), (int)bytes.size(), &w[0], n);
    return w;
}

// The log file as it stands once the lines still buffered for it are written.
inline std::string LogFileBytes()
{
    VantuLogFlushFile();
    return ReadFileBytes(LogPath());
}

// The log file's lines (each ended by CR LF) as wide text; "" lines kept.
inline std::vector<std::wstring> FileLines(bool* allEnded = nullptr)
{
    std::string bytes = LogFileBytes();
    if (allEnded)
        *allEnded = bytes.size() >= 2 && bytes.compare(bytes.size() - 2, 2, "\r\n") == 0;
    std::vector<std::wstring> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t at = bytes.find("\r\n", start);
        if (at == std::string::npos) {
            lines.push_back(Ansi(bytes.substr(start)));
            break;
        }
        lines.push_back(Ansi(bytes.substr(start, at - start)));
        start = at + 2;
    }
    return lines;
}

class LogWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CloseLogWindow();
        Pump();
        ::DeleteFileW(IniPath().c_str());
        ::DeleteFileW(LogPath().c_str());
    }
    void TearDown() override
    {
        CloseLogWindow();
        Pump();
        VantuLogSetTestClock(nullptr);
        // Back to the load state: logging off.
        Settings({{L"LogWindow", L"0"}});
        InitLogLibrary(0);
        ::DeleteFileW(IniPath().c_str());
        ::DeleteFileW(LogPath().c_str());
    }

    // Writes a complete section "Log" with the given values over the defaults.
    void Settings(std::map<std::wstring, std::wstring> values)
    {
        const wchar_t* keys[] = {L"LogWindowVisible", L"LogWindow", L"LogWindowTopmost", L"LogFile",
                                 L"TimeStamp", L"LogUDP", L"LogMaxLine", L"LogMaxByte", L"LogFileName"};
        std::map<std::wstring, std::wstring> all = {
            {L"LogMaxLine", L"1024"}, {L"LogMaxByte", L"16777216"}, {L"LogFileName", ProgramName() + L".log"}};
        for (auto& kv : values)
            all[kv.first] = kv.second;
        ::DeleteFileW(IniPath().c_str());
        for (const wchar_t* key : keys) {
            auto it = all.find(key);
            ::WritePrivateProfileStringW(L"Log", key, it == all.end() ? L"0" : it->second.c_str(), IniPath().c_str());
        }
    }

    void CreateWindowWith(std::map<std::wstring, std::wstring> values)
    {
        Settings(values);
        ASSERT_EQ(1, CreateLogWindow());
        ASSERT_NE(nullptr, LogView());
    }
};

