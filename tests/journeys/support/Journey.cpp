#include "Journey.h"

#include <json/json.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <set>
#include <sstream>
#include <utility>

namespace
{
// Control ids of the program: the client tab control, the task bar, the Main
// page's canvas and the keypads' entry field.
const int kClientTabs = 3001;
const int kTaskBar = 3006;
const int kMainCanvas = 5300;
const int kPadField = 1120;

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
      m_probes(0),
      m_unanswered(0)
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

int CJourney::AddSerialDevice(peer::Family family, const char* model, std::uint32_t seed)
{
    char program[32] = {}, device[32] = {};
    if (::GetEnvironmentVariableA("ORMIX_COM_A", program, sizeof(program)) == 0 ||
        ::GetEnvironmentVariableA("ORMIX_COM_B", device, sizeof(device)) == 0)
        return -1;
    const int id = m_peer.AddSerialDevice(family, device);
    if (id < 0)
        return -1;
    m_peer.FillPages(id, seed);
    m_rack.push_back({family, id, {peer::FamilyText(family), model, "", 0, program}});
    return static_cast<int>(m_rack.size()) - 1;
}

void CJourney::WriteFiles()
{
    std::vector<int> all;
    for (size_t i = 0; i < m_rack.size(); ++i)
        all.push_back(static_cast<int>(i));
    WriteFiles(all);
}

void CJourney::WriteSettings(int adminMode) { m_run->WriteSettings(m_udpPort, true, adminMode); }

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

bool CJourney::WaitDrawn(HWND wnd, DWORD timeoutMs)
{
    std::vector<HWND> windows = {wnd};
    ::EnumChildWindows(
        wnd,
        [](HWND child, LPARAM out) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(out)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    for (HWND w : windows)
        ::InvalidateRect(w, NULL, FALSE);
    return WaitUntil(
        [&] {
            for (HWND w : windows)
                if (::IsWindow(w) && ::IsWindowVisible(w) && ::GetUpdateRect(w, NULL, FALSE))
                    return false;
            return true;
        },
        timeoutMs);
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

size_t CJourney::Requests(int index, char letter, int code, int index4) const
{
    size_t n = 0;
    for (const peer::ReceivedFrame& f : m_peer.Received(m_rack[index].peerId))
        n += f.accepted && f.bytes[2] == letter && f.bytes[3] == code && (index4 == -1 || f.bytes[4] == index4);
    return n;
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

namespace
{
const char kPagesRefreshed[] = "UWM_UPDATE_UI_REFRESH Instance(";

size_t Occurrences(const std::string& text, const char* what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}
}  // namespace

bool CJourney::AnswerQuestionAndReadAll(const std::vector<int>& indexes, DWORD timeoutMs, bool untilInput)
{
    HWND box = WaitForQuestion(timeoutMs);
    if (box == NULL)
        return false;
    const size_t refreshed = PagesRefreshed();
    Screenshot(L"detection_question");
    // The question takes no click in its first moments (one aimed at the page
    // before it came): a user clicks again.
    if (!Press(FindChild(box, L"Button", L"OK"), box))
        return false;
    return ReadAllEnds(indexes, refreshed, timeoutMs, untilInput);
}

bool CJourney::DeclineQuestion(DWORD timeoutMs)
{
    HWND box = WaitForQuestion(timeoutMs);
    return box != NULL && Press(FindChild(box, L"Button", L"Cancel"), box) && WaitIdle(10000);
}

size_t CJourney::PagesRefreshed() const { return Occurrences(Log(), kPagesRefreshed); }

bool CJourney::ReadAllEnds(const std::vector<int>& indexes, size_t refreshedBefore, DWORD timeoutMs,
                           bool untilInput) const
{
    const bool read = WaitUntil(
        [&] {
            for (int i : indexes)
                if (!AllPagesRead(i))
                    return false;
            return true;
        },
        timeoutMs);
    if (!read || !untilInput)
        return read;
    // Having sent its last request a device's read-all shows the wait window once
    // more, for its time, and then hands the device to the pages, which the Preset
    // page logs: once every device has come so far, the wait window that goes is
    // the last one, however early the peer has answered.
    WaitUntil([&] { return PagesRefreshed() >= refreshedBefore + indexes.size(); }, timeoutMs);
    return TakesInputAgain(timeoutMs);
}

bool CJourney::TakesInputAgain(DWORD timeoutMs) const
{
    const ULONGLONG kSteadyMs = 1000;
    ULONGLONG since = 0;
    return WaitUntil(
        [&] {
            if (!TakesInput())
            {
                since = 0;
                return false;
            }
            if (since == 0)
                since = ::GetTickCount64();
            return ::GetTickCount64() - since >= kSteadyMs;
        },
        timeoutMs);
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

HWND CJourney::ClientPage(int id) const
{
    // The client tab control (3001) holds the page windows 4000 + page id.
    return ::GetDlgItem(::GetDlgItem(m_main, 3001), 4000 + id);
}

bool CJourney::SelectClientTab(int id) const
{
    // Where the nine tabs stand, in the main window, with the program's fonts on the
    // test display (1920 x 1080): their texts' widths place them.
    static const int centres[] = {41, 124, 244, 402, 551, 663, 744, 839, 971};
    if (id < 0 || id >= static_cast<int>(sizeof(centres) / sizeof(centres[0])))
        return false;
    ClickClient(m_main, centres[id], 30);
    HWND page = ClientPage(id);
    return WaitUntil([&] { return page != NULL && ::IsWindowVisible(page); }, 10000);
}

bool CJourney::ChooseFromTileMenu(POINT tile, int entry) const
{
    // Under Wine without a window manager a right click is now and then lost
    // (once in many full runs): a user asks again.
    HWND canvas = MainCanvas();
    HWND menu = NULL;
    for (int attempt = 0; attempt < 3 && menu == NULL; ++attempt)
    {
        WaitInputTaken(canvas, 5000);
        RightClickClient(canvas, tile.x, tile.y);
        menu = WaitForWindow(L"#32768", NULL, 5000);
    }
    if (menu == NULL)
        return false;
    for (int i = 0; i <= entry; ++i)
        Key(VK_DOWN);
    Key(VK_RETURN);
    return true;
}

bool CJourney::PressMenuButton(int button, const char* label) const
{
    HWND taskbar = ::GetDlgItem(m_main, 3006);
    if (taskbar == NULL)
        return false;
    const size_t from = Log().size();
    // Ten equal buttons in the strip along the task bar's bottom.
    RECT rc;
    ::GetClientRect(taskbar, &rc);
    ClickClient(taskbar, (rc.right * (2 * button + 1)) / 20, rc.bottom - 12);
    return MenuPressLogged(from, button, label);
}

bool CJourney::MenuPressLogged(size_t from, int button, const char* label) const
{
    const std::string index = "Index(" + std::to_string(button) + ") ";
    const std::string text = "(" + std::string(label) + ")";
    return WaitUntil(
        [&] {
            const std::string log = Log();
            for (size_t at = log.find("COrmixDlg::OnTabSelected", from); at != std::string::npos;
                 at = log.find("COrmixDlg::OnTabSelected", at + 1))
            {
                const std::string entry = log.substr(at, log.find('\n', at) - at);
                if (entry.find(index) != std::string::npos && entry.find(text) != std::string::npos)
                    return true;
            }
            return false;
        },
        10000);
}

namespace
{
void PostClick(HWND wnd, int x, int y, bool twice = false)
{
    const LPARAM at = MAKELPARAM(x, y);
    ::PostMessageW(wnd, WM_MOUSEMOVE, 0, at);
    ::PostMessageW(wnd, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::PostMessageW(wnd, WM_LBUTTONUP, 0, at);
    if (twice)
    {
        ::PostMessageW(wnd, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        ::PostMessageW(wnd, WM_LBUTTONUP, 0, at);
    }
}
}  // namespace

bool CJourney::PostMenuButton(int button, const char* label) const
{
    if (::GetDlgItem(m_main, kTaskBar) == NULL)
        return false;
    const size_t from = Log().size();
    PostMenuClick(button);
    return MenuPressLogged(from, button, label);
}

void CJourney::PostMenuClick(int button) const
{
    HWND taskbar = ::GetDlgItem(m_main, kTaskBar);
    RECT rc;
    ::GetClientRect(taskbar, &rc);
    PostClick(taskbar, (rc.right * (2 * button + 1)) / 20, rc.bottom - 12);
}

void CJourney::PostTileDoubleClick(int row, int channel) const
{
    const RECT r = ChannelTileRect(row, channel);
    PostClick(MainCanvas(), (r.left + r.right) / 2, (r.top + r.bottom) / 2, true);
}

bool CJourney::PostQuestionOk(DWORD timeoutMs) const
{
    HWND box = WaitForQuestion(timeoutMs);
    HWND ok = box != NULL ? FindChild(box, L"Button", L"OK") : NULL;
    if (ok == NULL)
        return false;
    ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(ok), BN_CLICKED), reinterpret_cast<LPARAM>(ok));
    return WaitUntil([&] { return !::IsWindow(box) || !::IsWindowVisible(box); }, 10000);
}

bool CJourney::ConfirmQuestion(DWORD timeoutMs) const { return ClickDialogButton(L"OK", timeoutMs); }

bool CJourney::ClickDialogButton(const wchar_t* caption, DWORD timeoutMs) const
{
    HWND box = WaitForWindow(L"#32770", NULL, timeoutMs, [caption](HWND wnd) {
        HWND button = FindChild(wnd, L"Button", caption);
        return button != NULL && ::IsWindowVisible(button) && ::IsWindowEnabled(button);
    });
    if (box == NULL)
        return false;
    return Press(FindChild(box, L"Button", caption), box);
}

bool CJourney::ChooseFile(const std::wstring& path, DWORD timeoutMs) const
{
    // The platform's file dialog: the one with a file list.
    HWND dialog = WaitForWindow(L"#32770", NULL, timeoutMs,
                                [](HWND wnd) { return FindChild(wnd, L"SysListView32", NULL) != NULL; });
    HWND name = dialog != NULL ? FindChild(dialog, L"Edit", NULL) : NULL;
    if (name == NULL)
        return false;
    ClickCentre(name);
    PressKey(VK_END);
    for (size_t n = TextOf(name).size(); n > 0; --n)
        PressKey(VK_BACK);
    TypeText(path);
    if (!WaitUntil([&] { return TextOf(name) == path; }, 5000))
        return false;
    PressKey(VK_RETURN);
    return WaitUntil([&] { return !::IsWindow(dialog) || !::IsWindowVisible(dialog); }, 10000);
}

void CJourney::TypeText(const std::wstring& text)
{
    for (wchar_t c : text)
    {
        INPUT in[2] = {};
        for (INPUT& i : in)
        {
            i.type = INPUT_KEYBOARD;
            i.ki.wScan = c;
            i.ki.dwFlags = KEYEVENTF_UNICODE;
        }
        in[1].ki.dwFlags |= KEYEVENTF_KEYUP;
        ::SendInput(2, in, sizeof(INPUT));
    }
}

void CJourney::PressKey(WORD vk)
{
    INPUT in[2] = {};
    for (INPUT& i : in)
    {
        i.type = INPUT_KEYBOARD;
        i.ki.wVk = vk;
    }
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, in, sizeof(INPUT));
}

std::wstring CJourney::TextOf(HWND wnd)
{
    // Asked of the window itself: GetWindowText gives only the caption of another
    // process's window, not what was typed into an edit control.
    wchar_t text[512] = {};
    DWORD_PTR copied = 0;
    ::SendMessageTimeoutW(wnd, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 5000, &copied);
    return text;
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

namespace
{
bool ReadJson(const std::string& text, Json::Value& root)
{
    Json::CharReaderBuilder builder;
    std::string errors;
    std::istringstream in(text);
    return Json::parseFromStream(builder, in, &root, &errors);
}

void WriteJson(const std::wstring& path, const Json::Value& root)
{
    Json::StreamWriterBuilder builder;
    const std::string text = Json::writeString(builder, root);
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, NULL);
    ::CloseHandle(file);
}

// The tile rows PlaceTiles fills: 90 x 90 tiles, 94 apart, rows 100 apart.
const int kTilePitch = 94;
const int kRowPitch = 100;
}  // namespace

void CJourney::PlaceTiles(int index, int row, int channels, bool element)
{
    Json::Value elements, instances;
    if (!ReadJson(File(L"Config\\device_element.qdn"), elements) ||
        !ReadJson(File(L"Config\\device_instance.qdn"), instances))
        return;
    for (Json::Value& e : elements["DeviceElement"])
        if (element && e["DeviceName"].asString() == m_rack[index].listed.family)
            e["Count"]["Input"]["Channel"] = channels;
    for (Json::Value& d : instances["DeviceInstance"])
    {
        if (d["Udp"]["Address"].asString() != m_rack[index].listed.address)
            continue;
        Json::Value rect(Json::objectValue);
        rect["Active"] = 1;
        rect["Counts"] = channels;
        for (int k = 0; k < channels; ++k)
        {
            const RECT r = ChannelTileRect(row, k);
            char text[96];
            std::snprintf(text, sizeof(text), "(%ld.000000, %ld.000000, %ld.000000, %ld.000000)", r.left, r.top,
                          r.right - r.left, r.bottom - r.top);
            rect["Rect" + std::to_string(k)] = text;
        }
        d["Rect"] = rect;
    }
    WriteJson(m_run->PathOf(L"Config\\device_element.qdn"), elements);
    WriteJson(m_run->PathOf(L"Config\\device_instance.qdn"), instances);
}

RECT CJourney::ChannelTileRect(int row, int channel)
{
    const int x = 6 + kTilePitch * channel;
    const int y = 6 + kRowPitch * row;
    return RECT{x, y, x + 90, y + 90};
}

RECT CJourney::TrayTileRect(int index) const
{
    // The tray: 50 in from the chart's sides (the chart is the client area of
    // the page's parent less 12 at the right), 152 up from its bottom, 100 high;
    // tiles 146 x 94, 150 apart.
    RECT client = {};
    ::GetClientRect(::GetDlgItem(m_main, kClientTabs), &client);
    const int x = 54 + 150 * index;
    const int y = client.bottom - 152 + 2;
    return RECT{x, y, x + 146, y + 94};
}

namespace
{
// Bytes from a page's offset on, running on into the following pages.
void WritePageBytes(peer::CDevicePeer& p, int id, int channel, int page, size_t offset, const std::uint8_t* bytes,
                    size_t count)
{
    while (count > 0)
    {
        peer::Value v = p.GetPage(id, channel, page);
        const size_t n = std::min(count, peer::kValueSize - offset);
        std::memcpy(v.data() + offset, bytes, n);
        p.SetPage(id, channel, page, v);
        bytes += n;
        count -= n;
        offset = 0;
        ++page;
    }
}

// The PEQ band's code and index byte on side 0.
std::pair<std::uint8_t, std::uint8_t> PeqAddress(int band)
{
    if (band == 0 || band == 16)
        return {0x0B, band == 0 ? 0 : 1};
    return {0x02, static_cast<std::uint8_t>(band)};
}

bool LastWrite(const peer::CDevicePeer& p, int id, std::uint8_t code, std::uint8_t index, int channel,
               peer::Value& value)
{
    bool found = false;
    for (const peer::ReceivedFrame& f : p.Received(id))
    {
        if (f.bytes.size() == 64 && f.bytes[2] == 'W' && f.bytes[3] == code && f.bytes[4] == index &&
            f.bytes[5] == channel)
        {
            std::memcpy(value.data(), f.bytes.data() + 8, peer::kValueSize);
            found = true;
        }
    }
    return found;
}
}  // namespace

void CJourney::SetPeqPages(int index, int channel, const PeqBands& bands)
{
    // Side 0 runs from page 3 on: the 17 frequencies, the 17 Qs, the 17 boosts, the 17 bypass bytes.
    std::vector<std::uint8_t> bytes(17 * 12 + 17);
    for (int b = 0; b < 17; ++b)
    {
        std::memcpy(&bytes[4 * b], &bands[b].freq, 4);
        std::memcpy(&bytes[68 + 4 * b], &bands[b].q, 4);
        std::memcpy(&bytes[136 + 4 * b], &bands[b].boost, 4);
        bytes[204 + b] = bands[b].bypass;
    }
    WritePageBytes(m_peer, m_rack[index].peerId, channel, 3, 0, bytes.data(), bytes.size());
}

void CJourney::SetLimiterPage(int index, int channel, std::uint16_t attack, std::uint8_t decay, float threshold)
{
    std::uint8_t bytes[7];
    std::memcpy(bytes, &attack, 2);
    bytes[2] = decay;
    std::memcpy(bytes + 3, &threshold, 4);
    const int page = m_rack[index].family == peer::Family::DigitalAmp ? 3 : 2;
    WritePageBytes(m_peer, m_rack[index].peerId, channel, page, 0, bytes, sizeof(bytes));
}

void CJourney::SetLevelPage(int index, int channel, float level)
{
    WritePageBytes(m_peer, m_rack[index].peerId, channel, 1, 0, reinterpret_cast<const std::uint8_t*>(&level), 4);
}

void CJourney::SetPageBytes(int index, int channel, int page, size_t offset, const void* bytes, size_t count)
{
    WritePageBytes(m_peer, m_rack[index].peerId, channel, page, offset, static_cast<const std::uint8_t*>(bytes), count);
}

bool CJourney::StoredPeqBand(int index, int channel, int band, PeqBandValues& out) const
{
    const std::pair<std::uint8_t, std::uint8_t> at = PeqAddress(band);
    peer::Value written{};
    if (!LastWrite(m_peer, m_rack[index].peerId, at.first, at.second, channel, written))
        return false;
    // The store, not the log, is what the device keeps; the log says it was written.
    const peer::Value v =
        m_peer.GetValue(m_rack[index].peerId, at.first, at.second, static_cast<std::uint8_t>(channel));
    std::memcpy(&out.freq, v.data(), 4);
    std::memcpy(&out.q, v.data() + 4, 4);
    std::memcpy(&out.boost, v.data() + 8, 4);
    out.bypass = v[12];
    return true;
}

float CJourney::StoredThreshold(int index, int channel) const
{
    peer::Value written{};
    if (!LastWrite(m_peer, m_rack[index].peerId, 0x09, 3, channel, written))
        return std::numeric_limits<float>::quiet_NaN();
    const peer::Value v = m_peer.GetValue(m_rack[index].peerId, 0x09, 3, static_cast<std::uint8_t>(channel));
    float threshold = 0;
    std::memcpy(&threshold, v.data(), 4);
    return threshold;
}

namespace
{
void SendKey(WORD vk, bool down)
{
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    ::SendInput(1, &in, sizeof(in));
}

POINT ScreenPoint(HWND wnd, int x, int y)
{
    POINT at = {x, y};
    ::ClientToScreen(wnd, &at);
    return at;
}
}  // namespace

bool CJourney::Press(HWND button, HWND box)
{
    for (int attempt = 0; attempt < 3 && button != NULL; ++attempt)
    {
        ClickCentre(button);
        if (WaitUntil([&] { return !::IsWindow(box) || !::IsWindowVisible(box); }, 3000))
            return true;
    }
    return false;
}

void CJourney::DoubleClickClient(HWND wnd, int x, int y)
{
    const POINT at = ScreenPoint(wnd, x, y);
    SendMouse(MOUSEEVENTF_MOVE, at.x, at.y);
    for (int i = 0; i < 2; ++i)
    {
        SendMouse(MOUSEEVENTF_LEFTDOWN, at.x, at.y);
        SendMouse(MOUSEEVENTF_LEFTUP, at.x, at.y);
    }
}

void CJourney::RightClickClient(HWND wnd, int x, int y)
{
    const POINT at = ScreenPoint(wnd, x, y);
    SendMouse(MOUSEEVENTF_MOVE, at.x, at.y);
    SendMouse(MOUSEEVENTF_RIGHTDOWN, at.x, at.y);
    SendMouse(MOUSEEVENTF_RIGHTUP, at.x, at.y);
}

void CJourney::DragClient(HWND wnd, POINT from, POINT to, int steps)
{
    const POINT a = ScreenPoint(wnd, from.x, from.y);
    const POINT b = ScreenPoint(wnd, to.x, to.y);
    SendMouse(MOUSEEVENTF_MOVE, a.x, a.y);
    SendMouse(MOUSEEVENTF_LEFTDOWN, a.x, a.y);
    for (int i = 1; i <= steps; ++i)
    {
        const int x = a.x + (b.x - a.x) * i / steps;
        const int y = a.y + (b.y - a.y) * i / steps;
        SendMouse(MOUSEEVENTF_MOVE, x, y);
        // A round trip through the window's thread between the steps, so that the
        // moves are not all queued at once.
        DWORD_PTR result = 0;
        ::SendMessageTimeoutW(::GetAncestor(wnd, GA_ROOT), WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
    }
    SendMouse(MOUSEEVENTF_LEFTUP, b.x, b.y);
}

void CJourney::WheelClient(HWND wnd, int x, int y, int notches)
{
    const POINT at = ScreenPoint(wnd, x, y);
    SendMouse(MOUSEEVENTF_MOVE, at.x, at.y);
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.mouseData = static_cast<DWORD>(notches * WHEEL_DELTA);
    in.mi.dwFlags = MOUSEEVENTF_WHEEL;
    ::SendInput(1, &in, sizeof(in));
}

void CJourney::Key(WORD vk)
{
    SendKey(vk, true);
    SendKey(vk, false);
}

void CJourney::HoldKey(WORD vk, bool down) { SendKey(vk, down); }

HWND CJourney::Page(const wchar_t* caption) const
{
    return FindChild(::GetDlgItem(m_main, kClientTabs), NULL, caption);
}

HWND CJourney::MainCanvas() const { return ::GetDlgItem(Page(L"Main"), kMainCanvas); }

namespace
{
const wchar_t* const kFixedPages[] = {L"Main",      L"Preset", L"Input / Level", L"Output / Level", L"Crossover",
                                      L"Limiter",   L"Geq",    L"Input Peq",     L"Output Peq"};

// A font of the tab controls: point size in tenths, Arial, on the screen.
HFONT TabFont(int tenths)
{
    HDC screen = ::GetDC(NULL);
    LOGFONTW lf = {};
    lf.lfHeight = -::MulDiv(::GetDeviceCaps(screen, LOGPIXELSY), tenths, 720);
    lf.lfCharSet = DEFAULT_CHARSET;
    lstrcpyW(lf.lfFaceName, L"Arial");
    ::ReleaseDC(NULL, screen);
    return ::CreateFontIndirectW(&lf);
}

// The tabs' row height and each caption's width as the tab control measures them.
int MeasureTabs(int tenths, const std::vector<std::wstring>& captions, std::vector<int>* widths)
{
    HDC screen = ::GetDC(NULL);
    HFONT font = TabFont(tenths);
    HGDIOBJ old = ::SelectObject(screen, font);
    TEXTMETRICW tm = {};
    ::GetTextMetricsW(screen, &tm);
    for (const std::wstring& c : captions)
    {
        SIZE size = {};
        ::GetTextExtentPoint32W(screen, c.c_str(), static_cast<int>(c.size()), &size);
        if (widths != NULL)
            widths->push_back(std::max(8, static_cast<int>(size.cx) + 24));
    }
    ::SelectObject(screen, old);
    ::DeleteObject(font);
    ::ReleaseDC(NULL, screen);
    return tm.tmHeight + 10;
}
}  // namespace

bool CJourney::ClientTabPoint(const wchar_t* caption, const std::vector<std::wstring>& groupTabs, POINT& at) const
{
    std::vector<std::wstring> captions(std::begin(kFixedPages), std::end(kFixedPages));
    captions.insert(captions.end(), groupTabs.begin(), groupTabs.end());
    // A group tab's caption names the last of them.
    int target = -1;
    for (size_t i = 0; i < captions.size(); ++i)
        if (captions[i] == caption)
            target = static_cast<int>(i);
    if (target < 0 || (target < 9 && captions[target] != caption))
        return false;
    std::vector<int> widths;
    const int height = MeasureTabs(175, captions, &widths);
    int x = 2;
    for (int i = 0; i < target; ++i)
        x += widths[i];
    at = POINT{x + widths[target] / 2, 3 + height / 2};
    return true;
}

bool CJourney::ClientTabPoint(const wchar_t* caption, int groupTabs, POINT& at) const
{
    return ClientTabPoint(caption, std::vector<std::wstring>(static_cast<size_t>(groupTabs), L"Group"), at);
}

bool CJourney::ClickClientTab(const wchar_t* caption, int groupTabs)
{
    return ClickClientTab(caption, std::vector<std::wstring>(static_cast<size_t>(groupTabs), L"Group"));
}

bool CJourney::ClickClientTab(const wchar_t* caption, const std::vector<std::wstring>& groupTabs)
{
    POINT at = {};
    if (!ClientTabPoint(caption, groupTabs, at))
        return false;
    ClickClient(::GetDlgItem(m_main, kClientTabs), at.x, at.y);
    // A group tab shows the Main page.
    bool fixed = false;
    for (const wchar_t* page : kFixedPages)
        fixed = fixed || wcscmp(page, caption) == 0;
    HWND page = Page(fixed ? caption : L"Main");
    return WaitUntil([&] { return page != NULL && ::IsWindowVisible(page); }, 5000);
}

bool CJourney::PostClientTab(const wchar_t* caption) const
{
    POINT at = {};
    if (!ClientTabPoint(caption, 0, at))
        return false;
    PostClick(::GetDlgItem(m_main, kClientTabs), at.x, at.y);
    HWND page = Page(caption);
    return WaitUntil([&] { return page != NULL && ::IsWindowVisible(page); }, 5000);
}

void CJourney::ClickMenuButton(int button)
{
    HWND bar = ::GetDlgItem(m_main, kTaskBar);
    RECT client = {};
    ::GetClientRect(bar, &client);
    const int height = MeasureTabs(122, {}, NULL);
    const int share = (client.right - 2) / 10;
    ClickClient(bar, 2 + share * button + share / 2, client.bottom - (height + 3) + height / 2);
}

bool CJourney::WaitIdle(DWORD timeoutMs) const
{
    return WaitUntil([&] { return TakesInput(); }, timeoutMs);
}

bool CJourney::TakesInput() const { return ::IsWindowEnabled(m_main) && WaitWindow() == NULL; }

HWND CJourney::WaitForNumberPad(DWORD timeoutMs) const
{
    return WaitForWindow(NULL, NULL, timeoutMs, [](HWND w) { return ::GetDlgItem(w, kPadField) != NULL; });
}

std::wstring CJourney::PadText(HWND pad)
{
    // Asked of the field itself: another process's GetWindowText reads only the
    // window's caption, not what an edit field holds.
    wchar_t text[64] = {};
    DWORD_PTR copied = 0;
    ::SendMessageTimeoutW(::GetDlgItem(pad, kPadField), WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text), SMTO_NORMAL,
                          5000, &copied);
    std::wstring t;
    for (const wchar_t* c = text; *c; ++c)
        if (*c != L' ')
            t += *c;
    return t;
}

void CJourney::CancelPad(HWND pad) const
{
    ClickCentre(::GetDlgItem(pad, IDCANCEL));
    WaitUntil([&] { return !::IsWindow(pad) || !::IsWindowVisible(pad); }, 5000);
}

RECT CJourney::ToScreen(HWND wnd, const RECT& client)
{
    POINT a = {client.left, client.top};
    POINT b = {client.right, client.bottom};
    ::ClientToScreen(wnd, &a);
    ::ClientToScreen(wnd, &b);
    return RECT{a.x, a.y, b.x, b.y};
}

namespace
{
double ShareOf(Gdiplus::Bitmap& shot, const RECT& screen, bool (*counts)(const Gdiplus::Color&))
{
    int counted = 0;
    int all = 0;
    for (int y = screen.top; y < screen.bottom; ++y)
        for (int x = screen.left; x < screen.right; ++x)
        {
            Gdiplus::Color c;
            if (shot.GetPixel(x, y, &c) != Gdiplus::Ok)
                continue;
            ++all;
            counted += counts(c);
        }
    return all == 0 ? 0.0 : static_cast<double>(counted) / all;
}
}  // namespace

double CJourney::BlueShare(Gdiplus::Bitmap& shot, const RECT& screen)
{
    return ShareOf(shot, screen, [](const Gdiplus::Color& c) {
        return c.GetB() > c.GetR() + 50 && c.GetB() > c.GetG() + 50;
    });
}

double CJourney::RedShare(Gdiplus::Bitmap& shot, const RECT& screen)
{
    return ShareOf(shot, screen, [](const Gdiplus::Color& c) {
        return c.GetR() > c.GetB() + 50 && c.GetR() > c.GetG() + 50;
    });
}

double CJourney::InkShare(Gdiplus::Bitmap& shot, const RECT& screen)
{
    return ShareOf(shot, screen,
                   [](const Gdiplus::Color& c) { return std::max({c.GetR(), c.GetG(), c.GetB()}) >= 100; });
}

double CJourney::TrayTileShare(Gdiplus::Bitmap& shot, int index) const
{
    // Inside the tile's frame: its face, and its text in the middle.
    const RECT tile = TrayTileRect(index);
    const RECT inner = {tile.left + 14, tile.top + 14, tile.right - 14, tile.bottom - 14};
    return BlueShare(shot, ToScreen(MainCanvas(), inner));
}

int CJourney::DifferingPixels(Gdiplus::Bitmap& a, Gdiplus::Bitmap& b, const RECT& screen)
{
    int differing = 0;
    for (int y = screen.top; y < screen.bottom; ++y)
        for (int x = screen.left; x < screen.right; ++x)
        {
            Gdiplus::Color p, q;
            if (a.GetPixel(x, y, &p) != Gdiplus::Ok || b.GetPixel(x, y, &q) != Gdiplus::Ok)
                continue;
            differing += p.GetValue() != q.GetValue();
        }
    return differing;
}

std::unique_ptr<Gdiplus::Bitmap> CJourney::Shot(const wchar_t* step) const
{
    Screenshot(step);
    wchar_t folder[MAX_PATH] = {};
    if (::GetEnvironmentVariableW(L"ORMIX_SCREENSHOT_DIR", folder, MAX_PATH) == 0)
        return nullptr;
    std::wstring path = folder;
    if (!path.empty() && path.back() != L'\\')
        path += L'\\';
    path += L"journey_" + m_name + L"_" + step + L".png";
    // Wine's decoder now and then refuses a picture just written (a generic
    // error) and reads it the next time.
    std::unique_ptr<Gdiplus::Bitmap> picture;
    for (int attempt = 0; attempt < 5; ++attempt)
    {
        picture.reset(Gdiplus::Bitmap::FromFile(path.c_str()));
        if (picture && picture->GetLastStatus() == Gdiplus::Ok)
            break;
        picture.reset();
        ::Sleep(200);
    }
    if (!picture)
        return nullptr;
    // A copy in memory: the file stays free for the index page.
    std::unique_ptr<Gdiplus::Bitmap> copy(picture->Clone(0, 0, picture->GetWidth(), picture->GetHeight(),
                                                         PixelFormat32bppARGB));
    return copy;
}
