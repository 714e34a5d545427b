// The drag gesture of CUINotifyHandler from the client points of the
// messages, driven by direct calls as a window's handlers make them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CtrlsTestSupport.h"
#include "UINotifyHandler.h"

using namespace UXK;

namespace {

class Recorder : public CUINotifyHandler {
public:
    std::vector<std::string> events;
    void OnDragEnter(CWnd*, UINT, const CPoint& p) override { events.push_back(Name("enter", p)); }
    void OnDrag(CWnd*, UINT, const CPoint& p) override { events.push_back(Name("drag", p)); }
    void OnDragLeave(CWnd*, UINT, const CPoint& p) override { events.push_back(Name("leave", p)); }

    void Down(int x, int y) { OnLButtonDown(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, Point(x, y)); }
    void Move(int x, int y, UINT flags = MK_LBUTTON) { OnMouseMove(nullptr, WM_MOUSEMOVE, flags, Point(x, y)); }
    void Up(int x, int y) { OnLButtonUp(nullptr, WM_LBUTTONUP, 0, Point(x, y)); }
    std::string Log() const
    {
        std::string out;
        for (const std::string& e : events)
            out += (out.empty() ? "" : " ") + e;
        return out;
    }

private:
    static LPARAM Point(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }
    static std::string Name(const char* what, const CPoint& p)
    {
        return std::string(what) + "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    }
};

} // namespace

TEST(NotifyHandler, DragEnterDragAndLeave)
{
    Recorder h;
    h.Down(10, 10);
    EXPECT_EQ(h.m_nDragState, 0);
    h.Move(11, 10);
    EXPECT_EQ(h.Log(), "enter(10,10)");
    EXPECT_EQ(h.m_nDragState, 2);
    EXPECT_EQ(h.m_ptLast, CPoint(10, 10));   // the move that starts a drag leaves the last point
    h.Move(12, 10);
    EXPECT_EQ(h.Log(), "enter(10,10) drag(12,10)");
    EXPECT_EQ(h.m_ptLast, CPoint(12, 10));

    // A release within two pixels of the press ends nothing.
    Recorder a = h;
    a.Up(11, 11);
    EXPECT_EQ(a.Log(), "enter(10,10) drag(12,10)");
    EXPECT_EQ(a.m_nDragState, 2);
    EXPECT_EQ(a.m_ptLast, CPoint(11, 11));

    h.Up(12, 10);
    EXPECT_EQ(h.Log(), "enter(10,10) drag(12,10) leave(12,10)");
    EXPECT_EQ(h.m_nDragState, 3);

    // A second press after an ended drag starts a new one.
    h.events.clear();
    h.Down(50, 50);
    h.Move(60, 55);
    h.Move(70, 60);
    h.Up(70, 60);
    EXPECT_EQ(h.Log(), "enter(50,50) drag(70,60) leave(70,60)");
}

TEST(NotifyHandler, TheReleaseBoxAndButtonlessMoves)
{
    // The box around the press is left and top inclusive, right and bottom exclusive.
    const struct {
        int x, y;
        bool leaves;
    } releases[] = {
        {8, 8, false}, {11, 11, false}, {12, 10, true}, {10, 12, true}, {7, 10, true}, {10, 7, true},
    };
    for (const auto& r : releases) {
        Recorder h;
        h.Down(10, 10);
        h.Move(20, 20);
        h.Up(r.x, r.y);
        EXPECT_EQ(h.m_nDragState == 3, r.leaves) << r.x << "," << r.y;
    }

    // A move without the left button never starts a drag; nor does one at
    // the press point; and no drag starts before any press.
    Recorder none;
    none.Move(30, 30);
    none.Down(10, 10);
    none.Move(30, 30, 0);
    none.Move(10, 10);
    none.Up(40, 40);
    EXPECT_EQ(none.Log(), "");
    EXPECT_EQ(none.m_nDragState, 0);
    Recorder fresh;
    fresh.Move(30, 30);
    fresh.Up(30, 30);
    EXPECT_EQ(fresh.Log(), "");
}

TEST(NotifyHandler, CoordinatesAreSigned)
{
    // A captured mouse left of or above the window reports negative points.
    Recorder h;
    h.Down(5, 5);
    h.Move(-3, 5);
    h.Move(-20, -7);
    h.Up(-20, -7);
    EXPECT_EQ(h.Log(), "enter(5,5) drag(-20,-7) leave(-20,-7)");
}
