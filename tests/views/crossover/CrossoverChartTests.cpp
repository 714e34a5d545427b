// The crossover chart on a real owner window: its layout and labels, the
// modes and what each draws, the two markers that never pass each other,
// the keypad, and hostile records drawn without a hang.
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "AppServices.h"
#include "CanvasTestSupport.h"
#include "LayeredPictureCheck.h"
#include "FilterChartCrossover.h"
#include "UIObjectButtonBand.h"
#include "UIObjectButtonState.h"
#include "UIObjectChartCrossover.h"
#include "ViewMessages.h"

using namespace Gdiplus;
using namespace UXK;

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

struct FakeKeypad {
    static INT_PTR Answer(LPCWSTR, LPCWSTR label, const CString& mask, float* value)
    {
        ++s_calls;
        s_label = label;
        s_mask = mask;
        if (s_result == IDOK)
            *value = s_typed;
        return s_result;
    }
    static int s_calls;
    static CString s_label, s_mask;
    static float s_typed;
    static INT_PTR s_result;
};
int FakeKeypad::s_calls = 0;
CString FakeKeypad::s_label, FakeKeypad::s_mask;
float FakeKeypad::s_typed = 0;
INT_PTR FakeKeypad::s_result = IDCANCEL;

CrossoverParam Values(float low, float high, BYTE mode)
{
    CrossoverParam p = {};
    p.FreqLow = low;
    p.FreqHigh = high;
    p.Bandtype = mode;
    return p;
}

class CrossoverChartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_host.reset(new canvastest::CHostWindow(true, 1040, 620));
        m_owner.Attach(m_host->Hwnd());
        // The canvas's chart on a 1000 x 560 page: plot (40, 80, 933, 378).
        RectF r(0, 0, 988, 560);
        m_chart = new CUIObjectChartCrossover(r, DrawShape::Symbol, 2, &m_owner);
        m_chart->Create(DrawShape::Symbol, r, PointF(0, 0), PointF(40, 80), 6, 5);
        canvastest::PumpPending();
    }
    void TearDown() override
    {
        SetNumberPadHandler(nullptr);
        m_chart->Release();
        m_owner.Detach();
        m_host.reset();
    }
    int Take(UINT message, WPARAM* band = nullptr)
    {
        int n = 0;
        MSG msg;
        while (::PeekMessageW(&msg, m_host->Hwnd(), message, message, PM_REMOVE)) {
            ++n;
            if (band != nullptr)
                *band = msg.wParam;
        }
        return n;
    }
    RectF Knob(size_t band) const { return m_chart->GetBands()[band].Knob->GetPosition(); }
    float CentreX(size_t band) const { return Knob(band).X + Knob(band).Width / 2; }
    POINT Screen(float x, float y) const
    {
        POINT p = {static_cast<LONG>(std::lround(x)), static_cast<LONG>(std::lround(y))};
        ::ClientToScreen(m_host->Hwnd(), &p);
        return p;
    }
    // A drag from the band's knob to x: true when the chart took the knob.
    bool StartDrag(size_t band)
    {
        m_chart->m_ptDown = Screen(CentreX(band), Knob(band).Y + Knob(band).Height / 2);
        m_chart->OnDragEnter(&m_owner, 0, CPoint(m_chart->m_ptDown));
        return m_chart->m_nIndex == static_cast<int>(band);
    }
    void DragTo(float x)
    {
        const POINT p = Screen(x, 250);
        ::SetCursorPos(p.x, p.y);
        m_chart->OnDrag(&m_owner, 0, CPoint(p));
    }
    CrossoverParam Read()
    {
        CrossoverParam p = {};
        m_chart->GetCrossover(p);
        return p;
    }
    void Picture(const std::wstring& name)
    {
        Bitmap bitmap(1000, 560, PixelFormat32bppPARGB);
        {
            Graphics graphics(&bitmap);
            SolidBrush black{Color(0xFF000000)};
            graphics.FillRectangle(&black, 0, 0, 1000, 560);
            m_chart->Draw(&graphics);
        }
        EXPECT_TRUE(canvastest::SaveScreenshot(bitmap, (L"crossover_" + name + L".png").c_str()));
    }

    std::unique_ptr<canvastest::CHostWindow> m_host;
    CWnd m_owner;
    CUIObjectChartCrossover* m_chart = nullptr;
};

} // namespace

TEST_F(CrossoverChartTest, LaysTheGridOutWithItsLevelAndFrequencyLabels)
{
    const RectF plot = m_chart->GetPlot();
    EXPECT_FLOAT_EQ(plot.X, 40);
    EXPECT_FLOAT_EQ(plot.Y, 80);
    EXPECT_FLOAT_EQ(plot.Width, 933);
    EXPECT_FLOAT_EQ(plot.Height, 378);
    ASSERT_EQ(m_chart->LevelLineCount(), 30);
    std::wstring levels;
    for (int i = 0; i <= 30; i += 5)
        levels += std::wstring(m_chart->LevelLabel(i, 30, 5)) + L" ";
    EXPECT_EQ(levels, L"+15 +10 +5 0dB -5 -10 -15 ");
    std::wstring frequencies;
    for (const CUIObjectChartCrossover::GridLine& line : m_chart->GetGridLines()) {
        const CString text = m_chart->FrequencyLabel(line);
        if (!text.IsEmpty())
            frequencies += std::wstring(text) + L" ";
    }
    EXPECT_EQ(frequencies, L"10 20 50 100 200 500 1k 2k 5k 10k 20k ");
    // The bands of the table until the first values: "L" at 10 kHz, "H" at 50 Hz, both at +5 dB.
    ASSERT_EQ(m_chart->GetBands().size(), 2u);
    EXPECT_STREQ(m_chart->GetBands()[0].Knob->GetText(), L"L");
    EXPECT_STREQ(m_chart->GetBands()[1].Knob->GetText(), L"H");
    EXPECT_NEAR(CentreX(0), 40 + 0.9f * 933, 0.5f);
    EXPECT_EQ(m_chart->GetBandtype(), 2);
    // The chart is never taken by the canvas's selection.
    RectF anywhere(0, 0, 1000, 1000);
    EXPECT_FALSE(m_chart->HitTest(anywhere));
    EXPECT_EQ(m_chart->GetHandleCount(), 2);
    EXPECT_EQ(m_chart->NormalizeHandle(2), -1);
}

TEST_F(CrossoverChartTest, SetCrossoverHoldsFrequenciesToTheAxisAndKeepsTheirOrder)
{
    struct Case { float low, high; float wantLow, wantHigh; } cases[] = {
        {5000, 1000, 5000, 1000},        // not ordered: "H" right of "L"
        {0, 0, 10, 10},
        {kNaN, kNaN, 50, 10000},         // no number: the bands' defaults
        {1e30f, 1e30f, 20000, 20000},
        {-kInf, kInf, 50, 10000},
        {-5, 25000, 10, 20000},
    };
    for (const Case& c : cases) {
        m_chart->SetCrossover(Values(c.low, c.high, 2));
        const CrossoverParam p = Read();
        EXPECT_FLOAT_EQ(p.FreqLow, c.wantLow) << c.low;
        EXPECT_FLOAT_EQ(p.FreqHigh, c.wantHigh) << c.high;
        EXPECT_FLOAT_EQ(p.Gain, 0);
        for (size_t b = 0; b < 2; ++b) {
            EXPECT_TRUE(std::isfinite(CentreX(b)));
            EXPECT_GE(CentreX(b), 39.5f);
            EXPECT_LE(CentreX(b), 973.5f);
        }
        // The labels stand whole inside the chart, right of the "Freq (Hz)"
        // title, side by side (two markers on one frequency no longer put one
        // label over the other), and over their knobs where that leaves room.
        const RectF l0 = m_chart->GetBands()[0].Label->GetPosition();
        const RectF l1 = m_chart->GetBands()[1].Label->GetPosition();
        const RectF frame = m_chart->GetFrame();
        for (const RectF& l : {l0, l1}) {
            EXPECT_GE(l.X, m_chart->GetPlot().X + 50.0f) << c.low << " " << c.high;
            EXPECT_LE(l.X + l.Width, frame.X + frame.Width) << c.low << " " << c.high;
        }
        EXPECT_TRUE(l0.X + l0.Width <= l1.X || l1.X + l1.Width <= l0.X) << c.low << " " << c.high;
        if (c.low == 5000) {
            EXPECT_NEAR(l0.X + l0.Width / 2, CentreX(0), 0.01f);
            EXPECT_NEAR(l1.X + l1.Width / 2, CentreX(1), 0.01f);
        }
    }
    m_chart->SetCrossover(Values(5000, 1000, 2));
    EXPECT_GT(CentreX(1), CentreX(0));
}

TEST_F(CrossoverChartTest, InBandPassLDraggedOverHStopsOnItAndPastTheEndStaysOnTheEdge)
{
    m_chart->SetCrossover(Values(1000, 10000, 2));
    ASSERT_TRUE(StartDrag(0));
    DragTo(CentreX(0) - 50);
    EXPECT_LT(Read().FreqHigh, 10000);
    EXPECT_FLOAT_EQ(Read().FreqLow, 1000);   // the other marker keeps its frequency
    DragTo(CentreX(1) - 200);                // over "H": stopped on it
    EXPECT_NEAR(CentreX(0), CentreX(1), 0.01f);
    EXPECT_NEAR(Read().FreqHigh, 1000, 1);
    DragTo(2000);                            // past the plot's right end
    EXPECT_NEAR(CentreX(0), 973, 0.01f);
    EXPECT_FLOAT_EQ(Read().FreqHigh, 20000);
    EXPECT_EQ(Take(UWM_VALUE_CHANGING), 3);
    WPARAM band = 9;
    m_chart->OnDragLeave(&m_owner, 0, CPoint(0, 0));
    EXPECT_EQ(Take(UWM_VALUE_CHANGED, &band), 1);
    EXPECT_EQ(band, 0u);
    // "H" cannot pass "L" either.
    m_chart->SetCrossover(Values(1000, 2000, 2));
    ASSERT_TRUE(StartDrag(1));
    DragTo(CentreX(0) + 300);
    EXPECT_NEAR(CentreX(1), CentreX(0), 0.01f);
}

TEST_F(CrossoverChartTest, InLowPassAPressSelectsHButOnlyLMoves)
{
    m_chart->SetCrossover(Values(100, 5000, 1));
    const RectF h = Knob(1);
    const POINT on = Screen(h.X + h.Width / 2, h.Y + h.Height / 2);
    ::SetCursorPos(on.x, on.y);
    m_chart->OnLButtonDown(&m_owner, WM_LBUTTONDOWN, 0, 0);
    EXPECT_EQ(m_chart->GetBands()[1].Knob->GetButtonState(), 1u);
    EXPECT_EQ(m_chart->GetBands()[0].Knob->GetButtonState(), 0u);
    EXPECT_FALSE(StartDrag(1));
    DragTo(600);
    EXPECT_FLOAT_EQ(Read().FreqLow, 100);
    // "L" alone follows the cursor, held to 10 Hz - 20 kHz.
    ASSERT_TRUE(StartDrag(0));
    DragTo(-300);
    EXPECT_FLOAT_EQ(Read().FreqHigh, 10);
    DragTo(40 + 0.6f * 933);
    EXPECT_NEAR(Read().FreqHigh, 1000, 5);
    EXPECT_NEAR(CentreX(0), 40 + 0.6f * 933, 0.6f);
}

TEST_F(CrossoverChartTest, AKeypadEntryIsClampedAndPostedAndACancelChangesNothing)
{
    SetNumberPadHandler(&FakeKeypad::Answer);
    struct Case {
        BYTE mode;
        size_t band;
        INT_PTR result;
        float typed;
        int calls;
        float low, high;
        const wchar_t* label;
    } cases[] = {
        {2, 0, IDOK, 30000, 1, 100, 20000, L"Frequency High(Hz)"},
        {2, 1, IDOK, 3, 1, 10, 8000, L"Frequency Low(Hz)"},
        {2, 1, IDCANCEL, 400, 1, 100, 8000, L"Frequency Low(Hz)"},
        {1, 1, IDOK, 400, 0, 100, 8000, L""},       // "H" is not active in low pass
        {4, 0, IDOK, 400, 0, 100, 8000, L""},       // no marker in all pass
        {3, 1, IDOK, 400, 1, 400, 8000, L"Frequency Low(Hz)"},
    };
    for (const Case& c : cases) {
        m_chart->SetCrossover(Values(100, 8000, c.mode));
        Take(UWM_VALUE_CHANGED);
        FakeKeypad::s_calls = 0;
        FakeKeypad::s_label = L"";
        FakeKeypad::s_result = c.result;
        FakeKeypad::s_typed = c.typed;
        const RectF k = Knob(c.band);
        m_chart->OnLButtonDblClk(&m_owner, WM_LBUTTONDBLCLK, 0,
                                 MAKELPARAM(static_cast<int>(k.X + k.Width / 2), static_cast<int>(k.Y + k.Height / 2)));
        EXPECT_EQ(FakeKeypad::s_calls, c.calls) << c.typed;
        EXPECT_STREQ(FakeKeypad::s_label, c.label);
        const CrossoverParam p = Read();
        EXPECT_FLOAT_EQ(p.FreqLow, c.low) << c.typed;
        EXPECT_FLOAT_EQ(p.FreqHigh, c.high) << c.typed;
        EXPECT_EQ(Take(UWM_VALUE_CHANGED), c.calls && c.result == IDOK ? 1 : 0) << c.typed;
        if (c.calls) {
            EXPECT_STREQ(FakeKeypad::s_mask, L"#####");
        }
    }
}

TEST_F(CrossoverChartTest, PicturesOfEachModeAndOfHostileRecordsDrawnWithoutAHang)
{
    struct Case { const wchar_t* name; float low, high; BYTE mode; } cases[] = {
        {L"low_pass", 100, 2000, 1},       {L"band_pass", 200, 5000, 2},
        {L"high_pass", 500, 2000, 3},      {L"all_pass", 200, 5000, 4},
        {L"zero_hz", 0, 0, 2},             {L"nan", kNaN, kNaN, 2},
        {L"huge", 1e30f, 1e30f, 2},        {L"unknown_mode", 200, 5000, 200},
    };
    for (const Case& c : cases) {
        m_chart->SetCrossover(Values(c.low, c.high, c.mode));
        Picture(c.name);
        EXPECT_EQ(m_chart->GetBandtype(), c.mode);
    }
}

// Painted in layers, the chart gives the pixels of one drawing of it after
// every change, and its kept grid is drawn again only when the grid changes.
TEST_F(CrossoverChartTest, LayeredPaintEqualsOneDrawingAndKeepsTheGridWhileMarkersMove)
{
    struct Step {
        const char* what;
        std::function<void()> change;
        bool redrawsGrid;
    } steps[] = {
        {"first paint", [] {}, true},
        {"the markers set", [&] { m_chart->SetCrossover(Values(4000, 120, 2)); }, false},
        {"a drag of the high-pass marker", [&] {
             ASSERT_TRUE(StartDrag(0));
             DragTo(CentreX(0) + 35);
             m_chart->OnDragLeave(&m_owner, 0, CPoint(0, 0));
         },
         false},
        {"low pass", [&] { m_chart->SetCrossover(Values(4000, 120, 1)); }, false},
        {"high pass", [&] { m_chart->SetCrossover(Values(4000, 300, 3)); }, false},
        {"all pass", [&] { m_chart->SetCrossover(Values(4000, 300, 4)); }, false},
        {"laid out on a smaller rectangle", [&] {
             RectF r(0, 0, 900, 500);
             m_chart->Create(DrawShape::Symbol, r, PointF(0, 0), PointF(40, 80), 6, 5);
             m_chart->SetCrossover(Values(4000, 300, 2));
         },
         true},
    };
    UXK::CanvasPicture picture;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        const unsigned before = picture.Rebuilds(0);
        const std::vector<Gdiplus::ARGB> layered = canvastest::DrawnInLayers(
            picture, {{m_chart->BaseKey(), [&](Graphics* g) { m_chart->DrawBase(g); }}},
            [&](Graphics* g) { m_chart->DrawFront(g); }, 1000, 560);
        EXPECT_EQ(picture.Rebuilds(0) - before, step.redrawsGrid ? 1u : 0u);
        EXPECT_EQ(canvastest::FirstDifference(
                      canvastest::DrawnWhole([&](Graphics* g) { m_chart->Draw(g); }, 1000, 560), layered, 1000),
                  "");
    }
}
