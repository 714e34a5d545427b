#include "Loggable.h"

#include <afxwin.h>
#include <richedit.h>
#include <shlwapi.h>
#include <stdio.h>
#include <wchar.h>
#include <deque>
#include <new>
#include <vector>

#include "CSWrapper.h"
#include "FileSpec.h"
#include "Ini.h"
#include "LockMgr.h"
#include "LogState.h"
#include "VantuLog.h"
#include "VantuLogDlg.h"
#include "VantuLogInternal.h"
#include "VantuUtil.h"

using namespace VantuLogInternal;

namespace {

// Line buffers of the log: the formatted text is cut to 2046 characters, the
// line with its time stamp to 2047 (2048 with the terminator); the file form
// of a line with its CR LF must fit 2050 bytes with the terminator.
const int LINE_BUFFER = 2048;
const int TEXT_MAX = 2046;
const int LINE_MAX = 2047;
const int FILE_BUFFER = 2050;

struct LogSettings
{
    CVantuLogDlg* pLogDlg = nullptr;
    HWND hLogWnd = nullptr;          // what other threads may post to
    DWORD logThreadId = 0;           // the thread that runs the log window
    int windowVisible = 0;
    int windowTopmost = 0;
    int logOn = 0;
    int fileOn = 0;
    int timeStamp = 0;
    int logUdp = 0;
    int maxLine = 1024;
    int maxByte = 16777216;
    CString section = L"Log";
    CString fileName = L"Ormix.log";

    std::deque<PendingLine> pending; // lines on their way to the window
    bool postPending = false;        // a WM_VANTULOG_APPEND is on its way
    bool draining = false;           // the window thread is appending
    bool fileErrorShown = false;     // one message box until a write succeeds

    bool useTestClock = false;
    SYSTEMTIME testClock = {};
};

LogSettings& Log()
{
    static LogSettings settings;
    return settings;
}

// The one leaf lock of the log: formatting and both sinks run under it; it is
// never held while a window message is sent or a message box is open.
CCSWrapper& LogLock()
{
    static CCSWrapper lock;
    return lock;
}

// The failure of the last file write, shown once the log lock is released.
CString& FileErrorText()
{
    static CString text;
    return text;
}

// A cut must not leave half of a surrogate pair at the end.
int CutLength(const wchar_t* text, int length, int limit)
{
    if (length <= limit)
        return length;
    int n = limit;
    if (n > 0 && IS_HIGH_SURROGATE(text[n - 1]))
        --n;
    return n;
}

int AnsiLength(const wchar_t* text, int length)
{
    if (length <= 0)
        return 0;
    return ::WideCharToMultiByte(CP_ACP, 0, text, length, nullptr, 0, nullptr, nullptr);
}

// The longest start of text whose ANSI form has at most maxBytes bytes; a
// cut between wide characters is always a character boundary of the ANSI
// form, and surrogate pairs are kept together.
int FitAnsi(const wchar_t* text, int length, int maxBytes)
{
    if (AnsiLength(text, length) <= maxBytes)
        return length;
    int low = 0, high = length;   // AnsiLength(low) fits, AnsiLength(high) does not
    while (high - low > 1) {
        int mid = low + (high - low) / 2;
        if (AnsiLength(text, mid) <= maxBytes)
            low = mid;
        else
            high = mid;
    }
    if (low > 0 && IS_HIGH_SURROGATE(text[low - 1]))
        --low;
    return low;
}

CString LoadLibraryString(UINT id)
{
    CString text;
    HINSTANCE instance = GetLibraryInstance();
    if (instance == nullptr)
        return text;
    const wchar_t* resource = nullptr;
    int length = ::LoadStringW(instance, id, (LPWSTR)&resource, 0);
    if (length > 0 && resource != nullptr)
        text = CString(resource, length);
    return text;
}

// Appends the waiting lines on the log window's thread, in their order.
// How long one turn of the window thread appends lines before it lets its other
// messages run: under a flood of lines the appending alone could take it over.
const ULONGLONG DRAIN_SLICE_MS = 30;

void DrainOnWindowThread()
{
    LogSettings& log = Log();
    CCSWrapper& lock = LogLock();
    {
        CLockMgr<CCSWrapper> guard(lock, TRUE);
        if (log.draining)
            return;   // an outer append on this thread takes the new lines too
        log.draining = true;
    }
    const ULONGLONG until = ::GetTickCount64() + DRAIN_SLICE_MS;
    for (;;) {
        std::deque<PendingLine> lines;
        CVantuLogDlg* dlg;
        {
            CLockMgr<CCSWrapper> guard(lock, TRUE);
            lines.swap(log.pending);
            dlg = log.pLogDlg;
            if (lines.empty() || dlg == nullptr) {
                log.pending.clear();
                log.postPending = false;
                log.draining = false;
                return;
            }
        }
        while (!lines.empty() && dlg->GetSafeHwnd() != nullptr) {
            dlg->AddLine(lines.front().text, lines.front().colour);
            lines.pop_front();
            if (::GetTickCount64() >= until)
                break;
        }
        if (dlg->GetSafeHwnd() == nullptr)
            lines.clear();
        if (::GetTickCount64() < until)
            continue;
        // The rest waits for the next turn of the message loop, in its order
        // and before the lines that came meanwhile, at most a window's worth.
        CLockMgr<CCSWrapper> guard(lock, TRUE);
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            log.pending.push_front(*it);
        const size_t keep = log.maxLine > 0 ? (size_t)log.maxLine : 1;
        while (log.pending.size() > keep)
            log.pending.pop_front();
        log.draining = false;
        log.postPending = !log.pending.empty() && log.hLogWnd != nullptr &&
                          ::PostMessageW(log.hLogWnd, WM_VANTULOG_APPEND, 0, 0);
        return;
    }
}

} // namespace

namespace VantuLogInternal {

void DrainPendingLines()
{
    DrainOnWindowThread();
}

void LogWindowDestroyed(CVantuLogDlg* dlg)
{
    CLockMgr<CCSWrapper> guard(LogLock(), TRUE);
    LogSettings& log = Log();
    if (log.pLogDlg == dlg) {
        log.pLogDlg = nullptr;
        log.hLogWnd = nullptr;
        log.logThreadId = 0;
        log.pending.clear();
        log.postPending = false;
    }
}

} // namespace VantuLogInternal

// ---------------------------------------------------------------------------
// CLoggable

COLORREF CLoggable::GetLevelColour(int level)
{
    switch (level) {
    case 1: return RGB(0, 0, 255);
    case 2: return RGB(128, 128, 128);
    case 3: return RGB(255, 128, 0);
    case 4: return RGB(255, 128, 128);
    case 5: return RGB(255, 0, 0);
    default: return RGB(0, 0, 0);
    }
}

void CLoggable::AddLogLine(int level, int flag, const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    AddLogText(level, flag, format, args);
    va_end(args);
}

void CLoggable::AddLogLine(int level, int flag, UINT stringId, ...)
{
    CString format = LoadLibraryString(stringId);
    if (format.IsEmpty())
        return;
    va_list args;
    va_start(args, stringId);
    AddLogText(level, flag, format, args);
    va_end(args);
}

void CLoggable::AddDebugLogLine(int flag, const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    AddLogText(LOG_LEVEL_DEBUG, flag, format, args);
    va_end(args);
}

void CLoggable::AddDebugLogLine(int flag, UINT stringId, ...)
{
    CString format = LoadLibraryString(stringId);
    if (format.IsEmpty())
        return;
    va_list args;
    va_start(args, stringId);
    AddLogText(LOG_LEVEL_DEBUG, flag, format, args);
    va_end(args);
}

BOOL CLoggable::IsWriting()
{
    CLockMgr<CCSWrapper> guard(LogLock(), TRUE);
    const LogSettings& log = Log();
    return log.logOn && (log.fileOn || log.hLogWnd != nullptr);
}

void CLoggable::AddLogText(int level, int /*flag*/, const wchar_t* format, va_list args)
{
    if (format == nullptr)
        return;
    LogSettings& log = Log();
    CCSWrapper& lock = LogLock();
    bool drainHere = false;
    CString fileError;
    {
        CLockMgr<CCSWrapper> guard(lock, TRUE);
        // Formatted only when it goes somewhere.
        if (!log.logOn || (!log.fileOn && log.hLogWnd == nullptr))
            return;

        COLORREF colour = GetLevelColour(level);

        wchar_t text[LINE_BUFFER];
        wmemset(text, 0, LINE_BUFFER);
        va_list copy;
        va_copy(copy, args);
        int n = _vsnwprintf(text, TEXT_MAX, format, copy);
        va_end(copy);
        if (n < 0 || n > TEXT_MAX) {
            // Cut at the buffer's end, or at the point where a conversion failed.
            n = (int)wcsnlen(text, TEXT_MAX);
            if (n > 0 && IS_HIGH_SURROGATE(text[n - 1]))
                --n;   // half of a pair that was cut
        }
        text[n] = 0;

        wchar_t line[LINE_BUFFER];
        int lineLength;
        if (log.timeStamp) {
            SYSTEMTIME now;
            if (log.useTestClock)
                now = log.testClock;
            else
                ::GetLocalTime(&now);
            // One reading of the clock, so the milliseconds belong to the seconds shown.
            int prefix = _snwprintf(line, LINE_MAX, L"[%02u/%02u/%02u %02u:%02u:%02u] %04u : ",
                                    (unsigned)(now.wYear % 100), (unsigned)now.wMonth, (unsigned)now.wDay,
                                    (unsigned)now.wHour, (unsigned)now.wMinute, (unsigned)now.wSecond,
                                    (unsigned)(now.wMilliseconds % 1000));
            if (prefix < 0)
                prefix = 0;
            int room = LINE_MAX - prefix;
            int take = CutLength(text, n, room);
            wmemcpy(line + prefix, text, take);
            lineLength = prefix + take;
        } else {
            wmemcpy(line, text, n);
            lineLength = n;
        }
        line[lineLength] = 0;

        if (log.fileOn) {
            AddLogFile(line, colour);
            // AddLogFile leaves a failure text for the message box below.
            CString& failure = FileErrorText();
            if (!failure.IsEmpty()) {
                if (!log.fileErrorShown) {
                    fileError = failure;
                    log.fileErrorShown = true;
                }
                failure.Empty();
            } else {
                log.fileErrorShown = false;
            }
        }

        if (log.hLogWnd != nullptr) {
            // The window keeps at most maxLine lines, so no more need wait.
            size_t keep = log.maxLine > 0 ? (size_t)log.maxLine : 1;
            while (log.pending.size() >= keep)
                log.pending.pop_front();
            log.pending.push_back(PendingLine{CString(line, lineLength), colour});
            if (::GetCurrentThreadId() == log.logThreadId) {
                drainHere = true;
            } else if (!log.postPending) {
                // Posted, never sent: a worker never waits for the UI thread.
                if (::PostMessageW(log.hLogWnd, WM_VANTULOG_APPEND, 0, 0))
                    log.postPending = true;
            }
        }
    }

    if (drainHere)
        DrainOnWindowThread();
    if (!fileError.IsEmpty())
        ::MessageBoxW(nullptr, fileError, L"VantuLog", MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

void CLoggable::AddLogFile(const wchar_t* line, COLORREF /*colour*/)
{
    // Runs under the log lock.
    LogSettings& log = Log();
    CString path = GetProgramFolder() + L"\\" + log.fileName;

    HANDLE file = ::CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;   // the line is dropped

    int length = (int)wcslen(line);
    // The line and its CR LF must fit the file buffer; a longer line is cut
    // on a character boundary rather than lost.
    int take = FitAnsi(line, length, FILE_BUFFER - 3);
    char bytes[FILE_BUFFER];
    int n = take > 0 ? ::WideCharToMultiByte(CP_ACP, 0, line, take, bytes, FILE_BUFFER - 3, nullptr, nullptr) : 0;
    if (n < 0)
        n = 0;
    bytes[n++] = '\r';
    bytes[n++] = '\n';
    bytes[n] = 0;

    LARGE_INTEGER zero = {};
    DWORD written = 0;
    if (!::SetFilePointerEx(file, zero, nullptr, FILE_END) ||
        !::WriteFile(file, bytes, (DWORD)n, &written, nullptr) || written != (DWORD)n) {
        DWORD error = ::GetLastError();
        FileErrorText() = GetErrorMessage(error, 1) + L"\r\n" + path;
    }
    ::CloseHandle(file);
}

void CLoggable::PacketToDebugLogLine(const wchar_t* name, char* data, UINT size, BYTE code) const
{
    CString line;
    line.Format(L"%s: %02x, size=%u", name ? name : L"", (unsigned)code, size);
    line += L", data=[";
    UINT shown = size < 100 ? size : 100;
    if (data == nullptr)
        shown = 0;
    for (UINT i = 0; i < shown; ++i) {
        wchar_t hex[4];
        _snwprintf(hex, 4, L"%02x ", (unsigned)(BYTE)data[i]);
        hex[3] = 0;
        line += hex;
    }
    line += size > 100 ? L"..]" : L"]";
    AddLogLine(LOG_LEVEL_DEBUG, 0, L"%s", (LPCWSTR)line);
}

void CLoggable::TagToDebugLogLine(const wchar_t* name, const wchar_t* items, UINT size, BYTE code) const
{
    CString line;
    line.Format(L"%s: %02x, size=%u", name ? name : L"", (unsigned)code, size);
    line += L", data=[";
    UINT shown = size < 100 ? size : 100;
    shown = items != nullptr ? (UINT)wcsnlen(items, shown) : 0;
    for (UINT i = 0; i < shown; ++i) {
        wchar_t hex[4];
        _snwprintf(hex, 4, L"%02x ", (unsigned)(BYTE)(items[i] & 0xFF));
        hex[3] = 0;
        line += hex;
    }
    line += size > 100 ? L"..]" : L"]";
    AddLogLine(LOG_LEVEL_DEBUG, 0, L"%s", (LPCWSTR)line);
}

// ---------------------------------------------------------------------------
// The log-window functions

extern "C" int InitLogLibrary(int /*reserved*/)
{
    CIni ini(CString(), CString(L"Log"), TRUE);
    CString path = ini.GetFileName();
    CString readDefaultName;
    CString programName;
    if (!path.IsEmpty()) {
        CFileSpec spec(path);
        programName = spec.GetFName();
        readDefaultName = programName + L".Log";
    }

    if (!::PathFileExistsW(path)) {
        // First start: the section with its defaults, in this order.
        ini.WriteString(L"LogWindowVisible", L"0");
        ini.WriteString(L"LogWindow", L"0");
        ini.WriteString(L"LogWindowTopmost", L"0");
        ini.WriteString(L"LogFile", L"0");
        ini.WriteString(L"TimeStamp", L"0");
        ini.WriteString(L"LogUDP", L"0");
        ini.WriteString(L"LogMaxLine", L"1024");
        ini.WriteString(L"LogMaxByte", L"16777216");
        ini.WriteString(L"LogFileName", programName + L".log");
    }

    int windowVisible = ini.GetInt(L"LogWIndowVisible", 0);
    int logOn = ini.GetInt(L"LogWindow", 0);
    int windowTopmost = ini.GetInt(L"LogWindowTopmost", 0);
    int fileOn = ini.GetInt(L"LogFile", 0);
    int timeStamp = ini.GetInt(L"TimeStamp", 0);
    int logUdp = ini.GetInt(L"LogUDP", 0);
    int maxLine = ini.GetInt(L"LogMaxLine", 1024);
    int maxByte = ini.GetInt(L"LogMaxByte", 16777216);
    CString fileName = ini.GetString(L"LogFileName", readDefaultName);

    CLockMgr<CCSWrapper> guard(LogLock(), TRUE);
    LogSettings& log = Log();
    log.windowVisible = windowVisible;
    log.logOn = logOn;
    log.windowTopmost = windowTopmost;
    log.fileOn = fileOn;
    log.timeStamp = timeStamp;
    log.logUdp = logUdp;
    log.maxLine = maxLine;
    log.maxByte = maxByte;
    log.fileName = fileName;
    return 1;
}

extern "C" int CreateLogWindow(void)
{
    InitLogLibrary(1);
    LogSettings& log = Log();
    if (log.pLogDlg != nullptr)
        return 1;   // made once

    HINSTANCE resources = GetLibraryInstance();
    if (resources == nullptr)
        return 0;
    HINSTANCE previous = AfxGetResourceHandle();
    AfxSetResourceHandle(resources);

    // The view is a rich edit 2.0 control; its class comes with riched20.dll.
    static HMODULE richEdit = ::LoadLibraryW(L"riched20.dll");
    (void)richEdit;

    int maxLine;
    int topmost;
    {
        CLockMgr<CCSWrapper> guard(LogLock(), TRUE);
        maxLine = log.maxLine;
        topmost = log.windowTopmost;
    }

    CVantuLogDlg* dlg = new (std::nothrow) CVantuLogDlg(maxLine, nullptr);
    if (dlg == nullptr) {
        AfxSetResourceHandle(previous);
        return 0;
    }
    dlg->SetBackPointer(&log.pLogDlg);
    if (!dlg->Create(CWnd::GetDesktopWindow())) {
        delete dlg;
        AfxSetResourceHandle(previous);
        return 0;
    }
    {
        CLockMgr<CCSWrapper> guard(LogLock(), TRUE);
        log.pLogDlg = dlg;
        log.hLogWnd = dlg->GetSafeHwnd();
        log.logThreadId = ::GetWindowThreadProcessId(log.hLogWnd, nullptr);
    }
    if (topmost)
        dlg->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);

    AfxSetResourceHandle(previous);
    return 1;
}

extern "C" int ShowLogWindow(int nCmdShow)
{
    LogSettings& log = Log();
    CVantuLogDlg* dlg = log.pLogDlg;
    if (dlg == nullptr || dlg->GetSafeHwnd() == nullptr)
        return 1;
    int visible, topmost;
    {
        CLockMgr<CCSWrapper> guard(LogLock(), TRUE);
        visible = log.windowVisible;
        topmost = log.windowTopmost;
    }
    int result = 1;
    if (visible) {
        result = dlg->ShowWindow(nCmdShow);
        if (nCmdShow == SW_SHOW)
            dlg->SetForegroundWindow();
    }
    if (topmost)
        dlg->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    return result;
}

extern "C" int CloseLogWindow(void)
{
    LogSettings& log = Log();
    CVantuLogDlg* dlg = log.pLogDlg;
    if (dlg == nullptr)
        return 0;
    if (dlg->GetSafeHwnd() == nullptr) {
        CLockMgr<CCSWrapper> guard(LogLock(), TRUE);
        log.pLogDlg = nullptr;
        log.hLogWnd = nullptr;
        return 0;
    }
    {
        // No thread posts to the window from here on.
        CLockMgr<CCSWrapper> guard(LogLock(), TRUE);
        log.hLogWnd = nullptr;
        log.pending.clear();
        log.postPending = false;
    }
    // PostNcDestroy clears the library's pointer and deletes the object.
    return dlg->DestroyWindow();
}

extern "C" void VantuLogSetTestClock(const SYSTEMTIME* time)
{
    CLockMgr<CCSWrapper> guard(LogLock(), TRUE);
    LogSettings& log = Log();
    log.useTestClock = time != nullptr;
    if (time != nullptr)
        log.testClock = *time;
}
