// The DSP data module file from the Main page: the user exports every channel of
// a processor into a file; the device's level changes and the user reads the
// device again; importing the file writes it back whole, and the device stores
// exactly the values it had when the file was exported.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

#include "Journey.h"

namespace
{
// Page 1 of a 4-in/4-out channel block: the levels of both sides and the mixer
// inputs as floats in its first 24 bytes, values the file's text carries exactly;
// every other byte of every page is 0.
peer::Value LevelPage(float input, float output)
{
    peer::Value page{};
    const float values[6] = {input, output, 0.0f, -10.0f, -20.0f, -30.0f};
    std::memcpy(page.data(), values, sizeof(values));
    return page;
}

typedef std::map<std::pair<int, int>, peer::Value> Pages;

Pages AllPages(const peer::CDevicePeer& peer, int id)
{
    Pages pages;
    for (int channel = 0; channel < 4; ++channel)
        for (int page = 1; page <= 12; ++page)
            pages[{channel, page}] = peer.GetPage(id, channel, page);
    return pages;
}
}  // namespace

TEST(Journey, ExportChangeAndImportTheModuleFileBringsTheDeviceBack)
{
    CJourney journey(L"module_file");
    const int processor = journey.AddDevice(peer::Family::XeXu9x9, "XE7699", "127.0.0.81", 51);
    ASSERT_GE(processor, 0) << journey.Peer().LastError();
    peer::CDevicePeer& peer = journey.Peer();
    const int id = journey.Device(processor).peerId;
    for (int channel = 0; channel < 4; ++channel)
        for (int page = 1; page <= 12; ++page)
            peer.SetPage(id, channel, page, page == 1 ? LevelPage(-6.5f - channel, -3.0f) : peer::Value{});
    const Pages exported = AllPages(peer, id);
    journey.WriteFiles();
    ASSERT_TRUE(journey.Start());
    ASSERT_TRUE(journey.AnswerQuestionAndReadAll({processor}, 120000)) << journey.ReadAllState() << journey.LogTail();

    // Home -> "Import/Export" -> "Export", every channel ([All]), into a file of Data\.
    const std::wstring file = journey.Program().PathOf(L"Data\\journey_rack.qdm");
    ASSERT_TRUE(journey.PressMenuButton(1, "Import/Export")) << journey.LogTail();
    ASSERT_TRUE(journey.PressMenuButton(3, "Export")) << journey.LogTail();
    ASSERT_TRUE(journey.ClickDialogButton(L"All", 10000)) << "no [All]/[Channel] question";
    ASSERT_TRUE(journey.ChooseFile(file, 10000)) << "no save dialog";
    std::string text;
    ASSERT_TRUE(WaitUntil(
        [&] {
            text = journey.File(L"Data\\journey_rack.qdm");
            return text.find("Bass_3ch_In_Bass") != std::string::npos;
        },
        10000))
        << text;
    EXPECT_NE(text.find("Header=Ormix Data Module File"), std::string::npos) << text;
    EXPECT_NE(text.find("ApplyMode=ALL"), std::string::npos) << text;
    EXPECT_NE(text.find("Level_0ch_In_Level=-6.5"), std::string::npos) << text;
    EXPECT_NE(text.find("Level_3ch_In_Level=-9.5"), std::string::npos) << text;
    EXPECT_NE(text.find("Mixer_1ch_Out_Mixer3=-30"), std::string::npos) << text;
    journey.Screenshot(L"exported");

    // Someone turns the first input up at the device; the user reads the device again.
    peer.SetPage(id, 0, 1, LevelPage(2.0f, -3.0f));
    peer.ClearReceived(id);
    ASSERT_TRUE(journey.PressMenuButton(1, "Import/Export Exit"));
    ASSERT_TRUE(journey.PressMenuButton(2, "Save/Recall"));
    const size_t refreshed = journey.PagesRefreshed();
    ASSERT_TRUE(journey.PressMenuButton(3, "DSP Read"));
    ASSERT_TRUE(journey.ReadAllEnds({processor}, refreshed, 60000)) << journey.ReadAllState();

    // Import the file: after the question the whole device is written and stored.
    const int storesBefore = peer.StoreCount(id, 0xF0);
    ASSERT_TRUE(journey.PressMenuButton(2, "Save/Recall Exit"));
    ASSERT_TRUE(journey.PressMenuButton(1, "Import/Export"));
    ASSERT_TRUE(journey.PressMenuButton(2, "Import"));
    ASSERT_TRUE(journey.ChooseFile(file, 10000)) << "no open dialog";
    ASSERT_TRUE(journey.ConfirmQuestion(10000)) << "no import question";
    ASSERT_TRUE(WaitUntil([&] { return peer.StoreCount(id, 0xF0) > storesBefore; }, 60000)) << journey.LogTail();
    EXPECT_EQ(journey.Requests(processor, 'W', 0xF0), 48u);
    EXPECT_EQ(journey.Requests(processor, 'W', 0xF1), 1u);
    // The device holds again the levels and mixer gains it held when the file was
    // exported, the one that was turned up included.
    const Pages now = AllPages(peer, id);
    for (int channel = 0; channel < 4; ++channel)
    {
        const peer::Value& was = exported.at({channel, 1});
        const peer::Value& is = now.at({channel, 1});
        EXPECT_TRUE(std::equal(was.begin(), was.begin() + 24, is.begin()))
            << "channel " << channel << ": " << peer::HexBytes(is.data(), 24) << " instead of "
            << peer::HexBytes(was.data(), 24);
    }
    EXPECT_TRUE(journey.TakesInputAgain(30000));
    journey.Screenshot(L"imported");

    ASSERT_EQ(journey.Quit(), 0u) << journey.LogTail();
    EXPECT_EQ(journey.SavedInstanceCount(), 1);
}
