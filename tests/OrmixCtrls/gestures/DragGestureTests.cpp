// The drag gesture of the notify handlers through real mouse input (SendInput
// under Xvfb) to a real window: CUINotifyHandlerEx enters once, drags on every
// move and leaves on release; CUINotifyHandler sees the same gesture in
// client coordinates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CtrlsTestSupport.h"
#include "RealMouse.h"
#include "UINotifyHandler.h"
#include "UINotifyHandlerEx.h"

using namespace UXK;
using CtrlsTest::SendMouse;

namespace {

std::string Point(const char* what, const CPoint& p)
{
    return std::string(what) + "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

template <typename Base>
class Recorder : public Base {
public:
    std::vector<std::string> events;
    void OnDragEnter(CWnd*, UINT, const CPoint& p) override { events.push_back(Point("enter", p)); }
    void OnDrag(CWnd*, UINT, const CPoint& p) override { events.push_back(Point("drag", p)); }
    void OnDragLeave(CWnd*, UINT, const CPoint& p) override { events.push_back(Point("leave", p)); }
    std::string Log() const
    {
        std::string out;
        for (const std::string& e : events)
            out += (out.empty() ? "" : " ") + e;
        return out;
    }
};

// A plain top-level window whose mouse messages go to both handlers, as a
// page or chart hands them on.
class GestureWindow {
public:
    GestureWindow()
    {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = &GestureWindow::Proc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
        wc.lpszClassName = L"OrmixCtrlsGestureTest";
        ::RegisterClassW(&wc);
        m_hwnd = ::CreateWindowExW(WS_EX_TOPMOST, wc.lpszClassName, L"드래그", WS_POPUP | WS_VISIBLE, 1300, 600, 400,
                                   300, nullptr, nullptr, wc.hInstance, this);
        ::SetForegroundWindow(m_hwnd);
        ::UpdateWindow(m_hwnd);
    }
    ~GestureWindow() { ::DestroyWindow(m_hwnd); }

    HWND hwnd() const { return m_hwnd; }
    POINT ToScreen(int x, int y) const
    {
        POINT p = {x, y};
        ::ClientToScreen(m_hwnd, &p);
        return p;
    }

    Recorder<CUINotifyHandlerEx> ex;
    Recorder<CUINotifyHandler> client;
    int downs = 0, ups = 0;
    POINT lastMove = {-1, -1};

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NCCREATE) {
            auto* self = static_cast<GestureWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        }
        auto* self = reinterpret_cast<GestureWindow*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (self != nullptr) {
            const UINT flags = static_cast<UINT>(wParam);
            switch (message) {
            case WM_LBUTTONDOWN:
                ::SetCapture(hwnd);
                self->ex.OnLButtonDown(nullptr, message, flags, lParam);
                self->client.OnLButtonDown(nullptr, message, flags, lParam);
                ++self->downs;
                return 0;
            case WM_MOUSEMOVE:
                self->ex.OnMouseMove(nullptr, message, flags, lParam);
                self->client.OnMouseMove(nullptr, message, flags, lParam);
                self->lastMove = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
                return 0;
            case WM_LBUTTONUP:
                self->ex.OnLButtonUp(nullptr, message, flags, lParam);
                self->client.OnLButtonUp(nullptr, message, flags, lParam);
                ::ReleaseCapture();
                ++self->ups;
                return 0;
            default:
                break;
            }
        }
        return ::DefWindowProcW(hwnd, message, wParam, lParam);
    }

    HWND m_hwnd = nullptr;
};

// Pumps messages until the condition holds or five seconds have passed.
template <typename Condition>
bool PumpUntil(Condition done)
{
    const DWORD start = ::GetTickCount();
    while (!done()) {
        if (::GetTickCount() - start > 5000)
            return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    return true;
}

class DragGesture : public ::testing::Test {
protected:
    void MoveTo(int x, int y)
    {
        SendMouse(0, window.ToScreen(x, y));
        ASSERT_TRUE(PumpUntil([&] { return window.lastMove.x == x && window.lastMove.y == y; }))
            << "no move to " << x << "," << y;
    }
    void Press(int x, int y)
    {
        const int before = window.downs;
        SendMouse(MOUSEEVENTF_LEFTDOWN, window.ToScreen(x, y));
        ASSERT_TRUE(PumpUntil([&] { return window.downs > before; })) << "no press";
    }
    void Release(int x, int y)
    {
        const int before = window.ups;
        SendMouse(MOUSEEVENTF_LEFTUP, window.ToScreen(x, y));
        ASSERT_TRUE(PumpUntil([&] { return window.ups > before; })) << "no release";
    }
    std::string Screen(const char* what, int x, int y)
    {
        const POINT p = window.ToScreen(x, y);
        return Point(what, CPoint(p));
    }

    GestureWindow window;
};

} // namespace

TEST_F(DragGesture, EnterOnceDragPerMoveLeaveOnRelease)
{
    MoveTo(50, 50);
    Press(50, 50);
    EXPECT_EQ(window.ex.m_nDragState, 0);
    EXPECT_EQ(window.ex.m_nIndex, -1);
    MoveTo(60, 50);
    // The first move after a press never starts the screen-coordinate drag.
    EXPECT_EQ(window.ex.Log(), "");
    EXPECT_EQ(window.client.Log(), "enter(50,50)");
    MoveTo(70, 55);
    MoveTo(80, 60);
    MoveTo(-20, 70);   // captured, left of the window: signed client points
    Release(-20, 70);

    EXPECT_EQ(window.ex.Log(), Screen("enter", 50, 50) + " drag(70,55) drag(80,60) drag(-20,70) " +
                                   Screen("leave", -20, 70));
    EXPECT_EQ(window.ex.m_nDragState, 3);
    EXPECT_EQ(window.ex.m_nIndex, -1);
    EXPECT_EQ(window.client.Log(), "enter(50,50) drag(70,55) drag(80,60) drag(-20,70) leave(-20,70)");
    EXPECT_EQ(window.client.m_nDragState, 3);

    // A second press after the ended drag starts a new one in both.
    window.ex.events.clear();
    window.client.events.clear();
    Press(100, 100);
    MoveTo(110, 100);
    MoveTo(120, 100);
    Release(120, 100);
    EXPECT_EQ(window.ex.Log(), Screen("enter", 100, 100) + " drag(120,100) " + Screen("leave", 120, 100));
    EXPECT_EQ(window.client.Log(), "enter(100,100) drag(120,100) leave(120,100)");
}

TEST_F(DragGesture, ReleaseAtThePressPositionEndsWithoutLeave)
{
    MoveTo(150, 150);
    Press(150, 150);
    MoveTo(160, 150);
    MoveTo(170, 150);
    MoveTo(150, 150);
    Release(150, 150);
    EXPECT_EQ(window.ex.Log(), Screen("enter", 150, 150) + " drag(170,150) drag(150,150)");
    EXPECT_EQ(window.ex.m_nDragState, 2);
    EXPECT_EQ(window.client.Log(), "enter(150,150) drag(170,150) drag(150,150)");
    EXPECT_EQ(window.client.m_nDragState, 2);

    // Moves without the button start nothing.
    window.ex.events.clear();
    window.client.events.clear();
    MoveTo(200, 200);
    MoveTo(210, 220);
    EXPECT_EQ(window.ex.Log(), "");
    EXPECT_EQ(window.client.Log(), "");
}
