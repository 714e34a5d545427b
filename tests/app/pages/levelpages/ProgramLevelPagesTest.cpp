// The level pages in the running program, with a 4-in/4-out processor and a
// digital amplifier played by the test peer: after the read-all, the view of
// input channel 1 shows the input level page with its routing and delay
// columns and switches that channel's meter on; clicks on its mute cell and a
// source write and then store; the amplifier's output channel shows the output
// level page with its mixers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>
#include <string>

#include "DevicePeer.h"
#include "ProgramRun.h"

namespace
{
const int IDOK_BUTTON = 1105;
const UINT UWM_SWITCH_TAB_WINDOW = 0x590;
const int CLIENT_TABS = 3001;

// The device element counts of the two families, as the demo ships them.
const char* const ELEMENTS =
    "{\n   \"DeviceElement\" : [\n"
    "      { \"Count\" : { \"Input\" : { \"Channel\" : 4, \"Delay\" : 4, \"Mixer\" : 4 },\n"
    "                      \"Output\" : { \"Channel\" : 4, \"Delay\" : 4, \"Mixer\" : 4 } },\n"
    "        \"DeviceName\" : \"XE/XU9x9\" },\n"
    "      { \"Count\" : { \"Input\" : { \"Channel\" : 4, \"Delay\" : 4, \"Mixer\" : 4 },\n"
    "                      \"Output\" : { \"Channel\" : 4, \"Delay\" : 4, \"Mixer\" : 4 } },\n"
    "        \"DeviceName\" : \"DigitalAmp\" }\n"
    "   ],\n   \"Version\" : 3\n}\n";

HWND PageWindow(HWND clientTabs, int id) { return ::GetDlgItem(clientTabs, 4000 + id); }

bool Visible(HWND page, int id)
{
    HWND child = ::GetDlgItem(page, id);
    return child != NULL && ::IsWindowVisible(child);
}

// The writes and stores of that code the device took.
std::string Taken(const peer::CDevicePeer& p, int id, int code, int channel)
{
    std::string letters;
    for (const peer::ReceivedFrame& f : p.Received(id))
        if (f.accepted && f.bytes[3] == code && f.bytes[5] == channel && (f.bytes[2] == 'W' || f.bytes[2] == 'S'))
            letters += static_cast<char>(f.bytes[2]);
    return letters;
}

// The program numbers its instances afresh at start, rising along the instance
// file: the numbers its read-all refreshes name, in that order.
std::set<int> InstanceNumbers(const CProgramRun& run)
{
    std::set<int> numbers;
    const std::string log = run.ReadFile(L"Ormix.log");
    const std::string mark = "UWM_UPDATE_UI_REFRESH Instance(";
    for (size_t at = log.find(mark); at != std::string::npos; at = log.find(mark, at + 1))
        numbers.insert(std::atoi(log.c_str() + at + mark.size()));
    return numbers;
}

void Picture(const CProgramRun& run, HWND main, const wchar_t* name)
{
    ::RedrawWindow(main, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    SaveScreenshot(name, run.ProcessId());
}
}  // namespace

TEST(ProgramLevelPages, TheChannelViewsShowTheLevelPagesThatEditTheDevice)
{
    peer::CDevicePeer devices;
    const int processor = devices.AddUdpDevice(peer::Family::XeXu9x9, "127.0.0.75");
    const int amplifier = devices.AddUdpDevice(peer::Family::DigitalAmp, "127.0.0.76");
    ASSERT_GE(processor, 0) << devices.LastError();
    ASSERT_GE(amplifier, 0) << devices.LastError();
    devices.FillPages(processor, 3);
    devices.FillPages(amplifier, 4);

    CProgramRun run(L"OrmixLevelPages");
    run.WriteSettings(peer::CDevicePeer::FreeUdpPort("127.0.0.1"));
    run.WriteDeviceFiles({{"XE/XU9x9", "XE9x9", "127.0.0.75", devices.UdpPort(processor)},
                          {"DigitalAmp", "DA4", "127.0.0.76", devices.UdpPort(amplifier)}});
    if (FILE* f = _wfopen(run.PathOf(L"Config\\device_element.qdn").c_str(), L"wb"))
    {
        fputs(ELEMENTS, f);
        fclose(f);
    }
    ASSERT_TRUE(run.Start());
    HWND main = run.WaitForMainWindow(true, 40000);
    ASSERT_NE(main, nullptr);
    HWND box = run.WaitForVisibleWindow(540, 350, 60000);
    ASSERT_NE(box, nullptr) << "no detection question";
    ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK_BUTTON, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(box, IDOK_BUTTON)));
    EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(box); }, 10000));
    // The read-all ends when the wait window is gone and the main window takes input again.
    HWND wait = NULL;
    EXPECT_TRUE(WaitUntil([&] { return (wait = run.FindVisibleWindow(518, 113)) != NULL; }, 20000)) << "no wait window";
    // Both read-alls are through once the devices have heard nothing for two seconds
    // and the main window takes input again.
    size_t heard = 0;
    ULONGLONG since = ::GetTickCount64();
    EXPECT_TRUE(WaitUntil(
        [&] {
            const size_t now = devices.ReceivedCount(processor) + devices.ReceivedCount(amplifier);
            if (now != heard)
            {
                heard = now;
                since = ::GetTickCount64();
            }
            return ::GetTickCount64() - since >= 2000 && ::IsWindowEnabled(main) && !::IsWindowVisible(wait);
        },
        120000));
    HWND client = ::GetDlgItem(main, CLIENT_TABS);
    ASSERT_NE(client, nullptr);
    std::set<int> numbers;
    ASSERT_TRUE(WaitUntil([&] { return (numbers = InstanceNumbers(run)).size() >= 2; }, 10000));
    const int processorNumber = *numbers.begin();
    const int amplifierNumber = *numbers.rbegin();

    // The processor's input channel 1: the input level page, its routing, its delay
    // (one of the family's four: the image keeps one a side), its meter switched on.
    ::PostMessageW(main, UWM_SWITCH_TAB_WINDOW, 10, MAKELPARAM(processorNumber, 1));
    HWND input = PageWindow(client, 2);
    ASSERT_TRUE(WaitUntil([&] { return ::IsWindowVisible(input) != FALSE; }, 10000));
    EXPECT_TRUE(WaitUntil([&] { return Taken(devices, processor, 0x13, 1).find('W') != std::string::npos; }, 10000))
        << "the meter of the channel shown is switched on";
    for (int id : {5200, 5300, 1106, 1447, 1433, 8000, 8100})
        EXPECT_TRUE(Visible(input, id)) << id;
    EXPECT_EQ(nullptr, ::GetDlgItem(input, 8001));

    // Clicks on the mute cell and on the second source: each writes at once and
    // stores after the settling pump.
    for (const auto& click : {std::make_pair(1106, 0x07), std::make_pair(1434, 0x0A)})
    {
        HWND control = ::GetDlgItem(input, click.first);
        ::PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
        ::PostMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
        EXPECT_TRUE(WaitUntil([&] { return Taken(devices, processor, click.second, 1) == "WS"; }, 10000))
            << click.first << ": " << Taken(devices, processor, click.second, 1);
    }
    Picture(run, main, L"app_levelpages_program_input_level_page");

    // The amplifier's output channel 1: the output level page with its mixers and delay.
    ::PostMessageW(main, UWM_SWITCH_TAB_WINDOW, 10, MAKELPARAM(amplifierNumber, 1));
    HWND output = PageWindow(client, 3);
    ASSERT_TRUE(WaitUntil([&] { return ::IsWindowVisible(output) != FALSE; }, 10000));
    EXPECT_TRUE(WaitUntil([&] { return Visible(output, 7000) && Visible(output, 1107); }, 10000));
    for (int id : {5200, 1107, 1108, 7000, 7100, 7003, 8000, 8100})
        EXPECT_TRUE(Visible(output, id)) << id;
    Picture(run, main, L"app_levelpages_program_output_level_page");

    ::PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(run.WaitExit(60000), 0u);
}
