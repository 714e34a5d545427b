// The main window's routing, tabs, menu and page switching: the real window
// with its pages (what their canvases take from their queues is logged) over a device
// manager with a 4-in/4-out processor, a digital amplifier and a speaker
// played by the test peer.
#include <afxwin.h>
#include <gdiplus.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "AppServices.h"
#include "AppSettings.h"
#include "CopyPastePaster.h"
#include "DeviceDataManager.h"
#include "DeviceMessages.h"
#include "DeviceListTile.h"
#include "DeviceTestRig.h"
#include "MenuPageTable.h"
#include "OrmixDlg.h"
#include "PostedMessageLog.h"
#include "ProgramRun.h"
#include "GroupTileMap.h"
#include "UIObjectButtonDevice.h"
#include "UIObjectChartDeviceListEx.h"
#include "UIObjectChartLevelMeter.h"
#include "ViewMessages.h"
#include "MainWindowResource.h"

namespace
{
enum { PROCESSOR = 0, AMPLIFIER = 1, SPEAKER = 2 };

class CRoutingRig : public CDeviceTestRig
{
public:
    CRoutingRig() : CDeviceTestRig(L"ormix-routing-", L"routing test main window", {UWM_DEVICE_DATA})
    {
        NameDetectSemaphore(L"routing");
        std::vector<CDeviceInstanceEx> instances;
        const peer::Family families[] = {peer::Family::XeXu9x9, peer::Family::DigitalAmp, peer::Family::ZyrQv};
        const char* addresses[] = {"127.0.0.81", "127.0.0.82", "127.0.0.83"};
        for (size_t i = 0; i < 3; ++i)
            instances.push_back(ListedInstance(PlayUdp(families[i], addresses[i]), "M" + std::to_string(i), i));
        EXPECT_TRUE(WriteDeviceFiles(instances, std::vector<CDeviceGroupEx>()));
        StartAgent();
        for (int i = 0; i < 3; ++i)
            MarkConnected(i, false);
    }
};

class MainRouting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetAdminMode(0);
        SetMainDlg(&dlg);
        ASSERT_TRUE(dlg.Create(IDD_ORMIX_DIALOG, NULL));
        AfxGetApp()->m_pMainWnd = &dlg;
        dlg.ShowWindow(SW_SHOW);
        Drain();
    }
    void TearDown() override
    {
        AfxGetApp()->m_pMainWnd = NULL;
        dlg.KillTimer(TIMER_START_DETECTION);
        if (dlg.GetSafeHwnd() != NULL)
            dlg.DestroyWindow();
        SetMainDlg(NULL);
        SetCurrentTabAlias(L"Main");
    }

    static void Drain() { PumpUntil([] { return false; }, 30); }

    CBlockPage* Page(int id) { return dlg.PageOf(id); }
    // What a page's canvas window took of what it was told.
    std::vector<CPostedMessageLog::Entry> Got(int id) { return log.To(Page(id)->Canvas().GetSafeHwnd()); }
    // Every page's canvas forgets what it received.
    std::map<int, size_t> Marks()
    {
        std::map<int, size_t> marks;
        for (int id = 0; id < 9; ++id)
            marks[id] = Got(id).size();
        return marks;
    }
    // The pages whose canvases received message since the marks, with the last lParam.
    std::map<int, CPostedMessageLog::Entry> Reached(const std::map<int, size_t>& marks, UINT message)
    {
        std::map<int, CPostedMessageLog::Entry> reached;
        for (int id = 0; id < 9; ++id)
        {
            const std::vector<CPostedMessageLog::Entry> got = Got(id);
            for (size_t i = marks.at(id); i < got.size(); ++i)
                if (got[i].message == message)
                    reached[id] = got[i];
        }
        return reached;
    }
    static std::set<int> Ids(const std::map<int, CPostedMessageLog::Entry>& reached)
    {
        std::set<int> ids;
        for (const auto& r : reached)
            ids.insert(r.first);
        return ids;
    }
    std::set<int> EnabledClientTabs()
    {
        std::set<int> enabled;
        for (int i = 0; i < dlg.m_tabClient.GetCount(); ++i)
            if (!dlg.m_tabClient.IsDisable(dlg.m_tabClient.GetTab(i)))
                enabled.insert(i);
        return enabled;
    }
    int SelectedClientTab() { return dlg.m_tabClient.GetIndex(dlg.m_tabClient.GetSel()); }
    void Select(int device, int channel, int side)
    {
        rig.Agent()->m_nSelectedInstance = rig.Number(device);
        rig.Agent()->m_nSelectedChannel = channel;
        rig.Agent()->m_nSelectedSide = side;
    }
    // A task-bar button pressed as the tab control reports it.
    void Press(int button)
    {
        HTAB tab = dlg.m_tabTaskbar.GetTab(button);
        dlg.m_tabTaskbar.SetSel(tab);
        dlg.OnTabSelected(&dlg.m_tabTaskbar, tab);
        Drain();
    }
    // The task bar shows exactly page's labels and keys, "." buttons disabled.
    void ExpectMenuPage(int page)
    {
        ASSERT_EQ(page, dlg.m_nMenuPage);
        for (int b = 0; b < 10; ++b)
        {
            const MenuPageButton* record = FindMenuRecord(page, b);
            HTAB tab = dlg.m_tabTaskbar.GetTab(b);
            EXPECT_STREQ(record->label, dlg.m_tabTaskbar.GetTabText(tab)) << page << "-" << b;
            EXPECT_STREQ(record->key, dlg.m_tabTaskbar.GetTabTextAlias(tab)) << page << "-" << b;
            EXPECT_EQ(std::wstring(record->label) == L".", dlg.m_tabTaskbar.IsDisable(tab)) << page << "-" << b;
        }
    }

    CRoutingRig rig;
    CPostedMessageLog log;
    COrmixDlg dlg;
};
}  // namespace

TEST_F(MainRouting, DeviceReportsReachThePagesOfTheirSide)
{
    const int processor = rig.Number(PROCESSOR);
    const WPARAM none = static_cast<WPARAM>(0xFFFFFFFFu);
    // code | channel << 8 | side << 16
    const struct
    {
        const char* what;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        std::set<int> pages;
    } table[] = {
        {"data, input side", UWM_DEVICE_DATA, static_cast<WPARAM>(processor), 0x00000101, {0, 1, 2, 6, 7}},
        {"data, output side", UWM_DEVICE_DATA, static_cast<WPARAM>(processor), 0x00010201, {0, 1, 3, 4, 5, 8}},
        {"page data", UWM_DEVICE_DATA, static_cast<WPARAM>(processor), 0x010000F0, {0, 1, 2, 6, 7}},
        {"no instance", UWM_DEVICE_DATA, none, 0x00000101, {}},
        {"write ack, output side", UWM_DEVICE_WRITE_ACK, static_cast<WPARAM>(processor), 0x00010006, {0, 4}},
        {"store ack, output side", UWM_DEVICE_STORE_ACK, static_cast<WPARAM>(processor), 0x00010006, {4}},
        {"store ack, input side", UWM_DEVICE_STORE_ACK, static_cast<WPARAM>(processor), 0x00000007, {}},
        // A meter reading while "Main" is selected reaches no level page, and no
        // canvas: none of the block pages' canvases shows a meter.
        {"meter, Main selected", UWM_DEVICE_DATA, static_cast<WPARAM>(processor), 0x00000114, {}},
        {"output meter, Main selected", UWM_DEVICE_DATA, static_cast<WPARAM>(processor), 0x00010154, {}},
    };
    for (const auto& row : table)
    {
        SCOPED_TRACE(row.what);
        const auto marks = Marks();
        dlg.SendMessage(row.message, row.wParam, row.lParam);
        Drain();
        EXPECT_EQ(row.pages, Ids(Reached(marks, row.message)));
    }

    // Connection and read-all reports refresh the Main and Preset pages.
    Select(PROCESSOR, 0, 0);
    auto marks = Marks();
    dlg.SendMessage(UWM_DEVICE_IO, DEVICE_IO_CONNECTED, processor);
    Drain();
    EXPECT_EQ((std::set<int>{0, 1}), Ids(Reached(marks, UWM_UPDATE_UI_REFRESH)));
    marks = Marks();
    dlg.SendMessage(UWM_DEVICE_IO, DEVICE_IO_READ_ALL_SENT, MAKELPARAM(processor, 3));
    Drain();
    auto refreshed = Reached(marks, UWM_UPDATE_UI_REFRESH);
    EXPECT_EQ((std::set<int>{0, 1}), Ids(refreshed));
    EXPECT_EQ(static_cast<WPARAM>(processor), refreshed[0].wParam);
    EXPECT_EQ(3, LOWORD(refreshed[0].lParam));

    // With the input channel pages of the processor open, a read-all refreshes them too,
    // and meter readings move the input level page's meter for the channel it shows only
    // (the page sets its meter itself: its canvases are told nothing of them).
    dlg.ShowChannelPages(0, rig.Instance(PROCESSOR), 1, 0);
    Drain();
    ASSERT_STREQ(L"Input / Level", dlg.GetSelectedTabText());
    marks = Marks();
    dlg.SendMessage(UWM_DEVICE_IO, DEVICE_IO_READ_ALL_SENT, MAKELPARAM(processor, 1));
    Drain();
    EXPECT_EQ((std::set<int>{0, 1, 2, 6, 7}), Ids(Reached(marks, UWM_UPDATE_UI_REFRESH)));
    const struct
    {
        LPARAM lParam;
        std::set<int> pages;
        bool movesMeter;
    } meters[] = {{0x00000114, {}, true}, {0x00000214, {}, false}, {0x00010154, {}, false}};
    CDSPDataBase* image = rig.Agent()->GetDataManager(processor)->GetDSPDataBase();
    UXK::CUIObjectChartLevelMeter* meter = dlg.m_formLevelInput.m_canvasMeter.GetMeter();
    ASSERT_NE(meter, nullptr);
    float reading = -30.0f;
    for (const auto& m : meters)
    {
        reading += 7.0f;
        MeterLevel level = {};
        level.Value[0] = level.Value[1] = reading;
        const UINT channel = static_cast<UINT>((m.lParam >> 8) & 0xFF), side = static_cast<UINT>((m.lParam >> 16) & 0xFF);
        image->SetMeterLevel(channel, side, level);
        const float before = meter->GetStoredValue();
        marks = Marks();
        dlg.SendMessage(UWM_DEVICE_DATA, static_cast<WPARAM>(processor), m.lParam);
        Drain();
        EXPECT_EQ(m.pages, Ids(Reached(marks, UWM_DEVICE_DATA))) << std::hex << m.lParam;
        EXPECT_FLOAT_EQ(m.movesMeter ? reading : before, meter->GetStoredValue()) << std::hex << m.lParam;
    }

    // Output channel 6 of the processor open (its pages show channel block 2, output
    // side): a read-all report names the flat channel selected on the device list, and
    // the pages are refreshed with the block and side they show - the input pages
    // too, which still show input channel 1 of the processor.
    Select(PROCESSOR, 6, 0);
    dlg.ShowChannelPages(1, rig.Instance(PROCESSOR), 2, 0);
    Drain();
    ASSERT_STREQ(L"Output / Level", dlg.GetSelectedTabText());
    marks = Marks();
    dlg.SendMessage(UWM_DEVICE_IO, DEVICE_IO_READ_ALL_SENT, MAKELPARAM(processor, 6));
    Drain();
    refreshed = Reached(marks, UWM_UPDATE_UI_REFRESH);
    EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}), Ids(refreshed));
    for (int page : {3, 4, 5, 8})
        EXPECT_EQ(2, LOWORD(refreshed[page].lParam)) << page;
    for (int page : {2, 6, 7})
        EXPECT_EQ(1, LOWORD(refreshed[page].lParam)) << page;
    EXPECT_EQ(2, dlg.m_formLevelOutput.m_nChannel);

    // A device lost had the changes it never took set back in its image: the channel
    // pages that show it show that image again, each on the channel it shows, with the
    // Main and Preset pages.
    marks = Marks();
    dlg.SendMessage(UWM_DEVICE_IO, DEVICE_IO_DISCONNECTED, processor);
    Drain();
    refreshed = Reached(marks, UWM_UPDATE_UI_REFRESH);
    EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}), Ids(refreshed));
    for (int page : {3, 4, 5, 8})
        EXPECT_EQ(2, LOWORD(refreshed[page].lParam)) << page;
    for (int page : {2, 6, 7})
        EXPECT_EQ(1, LOWORD(refreshed[page].lParam)) << page;
}

TEST_F(MainRouting, OpeningADeviceViewShowsItsChannelPages)
{
    const struct
    {
        const char* what;
        int device;
        int channel;
        int admin;
        std::set<int> tabs;
        int selected;
        int menuPage;  // -1: unchanged
        int pageChannel;
    } table[] = {
        {"processor input 1", PROCESSOR, 1, 0, {2, 6, 7}, 2, 15, 1},
        {"processor output 6", PROCESSOR, 6, 0, {3, 4, 5, 8}, 3, 16, 2},
        {"amplifier output", AMPLIFIER, 1, 0, {3, 4, 5, 8}, 3, 25, 1},
        {"speaker output, no admin", SPEAKER, 1, 0, {4, 8}, 8, -1, 1},
        {"speaker output, admin", SPEAKER, 1, 1, {4, 8}, 8, 23, 1},
        {"speaker input", SPEAKER, 0, 0, {7}, 7, 21, 0},
    };
    for (const auto& row : table)
    {
        SCOPED_TRACE(row.what);
        SetAdminMode(row.admin);
        dlg.LoadMenuPage(0);
        Select(row.device, row.channel, 0);
        const auto marks = Marks();
        dlg.SendMessage(UWM_SWITCH_TAB_WINDOW, 10, MAKELPARAM(rig.Number(row.device), row.channel));
        Drain();
        EXPECT_EQ(row.tabs, EnabledClientTabs());
        EXPECT_EQ(row.selected, SelectedClientTab());
        EXPECT_EQ(row.menuPage < 0 ? 0 : row.menuPage, dlg.m_nMenuPage);
        const auto refreshed = Reached(marks, UWM_UPDATE_UI_REFRESH);
        EXPECT_EQ(row.tabs, Ids(refreshed));
        for (const auto& r : refreshed)
            EXPECT_EQ(row.pageChannel, LOWORD(r.second.lParam)) << r.first;
        EXPECT_EQ(rig.Number(row.device), dlg.m_curDevice.Instance);
    }
    SetAdminMode(0);
}

TEST_F(MainRouting, EveryMenuPageIsReachedWithItsLabels)
{
    Select(PROCESSOR, 1, 0);
    ExpectMenuPage(0);
    // Each step: the buttons pressed from page 0 and the page they lead to.
    const struct
    {
        std::vector<int> buttons;
        int page;
        const wchar_t* picture;
    } walks[] = {
        {{1}, 1, nullptr},         {{2}, 2, L"app_routing_menu_2"}, {{2, 8}, 10, nullptr}, {{2, 8, 8}, 2, nullptr},
        {{5}, 5, nullptr},         {{8}, 17, L"app_routing_menu_17"}, {{3}, 15, nullptr}, {{3, 1}, 0, nullptr},
        {{1, 0}, 0, nullptr},
    };
    for (const auto& w : walks)
    {
        SCOPED_TRACE(w.page);
        dlg.LoadMenuPage(0);
        for (int b : w.buttons)
            Press(b);
        ExpectMenuPage(w.page);
        if (w.picture != nullptr)
        {
            dlg.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            SaveScreenshot(w.picture);
        }
    }
    // Output side and the amplifier from "EQ/Level".
    Select(PROCESSOR, 5, 0);
    dlg.LoadMenuPage(0);
    Press(3);
    ExpectMenuPage(16);
    EXPECT_EQ((std::set<int>{3, 4, 5, 8}), EnabledClientTabs());
    Select(AMPLIFIER, 0, 0);
    dlg.m_curDevice = CDeviceInstanceEx();
    dlg.LoadMenuPage(0);
    Press(3);
    ExpectMenuPage(25);
    // The client pages' own menu pages.
    const std::pair<int, int> pages[] = {{7, 11}, {4, 12}, {6, 13}, {5, 14}, {2, 15}, {1, 10}, {0, 0}};
    for (const auto& p : pages)
    {
        dlg.OnPageSelected(p.first);
        ExpectMenuPage(p.second);
    }
    // The speaker pages.
    Select(SPEAKER, 1, 0);
    dlg.m_curDevice = CDeviceInstanceEx();
    dlg.LoadMenuPage(0);
    dlg.OnMenuButtonSpeaker(8);
    ExpectMenuPage(24);
    dlg.LoadMenuPage(0);
    dlg.OnMenuButtonSpeaker(3);
    ExpectMenuPage(21);
    EXPECT_EQ((std::set<int>{7}), EnabledClientTabs());
    SetAdminMode(1);
    dlg.LoadMenuPage(0);
    dlg.OnMenuButtonSpeaker(3);
    ExpectMenuPage(23);
    dlg.OnPageSelectedSpeaker(4);
    ExpectMenuPage(22);
    dlg.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    SaveScreenshot(L"app_routing_menu_22");
    SetAdminMode(0);
    // The group menu, from a group tab.
    dlg.CreateTabWindow(9);
    dlg.SwitchTabSet(4);
    HTAB group = dlg.m_tabClient.GetSel();
    dlg.OnTabSelected(&dlg.m_tabClient, group);
    ExpectMenuPage(6);
}

TEST_F(MainRouting, EqLevelOpensThePagesOfTheChannelPickedLast)
{
    // The pages of one channel shown, then another channel picked on the device
    // list: "EQ/Level" opens the picked one's pages, whatever was shown before.
    const struct
    {
        const char* what;
        int shown, shownChannel;
        int picked, pickedChannel;
        int menuPage;
        std::set<int> tabs;
    } table[] = {
        {"amplifier after processor input", PROCESSOR, 1, AMPLIFIER, 1, 25, {3, 4, 5, 8}},
        {"processor input after amplifier", AMPLIFIER, 1, PROCESSOR, 1, 15, {2, 6, 7}},
        {"processor output after amplifier", AMPLIFIER, 1, PROCESSOR, 6, 16, {3, 4, 5, 8}},
        {"speaker after processor output", PROCESSOR, 6, SPEAKER, 0, 21, {7}},
        {"processor output after speaker", SPEAKER, 0, PROCESSOR, 5, 16, {3, 4, 5, 8}},
    };
    for (const auto& row : table)
    {
        SCOPED_TRACE(row.what);
        dlg.LoadMenuPage(0);
        Select(row.shown, row.shownChannel, 0);
        dlg.SendMessage(UWM_SWITCH_TAB_WINDOW, 10, MAKELPARAM(rig.Number(row.shown), row.shownChannel));
        Drain();
        ASSERT_EQ(rig.Number(row.shown), dlg.m_curDevice.Instance);
        dlg.LoadMenuPage(0);
        Select(row.picked, row.pickedChannel, 0);
        Press(3);
        ExpectMenuPage(row.menuPage);
        EXPECT_EQ(row.tabs, EnabledClientTabs());
    }
}

TEST_F(MainRouting, APageOneReplyOfAnInputChannelSelectsItsDeviceOnTheDeviceList)
{
    // code | channel << 8 | side << 16 | index << 24
    const struct
    {
        const char* what;
        int device;
        LPARAM lParam;
        bool selects;
    } table[] = {
        {"processor input, page 1", PROCESSOR, 0x010000F0, true},
        {"amplifier, page 1", AMPLIFIER, 0x010000F0, true},
        {"speaker input, page 1", SPEAKER, 0x010000F0, true},
        {"processor input, page 2", PROCESSOR, 0x020000F0, false},
        {"processor channel 1, page 1", PROCESSOR, 0x010001F0, false},
        {"speaker output, page 1", SPEAKER, 0x010001F0, false},
        {"processor input, level", PROCESSOR, 0x01000001, false},
    };
    for (const auto& row : table)
    {
        SCOPED_TRACE(row.what);
        Select(PROCESSOR, 2, 0);
        const auto marks = Marks();
        dlg.SendMessage(UWM_DEVICE_DATA, static_cast<WPARAM>(rig.Number(row.device)), row.lParam);
        Drain();
        const auto refreshed = Reached(marks, UWM_UPDATE_UI_REFRESH);
        ASSERT_EQ(row.selects, refreshed.count(0) == 1u) << "the Main page was (not) told the device";
        if (row.selects)
        {
            EXPECT_EQ(static_cast<int>(refreshed.at(0).wParam), rig.Number(row.device));
            EXPECT_EQ(LOWORD(refreshed.at(0).lParam), 0);
        }
    }

    // With the device's tiles on the list, the tile of its input channel is selected.
    UXK::CUIObjectChartDeviceListEx* chart = dlg.m_formMain.GetCanvas()->GetChart();
    ASSERT_NE(chart, nullptr);
    Gdiplus::PointF at(10, 10);
    Gdiplus::SizeF size(90, 90);
    for (int ch = 0; ch < 2; ++ch)
    {
        UXK::CUIObjectButtonDevice* tile =
            new UXK::CDeviceListTile(rig.Instance(AMPLIFIER), ch, 0, at, size, UXK::DrawShape::ButtonDevice);
        tile->SetVisible(TRUE);
        chart->m_placedTiles.push_back(tile);
    }
    Select(PROCESSOR, 2, 0);
    dlg.SendMessage(UWM_DEVICE_DATA, static_cast<WPARAM>(rig.Number(AMPLIFIER)), 0x010000F0);
    Drain();
    EXPECT_EQ(rig.Number(AMPLIFIER), rig.Agent()->m_nSelectedInstance);
    EXPECT_EQ(0, rig.Agent()->m_nSelectedChannel);
    ASSERT_EQ(1u, chart->m_selection.size());
    EXPECT_EQ(chart->m_placedTiles[0], chart->m_selection[0]);
}

TEST_F(MainRouting, AStoredGroupsTabReadsTheNameGivenAndStaysAGroupAfterEveryStart)
{
    // A placed tile of the processor, recorded in a group as "Make Group" records it.
    UXK::CUIObjectChartDeviceListEx* chart = dlg.m_formMain.GetCanvas()->GetChart();
    ASSERT_NE(chart, nullptr);
    Gdiplus::PointF at(10, 10);
    Gdiplus::SizeF size(90, 90);
    UXK::CUIObjectButtonDevice* tile =
        new UXK::CDeviceListTile(rig.Instance(PROCESSOR), 0, 0, at, size, UXK::DrawShape::ButtonDevice);
    chart->m_placedTiles.push_back(tile);
    const std::string alias = "Group_0a1b2c3d-0000-4000-8000-00000000a11a";
    rig.Agent()->AddGroup(alias, "Group", {tile});

    // Each pass is a start: the stored group's tab made, named, selected, renamed.
    const wchar_t* names[] = {L"Group", L"Stage 12", L"무대 A", L"Foyer"};
    for (size_t i = 0; i + 1 < sizeof(names) / sizeof(names[0]); ++i)
    {
        SCOPED_TRACE(CStringA(names[i]).GetString());
        dlg.CreateTabWindow(10);
        std::vector<HTAB> groups;
        dlg.GetGroupTabs(groups);
        ASSERT_EQ(1u, groups.size());
        EXPECT_STREQ(names[i], dlg.GetTabText(groups[0]));
        EXPECT_STREQ(CString(alias.c_str()), dlg.GetTabAlias(groups[0]));
        dlg.m_tabClient.Disable(groups[0], false);
        dlg.m_tabClient.SetSel(groups[0]);
        dlg.OnTabSelected(&dlg.m_tabClient, groups[0]);
        EXPECT_EQ(6, dlg.m_nMenuPage);
        EXPECT_TRUE(IsGroupTabSelected());
        dlg.RenameSelectedTab(names[i + 1]);
        std::vector<CDeviceGroupEx> stored;
        rig.Agent()->GetDeviceGroups(stored);
        ASSERT_EQ(1u, stored.size());
        EXPECT_EQ(alias, stored[0].GroupName);
        EXPECT_STREQ(names[i + 1], CString(CStringA(stored[0].GroupAlias.c_str())));
        // The program ends: its tab and tile map go with it.
        dlg.CloseSelectedTab();
        GetGroupTileMap().erase(CString(alias.c_str()));
        SetCurrentTabAlias(L"Main");
    }
}

TEST_F(MainRouting, CommandButtonsReachOnlyTheSelectedPage)
{
    Select(PROCESSOR, 1, 0);
    dlg.ShowChannelPages(0, rig.Instance(PROCESSOR), 1, 0);
    dlg.m_tabbarList.SelectByAlias(L"Input Peq", &dlg.m_tabClient);
    dlg.LoadMenuPage(11);
    const auto marks = Marks();
    Press(4);  // "Band Bypass"
    EXPECT_EQ(11, dlg.m_nMenuPage);
    const auto reached = Reached(marks, UWM_MENU_COMMAND);
    ASSERT_EQ((std::set<int>{7}), Ids(reached));
    EXPECT_EQ(MAKELPARAM(11, 4), reached.at(7).lParam);
    EXPECT_EQ((std::set<int>{2, 6, 7}), EnabledClientTabs());

    // The group menu's "Level" for a group without members has no page to go to.
    SetCurrentTabAlias(L"Group_none");
    dlg.LoadMenuPage(6);
    Press(4);
    EXPECT_EQ(6, dlg.m_nMenuPage);
    SetCurrentTabAlias(L"Main");

    // A canvas asks for a task-bar button: only on the page it names.
    dlg.LoadMenuPage(12);
    dlg.SendMessage(UWM_SELECT_MENU_BUTTON, 0, MAKELPARAM(11, 3));
    EXPECT_NE(dlg.m_tabTaskbar.GetTab(3), dlg.m_tabTaskbar.GetSel());
    dlg.SendMessage(UWM_SELECT_MENU_BUTTON, 0, MAKELPARAM(12, 3));
    EXPECT_EQ(dlg.m_tabTaskbar.GetTab(3), dlg.m_tabTaskbar.GetSel());
}

// The task bar's highlight stands for the page's function, not for the place
// last pressed: a new page shows nothing pressed, the home page "Home", and a
// command button stays highlighted on its own page.
TEST_F(MainRouting, TheMenuHighlightFollowsThePagesFunction)
{
    Select(PROCESSOR, 1, 0);
    auto highlighted = [&] { return dlg.m_tabTaskbar.GetIndex(dlg.m_tabTaskbar.GetSel()); };
    const struct
    {
        int button;      // pressed on the page the step before left
        int page;        // the page then shown
        int highlight;   // the highlighted button, -1 for none
    } steps[] = {
        {5, 5, -1},   // "Group"
        {8, 0, 0},    // "Group Exit": "Home", not "I/O Config" in its place
        {1, 1, -1},   // "Import/Export": not "Import/Export Exit" in its place
        {1, 0, 0},    // "Import/Export Exit"
        {2, 2, -1},   // "Save/Recall"
        {8, 10, -1},  // "Preset"
        {8, 2, -1},   // "Preset Exit"
    };
    dlg.LoadMenuPage(0);
    for (const auto& step : steps)
    {
        Press(step.button);
        ExpectMenuPage(step.page);
        EXPECT_EQ(step.highlight, highlighted()) << "after button " << step.button << " to page " << step.page;
    }
    // A command button of the page stays highlighted where it was pressed.
    dlg.ShowChannelPages(0, rig.Instance(PROCESSOR), 1, 0);
    dlg.m_tabbarList.SelectByAlias(L"Input Peq", &dlg.m_tabClient);
    dlg.LoadMenuPage(11);
    EXPECT_EQ(-1, highlighted());
    Press(4);  // "Band Bypass"
    EXPECT_EQ(11, dlg.m_nMenuPage);
    EXPECT_EQ(4, highlighted());
}

TEST_F(MainRouting, GroupTabsAreMadeRenamedAndClosed)
{
    ASSERT_EQ(9, dlg.m_tabClient.GetCount());
    for (int i = 0; i < 9; ++i)
    {
        CTabbarElement e;
        ASSERT_TRUE(dlg.m_tabbarList.FindById(i, e));
        EXPECT_EQ(dlg.m_tabClient.GetTab(i), e.m_hTab);
        EXPECT_EQ(e.m_strAlias, e.m_strText);
        EXPECT_EQ(Page(i), e.m_pWnd);
        EXPECT_EQ(4000 + i, e.m_pWnd->GetDlgCtrlID());
    }
    EXPECT_EQ((std::set<int>{0}), EnabledClientTabs());
    EXPECT_EQ(0, SelectedClientTab());

    dlg.CreateTabWindow(9);
    dlg.SwitchTabSet(4);
    ASSERT_EQ(10, dlg.m_tabClient.GetCount());
    const CString alias = GetCurrentTabAlias();
    EXPECT_EQ(0, alias.Find(L"Group_"));
    EXPECT_EQ(42, alias.GetLength());
    EXPECT_EQ(9, SelectedClientTab());
    EXPECT_STREQ(L"Group", dlg.GetSelectedTabText());
    EXPECT_EQ(&dlg.m_formMain, dlg.GetSelectedTabWindow());
    EXPECT_EQ((std::set<int>{0, 9}), EnabledClientTabs());
    std::vector<HTAB> groups;
    dlg.GetGroupTabs(groups);
    ASSERT_EQ(1u, groups.size());

    dlg.RenameSelectedTab(L"Stage left");
    EXPECT_STREQ(L"Stage left", dlg.GetSelectedTabText());
    EXPECT_STREQ(L"Stage left", dlg.GetTabText(groups[0]));
    EXPECT_EQ(alias, dlg.GetTabAlias(groups[0]));
    dlg.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    SaveScreenshot(L"app_routing_group_tab");

    // A second group never gets the first one's alias.
    dlg.CreateTabWindow(9);
    EXPECT_NE(alias, GetCurrentTabAlias());
    dlg.SwitchTabSet(4);
    EXPECT_EQ(10, SelectedClientTab());
    dlg.CloseSelectedTab();
    dlg.SwitchTabSet(0);
    EXPECT_EQ(0, SelectedClientTab());
    dlg.CloseGroupTabs({std::string(CStringA(alias)), "Group_unknown"});
    EXPECT_EQ(9, dlg.m_tabClient.GetCount());
    EXPECT_EQ(9u, dlg.m_tabbarList.GetCount());
    groups.clear();
    dlg.GetGroupTabs(groups);
    EXPECT_TRUE(groups.empty());

    // Unknown page sets change nothing.
    dlg.ShowChannelPages(0, rig.Instance(PROCESSOR), 1, 0);
    const std::set<int> before = EnabledClientTabs();
    dlg.SwitchTabSet(7);
    EXPECT_EQ(before, EnabledClientTabs());
}

TEST_F(MainRouting, GroupModeLastsFromTheGroupTabUntilMainIsSelected)
{
    Select(PROCESSOR, 1, 0);
    dlg.CreateTabWindow(9);
    const CString alias = GetCurrentTabAlias();
    Gdiplus::PointF at(0, 0);
    Gdiplus::SizeF size(60, 60);
    UXK::CUIObjectButtonDevice tile(rig.Instance(PROCESSOR), 1, 0, at, size, UXK::DrawShape::Ellipse);
    GetGroupTileMap()[alias] = {&tile};
    dlg.SwitchTabSet(4);
    HTAB group = dlg.m_tabClient.GetSel();
    dlg.OnTabSelected(&dlg.m_tabClient, group);
    EXPECT_EQ(6, dlg.m_nMenuPage);
    EXPECT_TRUE(IsGroupTabSelected());
    EXPECT_EQ("127.0.0.81", GetGroupUdpAddress());

    // "Level" of the group menu: the last member is an input channel.
    Press(4);
    ExpectMenuPage(15);
    EXPECT_EQ((std::set<int>{2, 6, 7}), EnabledClientTabs());
    EXPECT_EQ(1u, dlg.m_formLevelInput.m_members.size());

    // Visiting a block page keeps group mode; "Main" ends it.
    HTAB geq = dlg.m_tabClient.GetTab(6);
    dlg.m_tabClient.SetSel(geq);
    dlg.OnTabSelected(&dlg.m_tabClient, geq);
    EXPECT_EQ(alias, GetCurrentTabAlias());
    ASSERT_NE(dlg.m_formGeq.GetCanvas(), nullptr);
    EXPECT_EQ(1u, dlg.m_formGeq.GetCanvas()->GetGroupMembers().size());
    ExpectMenuPage(13);
    HTAB main = dlg.m_tabClient.GetTab(0);
    dlg.m_tabClient.Disable(main, false);
    dlg.m_tabClient.SetSel(main);
    dlg.OnTabSelected(&dlg.m_tabClient, main);
    EXPECT_STREQ(L"Main", GetCurrentTabAlias());
    EXPECT_EQ("", GetGroupUdpAddress());
    GetGroupTileMap().erase(alias);
}

TEST_F(MainRouting, ADetectedDeviceIsSelectedOnTheDeviceListAndItsTileShowsItConnected)
{
    UXK::CUIObjectChartDeviceListEx* chart = dlg.m_formMain.GetCanvas()->GetChart();
    ASSERT_NE(chart, nullptr);
    // The amplifier went away and its tile shows it.
    const int amp = rig.Number(AMPLIFIER);
    rig.Agent()->SetInstanceConnectionBit(amp, CDeviceInstanceEx::CONNECTION_UDP, FALSE);
    chart->UpdateDeviceTiles(rig.Agent()->FindDeviceInstance(amp), 0);
    ASSERT_EQ(chart->m_trayTiles.size(), 3u);
    ASSERT_EQ(chart->m_trayTiles[AMPLIFIER]->GetButtonState(), 2u);
    Select(PROCESSOR, 2, 0);

    // Detection identifies it again: the identify reply's report, sent as the device layer sends it.
    rig.MarkConnected(AMPLIFIER, false);
    const auto marks = Marks();
    dlg.SendMessage(UWM_DEVICE_DETECTED, 0, MAKELPARAM(CDeviceInstanceEx::CONNECTION_UDP, amp));
    // The canvas takes its refresh in its pre-translation, as in the program's loop.
    PumpUntil([&] { return chart->m_trayTiles[AMPLIFIER]->GetButtonState() == 0; }, 5000,
              [](MSG& msg) { return AfxPreTranslateMessage(&msg) != FALSE; });
    EXPECT_EQ(chart->m_trayTiles[AMPLIFIER]->GetButtonState(), 0u) << "the tile still shows the amplifier gone";
    const auto refreshed = Reached(marks, UWM_UPDATE_UI_REFRESH);
    ASSERT_TRUE(refreshed.count(0)) << "the Main page was not told the device";
    EXPECT_EQ(static_cast<int>(refreshed.at(0).wParam), amp);
    EXPECT_EQ(LOWORD(refreshed.at(0).lParam), 0) << "not the amplifier's input channel";
}

TEST_F(MainRouting, APasteOfInputRoutingRefreshesTheDevicesTilesOnTheMainPage)
{
    UXK::CUIObjectChartDeviceListEx* chart = dlg.m_formMain.GetCanvas()->GetChart();
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(3u, chart->m_trayTiles.size());
    UXK::CUIObjectButtonDevice* tray = chart->m_trayTiles[PROCESSOR];
    ASSERT_EQ(0u, tray->GetButtonState()) << "connected when the window opened";

    // The processor goes away; its tile does not know yet.
    ASSERT_TRUE(rig.Agent()->SetInstanceConnectionBit(rig.Number(PROCESSOR), CDeviceInstanceEx::CONNECTION_UDP, FALSE));
    EXPECT_EQ(0u, tray->GetButtonState());

    // Its input 1's routing pasted onto its input 2.
    const CDeviceInstanceEx processor = rig.Agent()->FindDeviceInstance(rig.Number(PROCESSOR));
    CopyPasteClipboard record;
    record.Instance = processor.Instance;
    record.DeviceName = processor.DeviceName;
    record.DeviceType = processor.DeviceType;
    record.Items = {1001};
    Gdiplus::PointF at(0, 0);
    Gdiplus::SizeF size(10, 10);
    UXK::CUIObjectButtonDevice* target = new UXK::CUIObjectButtonDevice(processor, 1, 0, at, size, UXK::DrawShape::ButtonDevice);
    CCopyPastePaster paster(rig.Agent(), record);
    const CopyPasteResult result = paster.Paste({target}, {2001});
    target->Release();
    EXPECT_EQ(CopyPasteResult::PASTED, result.outcome);
    EXPECT_EQ(2u, tray->GetButtonState()) << "the Main page's tile shows the device disconnected";

    // After the window is gone a paste asks nothing of its device list.
    dlg.DestroyWindow();
    CCopyPastePaster again(rig.Agent(), record);
    UXK::CUIObjectButtonDevice* second = new UXK::CUIObjectButtonDevice(processor, 1, 0, at, size, UXK::DrawShape::ButtonDevice);
    EXPECT_EQ(CopyPasteResult::PASTED, again.Paste({second}, {2001}).outcome);
    second->Release();
}

TEST_F(MainRouting, EveryPageOfTheClientTabsIsPictured)
{
    // The level pages take their own pictures where they are built.
    const struct
    {
        int device;
        int channel;
        std::vector<std::pair<int, const wchar_t*>> pages;
    } views[] = {
        {PROCESSOR, 1, {{0, L"ormix_page_main"}, {1, L"ormix_page_preset"}, {6, L"ormix_page_geq"}, {7, L"ormix_page_input_peq"}}},
        {PROCESSOR, 6, {{4, L"ormix_page_crossover"}, {5, L"ormix_page_limiter"}, {8, L"ormix_page_output_peq"}}},
    };
    for (const auto& view : views)
    {
        dlg.LoadMenuPage(0);
        Select(view.device, view.channel, 0);
        dlg.SendMessage(UWM_SWITCH_TAB_WINDOW, 10, MAKELPARAM(rig.Number(view.device), view.channel));
        Drain();
        for (const auto& page : view.pages)
        {
            HTAB tab = dlg.m_tabClient.GetTab(page.first);
            dlg.m_tabClient.Disable(tab, false);
            dlg.m_tabClient.SetSel(tab);
            dlg.OnTabSelected(&dlg.m_tabClient, tab);
            Drain();
            EXPECT_EQ(page.first, SelectedClientTab());
            dlg.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            EXPECT_TRUE(SaveScreenshot(page.second)) << CStringA(page.second).GetString();
        }
    }
}
