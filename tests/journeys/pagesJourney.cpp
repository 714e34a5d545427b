// Every page of every family opened as a user opens it, on the demo's own device
// elements: a tile of the channel picked on the Main page and "EQ/Level" pressed,
// or the tile double-clicked, then each client tab of that channel clicked, and
// each family's popups of its menu page opened and closed. The speakers' output
// channels are reached with the administrator mode on (a second start).
#include <gtest/gtest.h>

#include <json/json.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Journey.h"

namespace
{
struct Family
{
    peer::Family family;
    const char* model;
    const char* address;
    int channels;  // the device list's cell rule: tiles of a device placed from the tray
};
const Family kRack[] = {
    {peer::Family::XeXu9x9, "XE7699", "127.0.0.41", 8},       {peer::Family::XeXu7x9, "XU7679", "127.0.0.42", 6},
    {peer::Family::DigitalAmp, "YO7787", "127.0.0.43", 4},    {peer::Family::ZyrQt, "QT7658TK", "127.0.0.44", 4},
    {peer::Family::ZyrQv, "QV6636TK", "127.0.0.45", 2},       {peer::Family::ActiveSpeaker, "RB6657TK", "127.0.0.46", 3},
};
enum { XE9, XE7, AMP, QT, QV, AS };

// How a channel's pages are opened, which tabs they are, what a menu button of
// them opens (a window of that caption, closed by its button or the same menu
// button again), and the Exit button that leads back to the Main page.
struct Visit
{
    int device;
    int channel;
    bool doubleClick;  // else a click and "EQ/Level"
    std::vector<const wchar_t*> tabs;
    int popupButton;  // on the menu page of the last tab; -1 none
    const char* popupLabel;
    const wchar_t* popupCaption;
    const char* exitLabel;
};

const std::vector<const wchar_t*> kInputPages = {L"Input / Level", L"Geq", L"Input Peq"};
const std::vector<const wchar_t*> kOutputPages = {L"Crossover", L"Limiter", L"Output Peq", L"Output / Level"};

// The double click first, so that "EQ/Level" comes after another family's pages were shown.
const std::vector<Visit> kUserVisits = {
    {XE9, 1, true, kInputPages, -1, nullptr, nullptr, "PEQ Exit"},
    {AMP, 2, false, kOutputPages, 4, "Device Control", L"Device Control", "Level Exit"},
    {XE9, 6, false, kOutputPages, -1, nullptr, nullptr, "Level Exit"},
    {XE7, 0, true, kInputPages, -1, nullptr, nullptr, "PEQ Exit"},
    {XE7, 5, false, kOutputPages, -1, nullptr, nullptr, "Level Exit"},
    {QT, 3, false, {L"Input Peq"}, 3, "Level/Delay", L"Input Level / Delay", "PEQ Exit"},
    {QV, 0, true, {L"Input Peq"}, 3, "Level/Delay", L"Input Level / Delay", "PEQ Exit"},
    {AS, 0, false, {L"Input Peq"}, 3, "Level/Delay", L"Input Level / Delay", "PEQ Exit"},
};
const std::vector<Visit> kAdminVisits = {
    {QT, 1, false, {L"Crossover", L"Output Peq"}, 3, "Level/Delay", L"Output Level / Delay", "PEQ Exit"},
    {QV, 1, true, {L"Crossover", L"Output Peq"}, 3, "Level/Delay", L"Output Level / Delay", "PEQ Exit"},
    {AS, 1, true, {L"Crossover", L"Output Peq"}, 3, "Level/Delay", L"Output Level / Delay", "PEQ Exit"},
    {AS, 2, false, {L"Output Peq", L"Crossover"}, -1, nullptr, nullptr, "Crossover Exit"},
    {AS, 0, false, {L"Input Peq"}, 3, "Level/Delay", L"Input Level / Delay", "PEQ Exit"},
};

std::string Narrow(const wchar_t* text) { return std::string(text, text + wcslen(text)); }

std::wstring FileName(const char* model, int channel, const wchar_t* page)
{
    std::wstring name(model, model + strlen(model));
    name += L"_ch" + std::to_wstring(channel) + L"_";
    for (const wchar_t* c = page; *c; ++c)
        if (iswalnum(*c))
            name += static_cast<wchar_t>(towlower(*c));
    return name;
}

// The demo's element file: the one tools/run puts in a new program folder.
std::string DemoElements()
{
    wchar_t source[MAX_PATH] = {};
    ::GetEnvironmentVariableW(L"ORMIX_SOURCE_DIR", source, MAX_PATH);
    std::ifstream in((std::wstring(source) + L"\\tools\\demo\\device_element.qdn").c_str(), std::ios::binary);
    std::ostringstream o;
    o << in.rdbuf();
    return o.str();
}

int DemoChannels(const Json::Value& elements, const char* family)
{
    for (const Json::Value& e : elements["DeviceElement"])
        if (e["DeviceName"].asString() == family)
            return e["Count"]["Input"]["Channel"].asInt();
    return -1;
}

void Walk(CJourney& journey, const std::vector<Visit>& visits)
{
    HWND canvas = journey.MainCanvas();
    for (const Visit& v : visits)
    {
        const char* model = kRack[v.device].model;
        SCOPED_TRACE(testing::Message() << model << " channel " << v.channel);
        const RECT tile = CJourney::ChannelTileRect(v.device, v.channel);
        const int x = (tile.left + tile.right) / 2, y = (tile.top + tile.bottom) / 2;
        if (v.doubleClick)
        {
            CJourney::DoubleClickClient(canvas, x, y);
        }
        else
        {
            CJourney::ClickClient(canvas, x, y);
            ASSERT_TRUE(CJourney::WaitInputTaken(canvas, 5000));
            ASSERT_TRUE(journey.PressMenuButton(3, "EQ/Level")) << journey.LogTail();
        }
        for (const wchar_t* tab : v.tabs)
        {
            EXPECT_TRUE(journey.ClickClientTab(tab)) << Narrow(tab) << " does not open\n" << journey.LogTail();
            ASSERT_TRUE(journey.WaitIdle(10000));
        }
        journey.Screenshot(FileName(model, v.channel, v.tabs.back()).c_str());
        if (v.popupButton >= 0)
        {
            journey.ClickMenuButton(v.popupButton);
            HWND popup = journey.WaitForWindow(NULL, v.popupCaption, 10000);
            EXPECT_NE(popup, nullptr) << Narrow(v.popupCaption) << " does not open\n" << journey.LogTail();
            if (popup != NULL)
            {
                EXPECT_TRUE(CJourney::WaitDrawn(popup, 10000));
                journey.Screenshot(FileName(model, v.channel, v.popupCaption).c_str());
                HWND close = ::GetDlgItem(popup, IDCANCEL);
                if (close != NULL && ::IsWindowVisible(close))
                    EXPECT_TRUE(CJourney::Press(close, popup));
                else
                    EXPECT_TRUE(journey.PressMenuButton(v.popupButton, v.popupLabel));
                EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(popup) || !::IsWindowVisible(popup); }, 10000));
            }
        }
        // Back to the Main page through the menu page of the last tab.
        ASSERT_TRUE(journey.PressMenuButton(1, v.exitLabel)) << journey.LogTail();
        ASSERT_TRUE(WaitUntil([&] { return ::IsWindowVisible(journey.Page(L"Main")) != FALSE; }, 10000));
    }
}
}  // namespace

TEST(Journey, EveryPageOfEveryFamilyOpensFromItsChannelTiles)
{
    Json::Value elements;
    {
        Json::CharReaderBuilder builder;
        std::string errors;
        std::istringstream in(DemoElements());
        ASSERT_TRUE(Json::parseFromStream(builder, in, &elements, &errors)) << errors;
    }
    CJourney journey(L"pages");
    for (const Family& f : kRack)
    {
        // The demo gives each family the channels its tiles are laid out for.
        EXPECT_EQ(DemoChannels(elements, peer::FamilyText(f.family)), f.channels) << f.model;
        ASSERT_GE(journey.AddDevice(f.family, f.model, f.address, 71), 0) << journey.Peer().LastError();
    }
    journey.WriteFiles();
    {
        std::ofstream out(journey.Program().PathOf(L"Config\\device_element.qdn").c_str(), std::ios::binary);
        out << DemoElements();
    }
    for (int row = 0; row < static_cast<int>(sizeof(kRack) / sizeof(kRack[0])); ++row)
        journey.PlaceTiles(row, row, kRack[row].channels, false);

    ASSERT_TRUE(journey.Start());
    ASSERT_TRUE(journey.DeclineQuestion(60000)) << journey.LogTail();
    Walk(journey, kUserVisits);
    ASSERT_EQ(journey.Quit(), 0u) << journey.LogTail();

    journey.WriteSettings(1);
    ASSERT_TRUE(journey.Start());
    ASSERT_TRUE(journey.DeclineQuestion(60000)) << journey.LogTail();
    Walk(journey, kAdminVisits);
    ASSERT_EQ(journey.Quit(), 0u) << journey.LogTail();
}
