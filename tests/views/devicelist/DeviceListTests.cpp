// The device list chart on the Main canvas: placing devices from the tray by
// family layout, clicks and Ctrl+clicks, moves with Esc, drops on the tray,
// double clicks, and the layout restored from the device instances.
#include "MainCanvasFixture.h"

#include "DeviceMessages.h"
#include "GroupTileMap.h"
#include "ModelRules.h"
#include "ViewMessages.h"

using namespace UXK;
using pagetest::MainCanvasTest;

namespace {

bool SameRect(const Gdiplus::RectF& a, const Gdiplus::RectF& b)
{
    return a.X == b.X && a.Y == b.Y && a.Width == b.Width && a.Height == b.Height;
}

} // namespace

TEST_F(MainCanvasTest, TrayHoldsOneTilePerDevice)
{
    Start();
    const Gdiplus::RectF& t = Chart()->m_trayRect;
    EXPECT_TRUE(SameRect(t, Gdiplus::RectF(50, 548, 888, 100)));
    EXPECT_TRUE(SameRect(Chart()->m_workRect, Gdiplus::RectF(2, 0, 984, 546)));
    ASSERT_EQ(Chart()->m_trayTiles.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(SameRect(Chart()->m_trayTiles[static_cast<size_t>(i)]->GetPosition(),
                             Gdiplus::RectF(54.0f + 150 * i, 550, 146, 94))) << i;
    // 888 - 100 - 602: the tray's content fits, so it never scrolls.
    EXPECT_FLOAT_EQ(Chart()->m_minOffset.X, 186);
    const float right[2] = {10, 0};
    Chart()->ScrollBy(right, TRUE);
    EXPECT_FLOAT_EQ(Chart()->m_offset.X, 0);
    // The tile's text counts the device's channels, also after an update.
    const CString before = Chart()->m_trayTiles[2]->GetText();
    EXPECT_NE(before.Find(L"6 CH"), -1);
    Chart()->UpdateDeviceTiles(m_rig->Instance(2), 3);
    EXPECT_EQ(Chart()->m_trayTiles[2]->GetText(), before);
}

TEST_F(MainCanvasTest, TrayDragPlacesEachFamilysLayoutAndTheTrayTakesItBack)
{
    Start();
    struct Cell { int column; int row; };
    struct Case { int device; int channels; std::vector<Cell> cells; std::vector<bool> visible; };
    // Cells of h = 94 from the tray tile's corner; the ZYR-QT puts its input (3) at 0.3 h.
    const Case cases[] = {
        {0, 8, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}}, {1, 1, 1, 1, 1, 1, 1, 1}},
        {2, 6, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}, {1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        Place(c.device, CPoint(0, -400));
        ASSERT_EQ(PlacedCount(c.device), static_cast<size_t>(c.channels));
        EXPECT_TRUE(Chart()->m_addTiles.empty());
        const float x0 = 54.0f + 150 * c.device;
        for (int ch = 0; ch < c.channels; ++ch) {
            const Gdiplus::RectF expected(x0 + 2 + 94 * c.cells[ch].column, 150 + 2 + 94 * c.cells[ch].row, 90, 90);
            EXPECT_TRUE(SameRect(Tile(c.device, ch)->GetPosition(), expected)) << ch;
            EXPECT_TRUE(SameRect(Stored(c.device, ch), expected)) << ch;
        }
        const CDeviceInstanceEx stored = m_rig->Agent()->FindDeviceInstance(m_rig->Number(c.device));
        EXPECT_TRUE(stored.IsRectActive());
        EXPECT_EQ(stored.GetRectCount(), c.channels);
        // A second drag of a placed device's tray tile adds nothing.
        Place(c.device, CPoint(0, -400));
        EXPECT_EQ(PlacedCount(c.device), static_cast<size_t>(c.channels));
        // Dropped on the tray: off the work area.
        Drag(Centre(Tile(c.device, 0)), TrayCentre(c.device));
        EXPECT_EQ(PlacedCount(c.device), 0u);
        EXPECT_FALSE(m_rig->Agent()->FindDeviceInstance(m_rig->Number(c.device)).IsRectActive());
    }
    // The ZYR-QT: one row, input first; only the input is shown without admin mode.
    Place(3, CPoint(0, -400));
    const float x0 = 54.0f + 150 * 3;
    const int offsets[4] = {122, 216, 310, 28};
    for (int ch = 0; ch < 4; ++ch) {
        EXPECT_FLOAT_EQ(Tile(3, ch)->GetPosition().X, x0 + offsets[ch] + 2) << ch;
        EXPECT_EQ(Tile(3, ch)->IsVisible(), ch == 3) << ch;
        EXPECT_TRUE(SameRect(Stored(3, ch), Tile(3, ch)->GetPosition())) << ch;
    }
}

TEST_F(MainCanvasTest, AReleaseThatEndsNoDragLeavesNoTrayTilesBehind)
{
    Start();
    const CPoint at = TrayCentre(0);
    Press(at);
    Move(CPoint(at.x, at.y - 1));
    EXPECT_EQ(Chart()->m_addTiles.size(), 8u);
    Release(CPoint(at.x, at.y - 1));    // within 2 px: no drag end
    EXPECT_TRUE(Chart()->m_addTiles.empty());
    Place(0, CPoint(0, -400));
    EXPECT_EQ(PlacedCount(0), 8u);
    EXPECT_EQ(m_rig->Agent()->FindDeviceInstance(m_rig->Number(0)).GetRectCount(), 8);
}

TEST_F(MainCanvasTest, ClicksSelectOneTileAndCtrlClicksToggle)
{
    Start();
    Place(0, CPoint(0, -400));
    Place(1, CPoint(400, -400));
    UXK::CUIObjectButtonDevice* a = Tile(0, 1);
    UXK::CUIObjectButtonDevice* b = Tile(1, 2);
    struct Step { UXK::CUIObjectButtonDevice* tile; UINT flags; bool a; bool b; };
    const Step steps[] = {{a, 0, true, false}, {b, 0, false, true}, {a, MK_CONTROL, true, true},
                          {a, MK_CONTROL, false, true}, {b, 0, false, true}};
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(i++);
        Click(Centre(s.tile), s.flags);
        EXPECT_EQ(a->GetBorder() == 1, s.a);
        EXPECT_EQ(b->GetBorder() == 1, s.b);
        const auto& sel = Chart()->m_selection;
        EXPECT_EQ(std::count(sel.begin(), sel.end(), a), s.a ? 1 : 0);
        EXPECT_EQ(std::count(sel.begin(), sel.end(), b), s.b ? 1 : 0);
    }
    // The pick reaches the device manager and, posted, the canvas.
    EXPECT_EQ(m_rig->Agent()->m_nSelectedInstance, m_rig->Number(1));
    EXPECT_EQ(m_rig->Agent()->m_nSelectedChannel, 2);
    EXPECT_EQ(m_canvas->GetDevice().Instance, m_rig->Number(1));
    // A click on the tray tile selects the device's input channel.
    Click(TrayCentre(0));
    EXPECT_EQ(Chart()->m_selection, (std::vector<UXK::CUIObjectButtonDevice*>{Tile(0, 0)}));

    pagetest::SavePicture(kWidth, kHeight, L"main-page-selection.png",
                          [&](Gdiplus::Graphics* g, int w, int h) { m_canvas->DrawCanvas(g, w, h); });
}

TEST_F(MainCanvasTest, MovingASelectedTileMovesItsDeviceAndEscPutsEverythingBack)
{
    Start();
    Place(0, CPoint(0, -400));
    Click(Centre(Tile(0, 0)));
    std::vector<Gdiplus::RectF> before;
    for (int ch = 0; ch < 8; ++ch)
        before.push_back(Tile(0, ch)->GetPosition());
    Drag(Centre(Tile(0, 0)), CPoint(Centre(Tile(0, 0)).x + 30, Centre(Tile(0, 0)).y + 20));
    for (int ch = 0; ch < 8; ++ch) {
        const Gdiplus::RectF moved(before[ch].X + 30, before[ch].Y + 20, 90, 90);
        EXPECT_TRUE(SameRect(Tile(0, ch)->GetPosition(), moved)) << ch;
        EXPECT_TRUE(SameRect(Stored(0, ch), moved)) << ch;
    }
    // A tile moved against the edge of the work area stays inside it.
    const CPoint c = Centre(Tile(0, 0));
    Drag(c, CPoint(c.x - 400, c.y));
    EXPECT_GE(Tile(0, 0)->GetPosition().X, 2.0f);
    EXPECT_GE(Stored(0, 0).X, 2.0f);
    // Esc in the middle of a move: tiles and stored places as before it.
    std::vector<Gdiplus::RectF> start;
    for (int ch = 0; ch < 8; ++ch)
        start.push_back(Tile(0, ch)->GetPosition());
    const CPoint from = Centre(Tile(0, 0));
    Press(from);
    Move(CPoint(from.x, from.y - 1));
    Move(CPoint(from.x + 50, from.y + 50));
    EXPECT_FLOAT_EQ(Tile(0, 5)->GetPosition().X, start[5].X + 50);
    Post(WM_KEYDOWN, VK_ESCAPE, 1);
    Release(CPoint(from.x + 50, from.y + 50));
    for (int ch = 0; ch < 8; ++ch) {
        EXPECT_TRUE(SameRect(Tile(0, ch)->GetPosition(), start[ch])) << ch;
        EXPECT_TRUE(SameRect(Stored(0, ch), start[ch])) << ch;
    }
}

TEST_F(MainCanvasTest, DoubleClickOpensTheChannelsPages)
{
    Start();
    Place(0, CPoint(0, -400));
    Post(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(Centre(Tile(0, 5)).x, Centre(Tile(0, 5)).y));
    ASSERT_TRUE(m_rig->WaitFor(UWM_SWITCH_TAB_WINDOW, 1, 5000));
    const RecordedMessage m = m_rig->Messages(UWM_SWITCH_TAB_WINDOW)[0];
    EXPECT_EQ(m.lParam, static_cast<LPARAM>((5 << 16) | m_rig->Number(0)));
    // A speaker's hidden output tile opens nothing.
    Place(3, CPoint(0, -400));
    Post(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(Centre(Tile(3, 0)).x, Centre(Tile(3, 0)).y));
    canvastest::PumpUntil([] { return false; }, 100);
    EXPECT_EQ(m_rig->Count(UWM_SWITCH_TAB_WINDOW), 1u);
}

TEST_F(MainCanvasTest, RestoredLayoutKeepsEveryChannelOverRestarts)
{
    // The stored count decides, whatever the element says of the family's
    // channels now (fewer, none, too many), and it is saved back unchanged.
    struct Case { int channels; int stored; bool outside; };
    const Case cases[] = {{8, 8, true}, {50, 8, false}, {0, 8, false}, {4, 8, false}, {8, 3, false}, {1, 6, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels, " << c.stored << " stored");
        m_rig.reset();
        m_rig.reset(new pagetest::CPageCanvasRig());
        std::vector<pagetest::PlayedModel> models = {{peer::Family::XeXu9x9, c.channels}};
        std::vector<CDeviceInstanceEx> instances = m_rig->MakeInstances(models);
        CDeviceInstanceEx& d = instances[0];
        d.Rect.Active = 1;
        d.Rect.Counts = c.stored;
        for (int ch = 0; ch < c.stored; ++ch)
            d.Rect.SetRect(ch, Gdiplus::RectF(100.0f + 94 * (ch % 4), 100.0f + 94 * (ch / 4), 90, 90));
        if (c.outside)
            d.Rect.SetRect(0, Gdiplus::RectF(5000, 5000, 90, 90));   // a larger screen's place
        Start(models, instances);
        for (int restart = 0; restart < 3; ++restart) {
            SCOPED_TRACE(restart);
            ASSERT_EQ(PlacedCount(0), static_cast<size_t>(c.stored));
            const Gdiplus::RectF r = Tile(0, 0)->GetPosition();
            EXPECT_TRUE(r.X >= 2 && r.X + r.Width <= 986 && r.Y >= 0 && r.Y + r.Height <= 546);
            const CDeviceInstanceEx stored = m_rig->Agent()->FindDeviceInstance(m_rig->Number(0));
            EXPECT_EQ(stored.GetRectCount(), c.stored);
            EXPECT_TRUE(stored.IsRectActive());
            for (int ch = 1; ch < c.stored; ++ch)
                EXPECT_TRUE(SameRect(Tile(0, ch)->GetPosition(),
                                     Gdiplus::RectF(100.0f + 94 * (ch % 4), 100.0f + 94 * (ch / 4), 90, 90))) << ch;
            Close();
            m_rig->Stop();       // saves the device files
            m_rig->StartAgent();
            m_rig->MarkConnected(0, false);
            Open();
        }
        Close();
    }
}

TEST_F(MainCanvasTest, ScrollButtonsMoveTheTrayWithinItsContent)
{
    std::vector<pagetest::PlayedModel> models(8, pagetest::PlayedModel{peer::Family::XeXu9x9, 8});
    Start(models);
    // Eight tiles 150 apart end at 1202: 888 - 100 - 1202 is the furthest offset.
    EXPECT_FLOAT_EQ(Chart()->m_minOffset.X, -414);
    struct Step { UINT id; float offset; };
    const Step steps[] = {{CUICanvasMain::kRightButtonId, -10}, {CUICanvasMain::kRightButtonId, -20},
                          {CUICanvasMain::kLeftButtonId, -10}, {CUICanvasMain::kLeftButtonId, 0},
                          {CUICanvasMain::kLeftButtonId, 0}};
    for (const Step& s : steps) {
        Post(WM_COMMAND, MAKEWPARAM(s.id, 0), 0);
        EXPECT_FLOAT_EQ(Chart()->m_offset.X, s.offset) << s.id;
    }
    const float toEnd[2] = {1000, 0};
    Chart()->ScrollBy(toEnd, TRUE);
    EXPECT_FLOAT_EQ(Chart()->m_offset.X, -414);
    // A drag from the scrolled tray takes the tile drawn under the press:
    // device 2, whose tiles start left of the work area and are moved into it.
    Drag(CPoint(74, 597), CPoint(74, 197));
    ASSERT_EQ(PlacedCount(2), 8u);
    for (int ch = 0; ch < 8; ++ch) {
        EXPECT_GE(Tile(2, ch)->GetPosition().X, 2.0f) << ch;
        EXPECT_TRUE(SameRect(Stored(2, ch), Tile(2, ch)->GetPosition())) << ch;
    }
}
