// The running program with a 4-in/4-out processor played by the test peer:
// after the read-all its nine pages stand in the client tab control; the
// device layer's request to open the view of output channel 5 shows the
// output pages of channel 1 with that device; the task bar takes real clicks.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "DevicePeer.h"
#include "ProgramRun.h"

namespace
{
const int IDOK_BUTTON = 1105;
// The device layer's request to open a device view (wParam 10).
const UINT UWM_SWITCH_TAB_WINDOW = 0x590;
const int CLIENT_TABS = 3001;
const int TASKBAR_TABS = 3006;
const wchar_t* const PAGES[] = {L"Main", L"Preset", L"Input / Level", L"Output / Level", L"Crossover",
                                L"Limiter", L"Geq", L"Input Peq", L"Output Peq"};

std::wstring TextOf(HWND wnd)
{
    wchar_t text[256] = {};
    ::GetWindowTextW(wnd, text, 256);
    return text;
}

// Every page of every channel of the processor was asked for.
bool AllPagesRead(const peer::CDevicePeer& p, int id)
{
    std::set<std::pair<int, int>> pages;
    for (const peer::ReceivedFrame& f : p.Received(id))
        if (f.bytes.size() == 64 && f.bytes[2] == 'R' && f.bytes[3] == 0xF0)
            pages.insert({f.bytes[5], f.bytes[4]});
    for (int channel = 0; channel < 4; ++channel)
        for (int page = 1; page <= peer::LastPage(peer::Family::XeXu9x9); ++page)
            if (!pages.count({channel, page}))
                return false;
    return true;
}

HWND PageWindow(HWND clientTabs, int id) { return ::GetDlgItem(clientTabs, 4000 + id); }

// A left click at a client point of a window, as its messages.
void Click(HWND wnd, int x, int y)
{
    ::PostMessageW(wnd, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    ::PostMessageW(wnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    ::PostMessageW(wnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

// Button b of the task bar's ten equal buttons, in its strip along the bottom.
void ClickMenuButton(HWND taskbar, int b)
{
    RECT rc;
    ::GetClientRect(taskbar, &rc);
    Click(taskbar, (rc.right * (2 * b + 1)) / 20, rc.bottom - 12);
}
}  // namespace

TEST(ProgramPages, PagesAfterReadAllAChannelViewAndTheMenu)
{
    peer::CDevicePeer devices;
    const int processor = devices.AddUdpDevice(peer::Family::XeXu9x9, "127.0.0.91");
    ASSERT_GE(processor, 0) << devices.LastError();
    devices.FillPages(processor, 7);

    CProgramRun run(L"OrmixProgramPages");
    run.WriteSettings(peer::CDevicePeer::FreeUdpPort("127.0.0.1"));
    run.WriteDeviceFiles({{"XE/XU9x9", "XE9x9", "127.0.0.91", devices.UdpPort(processor)}});
    ASSERT_TRUE(run.Start());
    HWND main = run.WaitForMainWindow(true, 40000);
    ASSERT_NE(main, nullptr);

    HWND box = run.WaitForVisibleWindow(540, 350, 60000);
    ASSERT_NE(box, nullptr) << "no detection question";
    HWND ok = ::GetDlgItem(box, IDOK_BUTTON);
    ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK_BUTTON, BN_CLICKED), reinterpret_cast<LPARAM>(ok));
    // The read-all ends when the wait window is gone and the main window takes input again.
    EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(box); }, 10000));
    HWND wait = NULL;
    EXPECT_TRUE(WaitUntil([&] { return (wait = run.FindVisibleWindow(518, 113)) != NULL; }, 20000)) << "no wait window";
    EXPECT_TRUE(WaitUntil([&] { return AllPagesRead(devices, processor); }, 90000));
    EXPECT_TRUE(WaitUntil([&] { return ::IsWindowEnabled(main) && !::IsWindowVisible(wait); }, 60000));

    HWND client = ::GetDlgItem(main, CLIENT_TABS);
    HWND taskbar = ::GetDlgItem(main, TASKBAR_TABS);
    ASSERT_NE(client, nullptr);
    ASSERT_NE(taskbar, nullptr);
    for (int id = 0; id < 9; ++id)
    {
        HWND page = PageWindow(client, id);
        ASSERT_NE(page, nullptr) << id;
        EXPECT_EQ(PAGES[id], TextOf(page));
    }
    EXPECT_TRUE(::IsWindowVisible(PageWindow(client, 0)));
    HWND mainCanvas = ::GetDlgItem(PageWindow(client, 0), 5300);
    ASSERT_NE(mainCanvas, nullptr);
    EXPECT_EQ(L"Main", TextOf(mainCanvas));
    ::RedrawWindow(main, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    SaveScreenshot(L"app_programpages_1_after_read_all", run.ProcessId());

    // The device list opens output channel 5 of instance 0: the output pages of its channel 1.
    ::PostMessageW(main, UWM_SWITCH_TAB_WINDOW, 10, MAKELPARAM(0, 5));
    HWND outputLevel = PageWindow(client, 3);
    EXPECT_TRUE(WaitUntil([&] { return ::IsWindowVisible(outputLevel) != FALSE; }, 10000));
    EXPECT_FALSE(::IsWindowVisible(PageWindow(client, 0)));
    ::RedrawWindow(main, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    SaveScreenshot(L"app_programpages_2_output_channel", run.ProcessId());

    // Real clicks on the task bar: the program logs each press with the label
    // the button had, so the labels follow the menu page each press loads.
    const struct
    {
        int button;
        const char* label;
    } presses[] = {{0, "Home"}, {2, "Save/Recall"}, {8, "Preset"}, {8, "Preset Exit"}, {1, "."}, {0, "Home"}};
    size_t seen = 0;
    for (const auto& p : presses)
    {
        if (std::string(p.label) == ".")
            continue;  // a disabled button: nothing to press
        ClickMenuButton(taskbar, p.button);
        const std::string line = "Index(" + std::to_string(p.button) + ") ";
        const std::string tail = "(" + std::string(p.label) + ")";
        EXPECT_TRUE(WaitUntil(
            [&] {
                const std::string log = run.ReadFile(L"Ormix.log");
                const size_t at = log.find("COrmixDlg::OnTabSelected", seen);
                if (at == std::string::npos)
                    return false;
                const size_t end = log.find('\n', at);
                const std::string entry = log.substr(at, end == std::string::npos ? std::string::npos : end - at);
                seen = at + 1;
                return entry.find(line) != std::string::npos && entry.find(tail) != std::string::npos;
            },
            10000))
            << p.label << "\n" << [&] {
                   const std::string log = run.ReadFile(L"Ormix.log");
                   return log.substr(log.size() > 1500 ? log.size() - 1500 : 0);
               }();
        if (std::string(p.label) == "Save/Recall")
        {
            ::RedrawWindow(main, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            SaveScreenshot(L"app_programpages_3_menu_save_recall", run.ProcessId());
        }
    }

    ::PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(run.WaitExit(60000), 0u);
}
