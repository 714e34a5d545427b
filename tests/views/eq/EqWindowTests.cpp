// The EQ canvases as real windows under Xvfb: mouse messages posted to the
// canvas move its knobs and toggle a bypass, and each canvas is pictured
// into build/screenshots.
#include <memory>
#include <string>

#include "CanvasTestSupport.h"
#include "LayeredPictureCheck.h"
#include "MainWindowViews.h"
#include "UICanvasGeq.h"
#include "UICanvasPEQ.h"
#include "UIObjectButtonState.h"

using namespace Gdiplus;
using namespace UXK;

namespace {

// The main window's caption texts for a demo device.
class DemoCaptions : public IMainWindowViews {
public:
    CString FormatPageCaption(const CDeviceInstanceEx&, int block, int channel, int side) override
    {
        CString s;
        s.Format(L"Demo device - block %d - %s %d", block, side == 0 ? L"Input" : L"Output", channel + 1);
        return s;
    }
    CString FormatPageDeviceId(const CDeviceInstanceEx&, int channel, int) override
    {
        CString s;
        s.Format(L"demo - #%d - {00000000-0000-0000-0000-000000000000}", channel + 1);
        return s;
    }
};
DemoCaptions g_captions;

class EqWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetMainWindowViews(&g_captions);
        m_host.reset(new canvastest::CHostWindow(true, 1060, 640));
    }
    void TearDown() override
    {
        if (m_canvas && m_canvas->GetSafeHwnd() != nullptr)
            m_canvas->DestroyWindow();
        m_canvas.reset();
        m_host.reset();
        SetMainWindowViews(nullptr);
    }
    void Create(CUICanvasEq* canvas, const wchar_t* caption)
    {
        m_canvas.reset(canvas);
        LPCWSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW));
        ASSERT_TRUE(canvas->Create(cls, caption, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), m_host->Wnd(), 9000));
        ASSERT_NE(canvas->GetEqChart(), nullptr);
        canvastest::PumpPending();
    }
    void Send(UINT message, WPARAM flags, Gdiplus::PointF p)
    {
        m_canvas->PostMessage(message, flags, MAKELPARAM(static_cast<int>(p.X), static_cast<int>(p.Y)));
        canvastest::PumpPending();
    }
    // A drag of a band's knob by (dx, dy) in mouse messages.
    void DragKnob(int band, float dx, float dy)
    {
        const Gdiplus::PointF p = m_canvas->GetEqChart()->GetHandlePoint(band);
        Send(WM_LBUTTONDOWN, MK_LBUTTON, p);
        Send(WM_MOUSEMOVE, MK_LBUTTON, Gdiplus::PointF(p.X + 1, p.Y));
        const Gdiplus::PointF to(p.X + dx, p.Y + dy);
        Send(WM_MOUSEMOVE, MK_LBUTTON, to);
        Send(WM_LBUTTONUP, 0, m_canvas->GetEqChart()->GetHandlePoint(band));
    }
    void ToggleBypass(int band)
    {
        const RectF r = m_canvas->GetEqChart()->Bands()[static_cast<size_t>(band)].Label->GetPosition();
        const Gdiplus::PointF p(r.X + r.Width - 3, r.Y + r.Height * 7 / 8);
        Send(WM_LBUTTONDOWN, MK_LBUTTON, p);
        Send(WM_LBUTTONUP, 0, p);
    }
    // The canvas drawn whole; the colour at a point. What its paints put on
    // the screen through their kept layers is the same picture.
    ARGB Picture(const wchar_t* name, Gdiplus::PointF probe)
    {
        CRect client;
        m_canvas->GetClientRect(&client);
        Bitmap bitmap(client.Width(), client.Height(), PixelFormat32bppPARGB);
        {
            Graphics graphics(&bitmap);
            m_canvas->DrawCanvas(&graphics, client.Width(), client.Height());
        }
        EXPECT_TRUE(canvastest::SaveScreenshot(bitmap, name)) << "screenshot";
        // What the drags' paints left on the screen is the whole picture.
        EXPECT_EQ(canvastest::ScreenPaintDifference(*m_canvas), "");
        // The paints of the drags have drawn the kept layers; this one reuses the base.
        EXPECT_GT(m_canvas->Picture().Rebuilds(1), 0u);
        const unsigned base = m_canvas->Picture().Rebuilds(0);
        EXPECT_EQ(canvastest::CanvasPaintDifference(*m_canvas), "");
        EXPECT_EQ(m_canvas->Picture().Rebuilds(0), base);
        Color c;
        bitmap.GetPixel(static_cast<INT>(probe.X), static_cast<INT>(probe.Y), &c);
        return c.GetValue();
    }
    static bool Dark(ARGB c) { return ((c >> 16) & 0xFF) < 0x20 && ((c >> 8) & 0xFF) < 0x20 && (c & 0xFF) < 0x20; }

    std::unique_ptr<canvastest::CHostWindow> m_host;
    std::unique_ptr<CUICanvasEq> m_canvas;
};

TEST_F(EqWindowTest, ParametricCanvasWithBandsMovedAndOneBypassed)
{
    Create(new CUICanvasPEQ(), L"Parametric Equalizer");
    CRect canvas, host;
    m_canvas->GetClientRect(&canvas);
    m_host->Wnd()->GetClientRect(&host);
    EXPECT_EQ(canvas.Size(), host.Size());   // as large as the page's parent
    CUIObjectChartEq* chart = m_canvas->GetEqChart();
    EXPECT_EQ(chart->GetShapeName(), CString(L"ChartPeq"));
    const float before = chart->GetHandlePoint(4).Y;
    DragKnob(4, 0, -60);
    DragKnob(9, 40, 50);
    DragKnob(13, -30, -90);
    EXPECT_LT(chart->GetHandlePoint(4).Y, before - 50);
    ToggleBypass(6);
    EXPECT_TRUE(chart->IsBandBypassed(6));
    const ARGB knob = Picture(L"eq_parametric.png", chart->GetHandlePoint(13));
    EXPECT_FALSE(Dark(knob)) << std::hex << knob;
}

TEST_F(EqWindowTest, GraphicCanvasWithBandsRaisedAndOneBypassed)
{
    Create(new CUICanvasGeq(), L"Graphic Equalizer");
    CUIObjectChartEq* chart = m_canvas->GetEqChart();
    EXPECT_EQ(chart->Bands().size(), 15u);
    for (int band : {2, 5, 8, 11})
        ToggleBypass(band);   // the graphic bands start bypassed
    DragKnob(2, 0, -70);
    DragKnob(5, 0, 40);
    DragKnob(8, 25, -100);
    EXPECT_FALSE(chart->IsBandBypassed(8));
    EXPECT_TRUE(chart->IsBandBypassed(3));
    const ARGB knob = Picture(L"eq_graphic.png", chart->GetHandlePoint(8));
    EXPECT_FALSE(Dark(knob)) << std::hex << knob;
}

} // namespace
