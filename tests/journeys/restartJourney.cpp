// Quit and start again: the second start takes the device files the first one
// saved - every entry with its name, tile and settings as it was - and a device
// that left the rack meanwhile is not read but kept in the files as it was; its
// tile shows it gone, and shows it back when it returns.
#include <gtest/gtest.h>

#include <json/json.h>

#include <sstream>

#include "Journey.h"

namespace
{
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
