// Copy and paste of DSP blocks: the copy record, the item table's frames, the
// texts the user is shown, and pastes against the device test peer over UDP
// on 127.0.0.1: what each target device stores, in which order and pacing,
// across families, and the pastes that must send nothing.
#include "CopyPasteRig.h"

#include <gdiplus.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "CopyPasteItemTable.h"
#include "CopyPastePaster.h"
#include "DSPDataBase.h"
#include "DevicePacket.h"

namespace
{

// The frames the peer logged for a device, once n of them are there and
// nothing more arrives for a while.
std::vector<peer::ReceivedFrame> WaitFrames(peer::CDevicePeer& p, int id, size_t n, DWORD timeoutMs)
{
    PumpUntil([&] { return p.Received(id).size() >= n; }, timeoutMs);
    PumpUntil([] { return false; }, 300);
    return p.Received(id);
}

size_t CountLetter(const std::vector<peer::ReceivedFrame>& frames, char letter)
{
    return std::count_if(frames.begin(), frames.end(),
                         [&](const peer::ReceivedFrame& f) { return f.bytes.size() > 2 && f.bytes[2] == letter; });
}
}  // namespace

TEST(CopyPasteRecord, ItemCountFollowsTheRecord)
{
    EXPECT_EQ(GetCopyPasteItemCount(), 0);  // a run starts with nothing copied
    gCopyPasteClipboard.Instance = 3;
    gCopyPasteClipboard.DeviceName = "ZYR-QT";
    gCopyPasteClipboard.Items = {1013, 1002};
    EXPECT_EQ(GetCopyPasteItemCount(), 2);
    EXPECT_TRUE(gCopyPasteClipboard.HoldsItem(1002));
    EXPECT_FALSE(gCopyPasteClipboard.HoldsItem(2002));
    gCopyPasteClipboard.Clear();
    EXPECT_EQ(GetCopyPasteItemCount(), 0);
    EXPECT_FALSE(gCopyPasteClipboard.HasSourceFamily());
    EXPECT_FALSE(gCopyPasteClipboard.HasSourceType());
}

// Each item's frames per target: how many, the first and the last, and the
// send class they travel with.
TEST(CopyPasteItems, FramesOfEveryItem)
{
    struct Row
    {
        int id;
        int side;
        LPCWSTR caption;
        size_t count;
        CopyPasteFrame first;
        CopyPasteFrame last;
    };
    const Row rows[] = {
        {2001, 0, L"INPUT ROUTING", 1, {BLOCK_INPUTROUTING, 0, 0, 6}, {BLOCK_INPUTROUTING, 0, 0, 6}},
        {2002, 1, L"LEVEL", 2, {BLOCK_LEVEL, 1, 0, 6}, {BLOCK_MUTE, 1, 0, 6}},
        {2003, 0, L"MIXER", 4, {BLOCK_MIXER, 0, 0, 6}, {BLOCK_MIXER, 0, 3, 6}},
        {2004, 1, L"DELAY", 1, {BLOCK_DELAY, 1, 0, 6}, {BLOCK_DELAY, 1, 0, 6}},
        {2005, 1, L"POLARITY", 1, {BLOCK_POLARITY, 0, 0, 6}, {BLOCK_POLARITY, 0, 0, 6}},
        {2006, 0, L"MODE", 1, {BLOCK_MODE, 0, 0, 6}, {BLOCK_MODE, 0, 0, 6}},
        {2007, 0, L"SUBSONIC", 1, {BLOCK_SUBSONIC, 0, 0, 6}, {BLOCK_SUBSONIC, 0, 0, 6}},
        {2008, 0, L"TREBLE", 1, {BLOCK_TREBLE, 0, 0, 6}, {BLOCK_TREBLE, 0, 0, 6}},
        {2009, 0, L"BASS", 1, {BLOCK_BASS, 0, 0, 6}, {BLOCK_BASS, 0, 0, 6}},
        {2010, 1, L"CROSSOVER", 1, {BLOCK_XOVER, 0, 0, 5}, {BLOCK_XOVER, 0, 0, 5}},
        {2011, 1, L"LIMITER", 3, {BLOCK_LIMITER, 0, 1, 6}, {BLOCK_LIMITER, 0, 3, 6}},
        {2012, 0, L"GEQ", 15, {BLOCK_GEQ, 0, 0, 7}, {BLOCK_GEQ, 0, 14, 7}},
        {2013, 1, L"PEQ", 17, {BLOCK_PEQ_EDGE, 1, 0, 7}, {BLOCK_PEQ_EDGE, 1, 1, 7}},
    };
    auto same = [](const CopyPasteFrame& a, const CopyPasteFrame& b) {
        return std::tie(a.blockCode, a.dbIndex, a.index, a.sendClass) == std::tie(b.blockCode, b.dbIndex, b.index, b.sendClass);
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.id);
        EXPECT_STREQ(GetCopyPasteItemCaption(r.id), r.caption);
        EXPECT_STREQ(GetCopyPasteItemCaption(r.id - 1000), r.caption);
        const std::vector<CopyPasteFrame> frames = GetCopyPasteItemFrames(r.id, r.side);
        ASSERT_EQ(frames.size(), r.count);
        EXPECT_TRUE(same(frames.front(), r.first));
        EXPECT_TRUE(same(frames.back(), r.last));
    }
    // The PEQ bands between the two edges go as block 2 with their number.
    const std::vector<CopyPasteFrame> peq = GetCopyPasteItemFrames(2013, 0);
    for (int band = 1; band < 16; ++band) {
        EXPECT_TRUE(same(peq[band], CopyPasteFrame{BLOCK_PEQ, 0, band, 7})) << band;
    }
    for (int outside : {1000, 1014, 2000, 2014})
    {
        EXPECT_EQ(GetCopyPasteItemCaption(outside), nullptr);
        EXPECT_TRUE(GetCopyPasteItemFrames(outside, 0).empty());
    }
}

// What the user is told: a success only when something was pasted.
TEST(CopyPasteResultText, SuccessOnlyWhenSomethingWasPasted)
{
    struct Row
    {
        CopyPasteResult::Outcome outcome;
        int pairs;
        std::vector<int> ids;
        LPCWSTR kind;
        LPCWSTR text;
    };
    const Row rows[] = {
        {CopyPasteResult::PASTED, 5, {2002, 2013},
         L"1Button Information", L"2개의 항목을 붙여넣기 완료했습니다.\n\n- LEVEL\n- PEQ"},
        {CopyPasteResult::PASTED, 1, {2001}, L"1Button Information", L"1개의 항목을 붙여넣기 완료했습니다.\n\n- INPUT ROUTING"},
        {CopyPasteResult::NOTHING_PASTED, 0, {}, L"Error", nullptr},
        {CopyPasteResult::NO_DEVICE_MANAGER, 0, {}, L"Error", nullptr},
        {CopyPasteResult::SOURCE_MISSING, 0, {}, L"Error", nullptr},
        {CopyPasteResult::SOURCE_CHANNEL_MISSING, 0, {}, L"Error", nullptr},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.outcome);
        CopyPasteResult result;
        result.outcome = r.outcome;
        result.pairs = r.pairs;
        result.pastedIds = r.ids;
        EXPECT_STREQ(CCopyPastePaster::ResultKind(result), r.kind);
        const CString text = CCopyPastePaster::FormatResult(result);
        if (r.text != nullptr) {
            EXPECT_STREQ(text, r.text);
        }
        else
            EXPECT_EQ(text.Find(L"완료"), -1) << "a failure must not read as a success";
    }
    CCopyPastePaster noManager(NULL, CopyPasteClipboard());
    EXPECT_EQ(noManager.Paste({}, {2013}).outcome, CopyPasteResult::NO_DEVICE_MANAGER);
}

// The PEQ of input channel 1 of one device pasted to the four input channels
// of another device of the same family.
TEST(CopyPastePeer, PeqOfOneChannelToFourChannelsOfAnother)
{
    CCopyPasteRig rig;
    const int target = rig.Add(peer::Family::XeXu9x9);
    const int source = rig.Add(peer::Family::XeXu9x9);
    rig.Start();
    rig.SeedPeq(source, 0, 0, 120.0f);
    const std::vector<peer::ReceivedFrame> seeded = WaitFrames(rig.m_peer, rig.PeerId(source), 17, 5000);
    ASSERT_EQ(seeded.size(), 17u);

    std::vector<UXK::CUIObjectButtonDevice*> tiles;
    for (int channel = 0; channel < 4; ++channel)
        tiles.push_back(rig.Tile(target, channel));
    CCopyPastePaster paster(rig.Agent(), rig.Record(source, 0, 0, {1013}));
    const CopyPasteResult result = paster.Paste(tiles, {2013});
    EXPECT_EQ(result.outcome, CopyPasteResult::PASTED);
    EXPECT_EQ(result.pairs, 4);
    EXPECT_EQ(result.pastedIds, std::vector<int>{2013});

    const std::vector<peer::ReceivedFrame> got = WaitFrames(rig.m_peer, rig.PeerId(target), 136, 20000);
    ASSERT_EQ(got.size(), 136u);
    EXPECT_EQ(CountLetter(got, 'W'), 68u);
    EXPECT_EQ(CountLetter(got, 'S'), 68u);
    for (size_t i = 0; i < got.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_TRUE(got[i].accepted);
        EXPECT_EQ(got[i].bytes[2], i < 68 ? 'W' : 'S');  // every write before the first store
        EXPECT_EQ(got[i].bytes[5], (i % 68) / 17);       // channel by channel, in tile order
        // The paste hands frames of one device over 80 ms apart. On the wire
        // one frame can come late, by the send thread's pause after an EQ band
        // (50 ms) and the queue's jitter (25 ms), while the next comes on time:
        // one gap may shrink by that much, but no frame may come ahead of the
        // pass's 80 ms steps by more.
        if (i % 68 != 0)
        {
            const size_t first = i - i % 68;
            EXPECT_GE(got[i].atMs - got[i - 1].atMs, 80.0 - 75.0);
            EXPECT_GE(got[i].atMs - got[first].atMs, (i - first) * 80.0 - 75.0);
        }
    }
    // The target's store for each channel holds what the source's holds.
    for (const peer::ReceivedFrame& f : seeded)
    {
        const BYTE code = f.bytes[3], index = f.bytes[4];
        const peer::Value expected = rig.m_peer.GetValue(rig.PeerId(source), code, index, 0);
        for (BYTE channel = 0; channel < 4; ++channel)
            EXPECT_EQ(rig.m_peer.GetValue(rig.PeerId(target), code, index, channel), expected)
                << "code " << int(code) << " index " << int(index) << " channel " << int(channel);
    }
    // Two edge bands and fifteen middle bands stored per channel.
    EXPECT_EQ(rig.m_peer.StoreCount(rig.PeerId(target), seeded[0].bytes[3]), 8);
    EXPECT_EQ(rig.m_peer.StoreCount(rig.PeerId(target), seeded[1].bytes[3]), 60);
    // And the target's own image took the values too.
    CDSPDataBase* from = rig.Image(source);
    CDSPDataBase* to = rig.Image(target);
    for (UINT channel = 0; channel < 4; ++channel)
        for (UINT band = 0; band < 17; ++band)
        {
            PeqBand a = {}, b = {};
            from->GetPeqBand(0, 0, band, a);
            to->GetPeqBand(channel, 0, band, b);
            EXPECT_EQ(std::tie(a.Freq, a.Qfact, a.Boost, a.Bypass), std::tie(b.Freq, b.Qfact, b.Boost, b.Bypass));
        }
}

// A 4-in/4-out input's items pasted to the input of a ZYR-QT: only LEVEL and
// PEQ are taken there; INPUT ROUTING and GEQ are skipped and not counted.
TEST(CopyPastePeer, CrossFamilyPasteTakesOnlyWhatTheTargetAccepts)
{
    CCopyPasteRig rig;
    const int target = rig.Add(peer::Family::ZyrQt);
    const int source = rig.Add(peer::Family::XeXu9x9);
    rig.Start();
    CDSPDataBase* from = rig.Image(source);
    ASSERT_NE(from, nullptr);
    const float level = -12.5f;
    const BYTE mute = 1;
    from->SetLevel(0, 0, level);
    from->SetMute(0, 0, mute);

    // Flat channel 3 is the ZYR-QT's input.
    std::vector<UXK::CUIObjectButtonDevice*> tiles = {rig.Tile(target, 3)};
    CCopyPastePaster paster(rig.Agent(), rig.Record(source, 0, 0, {1001, 1002, 1012, 1013}));
    const CopyPasteResult result = paster.Paste(tiles, {2001, 2002, 2012, 2013});
    EXPECT_EQ(result.pairs, 2);
    EXPECT_EQ(result.pastedIds, (std::vector<int>{2002, 2013}));
    EXPECT_EQ(paster.m_nChannel, 3);
    EXPECT_EQ(paster.m_nSide, 0);

    const std::vector<peer::ReceivedFrame> got = WaitFrames(rig.m_peer, rig.PeerId(target), 38, 10000);
    ASSERT_EQ(got.size(), 38u);  // (LEVEL + mute + 17 PEQ bands) written, then stored
    EXPECT_EQ(CountLetter(got, 'W'), 19u);
    EXPECT_EQ(CountLetter(got, 'S'), 19u);
    for (const peer::ReceivedFrame& f : got) {
        EXPECT_EQ(f.bytes[5], 3);
    }
    float pastedLevel = 0;
    BYTE pastedMute = 0;
    rig.Image(target)->GetLevel(3, 0, pastedLevel);
    rig.Image(target)->GetMute(3, 0, pastedMute);
    EXPECT_EQ(pastedLevel, level);
    EXPECT_EQ(pastedMute, mute);  // LEVEL brings the mute state along
}

// An amplifier's LEVEL and DELAY pasted to another amplifier's channel: they
// travel on side 0, where the amplifier keeps its channels' level, mute and
// delay (its pages carry no other), not on the side its channels number as.
TEST(CopyPastePeer, AnAmplifiersLevelAndDelayGoWhereItKeepsThem)
{
    CCopyPasteRig rig;
    const int target = rig.Add(peer::Family::DigitalAmp);
    const int source = rig.Add(peer::Family::DigitalAmp);
    rig.Start();
    CDSPDataBase* from = rig.Image(source);
    ASSERT_NE(from, nullptr);
    from->SetLevel(1, 0, -7.5f);
    from->SetMute(1, 0, 1);
    DelayParam delay = {};
    delay.Delay = 321;
    delay.ByPass = 0;
    from->SetDelay(1, 0, delay);

    std::vector<UXK::CUIObjectButtonDevice*> tiles = {rig.Tile(target, 2)};
    CCopyPastePaster paster(rig.Agent(), rig.Record(source, 1, 1, {1002, 1004}));
    const CopyPasteResult result = paster.Paste(tiles, {2002, 2004});
    EXPECT_EQ(result.pairs, 2);

    const std::vector<peer::ReceivedFrame> got = WaitFrames(rig.m_peer, rig.PeerId(target), 6, 10000);
    ASSERT_EQ(got.size(), 6u);  // level, mute and delay written, then stored
    std::string codes;
    for (const peer::ReceivedFrame& f : got)
    {
        codes += static_cast<char>('0' + f.bytes[3]);
        EXPECT_EQ(f.bytes[5], 2);
    }
    EXPECT_EQ(codes, "174174");  // 0x01, 0x07, 0x04: side 0 of the block
    float level = 0;
    BYTE mute = 0;
    DelayParam pasted = {};
    rig.Image(target)->GetLevel(2, 0, level);
    rig.Image(target)->GetMute(2, 0, mute);
    rig.Image(target)->GetDelay(2, 0, pasted);
    EXPECT_EQ(level, -7.5f);
    EXPECT_EQ(mute, 1);
    EXPECT_EQ(pasted.Delay, 321);
    EXPECT_EQ(pasted.ByPass, 0);
}

// Pastes that must send nothing: the copied device gone from the device list
// since the copy, an empty paste list, no target.
TEST(CopyPastePeer, RefusedPastesSendNothing)
{
    CCopyPasteRig rig;
    const int target = rig.Add(peer::Family::XeXu9x9);
    const int source = rig.Add(peer::Family::XeXu9x9);
    rig.Start();
    const CopyPasteClipboard copied = rig.Record(source, 0, 0, {1013, 1002});

    struct Row
    {
        const char* name;
        bool removeSource;
        std::vector<int> ids;
        bool withTarget;
        CopyPasteResult::Outcome outcome;
        int channel;   // of the copy record
        int side;
    };
    const Row rows[] = {
        {"empty paste list", false, {}, true, CopyPasteResult::NOTHING_PASTED, 0, 0},
        {"no target", false, {2013}, false, CopyPasteResult::NOTHING_PASTED, 0, 0},
        // A channel the source does not have: its readers would hand zeros to every target.
        {"source channel 4", false, {2013, 2002}, true, CopyPasteResult::SOURCE_CHANNEL_MISSING, 4, 0},
        {"source channel -1", false, {2002}, true, CopyPasteResult::SOURCE_CHANNEL_MISSING, -1, 0},
        {"source side 2", false, {2002}, true, CopyPasteResult::SOURCE_CHANNEL_MISSING, 0, 2},
        {"source removed", true, {2013, 2002}, true, CopyPasteResult::SOURCE_MISSING, 0, 0},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.name);
        if (r.removeSource)
            rig.RemoveAndRestart(source);
        std::vector<UXK::CUIObjectButtonDevice*> tiles;
        if (r.withTarget)
            tiles.push_back(rig.Tile(target, 1));
        CopyPasteClipboard record = copied;
        record.Channel = r.channel;
        record.Side = r.side;
        CDSPDataBase* image = rig.Image(target);
        const std::vector<BYTE> before(image->GetImage(), image->GetImage() + DSP_IMAGE_SIZE);
        CCopyPastePaster paster(rig.Agent(), record);
        const CopyPasteResult result = paster.Paste(tiles, r.ids);
        EXPECT_EQ(result.outcome, r.outcome);
        EXPECT_EQ(result.pairs, 0);
        EXPECT_STREQ(CCopyPastePaster::ResultKind(result), L"Error");
        EXPECT_EQ(CCopyPastePaster::FormatResult(result).Find(L"완료"), -1);
        if (r.outcome == CopyPasteResult::SOURCE_CHANNEL_MISSING) {
            EXPECT_STREQ(CCopyPastePaster::FormatResult(result), L"복사한 채널이 장치에 없습니다.\n다시 복사한 뒤 붙여넣기 하십시오.");
        }
        EXPECT_TRUE(WaitFrames(rig.m_peer, rig.PeerId(target), 1, 300).empty());
        if (!r.removeSource) {
            EXPECT_EQ(before, std::vector<BYTE>(image->GetImage(), image->GetImage() + DSP_IMAGE_SIZE));
        }
    }
}
