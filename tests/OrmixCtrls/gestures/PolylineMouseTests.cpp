// A polyline placed with the real mouse of the display (SendInput under
// Xvfb): between the clicks the loose end follows the cursor from the last
// point placed, the screen shows no trail of where it was, and a finished
// polyline draws no stray segment.
#include "CanvasFixture.h"

#include <memory>

#include "RealMouse.h"
#include "UIObjectPolyLine.h"
#include "UISelectTool.h"

using namespace canvas2test;
using namespace Gdiplus;
using UXK::CUIToolBase;
using UXK::DrawShape;

namespace {

class PolylineMouse : public CanvasFixture {
protected:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        LetRealMouseThrough(true);
        Canvas()->m_nMode = UXK::CanvasModeDraw;
        CUIToolBase::run_drawshape = DrawShape::PolyLine;
    }

    void Send(DWORD flags, CPoint client)
    {
        POINT screen = {client.x, client.y};
        ::ClientToScreen(Canvas()->GetSafeHwnd(), &screen);
        CtrlsTest::SendMouse(flags, screen);
    }
    UXK::CUIObjectPolyLine* Poly()
    {
        return Objects().empty() ? nullptr : dynamic_cast<UXK::CUIObjectPolyLine*>(Objects().back());
    }
    size_t Points() { return Poly() != nullptr ? Poly()->m_points.size() : 0; }

    // A move of the real cursor, waited for until the cursor is there and,
    // while a line is under construction (the canvas holds the capture),
    // until the gesture saw it.
    void MoveTo(CPoint p)
    {
        Send(0, p);
        POINT screen = {p.x, p.y};
        ::ClientToScreen(Canvas()->GetSafeHwnd(), &screen);
        ASSERT_TRUE(PumpUntil(
            [&] {
                POINT cursor = {};
                ::GetCursorPos(&cursor);
                const bool captured = ::GetCapture() == Canvas()->GetSafeHwnd();
                return cursor.x == screen.x && cursor.y == screen.y && (!captured || CUIToolBase::run_last == p);
            },
            5000))
            << p.x << "," << p.y;
    }
    void Click(CPoint p)
    {
        const size_t before = Points();
        Send(0, p);
        Send(MOUSEEVENTF_LEFTDOWN, p);
        Send(MOUSEEVENTF_LEFTUP, p);
        ASSERT_TRUE(PumpUntil([&] { return Points() > before && ::GetCapture() == Canvas()->GetSafeHwnd(); }, 5000))
            << "no point placed at " << p.x << "," << p.y;
        PumpMessages();
    }
    void DoubleClick(CPoint p)
    {
        Send(0, p);
        for (int i = 0; i < 2; ++i) {
            Send(MOUSEEVENTF_LEFTDOWN, p);
            Send(MOUSEEVENTF_LEFTUP, p);
        }
        ASSERT_TRUE(PumpUntil([&] { return CUIToolBase::run_drawshape == DrawShape::Select; }, 5000))
            << "the double click did not end the polyline";
        PumpMessages();
    }

    // The canvas as the screen shows it, after every pending paint.
    std::unique_ptr<Bitmap> Screen(const wchar_t* name)
    {
        Canvas()->UpdateWindow();
        PumpMessages();
        CRect client;
        Canvas()->GetClientRect(&client);
        HDC window = ::GetDC(Canvas()->GetSafeHwnd());
        HDC memory = ::CreateCompatibleDC(window);
        HBITMAP pixels = ::CreateCompatibleBitmap(window, client.Width(), client.Height());
        HGDIOBJ old = ::SelectObject(memory, pixels);
        ::BitBlt(memory, 0, 0, client.Width(), client.Height(), window, 0, 0, SRCCOPY);
        ::SelectObject(memory, old);
        std::unique_ptr<Bitmap> bitmap(Bitmap::FromHBITMAP(pixels, nullptr));
        ::DeleteObject(pixels);
        ::DeleteDC(memory);
        ::ReleaseDC(Canvas()->GetSafeHwnd(), window);
        SaveScreenshot(*bitmap, name);
        return bitmap;
    }
    static bool Inked(Bitmap& bitmap, int x, int y)
    {
        // Anything but the black background within two pixels.
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                Color c;
                bitmap.GetPixel(x + dx, y + dy, &c);
                if ((c.GetValue() & 0xFFFFFF) != 0)
                    return true;
            }
        return false;
    }
};

} // namespace

TEST_F(PolylineMouse, TheLooseEndFollowsTheCursorAndGoesWhenTheLineEnds)
{
    const CPoint p0(60, 60), p1(200, 140), p2(320, 80);
    MoveTo(CPoint(30, 30));
    Click(p0);
    ASSERT_EQ(Points(), 1u);
    MoveTo(CPoint(120, 60));
    MoveTo(CPoint(170, 100));
    EXPECT_EQ(Poly()->m_ptFloating.X, 110.0f);
    EXPECT_EQ(Poly()->m_ptFloating.Y, 40.0f);

    // After the second point the loose end runs from it to the cursor.
    Click(p1);
    ASSERT_EQ(Points(), 2u);
    MoveTo(CPoint(260, 120));
    MoveTo(CPoint(300, 90));
    EXPECT_EQ(Poly()->m_ptFloating.X, 100.0f);
    EXPECT_EQ(Poly()->m_ptFloating.Y, -50.0f);
    std::unique_ptr<Bitmap> drawing = Screen(L"OrmixCtrls_polyline_loose_end.png");
    EXPECT_TRUE(Inked(*drawing, 130, 100));    // the segment p0-p1
    EXPECT_TRUE(Inked(*drawing, 250, 115));    // the loose end p1-cursor
    EXPECT_FALSE(Inked(*drawing, 90, 60));     // no trail where it ran before
    EXPECT_FALSE(Inked(*drawing, 300, 175));   // nor where an accumulated one would lie

    // A double click ends it at p2; the cursor then goes elsewhere and no
    // stray segment follows or stays.
    DoubleClick(p2);
    EXPECT_EQ(Poly()->m_ptFloating.X, 0.0f);
    EXPECT_EQ(Poly()->m_ptFloating.Y, 0.0f);
    Send(0, CPoint(420, 300));
    PumpUntil([] { return false; }, 200);
    Canvas()->Select(nullptr, 0);
    Canvas()->Invalidate(FALSE);
    std::unique_ptr<Bitmap> finished = Screen(L"OrmixCtrls_polyline_finished.png");
    EXPECT_TRUE(Inked(*finished, 130, 100));   // p0-p1
    EXPECT_TRUE(Inked(*finished, 260, 110));   // p1-p2
    EXPECT_FALSE(Inked(*finished, 370, 190));  // nothing from p2 toward the cursor
    EXPECT_FALSE(Inked(*finished, 350, 40));   // nor beyond p2 along the last loose end
}
