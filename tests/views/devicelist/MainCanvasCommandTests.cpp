// The Main canvas's commands: the context menu, making, extending, deleting
// and renaming groups, the group view, channel labels, and a device taken off
// the work area while a page still holds its tiles as group members.
#include "MainCanvasFixture.h"

#include "../../support/WindowPicture.h"

#include "DSPDataBase.h"
#include "DeviceDataManager.h"
#include "GroupTileMap.h"
#include "UICanvasBass.h"
#include "UIObjectChartSeroMeter.h"
#include "ViewMessages.h"

using namespace UXK;
using pagetest::MainCanvasTest;

namespace {

// Menu entries as the tracker saw them, and the command it chose.
struct MenuSeen
{
    std::vector<std::wstring> texts;
    std::vector<UINT> ids;
    std::vector<bool> grayed;
    std::vector<UINT> subIds;
};
MenuSeen g_seen;
UINT g_choice = 0;
bool g_choose = false;
// Set: the menu is also shown for real and pictured under this name while open.
const wchar_t* g_picture = nullptr;
HWND g_pictureOwner = NULL;

void CALLBACK PictureOpenMenu(HWND, UINT, UINT_PTR timer, DWORD)
{
    ::KillTimer(NULL, timer);
    HWND menu = ::FindWindowW(L"#32768", NULL);
    RECT shown = {}, owner = {}, area = {};
    if (menu != NULL)
        ::GetWindowRect(menu, &shown);
    ::GetWindowRect(::GetAncestor(g_pictureOwner, GA_ROOT), &owner);
    ::UnionRect(&area, &shown, &owner);
    if (HBITMAP bitmap = CaptureOwnWindows(area)) {
        Gdiplus::Bitmap picture(bitmap, NULL);
        canvastest::SaveScreenshot(picture, g_picture);
        ::DeleteObject(bitmap);
    }
    ::EndMenu();
}

void ShowAndPicture(HMENU menu, HWND owner)
{
    g_pictureOwner = owner;
    RECT r;
    ::GetWindowRect(owner, &r);
    ::SetTimer(NULL, 0, 300, PictureOpenMenu);
    ::TrackPopupMenu(menu, TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, r.left + 200, r.top + 200, 0, owner, NULL);
    g_picture = nullptr;
}

void Track(HMENU menu, HWND owner)
{
    g_seen = MenuSeen();
    const int count = ::GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        wchar_t text[128] = {};
        ::GetMenuStringW(menu, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
        g_seen.texts.push_back(text);
        g_seen.ids.push_back(::GetMenuItemID(menu, i));
        g_seen.grayed.push_back((::GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED) != 0);
        if (HMENU sub = ::GetSubMenu(menu, i))
            for (int k = 0; k < ::GetMenuItemCount(sub); ++k)
                g_seen.subIds.push_back(::GetMenuItemID(sub, k));
    }
    if (g_picture != nullptr)
        ShowAndPicture(menu, owner);
    if (g_choose)
        ::PostMessageW(owner, WM_COMMAND, MAKEWPARAM(g_choice, 0), 0);
}

class MainCommandTest : public MainCanvasTest {
protected:
    void SetUp() override
    {
        MainCanvasTest::SetUp();
        g_choose = false;
        CUIObjectChartDeviceListEx::SetMenuTracker(&Track);
    }
    void TearDown() override
    {
        CUIObjectChartDeviceListEx::SetMenuTracker(nullptr);
        MainCanvasTest::TearDown();
    }
    void RightClick(CUIObjectButtonDevice* tile)
    {
        const CPoint c = Centre(tile);
        Post(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(c.x, c.y));
        Post(WM_RBUTTONUP, 0, MAKELPARAM(c.x, c.y));
    }
    // Selects the tiles (Ctrl+clicks after the first) and makes a group of them.
    CString MakeGroup(const std::vector<CUIObjectButtonDevice*>& tiles)
    {
        for (size_t i = 0; i < tiles.size(); ++i)
            Click(Centre(tiles[i]), i == 0 ? 0 : MK_CONTROL);
        MenuCommand(5, 1);
        return GetCurrentTabAlias();
    }
    void ShowMain() { m_main->SelectTabByAlias(L"Main"); }
};

} // namespace

TEST_F(MainCommandTest, ContextMenuOffersPasteOnlyWithCopiedItemsAndListsGroupPages)
{
    Start();
    Place(0, CPoint(0, -400));
    // A right click on a tile that is not selected opens nothing.
    RightClick(Tile(0, 0));
    EXPECT_TRUE(g_seen.texts.empty());
    Click(Centre(Tile(0, 0)));
    RightClick(Tile(0, 0));
    ASSERT_EQ(g_seen.texts.size(), 6u);
    EXPECT_EQ(g_seen.texts[1], L"Paste");
    EXPECT_TRUE(g_seen.grayed[1]);
    EXPECT_FALSE(g_seen.grayed[0]);
    // Two group pages and something copied: Paste enabled, a seventh entry with one command per page.
    m_main->m_tabs.push_back(std::unique_ptr<pagetest::CFakeMainWindow::Tab>(
        new pagetest::CFakeMainWindow::Tab{L"Group_x", L"Front"}));
    m_main->m_tabs.push_back(std::unique_ptr<pagetest::CFakeMainWindow::Tab>(
        new pagetest::CFakeMainWindow::Tab{L"Group_y", L"Rear"}));
    m_main->m_copyItems = 3;
    RightClick(Tile(0, 0));
    ASSERT_EQ(g_seen.texts.size(), 7u);
    EXPECT_EQ(g_seen.texts[6], L"Add Group (Individual)");
    EXPECT_FALSE(g_seen.grayed[1]);
    EXPECT_EQ(g_seen.subIds, (std::vector<UINT>{0xF101, 0xF102}));
    g_picture = L"ormix_menu_device_tile.png";
    RightClick(Tile(0, 0));
    EXPECT_EQ(g_seen.texts.size(), 7u);
    // Chosen commands reach the canvas: DSP Read goes to the task bar's command.
    g_choose = true;
    g_choice = 2;
    RightClick(Tile(0, 0));
    canvastest::PumpPending();
    ASSERT_FALSE(m_main->m_calls.empty());
    EXPECT_EQ(m_main->m_calls.back(), "menu 2,3");
}

TEST_F(MainCommandTest, GroupsAreMadeExtendedRenamedAndDeleted)
{
    Start();
    Place(0, CPoint(0, -400));
    Place(1, CPoint(400, -400));
    const CString alias = MakeGroup({Tile(0, 0), Tile(1, 0)});
    ASSERT_EQ(alias.Find(L"Group_"), 0);
    EXPECT_EQ(LookupGroupTiles(alias), (DeviceTileList{Tile(0, 0), Tile(1, 0)}));
    std::vector<CDeviceGroupEx> groups;
    m_rig->Agent()->GetDeviceGroups(groups);
    ASSERT_EQ(groups.size(), 2u);      // one record per member device
    EXPECT_EQ(groups[0].GroupName, std::string(CStringA(alias)));
    EXPECT_EQ(GetGroupUdpAddress(), "127.0.0.1");
    // On the group page a second Make Group is ignored, and members do not move.
    MenuCommand(5, 1);
    EXPECT_EQ(m_main->m_tabs.size(), 2u);
    const Gdiplus::RectF kept = Tile(0, 0)->GetPosition();
    Drag(Centre(Tile(0, 0)), CPoint(Centre(Tile(0, 0)).x + 40, Centre(Tile(0, 0)).y));
    EXPECT_FLOAT_EQ(Tile(0, 0)->GetPosition().X, kept.X);
    pagetest::SavePicture(kWidth, kHeight, L"main-page-group-view.png",
                          [&](Gdiplus::Graphics* g, int w, int h) { m_canvas->DrawGroupCanvas(g, w, h); });

    // Adding from the Main page through the submenu: only the new tiles, grouped by device.
    ShowMain();
    Click(Centre(Tile(0, 0)));
    Click(Centre(Tile(1, 1)), MK_CONTROL);
    Click(Centre(Tile(0, 2)), MK_CONTROL);
    g_choose = true;
    g_choice = 0xF101;
    RightClick(Tile(0, 2));
    canvastest::PumpPending();
    const DeviceTileList members = LookupGroupTiles(alias);
    ASSERT_EQ(members.size(), 4u);
    for (size_t i = 1; i < members.size(); ++i)
        EXPECT_LE(TileInstance(members[i - 1]), TileInstance(members[i]));
    EXPECT_EQ(GetCurrentTabAlias(), alias);
    g_choose = false;

    // Rename through the text pad.
    m_main->m_padText = L"Stage";
    MenuCommand(6, 3);
    EXPECT_EQ(m_main->m_tabs[1]->text, L"Stage");
    EXPECT_EQ(m_main->m_calls.back().substr(0, 4), "pad ");
    EXPECT_NE(m_main->m_calls.back().find("Edit Label/Group Name/????????????"), std::string::npos);

    // Delete some members: the page stays; then the rest: the page closes.
    Click(Centre(Tile(0, 0)));
    MenuCommand(6, 2);
    EXPECT_EQ(LookupGroupTiles(alias).size(), 3u);
    EXPECT_EQ(m_main->m_tabs.size(), 2u);
    for (CUIObjectButtonDevice* t : LookupGroupTiles(alias)) {
        Click(Centre(t), MK_CONTROL);
        if (t->GetBorder() == 0)
            Click(Centre(t), MK_CONTROL);
    }
    MenuCommand(6, 2);
    EXPECT_TRUE(GetGroupTileMap().empty());
    EXPECT_EQ(m_main->m_tabs.size(), 1u);
    EXPECT_EQ(GetCurrentTabAlias(), CString(L"Main"));
}

TEST_F(MainCommandTest, GroupingChannelsOfAnotherKindShowsTheError)
{
    Start();
    Place(0, CPoint(0, -400));
    const CString alias = MakeGroup({Tile(0, 0), Tile(0, 1)});
    ShowMain();
    // An output channel joins input channels: refused, nothing changes.
    Click(Centre(Tile(0, 5)));
    g_choose = true;
    g_choice = 0xF101;
    RightClick(Tile(0, 5));
    canvastest::PumpPending();
    ASSERT_EQ(s_boxes.size(), 1u);
    EXPECT_EQ(s_boxes[0].find(L"Error: "), 0u);
    EXPECT_NE(s_boxes[0].find(L"[Error Channel]"), std::wstring::npos);
    EXPECT_EQ(LookupGroupTiles(alias).size(), 2u);
    // And as a new group.
    Click(Centre(Tile(0, 0)));
    Click(Centre(Tile(0, 5)), MK_CONTROL);
    MenuCommand(5, 1);
    EXPECT_EQ(s_boxes.size(), 2u);
    EXPECT_EQ(m_main->m_tabs.size(), 2u);
}

TEST_F(MainCommandTest, ADeviceDroppedOnTheTrayLeavesItsGroupsAndSendsNothingThroughOldMembers)
{
    Start();
    Place(0, CPoint(0, -400));
    Place(1, CPoint(400, -400));
    const CString alias = MakeGroup({Tile(0, 0), Tile(1, 0)});
    const CString other = (ShowMain(), MakeGroup({Tile(0, 1)}));
    // A block page shows the first group: its canvas holds the member tiles.
    canvastest::CHostWindow host(false);
    CUICanvasBass bass;
    LPCWSTR cls = AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW));
    ASSERT_TRUE(bass.Create(cls, L"Bass(dB)", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), host.Wnd(), 4100));
    bass.SetGroupMembers(LookupGroupTiles(alias));

    // Device 0 goes back to the tray from the Main page.
    ShowMain();
    Click(Centre(Tile(0, 0)));
    Drag(Centre(Tile(0, 0)), TrayCentre(0));
    EXPECT_EQ(PlacedCount(0), 0u);
    EXPECT_EQ(LookupGroupTiles(alias).size(), 1u);
    EXPECT_TRUE(LookupGroupTiles(other).empty());
    ASSERT_FALSE(m_main->m_calls.empty());
    EXPECT_NE(std::find(m_main->m_calls.begin(), m_main->m_calls.end(), "close " + std::string(CStringA(other))),
              m_main->m_calls.end());
    EXPECT_EQ(m_main->m_calls.back(), "tab set 0");

    // An edit on the block page that still lists the old members.
    m_main->SelectTabByAlias(alias);
    m_rig->m_peer.ClearReceived(m_rig->PeerId(0));
    m_rig->m_peer.ClearReceived(m_rig->PeerId(1));
    static_cast<CUIObjectChartSeroMeter*>(bass.GetChart())->SetValue(4);
    bass.PostMessage(UWM_VALUE_CHANGED, 0, 4);
    ASSERT_TRUE(canvastest::PumpUntil([&] { return m_rig->Frames(1, "WS").size() >= 2; }, 10000));
    canvastest::PumpUntil([] { return false; }, 200);
    EXPECT_TRUE(m_rig->Frames(0, "WS").empty());
    bass.DestroyWindow();
}

TEST_F(MainCommandTest, EditLabelWritesTheNameCutOnACharacterAndStoresIt)
{
    Start();
    Place(0, CPoint(0, -400));
    Click(Centre(Tile(0, 1)));
    m_main->m_padText = L"입력채널라벨이름가나다";    // 22 bytes: 8 characters fit in 16
    MenuCommand(17, 2);
    ASSERT_TRUE(m_rig->WaitFrame(0, 'W', 0x8A));
    ASSERT_TRUE(m_rig->WaitFrame(0, 'S', 0x8A));
    const peer::ReceivedFrame w = m_rig->FramesOf(0, 'W', 0x8A)[0];
    EXPECT_EQ(w.bytes[5], 1);
    char expected[32] = {};
    ::WideCharToMultiByte(949, 0, L"입력채널라벨이름", 8, expected, sizeof expected, NULL, NULL);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(w.bytes.data()) + 8, 16), std::string(expected, 16));
    // Cancelled: nothing is written.
    m_main->m_padAnswer = IDCANCEL;
    MenuCommand(17, 2);
    canvastest::PumpUntil([] { return false; }, 150);
    EXPECT_EQ(m_rig->FramesOf(0, 'W', 0x8A).size(), 1u);
    // A command for another page is not the Main page's.
    m_main->m_padAnswer = IDOK;
    m_main->m_selectedPage = NULL;
    MenuCommand(17, 2);
    canvastest::PumpUntil([] { return false; }, 150);
    EXPECT_EQ(m_rig->FramesOf(0, 'W', 0x8A).size(), 1u);
}

namespace {
// Channel names as the main window would give them.
class CNamingHost : public CDeviceListViewHost {
public:
    CString GetChannelNameText(const CDeviceInstanceEx&, int) override { return m_name; }
    CString GetChannelLabelText(const CDeviceInstanceEx&, int) override { return m_name; }
    CString m_name;
};
} // namespace

TEST_F(MainCommandTest, TilesAreRenamedByPageTwoAndLabelAcknowledgementsOfTheSelectedDevice)
{
    Start();
    CNamingHost naming;
    SetDeviceViewHost(&naming);
    Place(0, CPoint(0, -400));
    Click(Centre(Tile(0, 0)));
    const WPARAM shown = static_cast<WPARAM>(m_rig->Number(0));
    const WPARAM other = static_cast<WPARAM>(m_rig->Number(1));
    struct Case { UINT message; WPARAM device; LPARAM packed; bool renames; };
    const Case cases[] = {
        {UWM_DEVICE_DATA, shown, 0xF0 | (2 << 24), true},
        {UWM_DEVICE_DATA, shown, 0xF0 | (3 << 24), false},
        {UWM_DEVICE_DATA, other, 0xF0 | (2 << 24), false},
        {UWM_DEVICE_DATA, shown, 0x84, false},
        {UWM_DEVICE_WRITE_ACK, shown, 0x84 | (5 << 24), true},
        {UWM_DEVICE_WRITE_ACK, shown, 0x8A, false},
    };
    int i = 0;
    for (const Case& c : cases) {
        naming.m_name.Format(L"name %d", i);
        Post(c.message, c.device, c.packed);
        EXPECT_EQ(Tile(0, 0)->GetText() == naming.m_name, c.renames) << i;
        ++i;
    }
    SetDeviceViewHost(&m_host);
}
