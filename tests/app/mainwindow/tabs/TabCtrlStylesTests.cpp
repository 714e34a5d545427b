// The main window's two tab control styles: their colours as tables, and
// both controls drawn in a real window with several tabs, one selected, one
// disabled and one under the mouse.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "TabCtrlComplex.h"
#include "TabTestWindow.h"

using TabTest::Rgb;

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kLight = RGB(235, 235, 235);
const COLORREF kGold = RGB(155, 135, 67);

} // namespace

TEST(TabCtrlStyles, ClientGoldColours)
{
    TabCtrlComplex ctrl;
    TabCtrlStyle_Ormix_client_gold& s = ctrl.m_style_Ormix_client_gold;
    EXPECT_EQ(Rgb(s.GetCtrlAreaBackColor(&ctrl)), Rgb(RGB(224, 224, 224)));
    EXPECT_EQ(Rgb(s.GetEmptyWndsAreaBackColor(&ctrl)), Rgb(RGB(224, 224, 224)));
    EXPECT_EQ(Rgb(s.GetTabTextColor(&ctrl, NULL)), Rgb(RGB(30, 144, 255)));
    const struct { bool active, disable; COLORREF border; } borders[] = {
        {false, false, kBlack}, {true, false, kLight}, {false, true, kLight}, {true, true, kLight}};
    for (const auto& row : borders)
        EXPECT_EQ(Rgb(s.GetTabBorderColor(&ctrl, row.active, row.disable)), Rgb(row.border)) << row.active << row.disable;
    // active, hover, disable, fifth (the side line asked for)
    const struct { bool a, h, d, f; COLORREF outline; } outlines[] = {
        {true, false, false, false, kLight}, {true, true, true, false, kLight},   // active wins
        {false, true, false, false, kLight}, {false, true, false, true, kLight},  // hovered
        {false, true, true, false, kGold}, {false, false, true, true, kGold},     // disabled, also hovered
        {false, false, false, true, kLight}, {false, false, false, false, kBlack}, // the two side lines
    };
    for (const auto& row : outlines)
        EXPECT_EQ(Rgb(s.GetTabOutlineColor(&ctrl, row.a, row.h, row.d, row.f)), Rgb(row.outline))
            << row.a << row.h << row.d << row.f;
    for (int bits = 0; bits < 8; ++bits)
    {
        EXPECT_EQ(s.GetTabGradientLightColor(&ctrl, bits & 1, bits & 2, bits & 4), kBlack);
        EXPECT_EQ(s.GetTabGradientDarkColor(&ctrl, bits & 1, bits & 2, bits & 4), kBlack);
    }
    // The rest is the olive style's.
    EXPECT_EQ(s.GetWndsAreaBackColor(&ctrl), ctrl.m_style_VS2008_client_olive.GetWndsAreaBackColor(&ctrl));
}

TEST(TabCtrlStyles, TaskbarGoldColours)
{
    TabCtrlComplex ctrl;
    TabCtrlStyle_Ormix_taskbar_gold& s = ctrl.m_style_Ormix_taskbar_gold;
    EXPECT_EQ(Rgb(s.GetCtrlAreaBackColor(&ctrl)), Rgb(RGB(125, 255, 125)));
    EXPECT_EQ(Rgb(s.GetWndsAreaBackColor(&ctrl)), Rgb(RGB(175, 238, 238)));
    EXPECT_EQ(Rgb(s.GetTabTextColor(&ctrl, NULL)), Rgb(RGB(255, 255, 255)));
    EXPECT_EQ(Rgb(s.GetEmptyWndsAreaBackColor(&ctrl)), Rgb(kBlack));
    EXPECT_EQ(s.GetTabBorderColor(&ctrl, true, false), ctrl.m_style_VS2010_bars.GetTabBorderColor(&ctrl, true, false));
}

namespace {

// The main window's two controls, set up as it sets them up, in one window.
class GoldTabs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TabTest::StartGdiplus();
        m_host = &TabTest::Host(760, 300);
        ASSERT_TRUE(m_client.Create(m_host, WS_VISIBLE, CRect(0, 10, 760, 0), 3001));
        ASSERT_TRUE(m_taskbar.Create(m_host, WS_VISIBLE, CRect(0, 0, 760, 80), 3006));
        CFont big, small;
        big.CreatePointFont(175, L"Arial");
        small.CreatePointFont(122, L"Arial");
        struct Setting { TabCtrl* ctrl; CFont* font; bool client; } settings[] = {
            {&m_client, &big, true}, {&m_taskbar, &small, false}};
        for (const Setting& s : settings)
        {
            s.ctrl->SetFont(s.font);
            s.ctrl->SetFontSelect(s.font);
            s.ctrl->RemoveTabEnable(s.client);
            s.ctrl->SetNotifyManager(&m_notify);
            s.ctrl->InstallStyle(s.client ? static_cast<TabCtrlStyle*>(&m_client.m_style_Ormix_client_gold)
                                          : &m_client.m_style_Ormix_taskbar_gold);
            s.ctrl->SetLayout(s.client ? 0 : 1);
            s.ctrl->SetBehavior(0);
            s.ctrl->EqualTabsSize(!s.client);
            s.ctrl->ShowBorder(false);
            s.ctrl->ShowCloseButton(s.client);
            s.ctrl->ShowMenuButton(s.client);
            s.ctrl->ShowScrollButtons(s.client);
            s.ctrl->WatchActivityCtrl(s.client);
        }
        for (const wchar_t* page : {L"Main", L"Preset", L"Input / Level", L"Output / Level", L"Crossover", L"Group"})
            m_clientTabs.push_back(m_client.Add(NULL, page, page, -1));
        const wchar_t* labels[] = {L"Home", L"Import/Export", L"Save/Recall", L"EQ/Level", L".",
                                   L"Group", L".", L".", L"I/O Config", L"Quit"};
        for (int b = 0; b < 10; ++b)
        {
            CString key;
            key.Format(L"0-%d", b);
            m_buttons.push_back(m_taskbar.Add(NULL, labels[b], key, -1));
            m_taskbar.SetTabTooltipText(m_buttons.back(), labels[b]);
            if (CString(labels[b]) == L".")
                m_taskbar.Disable(m_buttons.back(), true);
        }
        CRect r;
        m_host->GetClientRect(&r);
        r.DeflateRect(3, 3);
        m_client.MoveWindow(r.left, 10, r.Width(), r.bottom - 78);
        m_taskbar.MoveWindow(r.left, r.bottom - 70, r.Width(), 70);
        m_client.Disable(m_clientTabs[2], true);
        m_client.SetSel(m_clientTabs[1]);
        m_client.Update(true);
        m_taskbar.Update(true);
    }
    void TearDown() override
    {
        m_taskbar.DestroyWindow();
        m_client.DestroyWindow();
    }
    // Puts the real mouse over a point of ctrl, as a user would.
    void Hover(TabCtrl& ctrl, CPoint point)
    {
        CPoint screen = point;
        ctrl.ClientToScreen(&screen);
        ::SetCursorPos(screen.x, screen.y);
        TabTest::MoveMouse(ctrl, point);
    }
    void Away()
    {
        ::SetCursorPos(2, 2);
        TabTest::MoveMouse(m_client, CPoint(-1, -1));
        m_client.PostMessage(WM_MOUSELEAVE);
        m_taskbar.PostMessage(WM_MOUSELEAVE);
        TabTest::Flush();
    }

    CWnd* m_host = nullptr;
    TabCtrlComplex m_client;
    TabCtrlComplex m_taskbar;
    TabTest::CRecordingNotify m_notify;
    std::vector<HTAB> m_clientTabs;
    std::vector<HTAB> m_buttons;
};

} // namespace

TEST_F(GoldTabs, ClientTabsAreBlackWithLightBordersAndBlueCaptions)
{
    Hover(m_client, m_client.GetTabRect(m_clientTabs[3]).CenterPoint());
    TabTest::CPicture picture(m_client);
    EXPECT_TRUE(picture.Save(L"tabs_client_gold"));
    Away();
    const CRect strip = m_client.GetTabsArea();
    EXPECT_EQ(Rgb(picture.At(strip.left + 1, strip.top)), Rgb(RGB(224, 224, 224)));
    const CRect area = m_client.GetWindowsArea();
    EXPECT_EQ(Rgb(picture.At(area.CenterPoint().x, area.CenterPoint().y)), Rgb(RGB(224, 224, 224)));
    // Side lines at mid height: border, then the inner line, on each side.
    const struct { int tab; const char* what; COLORREF left, leftInner, rightInner, right; } rows[] = {
        {1, "selected", kLight, kLight, kLight, kLight},
        {0, "plain", kBlack, kLight, kBlack, kBlack},
        {2, "disabled", kLight, kGold, kGold, kLight},
        {3, "hovered", kBlack, kLight, kLight, kBlack},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        const CRect r = m_client.GetTabRect(m_clientTabs[row.tab]);
        const int y = r.CenterPoint().y;
        EXPECT_EQ(Rgb(picture.At(r.left, y)), Rgb(row.left));
        EXPECT_EQ(Rgb(picture.At(r.left + 1, y)), Rgb(row.leftInner));
        EXPECT_EQ(Rgb(picture.At(r.right - 2, y)), Rgb(row.rightInner));
        EXPECT_EQ(Rgb(picture.At(r.right - 1, y)), Rgb(row.right));
        EXPECT_EQ(Rgb(picture.At(r.left + 3, y)), Rgb(kBlack));  // the fill, before the caption
        EXPECT_TRUE(picture.Holds(r, RGB(30, 144, 255)));
    }
}

TEST_F(GoldTabs, TaskbarButtonsPressedHoveredAndDisabled)
{
    m_taskbar.SetSel(m_buttons[2]);
    Hover(m_taskbar, m_taskbar.GetTabRect(m_buttons[1]).CenterPoint());
    ASSERT_EQ(m_taskbar.GetHover(), m_buttons[1]);
    TabTest::CPicture picture(m_taskbar);
    EXPECT_TRUE(picture.Save(L"tabs_taskbar_gold"));

    // The strip's gradient, top to bottom.
    const CRect strip = m_taskbar.GetTabsArea();
    const CRect off = m_taskbar.GetTabRect(m_buttons[4]);  // a "." button: nothing drawn behind it
    EXPECT_EQ(Rgb(picture.At(off.left + 2, strip.top)), Rgb(RGB(31, 31, 31)));
    const COLORREF bottom = picture.At(off.left + 2, strip.bottom - 1);
    EXPECT_NEAR(GetRValue(bottom), 87, 3);
    EXPECT_EQ(GetRValue(bottom), GetBValue(bottom));

    // The pressed button: black, light corners on the bottom two rows.
    const CRect a = m_taskbar.GetTabRect(m_buttons[2]);
    EXPECT_EQ(Rgb(picture.At(a.left + 3, a.top + 3)), Rgb(kBlack));
    const struct { int x, y; COLORREF c; } active[] = {
        {a.left, a.bottom - 1, RGB(103, 116, 138)}, {a.left + 1, a.bottom - 1, RGB(221, 224, 228)},
        {a.left, a.bottom - 2, RGB(197, 202, 210)}, {a.right - 1, a.bottom - 1, RGB(103, 116, 138)},
        {a.right - 2, a.bottom - 1, RGB(221, 224, 228)}, {a.right - 1, a.bottom - 2, RGB(197, 202, 210)},
        {a.left, a.top, kBlack}, {a.left + 1, a.top + 1, kBlack}};
    for (const auto& p : active)
        EXPECT_EQ(Rgb(picture.At(p.x, p.y)), Rgb(p.c)) << p.x - a.left << "," << p.y - a.top;

    // The hovered one: a blue-grey outline and darker corners.
    const CRect h = m_taskbar.GetTabRect(m_buttons[1]);
    const struct { int x, y; COLORREF c; } hovered[] = {
        {h.left, h.CenterPoint().y, RGB(155, 167, 183)}, {h.right - 1, h.CenterPoint().y, RGB(155, 167, 183)},
        {h.left, h.bottom - 1, RGB(50, 65, 93)}, {h.left + 1, h.bottom - 1, RGB(120, 135, 157)},
        {h.left, h.bottom - 2, RGB(117, 130, 150)}, {h.left + 1, h.bottom - 2, RGB(115, 126, 139)},
        {h.right - 1, h.bottom - 1, RGB(50, 65, 93)}, {h.right - 2, h.bottom - 2, RGB(115, 126, 139)}};
    for (const auto& p : hovered)
        EXPECT_EQ(Rgb(picture.At(p.x, p.y)), Rgb(p.c)) << p.x - h.left << "," << p.y - h.top;
    EXPECT_TRUE(picture.Holds(h, RGB(255, 255, 255)));
    Away();
}

TEST_F(GoldTabs, ADisabledButtonShowsTheStripAlsoUnderTheMouse)
{
    const CRect off = m_taskbar.GetTabRect(m_buttons[6]);
    TabTest::CPicture before(m_taskbar);
    Hover(m_taskbar, off.CenterPoint());
    TabTest::CPicture under(m_taskbar);
    Away();
    for (int y = off.top; y < off.bottom; ++y)
    {
        EXPECT_EQ(Rgb(under.At(off.left, y)), Rgb(before.At(off.left, y))) << y;
        const COLORREF c = under.At(off.left + 1, y);
        EXPECT_TRUE(GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c) && GetRValue(c) >= 31 &&
                    GetRValue(c) <= 87)
            << y << " " << Rgb(c);
    }
    // And a click on it does nothing.
    TabTest::Click(m_taskbar, off.CenterPoint());
    EXPECT_TRUE(m_notify.m_calls.empty());
}

TEST_F(GoldTabs, ThePressedButtonOfATopStripHasItsCornersOnTop)
{
    m_taskbar.SetLayout(0);
    m_taskbar.SetSel(m_buttons[0]);
    // Pressed and hovered at once is drawn as pressed.
    Hover(m_taskbar, m_taskbar.GetTabRect(m_buttons[0]).CenterPoint());
    TabTest::CPicture picture(m_taskbar);
    Away();
    const CRect a = m_taskbar.GetTabRect(m_buttons[0]);
    const struct { int x, y; COLORREF c; } corners[] = {
        {a.left, a.top, RGB(103, 116, 138)}, {a.left + 1, a.top, RGB(221, 224, 228)},
        {a.left, a.top + 1, RGB(197, 202, 210)}, {a.right - 1, a.top, RGB(103, 116, 138)},
        {a.left, a.bottom - 1, kBlack}, {a.left, a.CenterPoint().y, kBlack}};
    for (const auto& p : corners)
        EXPECT_EQ(Rgb(picture.At(p.x, p.y)), Rgb(p.c)) << p.x - a.left << "," << p.y - a.top;
}

TEST_F(GoldTabs, AClickOnAButtonTellsTheMainWindowWhichOne)
{
    TabTest::Click(m_taskbar, m_taskbar.GetTabRect(m_buttons[3]).CenterPoint());
    TabTest::Click(m_client, m_client.GetTabRect(m_clientTabs[4]).CenterPoint());
    ASSERT_EQ(m_notify.m_calls.size(), 2u);
    EXPECT_EQ(m_notify.m_calls[0].ctrl, &m_taskbar);
    EXPECT_EQ(m_taskbar.GetIndex(m_notify.m_calls[0].tab), 3);
    EXPECT_STREQ(m_taskbar.GetTabTextAlias(m_notify.m_calls[0].tab), L"0-3");
    EXPECT_EQ(m_notify.m_calls[1].ctrl, &m_client);
    EXPECT_STREQ(m_client.GetTabText(m_notify.m_calls[1].tab), L"Crossover");
    Away();
}

TEST_F(GoldTabs, EveryStyleDrawsItsStripSelectionAndDisabledTab)
{
    TabCtrlComplex& c = m_client;
    const struct { const char* name; TabCtrlStyle* style; } styles[] = {
        {"base", &c.m_style_base}, {"VS2003_client", &c.m_style_VS2003_client},
        {"VS2003_client_custom1", &c.m_style_VS2003_client_custom1}, {"VS2003_bars", &c.m_style_VS2003_bars},
        {"VS2003_bars_custom1", &c.m_style_VS2003_bars_custom1}, {"VS2008_client_classic", &c.m_style_VS2008_client_classic},
        {"VS2008_client_blue", &c.m_style_VS2008_client_blue}, {"VS2008_client_silver", &c.m_style_VS2008_client_silver},
        {"VS2008_client_olive", &c.m_style_VS2008_client_olive}, {"VS2008_bars_classic", &c.m_style_VS2008_bars_classic},
        {"VS2008_bars_classic_custom1", &c.m_style_VS2008_bars_classic_custom1},
        {"VS2008_bars_blue", &c.m_style_VS2008_bars_blue}, {"VS2008_bars_blue_custom1", &c.m_style_VS2008_bars_blue_custom1},
        {"VS2008_bars_silver", &c.m_style_VS2008_bars_silver},
        {"VS2008_bars_silver_custom1", &c.m_style_VS2008_bars_silver_custom1},
        {"VS2008_bars_olive", &c.m_style_VS2008_bars_olive}, {"VS2008_bars_olive_custom1", &c.m_style_VS2008_bars_olive_custom1},
        {"VS2010_client", &c.m_style_VS2010_client}, {"VS2010_client_custom1", &c.m_style_VS2010_client_custom1},
        {"VS2010_client_custom2", &c.m_style_VS2010_client_custom2}, {"VS2010_bars", &c.m_style_VS2010_bars},
        {"Ormix_client_gold", &c.m_style_Ormix_client_gold}, {"Ormix_taskbar_gold", &c.m_style_Ormix_taskbar_gold},
    };
    // One picture of them all: the strips one under the other, top layout.
    const CRect strip = m_client.GetTabsArea();
    const int rows = static_cast<int>(sizeof(styles) / sizeof(styles[0]));
    CRect client;
    m_client.GetClientRect(&client);
    HDC screen = ::GetDC(NULL);
    HDC mosaic = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, client.Width(), strip.Height() * rows);
    ::ReleaseDC(NULL, screen);
    HGDIOBJ old = ::SelectObject(mosaic, bitmap);
    for (int i = 0; i < rows; ++i)
    {
        SCOPED_TRACE(styles[i].name);
        m_client.InstallStyle(styles[i].style);
        TabTest::CPicture picture(m_client);
        picture.CopyTo(mosaic, 0, i * strip.Height(), strip.top, strip.Height());
        // The strip above the tabs is the strip's colour (the task bar's is a gradient).
        if (styles[i].style != &c.m_style_Ormix_taskbar_gold)
        {
            EXPECT_EQ(Rgb(picture.At(strip.left + 1, strip.top)), Rgb(styles[i].style->GetCtrlAreaBackColor(&m_client)));
        }
        // The selected, a plain and the disabled tab are drawn each its own way.
        const CRect sel = m_client.GetTabRect(m_clientTabs[1]);
        const CRect plain = m_client.GetTabRect(m_clientTabs[3]);
        const CRect off = m_client.GetTabRect(m_clientTabs[2]);
        auto column = [&](const CRect& r) {
            std::string text;
            for (int y = r.top; y < r.bottom; ++y)
                text += Rgb(picture.At(r.left + 3, y));
            return text;
        };
        EXPECT_NE(column(sel), column(plain));
        EXPECT_TRUE(picture.Holds(off, styles[i].style->GetTabTextColor(&m_client, m_clientTabs[2])));
    }
    ::SelectObject(mosaic, old);
    EXPECT_TRUE(TabTest::SavePng(bitmap, L"tabs_all_styles"));
    ::DeleteObject(bitmap);
    ::DeleteDC(mosaic);
}
