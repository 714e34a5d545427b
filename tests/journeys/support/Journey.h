// One journey through the real Ormix.exe: the device peer playing the rack, the
// program in a temporary folder of its own with device files for that rack, and
// what a user does and sees - windows found by class and caption, clicks and
// keys as real input, the peer's frames and the program's log read back.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DevicePeer.h"
#include "ProgramRun.h"

// A device of the rack: its peer id and what its instance entry says.
struct RackDevice
{
    peer::Family family;
    int peerId;
    ListedDevice listed;
};

class CJourney
{
public:
    // name: the temporary folder's stem and the screenshots' prefix.
    explicit CJourney(const wchar_t* name);
    ~CJourney();

    peer::CDevicePeer& Peer() { return m_peer; }
    CProgramRun& Program() { return *m_run; }

    // A device played by the peer on address (127.0.0.x), its pages filled from seed;
    // its index in the rack, or -1 (the peer's LastError says why).
    int AddDevice(peer::Family family, const char* model, const char* address, std::uint32_t seed);
    const RackDevice& Device(int index) const { return m_rack[index]; }
    size_t DeviceCount() const { return m_rack.size(); }
    // Settings and device files for the rack (only the listed devices when given).
    void WriteFiles();
    void WriteFiles(const std::vector<int>& listed);

    // Starts the program (again, after Quit, on the same folder and the files the
    // previous run saved) and waits for its main window to be shown.
    bool Start();
    HWND MainWindow() const { return m_main; }
    // Closes the main window as its close box does; the exit code, or STILL_ACTIVE.
    DWORD Quit(DWORD timeoutMs = 60000);

    // A visible top-level window of the program of that class (NULL: any) and caption
    // (NULL: any) for which accept holds, waited for up to timeoutMs.
    HWND WaitForWindow(const wchar_t* className, const wchar_t* caption, DWORD timeoutMs,
                       std::function<bool(HWND)> accept = nullptr) const;
    // The detection question (the layered box with its "OK" button) and its buttons.
    HWND WaitForQuestion(DWORD timeoutMs) const;
    // The wait window while it is shown, else NULL.
    HWND WaitWindow() const;
    // The first descendant of parent of that class (NULL: any) and caption (NULL: any).
    static HWND FindChild(HWND parent, const wchar_t* className, const wchar_t* caption);

    // Real input: the pointer moved onto a window's client point, a left click there.
    static void ClickClient(HWND wnd, int x, int y);
    static void ClickCentre(HWND wnd);
    // A drag as real input, step by step: the left button pressed, the pointer moved
    // with it held, the button released (client points of wnd).
    static void PressClient(HWND wnd, POINT at);
    static void MoveClient(HWND wnd, POINT at);
    static void ReleaseClient(HWND wnd, POINT at);
    // The window with the keyboard focus in the thread of wnd (NULL: none).
    static HWND FocusOf(HWND wnd);
    // Waits until the thread of wnd has taken the input sent so far: a window repaints
    // only once no input waits in its queue.
    static bool WaitInputTaken(HWND wnd, DWORD timeoutMs);
    // The bright grey block (a fader's knob) of a window as the screen shows it: its
    // centre in client coordinates, false when no row of the window is mostly that.
    static bool KnobCentre(HWND wnd, POINT& centre);

    // The read-all a user asks for with the question's "OK"; true when every device
    // in indexes was asked for every page its family's read-all reads and the main
    // window takes input again.
    bool AnswerQuestionAndReadAll(const std::vector<int>& indexes, DWORD timeoutMs);
    // Every page of the family's read-all was asked of the device.
    bool AllPagesRead(int index) const;
    // How many page reads the device received (in the peer's log).
    size_t PageReads(int index) const;
    // For a failure message: each device's family, page reads and whether it is read whole.
    std::string ReadAllState() const;

    // The program's log and one file of its folder, as they stand.
    std::string Log() const { return m_run->ReadFile(L"Ormix.log"); }
    std::string LogTail(size_t count = 1500) const;
    std::string File(const wchar_t* relative) const { return m_run->ReadFile(relative); }

    // How many instance entries the saved file holds (-1: not readable).
    int SavedInstanceCount() const;

    // The whole screen, repainted first, as "journey_<name>_<step>.png".
    void Screenshot(const wchar_t* step) const;

    // Probes the main window from a thread of the test every 50 ms with a message,
    // until StopProbing: the worst answer time seen, how many answers took longer
    // than limitMs, and how many never came within kHangMs (a hang).
    void StartProbing(DWORD limitMs);
    void StopProbing();
    DWORD WorstAnswerMs() const { return m_worstMs; }
    int LateAnswers() const { return m_late; }
    int Probes() const { return m_probes; }
    int Unanswered() const { return m_unanswered; }
    static const DWORD kHangMs = 10000;

private:
    // A copy of the program's log in <build>/journey-logs/<name>.log.
    void KeepLog() const;

    std::wstring m_name;
    peer::CDevicePeer m_peer;
    std::unique_ptr<CProgramRun> m_run;
    std::vector<RackDevice> m_rack;
    unsigned m_udpPort;
    HWND m_main;
    PROCESS_INFORMATION m_process;
    std::thread m_prober;
    std::atomic<bool> m_probing;
    std::atomic<DWORD> m_worstMs;
    std::atomic<int> m_late;
    std::atomic<int> m_probes;
    std::atomic<int> m_unanswered;
};
