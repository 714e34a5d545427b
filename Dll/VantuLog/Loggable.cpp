#include "Loggable.h"

#include <afxwin.h>
#include <richedit.h>
#include <shlwapi.h>
#include <stdio.h>
#include <wchar.h>
#include <deque>
#include <string>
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
    bool drainTimer = false;         // the window's drain timer runs
    UINT drainPeriod = 0;            // and its period
    // Whether the log window is on the screen. While it is not, the lines
    // wait (at most a window's worth) until it is shown or its view is read:
    // a hidden view would cost the window thread its insertions for nothing.
    bool viewShown = false;

    // Lines on their way to the log file, in the file's form, and the file.
    std::string fileBuffer;
    CString filePath;
    CString filePathName;            // the file name filePath was made from
    PTP_TIMER fileTimer = nullptr;   // writes the buffer out shortly after it fills
    bool fileTimerArmed = false;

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

// Held while the file buffer is written out, so that writes keep their order.
CCSWrapper& FileWriteLock()
{
    static CCSWrapper lock;
    return lock;
}

// How soon buffered lines reach the file, and how soon the log window shows
// lines that other threads logged: a flood of lines costs one file write and
// one insertion per period, not one per line.
const DWORD FILE_WRITE_DELAY_MS = 50;
const UINT DRAIN_PERIOD_MS = 50;
// Beyond this much waiting text the line's own thread writes it out at once.
const size_t FILE_BUFFER_MOST = 1 << 20;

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

// Appends the waiting lines on the log window's thread, in their order, all
// of them in one insertion: a line at a time, the view's re-layout, scroll
// and repaint would cost far more than the lines. Lines that come meanwhile
// wait for the next turn of the message loop, so the window thread's other
// messages are never held up for more than one batch.
void DrainOnWindowThread()
{
    LogSettings& log = Log();
    CCSWrapper& lock = LogLock();
    std::deque<PendingLine> lines;
    CVantuLogDlg* dlg;
    {
        CLockMgr<CCSWrapper> guard(lock, TRUE);
        if (log.draining)
            return;   // an outer append on this thread takes the new lines too
        lines.swap(log.pending);
        dlg = log.pLogDlg;
        log.postPending = false;
        if (lines.empty() || dlg == nullptr)
            return;
        log.draining = true;
    }
    const ULONGLONG start = ::GetTickCount64();
    if (dlg->GetSafeHwnd() != nullptr)
        dlg->AddLines(std::vector<PendingLine>(lines.begin(), lines.end()));
    const ULONGLONG took = ::GetTickCount64() - start;

    CLockMgr<CCSWrapper> guard(lock, TRUE);
    log.draining = false;
    if (!log.viewShown || log.hLogWnd == nullptr)
        return;
    // The next lines of other threads wait for the drain timer: one batch a
    // period however fast they come, and a period at least four times what
    // the last batch took, so that a view too slow for the flood takes at
    // most a fifth of its thread. The timer stops at a period without lines.
    const UINT period = (UINT)(took * 4 > DRAIN_PERIOD_MS ? (took * 4 < 1000 ? took * 4 : 1000) : DRAIN_PERIOD_MS);
    if (!log.drainTimer || period != log.drainPeriod) {
        log.drainTimer = ::SetTimer(log.hLogWnd, DRAIN_TIMER_ID, period, nullptr) != 0;
        log.drainPeriod = period;
    }
    if (log.drainTimer)
        log.postPending = true;
    else if (!log.pending.empty() && !log.postPending)
        log.postPending = ::PostMessageW(log.hLogWnd, WM_VANTULOG_APPEND, 0, 0) != FALSE;
}

// The drain timer's turn: the lines of the last period, or, when none came,
// the end of the timer (the next line is posted again at once).
void DrainTimerElapsed()
{
    LogSettings& log = Log();
    {
        CLockMgr<CCSWrapper> guard(LogLock(), TRUE);
        if (log.pending.empty()) {
            if (log.hLogWnd != nullptr)
                ::KillTimer(log.hLogWnd, DRAIN_TIMER_ID);
            log.drainTimer = false;
            log.postPending = false;
            return;
        }
    }
    DrainOnWindowThread();
}

// Writes what the file buffer holds, in one append to the file.
void WriteFileBuffer()
{
    LogSettings& log = Log();
    CString error;
    {
        CLockMgr<CCSWrapper> writing(FileWriteLock(), TRUE);
        std::string bytes;
        CString path;
        {
            CLockMgr<CCSWrapper> guard(LogLock(), TRUE);
            log.fileTimerArmed = false;
            bytes.swap(log.fileBuffer);
            path = log.filePath;
        }
        if (bytes.empty())
            return;
        HANDLE file = ::CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return;   // the lines are dropped
        LARGE_INTEGER zero = {};
        DWORD written = 0;
        const bool ok = ::SetFilePointerEx(file, zero, nullptr, FILE_END) &&
                        ::WriteFile(file, bytes.data(), (DWORD)bytes.size(), &written, nullptr) &&
                        written == (DWORD)bytes.size();
        const DWORD code = ok ? 0 : ::GetLastError();
        ::CloseHandle(file);
        CLockMgr<CCSWrapper> guard(LogLock(), TRUE);
        if (ok) {
            log.fileErrorShown = false;
        } else if (!log.fileErrorShown) {
            log.fileErrorShown = true;
            error = GetErrorMessage(code, 1) + L"\r\n" + path;
        }
    }
    if (!error.IsEmpty())
        ::MessageBoxW(nullptr, error, L"VantuLog", MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

VOID CALLBACK FileTimerElapsed(PTP_CALLBACK_INSTANCE, PVOID, PTP_TIMER)
{
    WriteFileBuffer();
}

} // namespace

namespace VantuLogInternal {

void DrainPendingLines()
{
    DrainOnWindowThread();
}

void OnDrainTimer()
{
    DrainTimerElapsed();
}

bool HasPendingLines()
{
    CLockMgr<CCSWrapper> guard(LogLock(), TRUE);
    const LogSettings& log = Log();
    return !log.pending.empty() && !log.draining;
}

void LogViewShown(bool shown)
{
    LogSettings& log = Log();
    {
        CLockMgr<CCSWrapper> guard(LogLock(), TRUE);
        log.viewShown = shown;
        if (!shown || log.pending.empty() || log.postPending || log.hLogWnd == nullptr)
            return;
        // What waited while the window was away comes in at once.
        log.postPending = ::PostMessageW(log.hLogWnd, WM_VANTULOG_APPEND, 0, 0) != FALSE;
    }
}

void FlushLogFile()
{
    WriteFileBuffer();
}

void FlushLogFileAtExit()
{
    // The other threads are gone; one of them may have held a lock.
    if (!FileWriteLock().TryEnter())
        return;
    LogSettings& log = Log();
    if (LogLock().TryEnter()) {
        std::string bytes;
        bytes.swap(log.fileBuffer);
        CString path = log.filePath;
        LogLock().Leave();
        if (!bytes.empty()) {
            HANDLE file = ::CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
            if (file != INVALID_HANDLE_VALUE) {
                LARGE_INTEGER zero = {};
                DWORD written = 0;
                if (::SetFilePointerEx(file, zero, nullptr, FILE_END))
                    ::WriteFile(file, bytes.data(), (DWORD)bytes.size(), &written, nullptr);
                ::CloseHandle(file);
            }
        }
    }
    FileWriteLock().Leave();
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
        log.drainTimer = false;
        log.viewShown = false;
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
    bool writeNow = false;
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
            writeNow = log.fileBuffer.size() >= FILE_BUFFER_MOST;
        }

        if (log.hLogWnd != nullptr) {
            // The window keeps at most maxLine lines, so no more need wait.
            size_t keep = log.maxLine > 0 ? (size_t)log.maxLine : 1;
            while (log.pending.size() >= keep)
                log.pending.pop_front();
            log.pending.push_back(PendingLine{CString(line, lineLength), colour});
            if (!log.viewShown) {
                // Taken when the window is shown or its view is read.
            } else if (::GetCurrentThreadId() == log.logThreadId) {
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
    if (writeNow)
        WriteFileBuffer();
}

// The line in the file's form joins the file buffer, which a thread of the
// pool writes out FILE_WRITE_DELAY_MS later in one append: opening, moving to
// the end and closing the file for every line would cost more than the line.
void CLoggable::AddLogFile(const wchar_t* line, COLORREF /*colour*/)
{
    // Runs under the log lock. The program's folder does not change; the
    // file name only with the settings.
    LogSettings& log = Log();
    static const CString folder = GetProgramFolder();
    if (log.filePath.IsEmpty() || log.filePathName != log.fileName) {
        log.filePath = folder + L"\\" + log.fileName;
        log.filePathName = log.fileName;
    }

    int length = (int)wcslen(line);
    // The line and its CR LF must fit the file buffer; a longer line is cut
    // on a character boundary rather than lost. Most lines fit at once.
    char bytes[FILE_BUFFER];
    int n = length > 0 ? ::WideCharToMultiByte(CP_ACP, 0, line, length, bytes, FILE_BUFFER - 3, nullptr, nullptr) : 0;
    if (n <= 0 && length > 0) {
        int take = FitAnsi(line, length, FILE_BUFFER - 3);
        n = take > 0 ? ::WideCharToMultiByte(CP_ACP, 0, line, take, bytes, FILE_BUFFER - 3, nullptr, nullptr) : 0;
    }
    if (n < 0)
        n = 0;
    bytes[n++] = '\r';
    bytes[n++] = '\n';
    log.fileBuffer.append(bytes, (size_t)n);

    if (log.fileTimerArmed)
        return;
    if (log.fileTimer == nullptr)
        log.fileTimer = ::CreateThreadpoolTimer(FileTimerElapsed, nullptr, nullptr);
    if (log.fileTimer == nullptr)
        return;   // written by the next flush
    ULARGE_INTEGER due;
    due.QuadPart = (ULONGLONG)(-(LONGLONG)FILE_WRITE_DELAY_MS * 10000);
    FILETIME dueTime = {due.LowPart, due.HighPart};
    ::SetThreadpoolTimer(log.fileTimer, &dueTime, 0, 0);
    log.fileTimerArmed = true;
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
    // Buffered lines go to the file they were logged for.
    WriteFileBuffer();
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
    WriteFileBuffer();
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

extern "C" void VantuLogFlushFile(void)
{
    WriteFileBuffer();
}
