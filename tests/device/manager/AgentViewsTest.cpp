// Opening a device's view and the model-dependent routing of the views,
// with fakes of the device list chart and the main window's pages.
#include "AgentRig.h"

#include <rpc.h>

#include "DSPDataBase.h"
#include "DeviceDataManager.h"
#include "DeviceViewRouting.h"

namespace
{
struct FakeTile
{
    CDeviceInstanceEx device;
    int channel;
    int kind;
};

UXK::CUIObjectButtonDevice* AsTile(FakeTile* t)
{
    return reinterpret_cast<UXK::CUIObjectButtonDevice*>(t);
}

// Page windows that record which messages reached them, in order.
std::vector<std::wstring> g_pageLog;

LRESULT CALLBACK PageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_USER + 77)
    {
        wchar_t title[64] = L"";
        ::GetWindowTextW(hwnd, title, 64);
        g_pageLog.push_back(title);
        return 0;
    }
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

class CFakeHost : public IDeviceViewHost
{
public:
    CFakeHost()
    {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = PageProc;
        wc.hInstance = ::GetModuleHandleW(NULL);
        wc.lpszClassName = L"AgentViewsTestPage";
        ::RegisterClassW(&wc);
        for (LPCWSTR name : {L"Input / Level", L"Output / Level", L"Crossover", L"Limiter", L"Geq", L"Input Peq",
                             L"Output Peq"})
            m_pages[name] = ::CreateWindowW(L"AgentViewsTestPage", name, WS_OVERLAPPED, 0, 0, 10, 10, NULL, NULL,
                                            ::GetModuleHandleW(NULL), NULL);
    }
    ~CFakeHost() override
    {
        for (auto& p : m_pages)
            ::DestroyWindow(p.second);
    }

    void GetTileDeviceInstance(UXK::CUIObjectButtonDevice* tile, CDeviceInstanceEx& device, int& channel,
                               int& kind) override
    {
        const FakeTile* t = reinterpret_cast<const FakeTile*>(tile);
        device = t->device;
        channel = t->channel;
        kind = t->kind;
    }
    DeviceTileList GetGroupTiles(const CString& alias) override
    {
        auto it = m_groups.find(alias);
        return it == m_groups.end() ? DeviceTileList() : it->second;
    }
    void AddChannelTiles(DeviceTileLayout layout, const CDeviceInstanceEx&, int arg) override
    {
        Call(L"AddChannelTiles", layout, arg);
    }
    void OnPageSelected(int page) override { Call(L"OnPageSelected", page); }
    void OnPageSelectedSpeaker(int page) override { Call(L"OnPageSelectedSpeaker", page); }
    void OnMenuButton(int button) override { Call(L"OnMenuButton", button); }
    void OnMenuButtonSpeaker(int button) override { Call(L"OnMenuButtonSpeaker", button); }
    void ShowChannelPages(int side, const CDeviceInstanceEx&, int channel, int dbIndex) override
    {
        Call(L"ShowChannelPages", side, channel, dbIndex);
    }
    void ShowSpeakerChannelPages(int mode, const CDeviceInstanceEx&, int channel, int dbIndex) override
    {
        Call(L"ShowSpeakerChannelPages", mode, channel, dbIndex);
    }
    void LoadMenuPage(int page) override { Call(L"LoadMenuPage", page); }
    void ShowDelayPopupActiveSpeaker(const CDeviceInstanceEx&, int channel, int side, CString) override
    {
        Call(L"ShowDelayPopupActiveSpeaker", channel, side);
    }
    void ShowDelayPopupQT7658(const CDeviceInstanceEx&, int channel, int side, CString) override
    {
        Call(L"ShowDelayPopupQT7658", channel, side);
    }
    void AddModelBitmap(const CString& family, UINT normal, UINT disconnected) override
    {
        m_calls.push_back(std::wstring(L"AddModelBitmap ") + (LPCWSTR)family + L" " + std::to_wstring(normal) + L" " +
                          std::to_wstring(disconnected));
    }
    HWND GetPageWindow(LPCWSTR name) override
    {
        auto it = m_pages.find(name);
        return it == m_pages.end() ? NULL : it->second;
    }
    CString GetChannelNameText(const CDeviceInstanceEx&, int channel) override
    {
        CString s;
        s.Format(L"in%d", channel);
        return s;
    }
    CString GetChannelLabelText(const CDeviceInstanceEx&, int channel) override
    {
        CString s;
        s.Format(L"out%d", channel);
        return s;
    }

    std::wstring Last() const { return m_calls.empty() ? std::wstring() : m_calls.back(); }

    std::map<CString, DeviceTileList> m_groups;
    std::vector<std::wstring> m_calls;

private:
    void Call(const wchar_t* name, int a, int b = -100, int c = -100)
    {
        std::wstring text = std::wstring(name) + L" " + std::to_wstring(a);
        if (b != -100)
            text += L" " + std::to_wstring(b);
        if (c != -100)
            text += L" " + std::to_wstring(c);
        m_calls.push_back(text);
    }
    std::map<std::wstring, HWND> m_pages;
};

CDeviceInstanceEx MakeDevice(const char* family, const char* model, int number, int state = 4)
{
    CDeviceInstanceEx d;
    d.DeviceName = family;
    d.DeviceType = model;
    d.Instance = number;
    d.ConnectionState = state;
    d.Udp.Address = "127.0.0." + std::to_string(number % 200 + 2);
    ::UuidCreate(&d.Uuid);
    return d;
}

std::vector<std::pair<CString, CString>> g_boxes;
INT_PTR FakeBox(LPCWSTR kind, LPCWSTR message, BYTE, CWnd*)
{
    g_boxes.emplace_back(kind, message);
    return 1;
}

// The views' fixture: the recorder as main window, a device manager with
// instances of its own (not started), the fake host.
class AgentViews : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetDeviceAgent(&m_agent);
        SetDeviceViewHost(&m_host);
        SetLayeredMessageBoxHandler(FakeBox);
        SetAdminMode(0);
        SetCurrentTabAlias(L"Main");
        g_boxes.clear();
        g_pageLog.clear();
    }
    void TearDown() override
    {
        SetDeviceViewHost(NULL);
        SetDeviceAgent(NULL);
        SetLayeredMessageBoxHandler(NULL);
        SetAdminMode(0);
        SetCurrentTabAlias(L"Main");
    }
    void AddInstance(const CDeviceInstanceEx& d) { m_agent.m_instances.push_back(d); }

    CAgentRig m_rig;  // the recorder window as main window and a config folder
    CDSPDeviceAgent m_agent;
    CFakeHost m_host;
};
}  // namespace

TEST_F(AgentViews, SwitchTabWindowExOpensPagesOnlyForModelsWithPages)
{
    m_agent.SwitchTabWindowEx(MakeDevice("XE/XU9x9", "XE7699", 17), 5, 1);
    EXPECT_EQ(m_agent.m_nSelectedInstance, 17);
    EXPECT_EQ(m_agent.m_nSelectedChannel, 5);
    EXPECT_EQ(m_agent.m_nSelectedSide, 1);
    ASSERT_TRUE(m_rig.WaitFor(UWM_SWITCH_TAB_WINDOW, 1, 2000));
    EXPECT_EQ(m_rig.Messages(UWM_SWITCH_TAB_WINDOW)[0].wParam, 10u);
    EXPECT_EQ(static_cast<DWORD>(m_rig.Messages(UWM_SWITCH_TAB_WINDOW)[0].lParam), 0x00050011u);

    // Not ready: the box names code and family; nothing is posted.
    m_agent.SwitchTabWindowEx(MakeDevice("ActiveSpeaker", "Powered Speaker", 3), 0, 0);
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].first, CString(L"Information"));
    EXPECT_EQ(g_boxes[0].second, CString(L"Powered Speaker\n\nActiveSpeaker 기능 준비중입니다."));
    EXPECT_EQ(m_agent.m_nSelectedInstance, 3);

    // Unlisted, empty and differently cased codes: the selection only.
    for (const char* code : {"XE9999", "", "xe7699"})
        m_agent.SwitchTabWindowEx(MakeDevice("XE/XU9x9", code, 9), 2, 0);
    EXPECT_EQ(m_agent.m_nSelectedInstance, 9);
    EXPECT_EQ(m_agent.m_nSelectedChannel, 2);

    // Without a main window only the selection happens.
    SetMainDlg(NULL);
    m_agent.SwitchTabWindowEx(MakeDevice("XE/XU9x9", "XE7699", 21), 1, 0);
    m_agent.SwitchTabWindowEx(MakeDevice("ActiveSpeaker", "Amplifier", 22), 1, 0);
    SetMainDlg(reinterpret_cast<COrmixDlg*>(static_cast<CWnd*>(&m_rig.m_window)));
    EXPECT_EQ(m_agent.m_nSelectedInstance, 22);
    PumpUntil([] { return false; }, 200);
    EXPECT_EQ(m_rig.Count(UWM_SWITCH_TAB_WINDOW), 1u);
    EXPECT_EQ(g_boxes.size(), 1u);
}

TEST_F(AgentViews, GroupingChecks)
{
    FakeTile out9x9{MakeDevice("XE/XU9x9", "XE7699", 1), 5, 0};
    FakeTile in9x9{MakeDevice("XE/XU9x9", "XE7699", 1), 1, 0};
    FakeTile amp{MakeDevice("DigitalAmp", "AMP1", 2), 0, 0};
    FakeTile serialOut{MakeDevice("XE/XU9x9", "SER9", 3, CDeviceInstanceEx::CONNECTION_SERIAL), 6, 0};
    FakeTile speaker{MakeDevice("ZYR-QT", "QT7658TK", 4), 0, 0};
    for (FakeTile* t : {&out9x9, &amp, &serialOut, &speaker})
        AddInstance(t->device);

    CString message;
    int reason = -1;
    EXPECT_TRUE(ValidateGrouping({AsTile(&out9x9), AsTile(&amp)}, message, reason));
    EXPECT_EQ(message, CString(L""));
    EXPECT_EQ(reason, -1);

    message = L"";
    EXPECT_FALSE(ValidateGrouping({AsTile(&in9x9), AsTile(&out9x9)}, message, reason));
    EXPECT_EQ(reason, 0);
    EXPECT_EQ(message, CString(L"XE7699_1 Channel\n"));

    // A serial device among compatible tiles fails at once, even though an
    // incompatible tile comes later.
    message = L"";
    reason = -1;
    EXPECT_FALSE(ValidateGrouping({AsTile(&serialOut), AsTile(&speaker), AsTile(&out9x9)}, message, reason));
    EXPECT_EQ(reason, 1);
    EXPECT_EQ(message, CString(L"SER9"));

    message = L"x";
    EXPECT_TRUE(ValidateGrouping({AsTile(&speaker)}, message, reason));
    EXPECT_EQ(message, CString(L""));

    DeviceGroupTileMap groups;
    groups[L"AGroup_1"] = {AsTile(&speaker), AsTile(&out9x9)};
    message = L"";
    reason = -1;
    EXPECT_TRUE(ValidateGroupAddition(groups, {AsTile(&amp)}, L"AGroup_1", message, reason));
    message = L"";
    EXPECT_FALSE(ValidateGroupAddition(groups, {AsTile(&in9x9), AsTile(&speaker)}, L"AGroup_1", message, reason));
    EXPECT_EQ(reason, 0);
    EXPECT_EQ(message, CString(L"XE7699_1 Channel\nQT7658TK_0 Channel\n"));
    // No such group: nothing may join it.
    message = L"";
    EXPECT_FALSE(ValidateGroupAddition(groups, {AsTile(&amp)}, L"NoGroup", message, reason));
    EXPECT_EQ(reason, 0);

    EXPECT_TRUE(AreGroupMembersSameFamily({AsTile(&out9x9), AsTile(&in9x9)}));
    EXPECT_FALSE(AreGroupMembersSameFamily({AsTile(&out9x9), AsTile(&amp)}));
    EXPECT_TRUE(AreGroupMembersSameFamily({AsTile(&amp)}));
}

TEST_F(AgentViews, SelectedGroupMembers)
{
    FakeTile first{MakeDevice("XE/XU9x9", "XE7699", 1, 5), 6, 0};
    FakeTile second{MakeDevice("XE/XU7x9", "XE7679", 2, 4), 3, 0};
    m_host.m_groups[L"AGroup_1"] = {AsTile(&first), AsTile(&second)};
    SetCurrentTabAlias(L"AGroup_1");

    CDeviceInstanceEx device;
    int channel = -1, kind = -1, side = -1;
    EXPECT_EQ(GetSelectedGroupMember(device, channel, kind, 2), 2);
    EXPECT_EQ(device.Instance, 2);
    EXPECT_EQ(channel, 3);
    EXPECT_EQ(GetSelectedGroupMember(device, channel, kind, 3), -1);
    EXPECT_EQ(GetSelectedGroupMember(device, channel, kind, 0), -1);

    GetSelectedGroupLastMember(device, channel, side);
    EXPECT_EQ(channel, 1);  // 7x9 channel 3 is output block 1
    EXPECT_EQ(side, 1);

    // UDP and serial at once: no group address.
    EXPECT_EQ(GetSelectedGroupUdpAddress(device, channel, kind), "");
    m_host.m_groups[L"AGroup_1"] = {AsTile(&second)};
    EXPECT_EQ(GetSelectedGroupUdpAddress(device, channel, kind), second.device.Udp.Address);

    SetMainDlg(NULL);
    EXPECT_EQ(GetSelectedGroupMember(device, channel, kind, 1), -1);
    EXPECT_EQ(GetSelectedGroupUdpAddress(device, channel, kind), "");
    SetMainDlg(reinterpret_cast<COrmixDlg*>(static_cast<CWnd*>(&m_rig.m_window)));
}

TEST_F(AgentViews, ChannelNames)
{
    struct Case
    {
        const char* family;
        int channel;
        const wchar_t* name;
        const wchar_t* tile;
    };
    const Case cases[] = {
        {"XE/XU7x9", 0, L"in0", L"in0"},   {"XE/XU7x9", 3, L"out1", L"out1"},
        {"XE/XU7x9", 6, L"in6", L""},      {"XE/XU9x9", 5, L"out1", L"out1"},
        {"XE/XU9x9", 2, L"in2", L"in2"},   {"XE/XU9x9", 8, L"in8", L""},
        {"DigitalAmp", 2, L"out2", L"out2"}, {"ZYR-QT", 3, L"in3", L"in3"},
        {"ZYR-QT", 1, L"out1", L"out1"},   {"ZYR-QV", 0, L"in0", L"in0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.family + std::string(" ") + std::to_string(c.channel));
        const CDeviceInstanceEx d = MakeDevice(c.family, "M", 1);
        CString out;
        GetChannelName(out, d, c.channel);
        EXPECT_EQ(out, CString(c.name));
        GetTileChannelName(out, d, c.channel);
        EXPECT_EQ(out, CString(c.tile));
        GetChannelDisplayNameAnsi(out, d, c.channel);
        EXPECT_EQ(out, CString(c.name));
    }

    CDeviceDataManager manager(&m_agent, 1);
    manager.Initialize("XE/XU9x9");
    manager.GetDSPDataBase()->SetOutputName(2, "Sub");
    manager.GetDSPDataBase()->SetInputName(1, "Mic");
    int channel = 6;
    CString name;
    EXPECT_TRUE(LookupChannelName("XE/XU9x9", &manager, channel, name));
    EXPECT_EQ(channel, 2);
    EXPECT_EQ(name, CString(L"Sub"));
    channel = 1;
    EXPECT_FALSE(LookupChannelName("XE/XU9x9", &manager, channel, name));
    EXPECT_EQ(name, CString(L"Mic"));
}

TEST_F(AgentViews, PageMenuAndTileRouting)
{
    const CDeviceInstanceEx speaker = MakeDevice("ActiveSpeaker", "WJ6677TK", 1);
    const CDeviceInstanceEx proc = MakeDevice("XE/XU9x9", "XE7699", 2);
    const CDeviceInstanceEx p7x9 = MakeDevice("XE/XU7x9", "XE7679", 3);
    const CDeviceInstanceEx amp = MakeDevice("DigitalAmp", "AMP", 4);

    OnPageSelectedByFamily("ZYR-QV", 3);
    EXPECT_EQ(m_host.Last(), L"OnPageSelectedSpeaker 3");
    OnPageSelectedByFamily("XE/XU9x9", 4);
    EXPECT_EQ(m_host.Last(), L"OnPageSelected 4");
    OnMenuButtonByFamily("ZYR-QT", 2);
    EXPECT_EQ(m_host.Last(), L"OnMenuButtonSpeaker 2");
    OnMenuButtonByFamily("DigitalAmp", 7);
    EXPECT_EQ(m_host.Last(), L"OnMenuButton 7");

    struct ShowCase
    {
        const CDeviceInstanceEx* device;
        int channel;
        const wchar_t* call;
    };
    const ShowCase shows[] = {
        {&speaker, 2, L"ShowSpeakerChannelPages 0 2 0"}, {&p7x9, 4, L"ShowChannelPages 1 2 0"},
        {&p7x9, 1, L"ShowChannelPages 0 1 0"},           {&amp, 3, L"ShowChannelPages 1 3 0"},
        {&proc, 6, L"ShowChannelPages 1 2 0"},           {&proc, 3, L"ShowChannelPages 0 3 0"},
    };
    for (const ShowCase& s : shows)
    {
        ShowChannelPagesByFamily(*s.device, s.channel);
        EXPECT_EQ(m_host.Last(), s.call);
    }

    // The output menu: the amplifier's own pages unless a group is selected.
    AddInstance(amp);
    m_agent.m_nSelectedInstance = amp.Instance;
    LoadOutputMenuPage();
    EXPECT_EQ(m_host.Last(), L"LoadMenuPage 25");
    SetCurrentTabAlias(L"AGroup_1");
    LoadOutputMenuPage();
    EXPECT_EQ(m_host.Last(), L"LoadMenuPage 16");
    SetCurrentTabAlias(L"Main");

    // Pages that get a message, in order, each by a synchronous send.
    struct RouteCase
    {
        const char* family;
        int channel;
        int side;
        int admin;
        std::vector<std::wstring> pages;
    };
    const RouteCase routes[] = {
        {"XE/XU9x9", 0, 0, 0, {L"Input / Level", L"Geq", L"Input Peq"}},
        {"XE/XU9x9", 4, 2, 0, {L"Output / Level", L"Crossover", L"Limiter", L"Output Peq"}},
        {"ZYR-QT", 1, 1, 1, {L"Crossover", L"Output Peq"}},
        {"ZYR-QT", 3, 0, 1, {L"Input Peq"}},
        {"ActiveSpeaker", 1, 1, 0, {L"Input Peq"}},
    };
    for (const RouteCase& r : routes)
    {
        g_pageLog.clear();
        SetAdminMode(r.admin);
        RouteToPages(r.family, r.channel, r.side, WM_USER + 77, 0, 0);
        EXPECT_EQ(g_pageLog, r.pages) << r.family << " " << r.channel;
    }
    SetAdminMode(0);

    ShowDelayPopupByFamily(reinterpret_cast<COrmixDlg*>(1), speaker, 1, 1, L"t");
    EXPECT_EQ(m_host.Last(), L"ShowDelayPopupActiveSpeaker 1 1");
    ShowDelayPopupByFamily(reinterpret_cast<COrmixDlg*>(1), MakeDevice("ZYR-QV", "QV6636TK", 5), 2, 1, L"t");
    EXPECT_EQ(m_host.Last(), L"ShowDelayPopupQT7658 2 1");
    const size_t calls = m_host.m_calls.size();
    ShowDelayPopupByFamily(reinterpret_cast<COrmixDlg*>(1), proc, 2, 1, L"t");
    ShowDelayPopupByFamily(NULL, speaker, 2, 1, L"t");
    EXPECT_EQ(m_host.m_calls.size(), calls);
    EXPECT_TRUE(IsSpeakerDelayCommand("ZYR-QT", 5, 3, 5));
    EXPECT_FALSE(IsSpeakerDelayCommand("ZYR-QT", 5, 2, 5));
    EXPECT_FALSE(IsSpeakerDelayCommand("XE/XU9x9", 5, 3, 5));

    // Device list tiles and model bitmaps by family.
    const std::pair<const char*, int> layouts[] = {{"ZYR-QT", TILE_LAYOUT_QT}, {"ZYR-QV", TILE_LAYOUT_QV},
                                                   {"ActiveSpeaker", TILE_LAYOUT_QV}, {"XE/XU7x9", TILE_LAYOUT_2X4},
                                                   {"DigitalAmp", TILE_LAYOUT_DEFAULT}, {"", TILE_LAYOUT_DEFAULT}};
    for (const auto& l : layouts)
    {
        AddChannelTilesByFamily(MakeDevice(l.first, "M", 1), 7);
        EXPECT_EQ(m_host.Last(), L"AddChannelTiles " + std::to_wstring(l.second) + L" 7") << l.first;
    }
    LoadModelBitmaps("ActiveSpeaker", "WF6677TK");
    EXPECT_EQ(m_host.Last(), L"AddModelBitmap ActiveSpeaker 232 233");
    LoadModelBitmaps("ActiveSpeaker", "WF677TK");
    EXPECT_EQ(m_host.Last(), L"AddModelBitmap ActiveSpeaker 230 231");
    LoadModelBitmaps("ZYR-QV", "x");
    EXPECT_EQ(m_host.Last(), L"AddModelBitmap ZYR-QV 228 229");
    LoadModelBitmaps("ZYR-QT", "x");
    EXPECT_EQ(m_host.Last(), L"AddModelBitmap ZYR-QT 226 227");
    LoadModelBitmaps("XE/XU9x9", "x");
    EXPECT_EQ(m_host.Last(), L"AddModelBitmap XE/XU9x9 224 225");

    CDeviceInstanceEx qt = MakeDevice("ZYR-QT", "QT7658TK", 6);
    qt.Rect.Active = 1;
    EXPECT_FALSE(IsChannelTileShown(qt, 1));
    EXPECT_TRUE(IsChannelTileShown(qt, 3));
    SetAdminMode(1);
    EXPECT_TRUE(IsChannelTileShown(qt, 1));
    qt.Rect.Active = 0;
    EXPECT_FALSE(IsChannelTileShown(qt, 1));
    SetAdminMode(0);

    // Without a main window nothing is routed.
    SetMainDlg(NULL);
    const size_t before = m_host.m_calls.size();
    OnPageSelectedByFamily("ZYR-QV", 3);
    ShowChannelPagesByFamily(proc, 1);
    LoadModelBitmaps("ZYR-QV", "x");
    AddChannelTilesByFamily(proc, 1);
    EXPECT_EQ(m_host.m_calls.size(), before);
    SetMainDlg(reinterpret_cast<COrmixDlg*>(static_cast<CWnd*>(&m_rig.m_window)));
}

// Group records from the device list's tiles, and their removal.
TEST_F(AgentViews, AddGroupAndRemoveMembers)
{
    const CDeviceInstanceEx a = MakeDevice("XE/XU9x9", "XE7699", 1);
    const CDeviceInstanceEx b = MakeDevice("XE/XU9x9", "XE7699", 2);
    FakeTile a1{a, 1, 0}, a2{a, 2, 0}, b1{b, 1, 0}, a3{a, 3, 0};
    m_agent.AddGroup("Zone", "AGroup_2", {AsTile(&a1), AsTile(&a2), AsTile(&b1), AsTile(&a3)});
    std::vector<CDeviceGroupEx> groups;
    m_agent.GetDeviceGroups(groups);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_TRUE(std::is_sorted(groups.begin(), groups.end(), DeviceGroupLess));
    size_t aRecords = 0;
    for (const CDeviceGroupEx& g : groups)
    {
        EXPECT_EQ(g.GroupName, "Zone");
        EXPECT_EQ(g.GroupAlias, "AGroup_2");
        if (g.GroupMember.Uuid == b.GetUuidString())
        {
            EXPECT_EQ(g.GroupMember.CCount, 1);
            EXPECT_EQ(g.GroupMember.Channels[0], 1);
            EXPECT_EQ(g.GroupMember.UdpIP, b.Udp.Address);
        }
        else
        {
            ++aRecords;
        }
    }
    EXPECT_EQ(aRecords, 2u);

    EXPECT_TRUE(m_agent.SetGroupAlias(L"Zone", L"AGroup_9"));
    m_agent.GetDeviceGroups(groups);
    EXPECT_EQ(groups[0].GroupAlias, "AGroup_9");

    // Channel 1 of B was its last: the record goes.
    EXPECT_TRUE(m_agent.RemoveGroupMember("Zone", b.GetUuidString(), 1));
    m_agent.GetDeviceGroups(groups);
    EXPECT_EQ(groups.size(), 2u);
    EXPECT_TRUE(m_agent.RemoveGroupMember("Zone", "", 5));
    m_agent.GetDeviceGroups(groups);
    EXPECT_TRUE(groups.empty());
    EXPECT_FALSE(m_agent.RemoveGroupMember("Zone", "", 5));
    EXPECT_FALSE(m_agent.SetGroupAlias(L"Zone", L"x"));
}
