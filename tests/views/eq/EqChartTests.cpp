// The EQ charts without a canvas: layout, the composite curve, handles, the
// band operations and the editing hooks with synthetic points and key states.
#include <cmath>

#include "AppServices.h"
#include "EqChartRig.h"
#include "EqComposite.h"
#include "UIObjectButtonBand.h"
#include "UIObjectButtonQfact.h"
#include "UIObjectButtonState.h"
#include "ViewMessages.h"

using namespace UXK;
using namespace eqtest;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

class EqChartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HeldKeys().clear();
        CUIObjectChartEq::SetKeyStateReader(&HeldKeyState);
        m_window.reset(new canvastest::CHostWindow(false, 1040, 600));
        m_window->m_onMessage = [this](UINT message, WPARAM wParam, LPARAM lParam) {
            if (message == UWM_VALUE_CHANGING || message == UWM_VALUE_CHANGED)
                m_posted.push_back(Posted{message, wParam, lParam});
        };
        m_peq = MakeChart<CUIObjectChartPEQ>(17);
        m_peq->m_pHost = &m_host;
    }
    void TearDown() override
    {
        ::ClipCursor(nullptr);
        m_window->m_onMessage = nullptr;
        CUIObjectChartEq::SetKeyStateReader(nullptr);
        HeldKeys().clear();
    }
    CWnd* Window() { return m_window->Wnd(); }
    std::vector<Posted> TakePosted()
    {
        canvastest::PumpPending();
        std::vector<Posted> out;
        out.swap(m_posted);
        return out;
    }
    float Param(CUIObjectChartEq& chart, int band, int which)
    {
        float v = -999;
        chart.BandParam(band, v, which, FALSE);
        return v;
    }

    std::unique_ptr<canvastest::CHostWindow> m_window;
    std::unique_ptr<CUIObjectChartEq, ChartDeleter> m_peq;
    FakeHost m_host;
    std::vector<Posted> m_posted;
};

TEST_F(EqChartTest, LaysOutFramePlotLevelLinesAndQStrip)
{
    EXPECT_EQ(m_peq->FrameRect().Width, 1000.0f);
    EXPECT_EQ(m_peq->FrameRect().Height, 428.0f);
    const RectF plot = m_peq->PlotRect();
    EXPECT_EQ(plot.X, 40.0f);
    EXPECT_EQ(plot.Y, 80.0f);
    EXPECT_EQ(plot.Width, 945.0f);
    EXPECT_EQ(plot.Height, 318.0f);
    const std::vector<float> lines = m_peq->LevelLines();
    ASSERT_EQ(lines.size(), 31u);
    for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_NEAR(lines[i] - lines[i - 1], 10.6f, 0.001f);
    EXPECT_FLOAT_EQ(m_peq->ZeroLineY(), 239.0f);
    for (const BandRecord& rec : m_peq->Bands()) {
        const RectF bar = rec.QBar->GetPosition();
        EXPECT_EQ(bar.X, 40.0f);
        EXPECT_EQ(bar.Y, 428.0f);
        EXPECT_EQ(bar.Width, 945.0f);
        EXPECT_EQ(bar.Height, 72.0f);
        const RectF label = rec.Label->GetPosition();
        EXPECT_EQ(label.Y, 2.0f);
        EXPECT_EQ(label.Height, 76.0f);
    }
    // The frequency axis lines: 9 per decade and the two linear ones up to 20 kHz.
    EXPECT_EQ(m_peq->GridLines().size(), 3u * 10u + 1u);
}

TEST_F(EqChartTest, GraphicChartMakesFifteenBandsWithTheFirstSelected)
{
    auto geq = MakeChart<CUIObjectChartGeq>(15);
    ASSERT_EQ(geq->Bands().size(), 15u);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(geq->Bands()[static_cast<size_t>(i)].Index, i);
    EXPECT_EQ(geq->GetShapeName(), CString(L"ChartGeq"));
    EXPECT_EQ(geq->m_nCurrentBand, 0);
    EXPECT_EQ(geq->Bands()[0].Knob->GetButtonState(), 1u);
    EXPECT_EQ(geq->Bands()[0].Label->GetButtonState(), 1u);
    EXPECT_EQ(geq->Bands()[1].Knob->GetButtonState(), 0u);
    EXPECT_EQ(geq->m_children.size(), 15u);
    EXPECT_EQ(geq->GetHandleCount(), 15);
    EXPECT_EQ(geq->NormalizeHandle(15), -1);
}

TEST_F(EqChartTest, InvalidHandlesGiveNothing)
{
    for (int handle : {-1, 17, 100}) {
        SCOPED_TRACE(handle);
        EXPECT_EQ(m_peq->NormalizeHandle(handle), -1);
        const PointF p = m_peq->GetHandlePoint(handle);
        EXPECT_EQ(p.X, 0.0f);
        EXPECT_EQ(p.Y, 0.0f);
        const RectF r = m_peq->GetHandleRect(handle);
        EXPECT_EQ(r.Width, 0.0f);
        EXPECT_EQ(r.Height, 0.0f);
        EXPECT_EQ(m_peq->GetHandleCursor(handle), nullptr);
        m_peq->MoveHandleTo(handle, PointF(5, 5));
        m_peq->MoveTo(handle, PointF(5, 5));
        EXPECT_TRUE(m_peq->IsBandBypassed(handle));
    }
    // A valid handle: the knob's rectangle less a pixel on every side.
    const RectF knob = m_peq->Bands()[3].Knob->GetPosition();
    const RectF r = m_peq->GetHandleRect(3);
    EXPECT_EQ(r.X, knob.X + 1);
    EXPECT_EQ(r.Width, knob.Width - 2);
    EXPECT_NE(m_peq->GetHandleCursor(3), nullptr);
}

TEST_F(EqChartTest, ClearBandsTakesTheKnobsOutOfTheChildren)
{
    EXPECT_EQ(m_peq->m_children.size(), 17u);
    m_peq->ClearBands();
    EXPECT_TRUE(m_peq->m_children.empty());
    EXPECT_TRUE(m_peq->Bands().empty());
    RectF probe(0, 0, 1000, 500);
    EXPECT_FALSE(m_peq->HitTest(probe));
}

// The composite of synthetic curves: anchors on the zero line (y 100) at the
// plot's edges (0 and 100), interior points between.
TEST(EqCompositeTest, MergesOffsetsBandByBand)
{
    const CompositeFrame frame{100.0f, 0.0f, 100.0f};
    const std::vector<PointF> bump = {{0, 100}, {40, 100}, {50, 90}, {60, 100}, {100, 100}};
    struct Case {
        const char* name;
        std::vector<std::vector<PointF>> bands;
        float x;
        float expected;
    } cases[] = {
        {"one band", {bump}, 50, 90},
        {"the same band twice doubles the offset", {bump, bump}, 50, 80},
        {"three times triples it", {bump, bump, bump}, 50, 70},
        {"a band elsewhere leaves the peak", {bump, {{0, 100}, {10, 100}, {20, 95}, {30, 100}, {100, 100}}}, 50, 90},
        {"a band elsewhere shows its own peak", {bump, {{0, 100}, {10, 100}, {20, 95}, {30, 100}, {100, 100}}}, 20, 95},
        {"a curve without interior points is left out", {bump, {{0, 100}, {100, 100}}}, 50, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PointF> composite;
        for (const auto& band : c.bands)
            MergeCompositeBand(composite, band, frame);
        EXPECT_NEAR(InterpolateCurve(composite, c.x, frame.zeroY), c.expected, 0.001f);
        for (size_t i = 1; i < composite.size(); ++i)
            EXPECT_LE(composite[i - 1].X, composite[i].X);
    }
}

// Interpolation looks for the nearest interior point by bisection where the
// points are in order: it must pick the point a scan of every point picks
// (the first of equally near ones), at points, between them, on repeated x,
// beyond both ends, and on points out of order.
TEST(EqCompositeTest, InterpolationTakesTheNearestPointAScanTakes)
{
    auto scanned = [](const std::vector<PointF>& c, float x) {
        size_t j = 1;
        for (size_t i = 2; i + 1 < c.size(); ++i)
            if (std::fabs(c[i].X - x) < std::fabs(c[j].X - x))
                j = i;
        const PointF& a = x >= c[j].X ? c[j] : c[j - 1];
        const PointF& b = x >= c[j].X ? c[j + 1] : c[j];
        const float da = std::fabs(x - a.X), db = std::fabs(x - b.X);
        return da + db <= 0.0f ? a.Y : a.Y + da / (da + db) * (b.Y - a.Y);
    };
    const std::vector<std::vector<PointF>> curves = {
        {{0, 100}, {10, 90}, {20, 80}, {30, 95}, {40, 100}},
        {{0, 100}, {10, 90}, {10, 70}, {10, 60}, {20, 80}, {20, 85}, {30, 95}, {40, 100}},
        {{0, 100}, {5, 97}, {5.0000005f, 96}, {7.5f, 91}, {10, 88}, {40, 100}},
        {{0, 100}, {30, 90}, {10, 70}, {20, 80}, {40, 100}},
    };
    for (size_t c = 0; c < curves.size(); ++c) {
        for (float x = -5.0f; x <= 45.0f; x += 0.625f) {
            SCOPED_TRACE(testing::Message() << "curve " << c << " x " << x);
            EXPECT_EQ(InterpolateCurve(curves[c], x, 100.0f), scanned(curves[c], x));
        }
        for (const PointF& p : curves[c])
            EXPECT_EQ(InterpolateCurve(curves[c], p.X, 100.0f), scanned(curves[c], p.X)) << "curve " << c;
    }
}

TEST_F(EqChartTest, TwoEqualBandsGiveTwiceTheOffsetAndBypassedBandsNone)
{
    for (int b = 0; b < 17; ++b)
        m_peq->SetBandBypass(b, 1);
    m_peq->BuildComposite();
    EXPECT_TRUE(m_peq->Composite().empty());

    for (int b : {5, 6}) {
        BandRecord rec;
        m_peq->ExchangeBand(b, rec, FALSE);
        rec.Freq = 1000;
        rec.Gain = 3;
        rec.Qfact = 2;
        rec.Bypass = 0;
        m_peq->ExchangeBand(b, rec, TRUE);
    }
    const float y0 = m_peq->ZeroLineY();
    const std::vector<PointF> one = CUIObjectChartEq::CurvePoints(m_peq->Bands()[5].Chart);
    float peak = 0;
    for (const PointF& p : one)
        peak = std::min(peak, p.Y - y0);
    ASSERT_LT(peak, -1.0f);
    m_peq->BuildComposite();
    float both = 0;
    for (const PointF& p : m_peq->Composite())
        both = std::min(both, p.Y - y0);
    EXPECT_NEAR(both, 2 * peak, 0.01f);
}

TEST_F(EqChartTest, BandParamClampsAndMovesTheKnob)
{
    float v = 5;
    m_peq->BandParam(4, v, CUIObjectChartEq::ParamFrequency, TRUE);
    EXPECT_EQ(v, 10.0f);
    EXPECT_EQ(Param(*m_peq, 4, CUIObjectChartEq::ParamFrequency), 10.0f);
    EXPECT_NEAR(m_peq->GetHandlePoint(4).X, m_peq->PlotRect().X, 0.5f);
    v = 40;
    m_peq->BandParam(4, v, CUIObjectChartEq::ParamGain, TRUE);
    EXPECT_EQ(v, 15.0f);
    v = 0.01f;
    m_peq->BandParam(4, v, CUIObjectChartEq::ParamQ, TRUE);
    EXPECT_NEAR(v, 0.1f, 1e-6);
    v = 7;
    m_peq->BandParam(4, v, 9, TRUE);   // no such parameter
    EXPECT_EQ(v, 7.0f);
    m_peq->BandParam(40, v, CUIObjectChartEq::ParamGain, FALSE);
    EXPECT_EQ(v, 7.0f);
}

TEST_F(EqChartTest, ExchangeBandStoresBypassAsOneAndBypassTwoKeepsTheKnob)
{
    BandRecord rec;
    m_peq->ExchangeBand(2, rec, FALSE);
    rec.Gain = 6;
    rec.Bypass = 7;
    m_peq->ExchangeBand(2, rec, TRUE);
    EXPECT_EQ(m_peq->Bands()[2].Bypass, 1);
    EXPECT_TRUE(m_peq->IsBandBypassed(2));
    EXPECT_FLOAT_EQ(m_peq->GetHandlePoint(2).Y, m_peq->ZeroLineY());
    EXPECT_EQ(m_peq->Bands()[2].Label->GetBypass(), 1);

    m_peq->SetBandBypass(2, 2);
    EXPECT_LT(m_peq->GetHandlePoint(2).Y, m_peq->ZeroLineY() - 10);
}

TEST_F(EqChartTest, AltPressResetsGainOnlyOnAnActiveBand)
{
    float gain = 6;
    m_peq->BandParam(3, gain, CUIObjectChartEq::ParamGain, TRUE);
    m_peq->BandParam(4, gain, CUIObjectChartEq::ParamGain, TRUE);
    m_peq->SetBandBypass(4, 1);
    HeldKeys().insert(VK_MENU);

    m_peq->OnLButtonDown(Window(), WM_LBUTTONDOWN, MK_LBUTTON, KnobPoint(*m_peq, 4));
    m_peq->OnLButtonUp(Window(), WM_LBUTTONUP, 0, KnobPoint(*m_peq, 4));
    EXPECT_EQ(Param(*m_peq, 4, CUIObjectChartEq::ParamGain), 6.0f);
    EXPECT_EQ(m_peq->m_nCurrentBand, 4);
    EXPECT_TRUE(TakePosted().empty());

    m_peq->OnLButtonDown(Window(), WM_LBUTTONDOWN, MK_LBUTTON, KnobPoint(*m_peq, 3));
    EXPECT_EQ(Param(*m_peq, 3, CUIObjectChartEq::ParamGain), 0.0f);
    const std::vector<Posted> posted = TakePosted();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].message, static_cast<UINT>(UWM_VALUE_CHANGING));
    EXPECT_EQ(posted[0].part, 1u);
    EXPECT_EQ(HIWORD(posted[0].lParam), 3);
}

TEST_F(EqChartTest, LowerQuarterOfALabelTogglesBypassAndCommitsOnRelease)
{
    m_peq->m_nChannel = 3;
    const RectF label = m_peq->Bands()[16].Label->GetPosition();
    // Its right edge: the labels of neighbouring bands overlap, the first in band order wins.
    const LPARAM bypassArea = At(label.X + label.Width - 2, label.Y + label.Height * 7 / 8);
    m_peq->OnLButtonDown(Window(), WM_LBUTTONDOWN, MK_LBUTTON, bypassArea);
    EXPECT_TRUE(m_peq->IsBandBypassed(16));
    m_peq->OnLButtonUp(Window(), WM_LBUTTONUP, 0, bypassArea);
    std::vector<Posted> posted = TakePosted();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].message, static_cast<UINT>(UWM_VALUE_CHANGING));
    EXPECT_EQ(posted[0].part, 3u);
    EXPECT_EQ(posted[0].lParam, 1048579);
    EXPECT_EQ(posted[1].message, static_cast<UINT>(UWM_VALUE_CHANGED));
    EXPECT_EQ(posted[1].part, 3u);

    // Toggled back; released elsewhere nothing commits.
    m_peq->OnLButtonDown(Window(), WM_LBUTTONDOWN, MK_LBUTTON, bypassArea);
    EXPECT_FALSE(m_peq->IsBandBypassed(16));
    m_peq->OnLButtonUp(Window(), WM_LBUTTONUP, 0, At(500, 300));
    posted = TakePosted();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].message, static_cast<UINT>(UWM_VALUE_CHANGING));
}

TEST_F(EqChartTest, WheelStepsByPartAndKeysClamped)
{
    struct Case {
        int part;
        int key;
        int delta;
        float start;
        float expected;
    } cases[] = {
        {1, 0, 120, 0, 0.3f},    {1, VK_SHIFT, 120, 0, 0.1f},   {1, VK_CONTROL, 240, 0, 6},
        {1, VK_CONTROL, 1200, 0, 15}, {1, 0, -120, 0, -0.3f},  {1, 0, 60, 2, 2},
        {2, 0, 120, 1000, 1010}, {2, VK_SHIFT, 120, 1000, 1001}, {2, VK_CONTROL, 120, 1000, 1100},
        {2, VK_CONTROL, -1200, 100, 10}, {2, VK_CONTROL, 1200, 19950, 20000},
    };
    const int band = 8;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "part " << c.part << " key " << c.key << " delta " << c.delta);
        const int which = c.part == 1 ? CUIObjectChartEq::ParamGain : CUIObjectChartEq::ParamFrequency;
        float start = c.start;
        m_peq->BandParam(band, start, which, TRUE);
        // A knob press makes the knob the part; a press in the Q strip the strip.
        m_peq->OnLButtonDown(Window(), WM_LBUTTONDOWN, MK_LBUTTON, KnobPoint(*m_peq, band));
        if (c.part == 2)
            m_peq->OnLButtonDown(Window(), WM_LBUTTONDOWN, MK_LBUTTON, At(60, 440));
        m_peq->OnLButtonUp(Window(), WM_LBUTTONUP, 0, At(1, 1));
        TakePosted();
        ASSERT_EQ(m_peq->EditPart(), c.part);
        HeldKeys().clear();
        if (c.key != 0)
            HeldKeys().insert(c.key);
        m_peq->OnMouseWheel(Window(), WM_MOUSEWHEEL, static_cast<UINT>(c.delta), 0);
        HeldKeys().clear();
        EXPECT_NEAR(Param(*m_peq, band, which), c.expected, 0.0001f);
        const std::vector<Posted> posted = TakePosted();
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].message, static_cast<UINT>(UWM_VALUE_CHANGING));
    }
    // A bypassed band does not step.
    m_peq->SetBandBypass(band, 1);
    const float before = Param(*m_peq, band, CUIObjectChartEq::ParamFrequency);
    m_peq->OnMouseWheel(Window(), WM_MOUSEWHEEL, 120, 0);
    EXPECT_EQ(Param(*m_peq, band, CUIObjectChartEq::ParamFrequency), before);
    EXPECT_TRUE(TakePosted().empty());
}

TEST_F(EqChartTest, KnobDragStopsAtThePlotEdgeAndCommitsOnTheKnob)
{
    const int band = 10;
    const PointF start = m_peq->GetHandlePoint(band);
    m_peq->OnLButtonDown(Window(), WM_LBUTTONDOWN, MK_LBUTTON, KnobPoint(*m_peq, band));
    m_peq->OnMouseMove(Window(), WM_MOUSEMOVE, MK_LBUTTON, At(start.X + 1, start.Y));
    m_peq->OnMouseMove(Window(), WM_MOUSEMOVE, MK_LBUTTON, At(start.X + 2000, start.Y - 2000));
    const PointF moved = m_peq->GetHandlePoint(band);
    const RectF plot = m_peq->PlotRect();
    EXPECT_FLOAT_EQ(moved.X, plot.X + plot.Width);
    EXPECT_FLOAT_EQ(moved.Y, plot.Y);
    EXPECT_NEAR(Param(*m_peq, band, CUIObjectChartEq::ParamGain), 15.0f, 0.01f);
    EXPECT_NEAR(Param(*m_peq, band, CUIObjectChartEq::ParamFrequency), 20000.0f, 1.0f);
    // The label follows the knob as far as the frame lets it stay whole.
    const RectF label = m_peq->Bands()[band].Label->GetPosition();
    const RectF frame = m_peq->FrameRect();
    EXPECT_FLOAT_EQ(label.X + label.Width, frame.X + frame.Width - 2);
    EXPECT_LT(label.X, moved.X);
    m_peq->OnLButtonUp(Window(), WM_LBUTTONUP, 0, At(moved.X, moved.Y));
    const std::vector<Posted> posted = TakePosted();
    ASSERT_GE(posted.size(), 2u);
    EXPECT_EQ(posted.front().message, static_cast<UINT>(UWM_VALUE_CHANGING));
    EXPECT_EQ(posted.back().message, static_cast<UINT>(UWM_VALUE_CHANGED));
    EXPECT_EQ(posted.back().part, 1u);
    EXPECT_EQ(HIWORD(posted.back().lParam), band);
}

TEST_F(EqChartTest, GraphicKnobDragKeepsTheFrequency)
{
    auto geq = MakeChart<CUIObjectChartGeq>(15);
    geq->m_pHost = &m_host;
    const int band = 6;
    geq->SetBandBypass(band, 0);   // the graphic bands start bypassed
    const float freq = Param(*geq, band, CUIObjectChartEq::ParamFrequency);
    const PointF start = geq->GetHandlePoint(band);
    geq->OnLButtonDown(Window(), WM_LBUTTONDOWN, MK_LBUTTON, KnobPoint(*geq, band));
    geq->OnMouseMove(Window(), WM_MOUSEMOVE, MK_LBUTTON, At(start.X + 1, start.Y));
    geq->OnMouseMove(Window(), WM_MOUSEMOVE, MK_LBUTTON, At(start.X + 80, start.Y - 53));
    geq->OnLButtonUp(Window(), WM_LBUTTONUP, 0, At(start.X + 80, start.Y - 53));
    EXPECT_FLOAT_EQ(geq->GetHandlePoint(band).X, start.X);
    EXPECT_NEAR(Param(*geq, band, CUIObjectChartEq::ParamFrequency), freq, 0.01f);
    EXPECT_NEAR(Param(*geq, band, CUIObjectChartEq::ParamGain), 5.0f, 0.2f);
}

TEST_F(EqChartTest, QBarSideDragChangesQByTwentyPerWidth)
{
    const int band = 7;
    float q = 2;
    m_peq->BandParam(band, q, CUIObjectChartEq::ParamQ, TRUE);
    m_peq->OnLButtonDown(Window(), WM_LBUTTONDOWN, MK_LBUTTON, KnobPoint(*m_peq, band));
    m_peq->OnLButtonUp(Window(), WM_LBUTTONUP, 0, At(1, 1));
    CUIObjectButtonQfact* bar = m_peq->Bands()[band].QBar;
    const RectF r = bar->GetPosition();
    const float y = r.Y + r.Height / 2;
    // The first point right of the bell that the bar takes as its right handle.
    float x = bar->m_ptCentre.X;
    for (; x < r.X + r.Width - 60; x += 1) {
        PointF p(x, y);
        if (bar->HitTest(p, 1) == 2)
            break;
    }
    PointF probe(x, y);
    ASSERT_EQ(bar->HitTest(probe, 1), 2);
    TakePosted();
    m_peq->OnLButtonDown(Window(), WM_LBUTTONDOWN, MK_LBUTTON, At(x, y));
    m_peq->OnMouseMove(Window(), WM_MOUSEMOVE, MK_LBUTTON, At(x + 1, y));
    ASSERT_EQ(m_peq->EditPart(), 2);
    ASSERT_EQ(m_peq->DragHandle(), 2);
    const float dx = 47;
    m_peq->OnMouseMove(Window(), WM_MOUSEMOVE, MK_LBUTTON, At(x + dx, y));
    m_peq->OnLButtonUp(Window(), WM_LBUTTONUP, 0, At(x + dx, y));
    EXPECT_NEAR(Param(*m_peq, band, CUIObjectChartEq::ParamQ), 2 + dx * 20 / r.Width, 0.01f);
    const std::vector<Posted> posted = TakePosted();
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted.front().part, 2u);
    EXPECT_EQ(posted.back().message, static_cast<UINT>(UWM_VALUE_CHANGED));
}

TEST_F(EqChartTest, GroupModeCommitGoesThroughTheMarkers)
{
    SetCurrentTabAlias(L"Group_test");
    const int band = 12;
    const PointF start = m_peq->GetHandlePoint(band);
    m_peq->OnLButtonDown(Window(), WM_LBUTTONDOWN, MK_LBUTTON, KnobPoint(*m_peq, band));
    m_peq->OnMouseMove(Window(), WM_MOUSEMOVE, MK_LBUTTON, At(start.X + 1, start.Y));
    m_peq->OnMouseMove(Window(), WM_MOUSEMOVE, MK_LBUTTON, At(start.X + 10, start.Y - 10));
    m_peq->OnLButtonUp(Window(), WM_LBUTTONUP, 0, At(start.X + 10, start.Y - 10));
    SetCurrentTabAlias(L"Main");
    EXPECT_EQ(m_host.m_page, 0);
    EXPECT_EQ(m_host.m_button, 0);
    for (const Posted& p : TakePosted())
        EXPECT_EQ(p.message, static_cast<UINT>(UWM_VALUE_CHANGING));
}

TEST_F(EqChartTest, KeypadsTakeTheParameterOfTheKeysAndRow)
{
    static float typed = 0;
    static CString lastLabel;
    SetNumberPadHandler([](LPCWSTR, LPCWSTR label, const CString&, float* value) -> INT_PTR {
        lastLabel = label;
        *value = typed;
        return IDOK;
    });
    const int band = 9;
    typed = 5000;
    m_peq->OnLButtonDblClk(Window(), WM_LBUTTONDBLCLK, 0, KnobPoint(*m_peq, band));
    EXPECT_EQ(lastLabel, CString(L"Frequency (Hz)"));
    EXPECT_NEAR(Param(*m_peq, band, CUIObjectChartEq::ParamFrequency), 5000, 0.01f);
    typed = 4.5f;
    HeldKeys().insert(VK_SHIFT);
    m_peq->OnLButtonDblClk(Window(), WM_LBUTTONDBLCLK, 0, KnobPoint(*m_peq, band));
    HeldKeys().clear();
    EXPECT_EQ(lastLabel, CString(L"Q-Fact"));
    EXPECT_NEAR(Param(*m_peq, band, CUIObjectChartEq::ParamQ), 4.5f, 0.001f);
    typed = -40;
    HeldKeys().insert(VK_CONTROL);
    m_peq->OnLButtonDblClk(Window(), WM_LBUTTONDBLCLK, 0, KnobPoint(*m_peq, band));
    HeldKeys().clear();
    EXPECT_EQ(lastLabel, CString(L"Gain (dB)"));
    EXPECT_EQ(Param(*m_peq, band, CUIObjectChartEq::ParamGain), -15.0f);
    std::vector<Posted> posted = TakePosted();
    ASSERT_EQ(posted.size(), 6u);
    EXPECT_EQ(posted[4].message, static_cast<UINT>(UWM_VALUE_CHANGING));
    EXPECT_EQ(posted[5].message, static_cast<UINT>(UWM_VALUE_CHANGED));

    // The label's second row: gain.
    const RectF label = m_peq->Bands()[2].Label->GetPosition();
    typed = 2.5f;
    m_peq->OnLButtonDblClk(Window(), WM_LBUTTONDBLCLK, 0, At(label.X + 25, label.Y + label.Height / 4 + 1));
    EXPECT_EQ(lastLabel, CString(L"Gain (dB)"));
    EXPECT_EQ(Param(*m_peq, 2, CUIObjectChartEq::ParamGain), 2.5f);
    EXPECT_EQ(m_peq->m_nCurrentBand, 2);

    // A cancelled keypad changes nothing.
    SetNumberPadHandler([](LPCWSTR, LPCWSTR, const CString&, float*) -> INT_PTR { return IDCANCEL; });
    TakePosted();
    m_peq->OnLButtonDblClk(Window(), WM_LBUTTONDBLCLK, 0, KnobPoint(*m_peq, band));
    EXPECT_TRUE(TakePosted().empty());
    SetNumberPadHandler(nullptr);
}

} // namespace
