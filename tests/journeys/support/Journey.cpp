#include "Journey.h"

#include <json/json.h>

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

bool CJourney::ConfirmQuestion(DWORD timeoutMs) const { return ClickDialogButton(L"OK", timeoutMs); }

bool CJourney::ClickDialogButton(const wchar_t* caption, DWORD timeoutMs) const
{
    HWND box = WaitForWindow(L"#32770", NULL, timeoutMs, [caption](HWND wnd) {
        HWND button = FindChild(wnd, L"Button", caption);
        return button != NULL && ::IsWindowVisible(button) && ::IsWindowEnabled(button);
    });
    if (box == NULL)
        return false;
    ClickCentre(FindChild(box, L"Button", caption));
    return WaitUntil([&] { return !::IsWindow(box) || !::IsWindowVisible(box); }, 10000);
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
