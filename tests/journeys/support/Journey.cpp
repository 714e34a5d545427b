#include "Journey.h"

#include <json/json.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <sstream>
#include <utility>

namespace
{
struct WindowQuery
{
    DWORD process;
    const wchar_t* className;
    const wchar_t* caption;
    const std::function<bool(HWND)>* accept;
    HWND found;
};

bool Matches(HWND wnd, const wchar_t* className, const wchar_t* caption)
{
    wchar_t text[256] = {};
    if (className != NULL)
    {
        ::GetClassNameW(wnd, text, 256);
        if (wcscmp(text, className) != 0)
            return false;
    }
    if (caption != NULL)
    {
        text[0] = 0;
        ::GetWindowTextW(wnd, text, 256);
        if (wcscmp(text, caption) != 0)
            return false;
    }
    return true;
}

BOOL CALLBACK TopLevel(HWND wnd, LPARAM param)
{
    WindowQuery* q = reinterpret_cast<WindowQuery*>(param);
    DWORD process = 0;
    ::GetWindowThreadProcessId(wnd, &process);
    if (process != q->process || !::IsWindowVisible(wnd) || !Matches(wnd, q->className, q->caption))
        return TRUE;
    if (*q->accept && !(*q->accept)(wnd))
        return TRUE;
    q->found = wnd;
    return FALSE;
}

BOOL CALLBACK Descendant(HWND wnd, LPARAM param)
{
    WindowQuery* q = reinterpret_cast<WindowQuery*>(param);
    if (!Matches(wnd, q->className, q->caption))
        return TRUE;
    q->found = wnd;
    return FALSE;
}

// The test's report is written as it goes: a journey's process may end at exit
// without flushing (seen once GDI+ and six peer addresses were in use).
const int kUnbuffered = std::setvbuf(stdout, NULL, _IONBF, 0);

// Absolute pointer coordinates of SendInput: 0..65535 across the primary screen.
LONG Normalised(int v, int extent) { return static_cast<LONG>((v * 65536LL + extent / 2) / extent); }

void SendMouse(DWORD flags, int x, int y)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dx = Normalised(x, ::GetSystemMetrics(SM_CXSCREEN));
    in.mi.dy = Normalised(y, ::GetSystemMetrics(SM_CYSCREEN));
    in.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
    ::SendInput(1, &in, sizeof(in));
}
}  // namespace

CJourney::CJourney(const wchar_t* name)
    : m_name(name),
      m_run(new CProgramRun((std::wstring(L"OrmixJourney") + name).c_str())),
      m_udpPort(peer::CDevicePeer::FreeUdpPort("127.0.0.1")),
      m_main(NULL),
      m_probing(false),
      m_worstMs(0),
      m_late(0),
      m_unanswered(0),
      m_probes(0)
{
    ZeroMemory(&m_process, sizeof(m_process));
}

CJourney::~CJourney()
{
    StopProbing();
    KeepLog();
    if (m_process.hProcess != NULL)
    {
        if (::WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT)
        {
            ::TerminateProcess(m_process.hProcess, 99);
            ::WaitForSingleObject(m_process.hProcess, 10000);
        }
        ::CloseHandle(m_process.hProcess);
        ::CloseHandle(m_process.hThread);
    }
    m_peer.Stop();
}

int CJourney::AddDevice(peer::Family family, const char* model, const char* address, std::uint32_t seed)
{
    const int id = m_peer.AddUdpDevice(family, address);
    if (id < 0)
        return -1;
    m_peer.FillPages(id, seed);
    m_rack.push_back({family, id, {peer::FamilyText(family), model, address, m_peer.UdpPort(id)}});
    return static_cast<int>(m_rack.size()) - 1;
}

void CJourney::WriteFiles()
{
    std::vector<int> all;
    for (size_t i = 0; i < m_rack.size(); ++i)
        all.push_back(static_cast<int>(i));
    WriteFiles(all);
}

void CJourney::WriteFiles(const std::vector<int>& listed)
{
    m_run->WriteSettings(m_udpPort);
    std::vector<ListedDevice> devices;
    for (int i : listed)
        devices.push_back(m_rack[i].listed);
    m_run->WriteDeviceFiles(devices);
}

bool CJourney::Start()
{
    if (m_process.hProcess != NULL)
    {
        ::CloseHandle(m_process.hProcess);
        ::CloseHandle(m_process.hThread);
    }
    m_main = NULL;
    if (!StartProgram(m_run->Folder(), m_process))
        return false;
    m_main = WaitForWindow(L"Ormix Tessal Main Panel", NULL, 60000);
    return m_main != NULL;
}

DWORD CJourney::Quit(DWORD timeoutMs)
{
    if (m_main != NULL)
        ::PostMessageW(m_main, WM_CLOSE, 0, 0);
    if (::WaitForSingleObject(m_process.hProcess, timeoutMs) != WAIT_OBJECT_0)
        return STILL_ACTIVE;
    DWORD code = STILL_ACTIVE;
    ::GetExitCodeProcess(m_process.hProcess, &code);
    m_main = NULL;
    return code;
}

HWND CJourney::WaitForWindow(const wchar_t* className, const wchar_t* caption, DWORD timeoutMs,
                             std::function<bool(HWND)> accept) const
{
    WindowQuery q = {m_process.dwProcessId, className, caption, &accept, NULL};
    WaitUntil(
        [&] {
            q.found = NULL;
            ::EnumWindows(TopLevel, reinterpret_cast<LPARAM>(&q));
            return q.found != NULL;
        },
        timeoutMs);
    return q.found;
}

HWND CJourney::WaitForQuestion(DWORD timeoutMs) const
{
    return WaitForWindow(L"#32770", NULL, timeoutMs, [](HWND wnd) {
        HWND ok = FindChild(wnd, L"Button", L"OK");
        return ok != NULL && ::IsWindowVisible(ok) && ::IsWindowEnabled(ok);
    });
}

HWND CJourney::WaitWindow() const
{
    // The wait window: a dialog of the program with its picture and no buttons.
    return WaitForWindow(L"#32770", NULL, 0, [](HWND wnd) {
        return FindChild(wnd, L"Button", NULL) == NULL && FindChild(wnd, L"Static", NULL) != NULL;
    });
}

HWND CJourney::FindChild(HWND parent, const wchar_t* className, const wchar_t* caption)
{
    std::function<bool(HWND)> none;
    WindowQuery q = {0, className, caption, &none, NULL};
    ::EnumChildWindows(parent, Descendant, reinterpret_cast<LPARAM>(&q));
    return q.found;
}

void CJourney::ClickClient(HWND wnd, int x, int y)
{
    POINT at = {x, y};
    ::ClientToScreen(wnd, &at);
    SendMouse(MOUSEEVENTF_MOVE, at.x, at.y);
    SendMouse(MOUSEEVENTF_LEFTDOWN, at.x, at.y);
    SendMouse(MOUSEEVENTF_LEFTUP, at.x, at.y);
}

void CJourney::ClickCentre(HWND wnd)
{
    RECT rc;
    ::GetClientRect(wnd, &rc);
    ClickClient(wnd, rc.right / 2, rc.bottom / 2);
}

void CJourney::PressClient(HWND wnd, POINT at)
{
    ::ClientToScreen(wnd, &at);
    SendMouse(MOUSEEVENTF_MOVE, at.x, at.y);
    SendMouse(MOUSEEVENTF_LEFTDOWN, at.x, at.y);
}

void CJourney::MoveClient(HWND wnd, POINT at)
{
    ::ClientToScreen(wnd, &at);
    SendMouse(MOUSEEVENTF_MOVE, at.x, at.y);
}

void CJourney::ReleaseClient(HWND wnd, POINT at)
{
    ::ClientToScreen(wnd, &at);
    SendMouse(MOUSEEVENTF_MOVE, at.x, at.y);
    SendMouse(MOUSEEVENTF_LEFTUP, at.x, at.y);
}

namespace
{
GUITHREADINFO ThreadInfoOf(HWND wnd)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(wnd, NULL), &info))
        info.hwndFocus = NULL;
    return info;
}
}  // namespace

HWND CJourney::FocusOf(HWND wnd) { return ThreadInfoOf(wnd).hwndFocus; }

bool CJourney::WaitInputTaken(HWND wnd, DWORD timeoutMs)
{
    ::InvalidateRect(wnd, NULL, FALSE);
    return WaitUntil([&] { return !::GetUpdateRect(wnd, NULL, FALSE); }, timeoutMs);
}

bool CJourney::KnobCentre(HWND wnd, POINT& centre)
{
    RECT rc;
    ::GetClientRect(wnd, &rc);
    const int w = rc.right, h = rc.bottom;
    if (w <= 0 || h <= 0)
        return false;
    POINT origin = {0, 0};
    ::ClientToScreen(wnd, &origin);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = NULL;
    HDC screen = ::GetDC(NULL);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP dib = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    HGDIOBJ old = ::SelectObject(memory, dib);
    ::BitBlt(memory, 0, 0, w, h, screen, origin.x, origin.y, SRCCOPY);
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
    ::ReleaseDC(NULL, screen);
    const auto* px = static_cast<const std::uint8_t*>(bits);
    // A row belongs to the knob when a quarter of its pixels are light and grey.
    long rows = 0, sumY = 0, sumX = 0, count = 0;
    for (int y = 0; y < h; ++y)
    {
        int light = 0;
        long xs = 0;
        for (int x = 0; x < w; ++x)
        {
            const std::uint8_t* p = px + (static_cast<size_t>(y) * w + x) * 4;
            const int lo = std::min({p[0], p[1], p[2]}), hi = std::max({p[0], p[1], p[2]});
            if (lo >= 140 && hi - lo <= 24)
            {
                ++light;
                xs += x;
            }
        }
        if (light * 4 >= w)
        {
            ++rows;
            sumY += y;
            sumX += xs;
            count += light;
        }
    }
    ::DeleteObject(dib);
    if (rows == 0)
        return false;
    centre.x = static_cast<LONG>(sumX / count);
    centre.y = static_cast<LONG>(sumY / rows);
    return true;
}

namespace
{
// What a read-all asks of each family (user mode): channel bytes and pages.
struct ReadPlan
{
    int firstChannel, lastChannel, lastPage;
};

ReadPlan PlanOf(peer::Family family)
{
    switch (family)
    {
    case peer::Family::ZyrQt: return {3, 3, 6};
    case peer::Family::ZyrQv: return {0, 0, 6};
    case peer::Family::ActiveSpeaker: return {0, 0, 7};
    case peer::Family::DigitalAmp: return {0, 1, 8};
    default: return {0, 3, 12};
    }
}
}  // namespace

bool CJourney::AllPagesRead(int index) const
{
    const RackDevice& d = m_rack[index];
    std::set<std::pair<int, int>> pages;
    for (const peer::ReceivedFrame& f : m_peer.Received(d.peerId))
        if (f.bytes.size() == 64 && f.bytes[2] == 'R' && f.bytes[3] == 0xF0)
            pages.insert({f.bytes[5], f.bytes[4]});
    const ReadPlan plan = PlanOf(d.family);
    for (int channel = plan.firstChannel; channel <= plan.lastChannel; ++channel)
        for (int page = 1; page <= plan.lastPage; ++page)
            if (!pages.count({channel, page}))
                return false;
    return true;
}

size_t CJourney::PageReads(int index) const
{
    size_t reads = 0;
    for (const peer::ReceivedFrame& f : m_peer.Received(m_rack[index].peerId))
        reads += f.bytes.size() == 64 && f.bytes[2] == 'R' && f.bytes[3] == 0xF0;
    return reads;
}

std::string CJourney::ReadAllState() const
{
    std::ostringstream o;
    for (size_t i = 0; i < m_rack.size(); ++i)
    {
        o << m_rack[i].listed.family << ": " << PageReads(static_cast<int>(i)) << " page reads" << (AllPagesRead(static_cast<int>(i)) ? ", whole" : "")
          << "\n";
    }
    o << "main window " << (m_main != NULL && ::IsWindowEnabled(m_main) ? "enabled" : "disabled")
      << (WaitWindow() != NULL ? ", wait window shown" : "") << "\n";
    WaitForWindow(NULL, NULL, 0, [&](HWND wnd) {
        wchar_t name[64] = {};
        ::GetClassNameW(wnd, name, 64);
        RECT rc;
        ::GetWindowRect(wnd, &rc);
        char line[160];
        std::snprintf(line, sizeof(line), "shown: %ls %ldx%ld\n", name, rc.right - rc.left, rc.bottom - rc.top);
        o << line;
        return false;
    });
    return o.str();
}

bool CJourney::AnswerQuestionAndReadAll(const std::vector<int>& indexes, DWORD timeoutMs)
{
    HWND box = WaitForQuestion(timeoutMs);
    if (box == NULL)
        return false;
    Screenshot(L"detection_question");
    ClickCentre(FindChild(box, L"Button", L"OK"));
    if (!WaitUntil([&] { return !::IsWindow(box) || !::IsWindowVisible(box); }, 10000))
        return false;
    const bool read = WaitUntil(
        [&] {
            for (int i : indexes)
                if (!AllPagesRead(i))
                    return false;
            return true;
        },
        timeoutMs);
    // The wait window goes and the main window takes input again when the read-all ends.
    return read && WaitUntil([&] { return ::IsWindowEnabled(m_main) && WaitWindow() == NULL; }, timeoutMs);
}

namespace
{
bool ParseInstances(const std::string& text, Json::Value& list)
{
    Json::CharReaderBuilder builder;
    Json::Value root;
    std::string errors;
    std::istringstream in(text);
    if (!Json::parseFromStream(builder, in, &root, &errors) || !root.isObject())
        return false;
    list = root["DeviceInstance"];
    return list.isArray();
}
}  // namespace

int CJourney::SavedInstanceCount() const
{
    Json::Value list;
    return ParseInstances(File(L"Config\\device_instance.qdn"), list) ? static_cast<int>(list.size()) : -1;
}

void CJourney::KeepLog() const
{
    // The folder goes with the run: its log stays in the build for a person to read.
    wchar_t build[MAX_PATH] = {};
    if (::GetEnvironmentVariableW(L"ORMIX_BUILD_DIR", build, MAX_PATH) == 0)
        return;
    std::wstring folder = std::wstring(build) + L"\\journey-logs\\";
    ::CreateDirectoryW(folder.c_str(), NULL);
    ::CopyFileW(m_run->PathOf(L"Ormix.log").c_str(), (folder + m_name + L".log").c_str(), FALSE);
}

std::string CJourney::LogTail(size_t count) const
{
    const std::string log = Log();
    return log.substr(log.size() > count ? log.size() - count : 0);
}

void CJourney::Screenshot(const wchar_t* step) const
{
    if (m_main != NULL)
    {
        ::RedrawWindow(m_main, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        // One round trip through the program's queue: what it showed or hid before is on the display.
        DWORD_PTR result = 0;
        ::SendMessageTimeoutW(m_main, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
    }
    SaveScreenshot((L"journey_" + m_name + L"_" + step).c_str());
}

void CJourney::StartProbing(DWORD limitMs)
{
    StopProbing();
    m_probing = true;
    HWND target = m_main;
    m_prober = std::thread([this, target, limitMs] {
        while (m_probing)
        {
            const ULONGLONG sent = ::GetTickCount64();
            DWORD_PTR result = 0;
            const bool answered =
                ::SendMessageTimeoutW(target, WM_NULL, 0, 0, SMTO_NORMAL, kHangMs, &result) != 0;
            const DWORD took = static_cast<DWORD>(::GetTickCount64() - sent);
            ++m_probes;
            if (!answered)
                ++m_unanswered;
            if (!answered || took > limitMs)
                ++m_late;
            if (took > m_worstMs)
                m_worstMs = took;
            ::Sleep(50);
        }
    });
}

void CJourney::StopProbing()
{
    m_probing = false;
    if (m_prober.joinable())
        m_prober.join();
}
