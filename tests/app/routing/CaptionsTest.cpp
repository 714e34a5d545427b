// The caption texts of devices and channels, over a device manager with two
// configured devices and their DSP images.
#include <afxwin.h>
#include <gtest/gtest.h>
#include <rpc.h>

#include <string>

#include "DeviceCaptions.h"
#include "DeviceDataManager.h"
#include "DeviceFiles.h"
#include "DeviceTestRig.h"
#include "MainViewHost.h"

namespace
{
std::wstring W(const CString& s) { return std::wstring(s); }

// Narrow text of the program: the Korean code page.
std::string Narrow(const wchar_t* text)
{
    char bytes[128] = {};
    ::WideCharToMultiByte(949, 0, text, -1, bytes, sizeof(bytes) - 1, NULL, NULL);
    return bytes;
}

CDeviceInstanceEx Device(const char* family, const char* model, const wchar_t* nick, const char* uuid)
{
    CDeviceInstanceEx d;
    d.DeviceName = family;
    d.DeviceType = model;
    d.NickName = Narrow(nick);
    ::UuidFromStringA(reinterpret_cast<RPC_CSTR>(const_cast<char*>(uuid)), &d.Uuid);
    d.Udp.Usage = true;
    d.Udp.Name = "LAN";
    d.Udp.Address = "127.0.0.9";
    d.Udp.Port = 9;
    return d;
}

class CaptionRig : public CDeviceTestRig
{
public:
    CaptionRig() : CDeviceTestRig(L"OrmixCaptions-", L"captions", {})
    {
        NameDetectSemaphore(L"captions");
        std::vector<CDeviceInstanceEx> list = {
            Device("XE/XU9x9", "XE7699", L"", "11111111-2222-3333-4444-555555555555"),
            Device("ZYR-QT", "QT7658TK", L"무대 왼쪽", "aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee")};
        Json::Value elements;
        Json::Value e;
        e["DeviceName"] = "XE/XU9x9";
        e["Count"]["Input"]["Channel"] = 4;
        e["Count"]["Output"]["Channel"] = 4;
        elements["DeviceElement"].append(e);
        Json::Value qt;
        qt["DeviceName"] = "ZYR-QT";
        qt["Count"] = 4;  // an old file without the per-side counts
        elements["DeviceElement"].append(qt);
        EXPECT_TRUE(SaveDeviceElements(elements));
        EXPECT_TRUE(SaveDeviceInstances(list));
        StartAgent();
        SetDeviceViewHost(&m_host);
    }
    ~CaptionRig() { SetDeviceViewHost(NULL); }
    CMainViewHost m_host{NULL};
    CDSPDataBase* Image(int device) { return Agent()->GetDataManager(Number(device))->GetDSPDataBase(); }
};
}  // namespace

TEST(Captions, TileTextsNameTheDeviceItsChannelAndItsLink)
{
    CaptionRig rig;
    CDeviceInstanceEx xe = rig.Instance(0);
    rig.Image(0)->SetInputName(1, CString(L"Vocal"));
    EXPECT_EQ(W(FormatDeviceTileName(xe, 3)), L"11111111-2222-3333-4444-555555555555 - 3 CH");
    EXPECT_EQ(W(FormatChannelTileText(xe, 2)), L"11111111-2222-3333-4444-555555555555-C");

    const struct
    {
        bool udp, serial;
        const wchar_t* link;
    } links[] = {{false, false, L"N/A"}, {false, true, L"COM7"}, {true, true, L"LAN"}, {true, false, L"LAN"}};
    for (const auto& l : links)
    {
        CDeviceInstanceEx d = xe;
        d.Udp.Connection = l.udp;
        d.Serial.Usage = true;
        d.Serial.Connection = l.serial;
        d.Serial.PortName = "COM7";
        d.Serial.Name = "RS-232";
        EXPECT_EQ(W(FormatDeviceTileText(d, 1)), std::wstring(L"XE7699 - 4 CH\r\nVocal\r\n") + l.link);
    }
    // A family whose element holds no per-side counts has the count 0.
    EXPECT_EQ(W(FormatDeviceTileText(rig.Instance(1), 0)).substr(0, 16), L"QT7658TK - 0 CH\r");
}

TEST(Captions, NamesLongerThanTwelveBytesAreCutOnACharacterBoundary)
{
    CaptionRig rig;
    CDeviceInstanceEx xe = rig.Instance(0);
    const struct
    {
        const wchar_t* stored;
        const wchar_t* shown;
    } cases[] = {
        {L"ABCDEFGHIJKL", L"ABCDEFGHIJKL"},     // 12 bytes: whole
        {L"ABCDEFGHIJKLM", L"ABCDEFGHI..."},    // 13 bytes: 9 and "..."
        {L"가나다라마바사", L"가나다라..."},     // 14 bytes: the fifth character would be cut
        {L"A가나다라마바", L"A가나다라..."},     // 13 bytes: 9 bytes end on a boundary
        {L"", L""},
    };
    for (const auto& c : cases)
    {
        rig.Image(0)->SetInputName(0, CString(c.stored));
        rig.Image(0)->SetOutputName(0, CString(c.stored));
        EXPECT_EQ(W(GetChannelNameText(xe, 0)), c.shown);
        EXPECT_EQ(W(GetChannelLabelText(xe, 0)), c.shown);
    }
    EXPECT_EQ(W(GetChannelNameText(xe, 4)), L"") << "no channel block 4";
    CDeviceInstanceEx unknown = xe;
    unknown.Instance = 77;
    EXPECT_EQ(W(GetChannelNameText(unknown, 0)), L"") << "no data manager";
}

TEST(Captions, PageCaptionsByBlockAndSide)
{
    CaptionRig rig;
    const CDeviceInstanceEx xe = rig.Instance(0);
    const CDeviceInstanceEx qt = rig.Instance(1);
    const struct
    {
        const CDeviceInstanceEx* device;
        int block, channel, side;
        const wchar_t* caption;
    } cases[] = {
        {&xe, 1, 0, 0, L"XE/XU9x9 : XE7699 - A (Input - 1)"},
        {&xe, 1, 5, 1, L"XE/XU9x9 : XE7699 - B (Output - 1)"},
        {&xe, 1, 0, 2, L"XE/XU9x9 : XE7699 - A ()"},
        {&xe, 5, 0, 0, L"XE/XU9x9 : XE7699 - A (Output - 1)"},
        {&xe, 6, 0, 1, L"XE/XU9x9 : XE7699 - A ()"},
        {&xe, 9, 0, 0, L"XE/XU9x9 : XE7699 - A (Output - 1)"},
        {&xe, 8, 0, 1, L"XE/XU9x9 : XE7699 - A (Input - 2)"},
        {&xe, 13, 0, 0, L"XE/XU9x9 : XE7699 - A (Input - 1)"},
        {&qt, 1, 1, 1, L"ZYR-QT : QT7658TK (무대 왼쪽) - B (Output - 1)"},
        {&qt, 1, 3, 1, L"ZYR-QT : QT7658TK (무대 왼쪽) - A (Output - 1)"},
        {&qt, 10, 0, 0, L"ZYR-QT : QT7658TK (무대 왼쪽) - A (Input - 1)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(W(FormatPageCaption(*c.device, c.block, c.channel, c.side)), c.caption)
            << c.block << "/" << c.channel << "/" << c.side;
}

TEST(Captions, DeviceIdNamesTheActiveLinkAndTheIdentityInCapitals)
{
    CaptionRig rig;
    CDeviceInstanceEx d = rig.Instance(1);
    EXPECT_EQ(W(FormatPageDeviceId(d, 0, 0)), L"N/A - # - {AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}");
    d.Serial.Usage = d.Serial.Connection = true;
    d.Serial.Name = "RS-232";
    d.Serial.PortName = "COM7";
    EXPECT_EQ(W(FormatPageDeviceId(d, 3, 1)), L"RS-232 - #COM7 - {AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}");
    d.Udp.Connection = true;
    EXPECT_EQ(W(FormatPageDeviceId(d, 0, 0)), L"LAN - #127.0.0.9 - {AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}");
}

TEST(Captions, WithoutADeviceManagerTheTextsAreStillFormed)
{
    CDeviceInstanceEx d = Device("XE/XU9x9", "XE7699", L"", "11111111-2222-3333-4444-555555555555");
    EXPECT_EQ(W(FormatDeviceTileText(d, 0)), L"XE7699 - 0 CH\r\n\r\nN/A");
    EXPECT_EQ(W(GetChannelNameText(d, 0)), L"");
    EXPECT_EQ(W(FormatPageCaption(d, -1, 0, 0)), L"XE/XU9x9 : XE7699 - A ()");
}
