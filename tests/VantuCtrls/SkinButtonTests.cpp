// The skinned button as a real owner-drawn button in a real window: check,
// radio and push behaviour, the face of each state and draw mode, the caption
// box, and the pushed look while the mouse is dragged off and back.
#include <gtest/gtest.h>

#include "CtrlTestSupport.h"
#include "SkinFaces.h"
#include "xSkinButton.h"

using namespace VantuTest;

namespace {

const int kWidth = 80, kHeight = 30;

class SkinButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureGdiplus();
        ASSERT_NE(nullptr, host.m_hWnd);
        host.Reset();
    }
    void TearDown() override
    {
        buttons.clear();  // destroys the buttons while the host stands
        host.Reset();
    }

    // A skinned button of the given button style at a free place of the host.
    CxSkinButton& Make(DWORD style, LPCWSTR caption = L"", int drawMode = 1, UINT disabled = IDB_FACE_DISABLED)
    {
        auto* b = new CxSkinButton;
        buttons.emplace_back(b);
        const int n = (int)buttons.size() - 1;
        const RECT r = {10 + (n % 4) * 100, 10 + (n / 4) * 40, 10 + (n % 4) * 100 + kWidth, 10 + (n / 4) * 40 + kHeight};
        EXPECT_TRUE(b->Create(caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, r, &host, 1000 + n));
        b->SetSkin(IDB_FACE_NORMAL, IDB_FACE_DOWN, IDB_FACE_OVER, disabled, IDB_FACE_FOCUS, 0, (short)drawMode, 0, 4);
        return *b;
    }

    static COLORREF FaceAt(CxSkinButton& b, int x = 10, int y = 10)
    {
        HBITMAP shot = PrintClient(b.m_hWnd);
        const COLORREF c = PixelOf(shot, x, y);
        ::DeleteObject(shot);
        return c;
    }

    // A button-down and button-up at the centre of the button, as the mouse sends them.
    static void Click(CxSkinButton& b)
    {
        b.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(kWidth / 2, kHeight / 2));
        b.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(kWidth / 2, kHeight / 2));
    }

    HostWindow& host = HostWindow::Shared();
    std::vector<std::unique_ptr<CxSkinButton>> buttons;
};

TEST_F(SkinButtonTest, WindowStyleDecidesTheButtonStyle)
{
    struct Case { DWORD style; int expected; };
    const Case cases[] = {
        {BS_PUSHBUTTON, CxSkinButton::StylePush},
        {BS_DEFPUSHBUTTON, CxSkinButton::StylePush},
        {BS_AUTOCHECKBOX, CxSkinButton::StyleCheckBox},
        {BS_AUTORADIOBUTTON, CxSkinButton::StyleRadio},
        {BS_CHECKBOX, CxSkinButton::StylePush},  // only the automatic kinds are taken over
    };
    for (const Case& c : cases) {
        CxSkinButton& b = Make(c.style);
        EXPECT_EQ(c.expected, b.GetSkinButtonStyle()) << std::hex << c.style;
        EXPECT_EQ((DWORD)BS_OWNERDRAW, b.GetStyle() & BS_TYPEMASK);
    }
}

TEST_F(SkinButtonTest, CheckBoxTogglesByClickSpaceAndDoubleClick)
{
    CxSkinButton& box = Make(BS_AUTOCHECKBOX, L"Check");
    EXPECT_EQ(0, box.GetCheck());
    Click(box);
    EXPECT_EQ(1, box.GetCheck());
    EXPECT_EQ(1, host.clicks);  // the button still reports its click
    Click(box);
    EXPECT_EQ(0, box.GetCheck());

    box.SendMessage(WM_KEYDOWN, VK_SPACE, 0x00390001);
    box.SendMessage(WM_KEYUP, VK_SPACE, 0xC0390001);
    EXPECT_EQ(1, box.GetCheck());
    box.SendMessage(WM_KEYDOWN, 'A', 0x001E0001);
    EXPECT_EQ(1, box.GetCheck());  // only Space

    // A double click is a second press: down, up, double click, up toggles twice.
    box.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    box.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(0, box.GetCheck());
    box.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    box.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(1, box.GetCheck());

    // Released off the button: no change.
    box.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    box.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(kWidth + 200, kHeight + 200));
    EXPECT_EQ(1, box.GetCheck());
}

TEST_F(SkinButtonTest, PushButtonNeverChecks)
{
    CxSkinButton& push = Make(BS_PUSHBUTTON, L"Push");
    push.SetCheck(1);
    EXPECT_EQ(0, push.GetCheck());
    Click(push);
    EXPECT_EQ(0, push.GetCheck());
    EXPECT_EQ(1, host.clicks);
    EXPECT_EQ((UINT)push.GetDlgCtrlID(), host.lastClickedId);
    push.SendMessage(WM_KEYDOWN, VK_SPACE, 0x00390001);
    EXPECT_EQ(0, push.GetCheck());
}

TEST_F(SkinButtonTest, RadioGroupIsExclusiveOncePostedMessagesRan)
{
    CxSkinButton& a = Make(BS_AUTORADIOBUTTON | WS_GROUP, L"A");
    CxSkinButton& b = Make(BS_AUTORADIOBUTTON, L"B");
    CxSkinButton& c = Make(BS_AUTORADIOBUTTON, L"C");
    CxSkinButton& other = Make(BS_AUTORADIOBUTTON | WS_GROUP, L"Other group");
    other.SetCheck(1);
    a.SetCheck(1);
    PumpPending();
    EXPECT_EQ(1, a.GetCheck());

    b.SetCheck(1);  // by the program
    EXPECT_EQ(1, a.GetCheck()) << "the others change only after the current message";
    PumpPending();
    EXPECT_EQ(0, a.GetCheck());
    EXPECT_EQ(1, b.GetCheck());
    EXPECT_EQ(0, c.GetCheck());
    EXPECT_EQ(1, other.GetCheck()) << "another group is left alone";

    Click(c);  // by the mouse
    PumpPending();
    EXPECT_EQ(0, a.GetCheck());
    EXPECT_EQ(0, b.GetCheck());
    EXPECT_EQ(1, c.GetCheck());

    c.SendMessage(WM_KEYDOWN, VK_SPACE, 0x00390001);  // Space on a checked radio keeps it
    PumpPending();
    EXPECT_EQ(1, c.GetCheck());
    c.SetCheck(0);
    EXPECT_EQ(0, c.GetCheck());

    // A disabled member is outside the group's walk; the walk still ends.
    b.EnableWindow(FALSE);
    b.SetCheck(1);
    PumpPending();
    a.SetCheck(1);
    PumpPending();
    EXPECT_EQ(1, a.GetCheck());
}

TEST_F(SkinButtonTest, FaceOfEachState)
{
    CxSkinButton& plain = Make(BS_PUSHBUTTON);
    EXPECT_EQ(FACE_NORMAL_RGB, FaceAt(plain));

    plain.SetState(TRUE);  // held down
    EXPECT_EQ(FACE_DOWN_RGB, FaceAt(plain));
    plain.SetState(FALSE);

    CxSkinButton& checked = Make(BS_AUTOCHECKBOX);
    checked.SetCheck(1);
    EXPECT_EQ(FACE_DOWN_RGB, FaceAt(checked));

    CxSkinButton& disabled = Make(BS_PUSHBUTTON);
    disabled.EnableWindow(FALSE);
    EXPECT_EQ(FACE_DISABLED_RGB, FaceAt(disabled));

    CxSkinButton& noDisabledFace = Make(BS_PUSHBUTTON, L"", 1, 0);
    noDisabledFace.EnableWindow(FALSE);
    EXPECT_EQ(FACE_NORMAL_RGB, FaceAt(noDisabledFace)) << "a disabled id of 0 takes the normal face";

    CxSkinButton& focused = Make(BS_PUSHBUTTON);
    focused.SetFocus();
    ASSERT_EQ(focused.m_hWnd, ::GetFocus());
    EXPECT_EQ(FACE_FOCUS_RGB, FaceAt(focused));

    CxSkinButton& missing = Make(BS_PUSHBUTTON);
    missing.SetSkin(IDB_FACE_MISSING, IDB_FACE_MISSING, IDB_FACE_OVER, 0, 0, 0, 1, 0, 0);
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), FaceAt(missing)) << "no normal face: the button colour";
    missing.SetCheck(0);
    missing.SetState(TRUE);
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), FaceAt(missing)) << "no down face: the button colour";
}

TEST_F(SkinButtonTest, OverFaceWhileTheMouseIsOnTheButton)
{
    CxSkinButton& b = Make(BS_PUSHBUTTON);
    CRect r;
    b.GetWindowRect(&r);
    ASSERT_TRUE(::SetCursorPos(r.CenterPoint().x, r.CenterPoint().y));
    b.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(kWidth / 2, kHeight / 2));
    EXPECT_EQ(FACE_OVER_RGB, FaceAt(b));

    b.SendMessage(WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(FACE_NORMAL_RGB, FaceAt(b));

    // Without an over face the normal one stays.
    CxSkinButton& plain = Make(BS_PUSHBUTTON);
    plain.SetSkin(IDB_FACE_NORMAL, IDB_FACE_DOWN, 0, 0, 0, 0, 1, 0, 0);
    plain.GetWindowRect(&r);
    ASSERT_TRUE(::SetCursorPos(r.CenterPoint().x, r.CenterPoint().y));
    plain.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(kWidth / 2, kHeight / 2));
    EXPECT_EQ(FACE_NORMAL_RGB, FaceAt(plain));
    ::SetCursorPos(0, 0);
}

TEST_F(SkinButtonTest, DownFaceOnlyWhileThePressedMouseIsOverTheButton)
{
    CxSkinButton& b = Make(BS_PUSHBUTTON);
    b.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(kWidth / 2, kHeight / 2));
    ASSERT_EQ(b.m_hWnd, ::GetCapture());
    EXPECT_TRUE(b.GetState() & BST_PUSHED);

    struct Step { POINT point; bool pushed; };
    const Step steps[] = {
        {{kWidth / 2, kHeight + 60}, false},  // dragged off onto the host
        {{kWidth - 2, kHeight - 2}, true},    // back over the button
        {{-40, kHeight / 2}, false},
        {{1, 1}, true},
    };
    CRect r;
    b.GetWindowRect(&r);
    for (const Step& s : steps) {
        // The real cursor goes along: the painter checks it too.
        ::SetCursorPos(r.left + s.point.x, r.top + s.point.y);
        b.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(s.point.x, s.point.y));
        EXPECT_EQ(s.pushed, (b.GetState() & BST_PUSHED) != 0) << s.point.x << "," << s.point.y;
    }
    ::SetCursorPos(r.left + kWidth / 2, r.top + kHeight + 60);
    b.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(kWidth / 2, kHeight + 60));
    b.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(kWidth / 2, kHeight + 60));
    ::SetCursorPos(0, 0);
    EXPECT_EQ(0, host.clicks) << "released off the button: no click";
    EXPECT_EQ(nullptr, ::GetCapture());
}

TEST_F(SkinButtonTest, LosingTheFocusEndsThePress)
{
    CxSkinButton& b = Make(BS_PUSHBUTTON);
    CxSkinButton& next = Make(BS_PUSHBUTTON);
    b.SetFocus();
    b.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ASSERT_EQ(b.m_hWnd, ::GetCapture());
    next.SetFocus();
    EXPECT_EQ(nullptr, ::GetCapture());
    EXPECT_NE(FACE_DOWN_RGB, FaceAt(b));
    // No press is left over: moving over the button does not push it.
    CRect r;
    b.GetWindowRect(&r);
    ::SetCursorPos(r.left + 5, r.top + 5);
    b.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_FALSE(b.GetState() & BST_PUSHED);
    ::SetCursorPos(0, 0);
}

TEST_F(SkinButtonTest, DrawModesCopyStretchAndTile)
{
    // The face is 40 x 20 with a white 4 x 4 mark at its top-left, the button 80 x 30.
    const COLORREF white = RGB(255, 255, 255);
    struct Case { short mode; bool markStretched, markTiled; };
    const Case cases[] = {
        {0, false, false}, {-1, false, false},  // copy
        {1, true, false},                       // stretch
        {2, false, true}, {5, false, true},     // tile
    };
    for (const Case& c : cases) {
        CxSkinButton& b = Make(BS_PUSHBUTTON, L"", c.mode);
        HBITMAP shot = PrintClient(b.m_hWnd);
        EXPECT_EQ(white, PixelOf(shot, 1, 1)) << c.mode;
        EXPECT_EQ(c.markStretched, PixelOf(shot, 6, 4) == white) << c.mode;
        EXPECT_EQ(c.markTiled, PixelOf(shot, 41, 1) == white) << c.mode;
        EXPECT_EQ(c.markTiled, PixelOf(shot, 1, 21) == white) << c.mode;
        if (c.markTiled) {
            EXPECT_EQ(FACE_NORMAL_RGB, PixelOf(shot, 70, 25)) << "the last row and column are cut to fit";
        }
        ::DeleteObject(shot);
    }
}

// The rectangle holding every pixel of the caption colour.
RECT InkBox(HBITMAP shot, COLORREF ink)
{
    RECT box = {1000, 1000, -1, -1};
    const SIZE size = SizeOf(shot);
    const std::vector<COLORREF> pixels = PixelsOf(shot);
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            if (pixels[(size_t)y * size.cx + x] == ink) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    return box;
}

TEST_F(SkinButtonTest, CaptionShiftsWhenPressedOnlyInTheDefaultBox)
{
    const COLORREF ink = RGB(255, 0, 0);
    CxSkinButton& b = Make(BS_AUTOCHECKBOX, L"II");
    b.SetSkin(IDB_FACE_NORMAL, IDB_FACE_NORMAL, 0, 0, 0, 0, 1, 0, 4);
    b.SetTextColor(ink);
    HBITMAP up = PrintClient(b.m_hWnd);
    b.SetCheck(1);
    HBITMAP down = PrintClient(b.m_hWnd);
    const RECT a = InkBox(up, ink), d = InkBox(down, ink);
    ASSERT_LT(a.left, a.right) << "the caption was drawn";
    EXPECT_EQ(a.left + 1, d.left);
    EXPECT_EQ(a.top + 1, d.top);
    ::DeleteObject(up);
    ::DeleteObject(down);

    RECT box = {0, 0, 30, 30};  // the caption centred in the left part, never shifted
    b.Set_TextPos(box);
    b.SetCheck(0);
    up = PrintClient(b.m_hWnd);
    b.SetCheck(1);
    down = PrintClient(b.m_hWnd);
    const RECT a2 = InkBox(up, ink), d2 = InkBox(down, ink);
    EXPECT_LT(a2.right, 30);
    EXPECT_EQ(a2.left, d2.left);
    EXPECT_EQ(a2.top, d2.top);
    ::DeleteObject(up);
    ::DeleteObject(down);
}

TEST_F(SkinButtonTest, ToolTipTextIsSetOnceAndReplaced)
{
    CxSkinButton& b = Make(BS_PUSHBUTTON, L"Tip");
    b.SetToolTipText(L"첫 번째");
    b.SetToolTipText(L"두 번째");
    CToolTipCtrl* tip = nullptr;
    // The tooltip is a popup owned by the button's top-level window.
    for (HWND h = ::GetWindow(::GetDesktopWindow(), GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        wchar_t cls[64] = {};
        ::GetClassNameW(h, cls, 64);
        if (::GetWindow(h, GW_OWNER) == host.m_hWnd && _wcsicmp(cls, TOOLTIPS_CLASSW) == 0)
            tip = static_cast<CToolTipCtrl*>(CWnd::FromHandlePermanent(h));
    }
    ASSERT_NE(nullptr, tip);
    EXPECT_EQ(1, tip->GetToolCount());
    CString text;
    tip->GetText(text, &b, 0);
    EXPECT_STREQ(L"두 번째", text);
    b.RelayEvent(WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));  // reaches the tooltip without harm
}

TEST_F(SkinButtonTest, ScreenshotOfEveryFaceAndDrawMode)
{
    ScreenshotSheet sheet(5, 130, kHeight + 4);
    auto shoot = [&](CxSkinButton& b, const wchar_t* caption) { sheet.Add(PrintClient(b.m_hWnd, RGB(255, 255, 255)), caption); };
    auto skin = [](CxSkinButton& b, short mode, short border) {
        b.SetSkin(IDB_FACE_NORMAL, IDB_FACE_DOWN, IDB_FACE_OVER, IDB_FACE_DISABLED, IDB_FACE_FOCUS, 0, mode, border, 4);
        b.SetTextColor(RGB(255, 255, 255));
    };
    const wchar_t* modes[] = {L"copy", L"stretch", L"tile"};
    for (short mode = 0; mode <= 2; ++mode) {
        for (short border = 0; border <= 1; ++border) {
            CxSkinButton& n = Make(BS_PUSHBUTTON, L"보통");
            skin(n, mode, border);
            CString caption;
            caption.Format(L"normal %s%s", modes[mode], border ? L" edge" : L"");
            shoot(n, caption);
            n.SetState(TRUE);
            caption.Format(L"down %s%s", modes[mode], border ? L" edge" : L"");
            shoot(n, caption);
            n.SetState(FALSE);
            n.EnableWindow(FALSE);
            caption.Format(L"disabled %s%s", modes[mode], border ? L" edge" : L"");
            shoot(n, caption);
            n.EnableWindow(TRUE);
            n.SetFocus();
            caption.Format(L"focus %s%s", modes[mode], border ? L" edge" : L"");
            shoot(n, caption);
            CRect r;
            n.GetWindowRect(&r);
            ::SetCursorPos(r.CenterPoint().x, r.CenterPoint().y);
            n.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(kWidth / 2, kHeight / 2));
            caption.Format(L"over %s%s", modes[mode], border ? L" edge" : L"");
            shoot(n, caption);
            ::SetCursorPos(0, 0);
            n.DestroyWindow();
        }
    }
    EXPECT_TRUE(sheet.Save(L"VantuCtrls_skin_button_faces"));
    HBITMAP whole = CaptureScreen(host.m_hWnd);
    EXPECT_TRUE(SaveBitmapPng(whole, L"VantuCtrls_skin_button_host"));
    ::DeleteObject(whole);
}

} // namespace
