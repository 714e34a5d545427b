// One journey through the real Ormix.exe: the device peer playing the rack, the
// program in a temporary folder of its own with device files for that rack, and
// what a user does and sees - windows found by class and caption, clicks and
// keys as real input, the peer's frames and the program's log read back.
#pragma once

#include <winsock2.h>
#include <windows.h>
#include <gdiplus.h>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DevicePeer.h"
#include "ProgramRun.h"

// One parametric-EQ band as a device keeps it.
struct PeqBandValues
{
    float freq;   // Hz
    float q;
    float boost;  // dB
    std::uint8_t bypass;
};
using PeqBands = std::array<PeqBandValues, 17>;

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
    const peer::CDevicePeer& Peer() const { return m_peer; }
    CProgramRun& Program() { return *m_run; }

    // A device played by the peer on address (127.0.0.x), its pages filled from seed;
    // its index in the rack, or -1 (the peer's LastError says why).
    int AddDevice(peer::Family family, const char* model, const char* address, std::uint32_t seed);
    // A device played by the peer on the test's pty pair (the journey's ctest fixture
    // gives ORMIX_COM_A to the program and ORMIX_COM_B to the peer); -1 without it.
    int AddSerialDevice(peer::Family family, const char* model, std::uint32_t seed);
    const RackDevice& Device(int index) const { return m_rack[index]; }
    size_t DeviceCount() const { return m_rack.size(); }
    // Settings and device files for the rack (only the listed devices when given).
    void WriteFiles();
    void WriteFiles(const std::vector<int>& listed);

    // After WriteFiles: the device's element has that many input channels (unless
    // element is false: it stays as it is) and its channel tiles stand placed in
    // row `row` of the Main page's work area.
    void PlaceTiles(int index, int row, int channels, bool element = true);
    // The settings again, with the administrator mode on or off, for the next Start.
    void WriteSettings(int adminMode);
    // Where PlaceTiles put a channel tile, in the Main canvas's client coordinates.
    static RECT ChannelTileRect(int row, int channel);
    // The device's tile in the tray (unscrolled), in the Main canvas's client coordinates.
    RECT TrayTileRect(int index) const;

    // The device's pages as the default layout (the processors) carries them:
    // side 0 PEQ bands of a channel (pages 3-6), its limiter (page 2; page 3 on
    // the DigitalAmp) and its side 0 level (page 1).
    void SetPeqPages(int index, int channel, const PeqBands& bands);
    void SetLimiterPage(int index, int channel, std::uint16_t attack, std::uint8_t decay, float threshold);
    void SetLevelPage(int index, int channel, float level);
    // Bytes of a page from an offset on (running on into the next pages).
    void SetPageBytes(int index, int channel, int page, size_t offset, const void* bytes, size_t count);
    // What the device stores of a side 0 PEQ band (its last write), false when it holds none.
    bool StoredPeqBand(int index, int channel, int band, PeqBandValues& out) const;
    // The threshold the device stores for a channel's limiter, NaN when it holds none.
    float StoredThreshold(int index, int channel) const;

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
    // A click on a button of a box until the box goes (a box shown in the middle of
    // another window's click may miss the first one); false when it stays.
    static bool Press(HWND button, HWND box);
    static void DoubleClickClient(HWND wnd, int x, int y);
    static void RightClickClient(HWND wnd, int x, int y);
    // Press at from, move there in steps with the button held, release at to.
    static void DragClient(HWND wnd, POINT from, POINT to, int steps = 8);
    // The wheel turned by notches (120 each) with the pointer on the client point.
    static void WheelClient(HWND wnd, int x, int y, int notches);
    static void Key(WORD vk);
    static void HoldKey(WORD vk, bool down);

    // The Main page, its canvas, and a page of the client tabs by its caption.
    HWND Page(const wchar_t* caption) const;
    HWND MainCanvas() const;
    // A left click on a client tab: the nine fixed pages, then groupTabs group tabs
    // ("Group"; that caption clicks the last of them). False when it is not shown after.
    bool ClickClientTab(const wchar_t* caption, int groupTabs = 0);
    // The same with the group tabs' captions as they read.
    bool ClickClientTab(const wchar_t* caption, const std::vector<std::wstring>& groupTabs);
    // Where the client tab of that caption stands on the tab control; false for none.
    bool ClientTabPoint(const wchar_t* caption, int groupTabs, POINT& at) const;
    bool ClientTabPoint(const wchar_t* caption, const std::vector<std::wstring>& groupTabs, POINT& at) const;
    // A left click on button 0-9 of the task bar's menu page.
    void ClickMenuButton(int button);
    // A right click on a (selected) tile of the Main canvas, once the clicks before
    // it were taken, and the entry of its menu chosen with the keyboard; the menu
    // is asked for again when it does not come. False when it never came.
    bool ChooseFromTileMenu(POINT tile, int entry) const;
    // The main window takes input again and no wait window is shown.
    bool WaitIdle(DWORD timeoutMs) const;
    // The number keypad while it is shown, its field's text, and its cancel.
    HWND WaitForNumberPad(DWORD timeoutMs) const;
    static std::wstring PadText(HWND pad);
    void CancelPad(HWND pad) const;

    // How much of a screen rectangle of a picture is the saturated blue of a
    // connected tile (0..1), or the saturated red of a switch that is on.
    static double BlueShare(Gdiplus::Bitmap& shot, const RECT& screen);
    static double RedShare(Gdiplus::Bitmap& shot, const RECT& screen);
    // How much of it is drawn in a bright colour (any channel 100 or more) on the
    // dark canvas: a tile's picture, whatever its family's colour (0..1).
    static double InkShare(Gdiplus::Bitmap& shot, const RECT& screen);
    // How much of the device's tray tile in a picture is that blue: a connected
    // device's tile shows it (0.2 and more), a gone one's is grey (0).
    double TrayTileShare(Gdiplus::Bitmap& shot, int index) const;
    // A client rectangle of a window in screen coordinates.
    static RECT ToScreen(HWND wnd, const RECT& client);
    // How many pixels of a screen rectangle differ between two pictures.
    static int DifferingPixels(Gdiplus::Bitmap& a, Gdiplus::Bitmap& b, const RECT& screen);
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
    // The same for a window and every child of it, each drawn anew: a popup that has
    // just been shown is then on the screen whole.
    static bool WaitDrawn(HWND wnd, DWORD timeoutMs);
    // The bright grey block (a fader's knob) of a window as the screen shows it: its
    // centre in client coordinates, false when no row of the window is mostly that.
    static bool KnobCentre(HWND wnd, POINT& centre);

    // The read-all a user asks for with the question's "OK"; true when every device
    // in indexes was asked for every page its family's read-all reads and the main
    // window takes input again (after the read-all's last wait window, unless
    // untilInput is false: a journey that quits next need not wait for it).
    bool AnswerQuestionAndReadAll(const std::vector<int>& indexes, DWORD timeoutMs, bool untilInput = true);
    // The detection question answered with "Cancel" (nothing read); true once it is
    // gone and the main window takes input again.
    bool DeclineQuestion(DWORD timeoutMs);
    // How many times the program has handed a device to its pages (its log says so):
    // taken before a read-all a journey starts itself, for ReadAllEnds.
    size_t PagesRefreshed() const;
    // A read-all under way: true when every device in indexes was asked for every page,
    // the pages were handed each device since refreshedBefore, and the main window takes
    // input again (unless untilInput is false).
    bool ReadAllEnds(const std::vector<int>& indexes, size_t refreshedBefore, DWORD timeoutMs,
                     bool untilInput = true) const;
    // The main window enabled and no wait window, for a second on end: the wait windows
    // of a read-all are timed, and one can follow another after a short gap.
    bool TakesInputAgain(DWORD timeoutMs) const;
    // Every page of the family's read-all was asked of the device.
    bool AllPagesRead(int index) const;
    // How many page reads the device received (in the peer's log).
    size_t PageReads(int index) const;
    // How many requests of that letter and code the device took (with that index
    // byte, frame byte 4, when index4 is not -1).
    size_t Requests(int index, char letter, int code, int index4 = -1) const;
    // For a failure message: each device's family, page reads and whether it is read whole.
    std::string ReadAllState() const;

    // The program's log and one file of its folder, as they stand.
    std::string Log() const { return m_run->ReadFile(L"Ormix.log"); }
    std::string LogTail(size_t count = 1500) const;
    std::string File(const wchar_t* relative) const { return m_run->ReadFile(relative); }

    // How many instance entries the saved file holds (-1: not readable).
    int SavedInstanceCount() const;

    // The client tab control's page window of that page id (0 "Main", 1 "Preset", ...).
    HWND ClientPage(int id) const;
    // A real click on the client tab of that page id; true once its page is shown.
    bool SelectClientTab(int id) const;
    // A real click on button 0-9 of the task bar; true once the program has taken it
    // as the button of that label (its log says so).
    bool PressMenuButton(int button, const char* label) const;
    // Input posted to the program's windows as the messages a click makes: it
    // moves no pointer, so a journey that takes only these runs beside other
    // tests' windows. A click on the client tab of that caption (one of the nine
    // fixed pages); true once its page is shown.
    bool PostClientTab(const wchar_t* caption) const;
    // A click on button 0-9 of the task bar; true once the program has taken it
    // as the button of that label (PostMenuClick does not wait: a button that
    // opens a modal popup is logged when the popup ends).
    bool PostMenuButton(int button, const char* label) const;
    void PostMenuClick(int button) const;
    // A double click on the channel tile PlaceTiles put at (row, channel).
    void PostTileDoubleClick(int row, int channel) const;
    // The detection question answered with "OK"; false when it does not come.
    bool PostQuestionOk(DWORD timeoutMs) const;

    // The question box of the program (its "OK" button) answered with "OK"; true
    // once the box is gone.
    bool ConfirmQuestion(DWORD timeoutMs) const;
    // A dialog of the program with an enabled button of that caption: the button
    // clicked; true once the dialog is gone.
    bool ClickDialogButton(const wchar_t* caption, DWORD timeoutMs) const;
    // The file dialog the program opens: the file name typed over what its name box
    // holds and Enter pressed; true once the dialog is gone.
    bool ChooseFile(const std::wstring& path, DWORD timeoutMs) const;
    // Real keys: text typed as Unicode characters into the window with the focus.
    static void TypeText(const std::wstring& text);
    static void PressKey(WORD vk);
    // The text of a window of the program (an edit control's contents).
    static std::wstring TextOf(HWND wnd);

    // The whole screen, repainted first, as "journey_<name>_<step>.png".
    void Screenshot(const wchar_t* step) const;
    // The same, read back for its pixels (NULL when it could not be taken).
    std::unique_ptr<Gdiplus::Bitmap> Shot(const wchar_t* step) const;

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
    // The main window enabled and no wait window shown.
    bool TakesInput() const;
    // A copy of the program's log in <build>/journey-logs/<name>.log.
    void KeepLog() const;
    // The program's log from `from` on names a press of that button and label.
    bool MenuPressLogged(size_t from, int button, const char* label) const;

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
