// Quit and start again: the second start takes the device files the first one
// saved - every entry with its name, tile and settings as it was - and a device
// that left the rack meanwhile is not read but kept in the files as it was; its
// tile shows it gone, and shows it back when it returns. The layout a user made
// - a tile for every channel of every family, a group renamed on the keypad -
// comes back whole from every start, and the files keep it.
#include <gtest/gtest.h>

#include <json/json.h>

#include <algorithm>
#include <sstream>

#include "Journey.h"

namespace
{
// The number keypad's and the alpha keypad's entry field.
const int kPadField = 1120;

// The saved instance entries without what a run may change: whether a transport is connected.
Json::Value WithoutConnections(const std::string& text)
{
    Json::CharReaderBuilder builder;
    Json::Value root;
    std::string errors;
    std::istringstream in(text);
    if (!Json::parseFromStream(builder, in, &root, &errors))
        return Json::Value();
    Json::Value list = root["DeviceInstance"];
    for (Json::Value& entry : list)
    {
        entry.removeMember("ConnectionState");
        for (const char* transport : {"Udp", "Tcp", "Serial", "Usb"})
            entry[transport].removeMember("Connection");
    }
    return list;
}

Json::Value Parsed(const std::string& text)
{
    Json::CharReaderBuilder builder;
    Json::Value root;
    std::string errors;
    std::istringstream in(text);
    Json::parseFromStream(builder, in, &root, &errors);
    return root;
}

// Each family with a tile for every channel, one family a row of the work area.
struct Placed
{
    peer::Family family;
    const char* model;
    const char* address;
    int channels;
};
const Placed kLayout[] = {
    {peer::Family::XeXu9x9, "XE7699", "127.0.0.54", 8},    {peer::Family::XeXu7x9, "XU7679", "127.0.0.55", 6},
    {peer::Family::DigitalAmp, "YO7787", "127.0.0.56", 4}, {peer::Family::ZyrQt, "QT7658TK", "127.0.0.57", 4},
    {peer::Family::ActiveSpeaker, "RB6657TK", "127.0.0.58", 3}, {peer::Family::ZyrQv, "QV6636TK", "127.0.0.59", 2},
};
const wchar_t kGroupName[] = L"Stage 12";

// Without the administrator mode only a speaker's input tile is drawn.
bool Drawn(peer::Family family, int channel)
{
    switch (family)
    {
    case peer::Family::ZyrQt: return channel == 3;
    case peer::Family::ZyrQv:
    case peer::Family::ActiveSpeaker: return channel == 0;
    default: return true;
    }
}

// The tiles of the rows drawn with their pictures: a picture taken until every
// tile that should be drawn is, and no other (false when not, report says which).
bool TilesDrawn(const CJourney& journey, const wchar_t* step, const std::vector<std::pair<int, int>>& expected,
                std::string& report)
{
    HWND canvas = journey.MainCanvas();
    return WaitUntil(
        [&] {
            std::unique_ptr<Gdiplus::Bitmap> shot = journey.Shot(step);
            if (!shot)
                return false;
            report.clear();
            bool all = true;
            for (size_t row = 0; row < sizeof(kLayout) / sizeof(kLayout[0]); ++row)
                for (int ch = 0; ch < 8; ++ch)
                {
                    const RECT tile = CJourney::ChannelTileRect(static_cast<int>(row), ch);
                    const RECT inner = {tile.left + 14, tile.top + 12, tile.right - 14, tile.bottom - 26};
                    const bool drawn = CJourney::InkShare(*shot, CJourney::ToScreen(canvas, inner)) > 0.02;
                    const bool wanted = std::find(expected.begin(), expected.end(),
                                                  std::make_pair(static_cast<int>(row), ch)) != expected.end();
                    if (drawn != wanted)
                    {
                        all = false;
                        report += std::string(kLayout[row].model) + " channel " + std::to_string(ch) +
                                  (drawn ? " drawn\n" : " missing\n");
                    }
                }
            return all;
        },
        30000);
}

// The alpha keypad opened by the group menu's "Edit Label" (button 3), or NULL.
HWND OpenGroupLabelPad(CJourney& journey)
{
    journey.ClickMenuButton(3);
    // The keypad with letter keys (1400 on) beside its field.
    return journey.WaitForWindow(NULL, NULL, 10000,
                                 [](HWND w) { return ::GetDlgItem(w, kPadField) != NULL && ::GetDlgItem(w, 1400) != NULL; });
}
}  // namespace

TEST(Journey, QuitAndStartAgainKeepsTheRackAndReadsOnlyTheDevicesFound)
{
    CJourney journey(L"restart");
    const int qt = journey.AddDevice(peer::Family::ZyrQt, "QT7658TK", "127.0.0.51", 21);
    const int amp = journey.AddDevice(peer::Family::DigitalAmp, "YO7787", "127.0.0.52", 22);
    const int processor = journey.AddDevice(peer::Family::XeXu9x9, "XE7699", "127.0.0.53", 23);
    ASSERT_GE(qt, 0) << journey.Peer().LastError();
    ASSERT_GE(amp, 0) << journey.Peer().LastError();
    ASSERT_GE(processor, 0) << journey.Peer().LastError();
    journey.WriteFiles();

    ASSERT_TRUE(journey.Start());
    ASSERT_TRUE(journey.AnswerQuestionAndReadAll({qt, amp, processor}, 120000, false))
        << journey.ReadAllState() << journey.LogTail(600);
    ASSERT_EQ(journey.Quit(), 0u) << journey.ReadAllState() << journey.LogTail(600);
    const std::string first = journey.File(L"Config\\device_instance.qdn");
    ASSERT_EQ(journey.SavedInstanceCount(), 3) << first;

    // The amplifier leaves the rack: it answers nothing any more.
    const size_t ampReads = journey.PageReads(amp);
    journey.Peer().SetBehaviour(journey.Device(amp).peerId, peer::Behaviour::Of(peer::Mode::Silent));
    for (int i : {qt, processor})
        journey.Peer().ClearReceived(journey.Device(i).peerId);
    ASSERT_TRUE(journey.Start()) << "no main window on the second start";
    ASSERT_TRUE(journey.AnswerQuestionAndReadAll({qt, processor}, 120000)) << journey.ReadAllState() << journey.LogTail(600);
    // Its tile shows it gone, the others' connected.
    std::unique_ptr<Gdiplus::Bitmap> shot = journey.Shot(L"second_start_one_device_gone");
    ASSERT_TRUE(shot) << "no screenshot to look at";
    for (int i : {qt, amp, processor})
        EXPECT_EQ(journey.TrayTileShare(*shot, i) > 0.2, i != amp) << journey.Device(i).listed.family;

    // It comes back: detection finds it by itself, its tile shows it connected
    // while the program asks whether to read it.
    journey.Peer().SetBehaviour(journey.Device(amp).peerId, peer::Behaviour::Of(peer::Mode::Normal));
    HWND box = journey.WaitForQuestion(60000);
    ASSERT_NE(box, nullptr) << "the amplifier's return was not seen\n" << journey.LogTail(600);
    shot = journey.Shot(L"second_start_device_back");
    ASSERT_TRUE(shot);
    EXPECT_GT(journey.TrayTileShare(*shot, amp), 0.2) << "the amplifier's tile does not show it back";
    ASSERT_TRUE(CJourney::Press(CJourney::FindChild(box, L"Button", L"Cancel"), box));
    ASSERT_EQ(journey.Quit(), 0u) << journey.ReadAllState() << journey.LogTail(600);

    const std::string second = journey.File(L"Config\\device_instance.qdn");
    EXPECT_EQ(WithoutConnections(first), WithoutConnections(second)) << second;
    // Only the devices found are read (the returned one was not asked to be); the
    // one that left is kept in the files as it was.
    EXPECT_EQ(journey.PageReads(amp), ampReads);
    EXPECT_EQ(journey.SavedInstanceCount(), 3);
}

TEST(Journey, EveryChannelTileAndARenamedGroupComeBackFromEveryStart)
{
    CJourney journey(L"restart_layout");
    for (const Placed& p : kLayout)
        ASSERT_GE(journey.AddDevice(p.family, p.model, p.address, 61), 0) << journey.Peer().LastError();
    journey.WriteFiles();
    // The element names fewer channels than the tiles stored (one): what the user
    // placed is what comes back.
    const int rows = static_cast<int>(sizeof(kLayout) / sizeof(kLayout[0]));
    for (int row = 0; row < rows; ++row)
        journey.PlaceTiles(row, row, kLayout[row].channels, false);
    std::vector<std::pair<int, int>> drawn, members = {{0, 0}, {1, 0}};
    for (int row = 0; row < rows; ++row)
        for (int ch = 0; ch < kLayout[row].channels; ++ch)
            if (Drawn(kLayout[row].family, ch))
                drawn.push_back({row, ch});

    ASSERT_TRUE(journey.Start());
    ASSERT_TRUE(journey.DeclineQuestion(60000)) << journey.LogTail();
    std::string report;
    EXPECT_TRUE(TilesDrawn(journey, L"layout_placed", drawn, report)) << report;

    // The two processors' first inputs grouped, the group named on the keypad:
    // it opens on "Group" whole, and what is typed replaces it.
    HWND canvas = journey.MainCanvas();
    const RECT first = CJourney::ChannelTileRect(0, 0), second = CJourney::ChannelTileRect(1, 0);
    CJourney::ClickClient(canvas, (first.left + first.right) / 2, (first.top + first.bottom) / 2);
    CJourney::HoldKey(VK_CONTROL, true);
    CJourney::ClickClient(canvas, (second.left + second.right) / 2, (second.top + second.bottom) / 2);
    CJourney::HoldKey(VK_CONTROL, false);
    ASSERT_TRUE(CJourney::WaitInputTaken(canvas, 5000));
    ASSERT_TRUE(journey.PressMenuButton(5, "Group")) << journey.LogTail();
    ASSERT_TRUE(journey.PressMenuButton(1, "Make Group")) << journey.LogTail();
    HWND pad = OpenGroupLabelPad(journey);
    ASSERT_NE(pad, nullptr) << "no keypad for the group's name\n" << journey.LogTail();
    HWND field = ::GetDlgItem(pad, kPadField);
    EXPECT_EQ(CJourney::TextOf(field), L"Group");
    DWORD_PTR selection = 0;
    ::SendMessageTimeoutW(field, EM_GETSEL, 0, 0, SMTO_NORMAL, 5000, &selection);
    EXPECT_EQ(selection, static_cast<DWORD_PTR>(MAKELONG(0, 5))) << "the name is not selected whole";
    CJourney::TypeText(kGroupName);
    std::wstring typed;
    ASSERT_TRUE(WaitUntil([&] { return (typed = CJourney::TextOf(field)) == kGroupName; }, 5000))
        << std::string(typed.begin(), typed.end());
    ASSERT_TRUE(CJourney::Press(::GetDlgItem(pad, IDOK), pad));
    journey.Screenshot(L"group_renamed");
    ASSERT_EQ(journey.Quit(), 0u) << journey.LogTail();

    const Json::Value instances = WithoutConnections(journey.File(L"Config\\device_instance.qdn"));
    const Json::Value groups = Parsed(journey.File(L"Config\\device_group.qdn"))["DeviceGroup"];
    ASSERT_EQ(instances.size(), static_cast<Json::ArrayIndex>(rows));
    for (int row = 0; row < rows; ++row)
    {
        const Json::Value& rect = instances[row]["Rect"];
        EXPECT_EQ(rect["Counts"].asInt(), kLayout[row].channels) << kLayout[row].model;
        EXPECT_EQ(rect["Active"].asInt(), 1) << kLayout[row].model;
        for (int ch = 0; ch < kLayout[row].channels; ++ch)
        {
            const RECT r = CJourney::ChannelTileRect(row, ch);
            char text[96];
            std::snprintf(text, sizeof(text), "(%ld.000000, %ld.000000, 90.000000, 90.000000)", r.left, r.top);
            EXPECT_EQ(rect["Rect" + std::to_string(ch)].asString(), text) << kLayout[row].model << " " << ch;
        }
    }
    // One record per member device, under the page's alias, with the name given.
    ASSERT_EQ(groups.size(), 2u) << journey.File(L"Config\\device_group.qdn");
    const std::string alias = groups[0]["GroupName"].asString();
    EXPECT_EQ(alias.rfind("Group_", 0), 0u) << alias;
    for (const Json::Value& g : groups)
    {
        EXPECT_EQ(g["GroupName"].asString(), alias);
        EXPECT_EQ(g["GroupAlias"].asString(), "Stage 12");
    }

    for (int start = 2; start <= 3; ++start)
    {
        SCOPED_TRACE(start);
        ASSERT_TRUE(journey.Start());
        ASSERT_TRUE(journey.DeclineQuestion(60000)) << journey.LogTail();
        const std::wstring step = L"start_" + std::to_wstring(start);
        EXPECT_TRUE(TilesDrawn(journey, (step + L"_layout").c_str(), drawn, report)) << report;
        // The group's tab reads its name, shows its members alone and is the group's page.
        ASSERT_TRUE(journey.ClickClientTab(kGroupName, {kGroupName})) << journey.LogTail();
        EXPECT_TRUE(TilesDrawn(journey, (step + L"_group").c_str(), members, report)) << report;
        pad = OpenGroupLabelPad(journey);
        ASSERT_NE(pad, nullptr) << "the group's tab does not open the group menu\n" << journey.LogTail();
        EXPECT_EQ(CJourney::TextOf(::GetDlgItem(pad, kPadField)), kGroupName);
        journey.CancelPad(pad);
        ASSERT_EQ(journey.Quit(), 0u) << journey.LogTail();
        EXPECT_EQ(WithoutConnections(journey.File(L"Config\\device_instance.qdn")), instances);
        EXPECT_EQ(Parsed(journey.File(L"Config\\device_group.qdn"))["DeviceGroup"], groups);
    }
}
