// The faders', the delay's and the meter's maths, the knobs, the device tile
// and raw-input decoding, without windows.
#include <cmath>
#include <limits>
#include <memory>

#include "CanvasTestSupport.h"
#include "RawMouseInput.h"
#include "UIObjectButtonDevice.h"
#include "UIObjectButtonMeterSero.h"
#include "UIObjectChartDelayMeter.h"
#include "UIObjectChartGaroMeter.h"
#include "UIObjectChartLevelMeter.h"
#include "UIObjectChartSeroMeter.h"

using namespace Gdiplus;
using namespace UXK;

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

template <class Chart>
struct Released {
    void operator()(Chart* chart) const { chart->Release(); }
};
template <class Chart>
using ChartPtr = std::unique_ptr<Chart, Released<Chart>>;

// As the canvases lay them out on their 80 x 540 picture.
template <class Chart>
ChartPtr<Chart> Vertical(float value, float minimum, float maximum, int format, float steps = 12)
{
    RectF rect(0, 0, 80, 508);
    Chart* chart = new Chart(rect, DrawShape::Symbol, 0, value, minimum, maximum, format, nullptr);
    PointF offset(0, 40);
    SizeF label(42, 45);
    chart->SetLayout(DrawShape::Symbol, rect, offset, label, steps, 5);
    return ChartPtr<Chart>(chart);
}

ChartPtr<CUIObjectChartGaroMeter> Horizontal(float minimum, float maximum, int format, int id = 1)
{
    RectF rect(0, 0, 400, 40);
    auto* chart = new CUIObjectChartGaroMeter(rect, DrawShape::Symbol, id, 0, minimum, maximum, format, nullptr);
    PointF offset(0, 0);
    SizeF label(0, 0);
    chart->SetLayout(DrawShape::Symbol, rect, offset, label, 12, 5);
    return ChartPtr<CUIObjectChartGaroMeter>(chart);
}

PointF KnobCentre(CUIObjectChartSeroMeter& chart)
{
    const RectF r = chart.GetKnob()->GetPosition();
    return PointF(r.X + r.Width / 2, r.Y + r.Height / 2);
}

} // namespace

TEST(VerticalFader, LaysOutSixtyOneTicksAndMapsValuesBothWays)
{
    auto chart = Vertical<CUIObjectChartSeroMeter>(0, -10, 10, 22);
    ASSERT_EQ(chart->GetScaleLines().size(), 61u);
    EXPECT_FLOAT_EQ(chart->GetScaleLines().front().m_from.Y, 508);   // bottom first
    EXPECT_FLOAT_EQ(chart->GetScaleLines().back().m_from.Y, 85);
    struct Case { float value; float y; } cases[] = {{-10, 508}, {10, 85}, {0, 296.5f}, {5, 190.75f}, {20, -126.5f}};
    for (const Case& c : cases) {
        const PointF p = chart->ValueToPoint(c.value);
        EXPECT_FLOAT_EQ(p.X, 58) << c.value;
        EXPECT_NEAR(p.Y, c.y, 1e-3) << c.value;
        EXPECT_NEAR(chart->PointToValue(0, c.y), c.value, 1e-4) << c.value;
    }
}

TEST(VerticalFader, SetValueClampsSanitisesAndGetValueRoundsHalvesUp)
{
    auto chart = Vertical<CUIObjectChartSeroMeter>(0, -10, 10, 22);
    struct Case { float set; float stored; const wchar_t* text; } cases[] = {
        {25, 10, L"10"}, {-30, -10, L"-10"}, {3, 3, L"3"}, {kNaN, 3, L"3"}, {kInf, 3, L"3"}, {-kInf, 3, L"3"}};
    for (const Case& c : cases) {
        chart->SetValue(c.set);
        EXPECT_FLOAT_EQ(chart->GetStoredValue(), c.stored) << c.set;
        EXPECT_STREQ(chart->GetKnob()->GetText(), c.text) << c.set;
    }
    chart->SetValue(10);
    const PointF top = chart->ValueToPoint(10);
    EXPECT_NEAR(KnobCentre(*chart).Y, top.Y, 1e-3);
    EXPECT_NEAR(KnobCentre(*chart).X, top.X + 1, 1e-3);
    chart->SetValue(2.5f);
    EXPECT_FLOAT_EQ(chart->GetValue(), 3);
    chart->SetValue(-2.5f);
    EXPECT_FLOAT_EQ(chart->GetValue(), -2);

    auto mixer = Vertical<CUIObjectChartSeroMeter>(-10, -80, 0, 4);
    mixer->SetValue(-80.004f);
    EXPECT_STREQ(mixer->GetKnob()->GetText(), L"-80.00");
    EXPECT_FLOAT_EQ(mixer->GetValue(), -80);
}

TEST(VerticalFader, WheelStepsFollowTheRangeFormatAndModifiers)
{
    struct Case { float minimum, maximum; int format; float plain, shift, ctrl; } cases[] = {
        {-10, 10, 22, 1, 1, 2},     // bass, treble
        {-80, 0, 4, 1, 0.01f, 8},   // mixer
        {-80, 10, 22, 1, 1, 9},     // level
        {-80, 15, 22, 1, 1, 10},    // level of a speaker family
    };
    for (const Case& c : cases) {
        auto chart = Vertical<CUIObjectChartSeroMeter>(0, c.minimum, c.maximum, c.format);
        EXPECT_FLOAT_EQ(chart->WheelStep(false, false), c.plain) << c.maximum;
        EXPECT_FLOAT_EQ(chart->WheelStep(true, false), c.shift) << c.maximum;
        EXPECT_FLOAT_EQ(chart->WheelStep(true, true), c.ctrl) << c.maximum;
    }
    auto delay = Vertical<CUIObjectChartDelayMeter>(10, 0, 4800, 22);
    EXPECT_FLOAT_EQ(delay->WheelStep(false, false), 10);
    EXPECT_FLOAT_EQ(delay->WheelStep(true, false), 1);
    EXPECT_FLOAT_EQ(delay->WheelStep(false, true), 100);
    struct Garo { float minimum, maximum; float shift, ctrl; } garo[] = {{-20, 20, 1, 4}, {1, 10000, 1, 1000}, {5, 23, 1, 2}};
    for (const Garo& g : garo) {
        auto chart = Horizontal(g.minimum, g.maximum, 22);
        EXPECT_FLOAT_EQ(chart->WheelStep(true, false), g.shift) << g.maximum;
        EXPECT_FLOAT_EQ(chart->WheelStep(false, true), g.ctrl) << g.maximum;
    }
    EXPECT_FLOAT_EQ(Horizontal(-20, 20, 4)->WheelStep(true, false), 0.1f);
}

TEST(VerticalFader, TheKeypadOpensOnTheValueBoxOnly)
{
    auto chart = Vertical<CUIObjectChartSeroMeter>(0, -10, 10, 22);
    const RectF box = chart->EntryBox();
    EXPECT_FLOAT_EQ(box.X, 9);
    EXPECT_FLOAT_EQ(box.Y, 34);
    EXPECT_FLOAT_EQ(box.Width, 58);
    EXPECT_FLOAT_EQ(box.Height, 27.875f);
    // Outside the box a double click deselects the knob and opens nothing.
    chart->GetKnob()->SetButtonState(1);
    chart->OnLButtonDblClk(nullptr, WM_LBUTTONDBLCLK, 0, MAKELPARAM(8, 40));
    EXPECT_EQ(chart->GetKnob()->GetButtonState(), 0u);
    // Inside it selects the knob; without a keypad the value stays.
    chart->SetValue(4);
    chart->OnLButtonDblClk(nullptr, WM_LBUTTONDBLCLK, 0, MAKELPARAM(9, 34));
    EXPECT_EQ(chart->GetKnob()->GetButtonState(), 1u);
    EXPECT_FLOAT_EQ(chart->GetValue(), 4);

    auto garo = Horizontal(-20, 20, 22);
    const RectF g = garo->EntryBox();
    EXPECT_FLOAT_EQ(g.X, garo->GetScale().X - 74);
    EXPECT_FLOAT_EQ(g.Width, 58);
    EXPECT_FLOAT_EQ(g.Height, 27);
}

TEST(DelayFader, ShowsMillisecondsInIntegersAndTakesTypedOnesBack)
{
    struct Shown { float samples; int hundredths; const wchar_t* text; } shown[] = {
        {4800, 9984, L"99.84"}, {1, 2, L"0.02"}, {10, 20, L"0.20"}, {0, 0, L"0.00"}, {100, 208, L"2.08"}};
    for (const Shown& s : shown) {
        EXPECT_EQ(CUIObjectChartDelayMeter::SamplesToHundredths(s.samples), s.hundredths) << s.samples;
        EXPECT_STREQ(CUIObjectChartDelayMeter::FormatMilliseconds(s.samples), s.text) << s.samples;
    }
    struct Typed { float ms; int samples; } typed[] = {{99.84f, 4800}, {0.01f, 1}, {0.02f, 1}, {0.2f, 10},
                                                       {2.08f, 100}, {0, 0}, {120, 5770}};
    for (const Typed& t : typed)
        EXPECT_EQ(CUIObjectChartDelayMeter::MillisecondsToSamples(t.ms), t.samples) << t.ms;
    // Every whole delay shown comes back from its own text.
    for (int samples = 0; samples <= 4800; ++samples)
        ASSERT_EQ(CUIObjectChartDelayMeter::MillisecondsToSamples(
                      CUIObjectChartDelayMeter::SamplesToHundredths(static_cast<float>(samples)) / 100.0f),
                  samples);

    auto delay = Vertical<CUIObjectChartDelayMeter>(10, 0, 4800, 22);
    EXPECT_STREQ(delay->GetKnob()->GetText(), L"0.20");   // stands at its value once laid out
    delay->SetValue(static_cast<float>(CUIObjectChartDelayMeter::MillisecondsToSamples(120)));
    EXPECT_FLOAT_EQ(delay->GetStoredValue(), 4800);
    EXPECT_STREQ(delay->GetKnob()->GetText(), L"99.84");
}

TEST(LevelMeter, MapsLevelsOntoTheBar)
{
    auto meter = Vertical<CUIObjectChartLevelMeter>(-40, -40, 20, 22);
    ASSERT_EQ(meter->GetScaleLines().size(), 61u);
    struct Case { float level; int position; float stored; } cases[] = {
        {-50, 0, -40}, {25, 100, 20}, {-10, 50, -10}, {0, 67, 0}, {-40, 0, -40}, {20, 100, 20}};
    for (const Case& c : cases) {
        meter->SetLevel(c.level);
        EXPECT_FLOAT_EQ(meter->GetLevel(), c.stored) << c.level;
        EXPECT_EQ(meter->BarPosition(meter->GetLevel()), c.position) << c.level;
    }
    meter->SetLevel(kNaN);
    EXPECT_FLOAT_EQ(meter->GetLevel(), 20);
    EXPECT_STREQ(CUIObjectChartMeter::WholeOrDecimal(-12.5f, 22, L"%02.2f"), L"-12");
    const RECT& box = meter->GetValueBox();
    EXPECT_EQ(box.left, 9);
    EXPECT_EQ(box.top, 34);
    EXPECT_EQ(box.right, 67);
}

TEST(Faders, DegenerateLayoutsNeitherDivideByZeroNorLoop)
{
    auto flat = Vertical<CUIObjectChartSeroMeter>(5, 5, 5, 22);    // minimum equals maximum
    flat->SetValue(7);
    EXPECT_FLOAT_EQ(flat->GetValue(), 5);
    EXPECT_TRUE(std::isfinite(flat->ValueToPoint(3).Y));
    auto bare = Vertical<CUIObjectChartSeroMeter>(2, -10, 10, 22, 0);   // no ticks
    EXPECT_TRUE(bare->GetScaleLines().empty());
    bare->SetValue(4);
    EXPECT_FLOAT_EQ(bare->GetValue(), 4);
    EXPECT_FLOAT_EQ(bare->PointToValue(0, 100), -10);
    auto meter = Vertical<CUIObjectChartLevelMeter>(-40, -40, 20, 22, 0);
    meter->SetLevel(3);
    EXPECT_EQ(meter->BarPosition(3), 0);
}

TEST(HorizontalFader, MapsAlongItsStripAndNamesNoChildren)
{
    auto chart = Horizontal(-20, 20, 22);
    ASSERT_EQ(chart->GetScaleLines().size(), 61u);
    EXPECT_FLOAT_EQ(chart->GetScaleLines().front().m_from.X, 200);
    EXPECT_FLOAT_EQ(chart->GetScaleLines().back().m_from.X, 385);
    EXPECT_EQ(chart->GetScaleLines()[3].m_label, -20 + 30);
    EXPECT_NEAR(chart->ValueToPoint(0).X, 292.5f, 1e-3);
    EXPECT_NEAR(chart->PointToValue(385, 999), 20, 1e-4);
    // Right after layout the knob stands at the value 0.
    const RectF knob = chart->GetKnob()->GetPosition();
    EXPECT_NEAR(knob.X + 24, 292.5f, 1e-3);
    chart->SetValue(25);
    EXPECT_FLOAT_EQ(chart->GetValue(), 20);
    chart->SetValue(-30);
    EXPECT_FLOAT_EQ(chart->GetValue(), -20);

    EXPECT_EQ(chart->GetHandleCount(), 0);
    for (int handle : {-1, 0, 1, 8}) {
        EXPECT_EQ(chart->NormalizeHandle(handle), -1) << handle;
        const RectF r = chart->GetHandleRect(handle);
        EXPECT_TRUE(r.Width == 0 && r.Height == 0) << handle;
        EXPECT_EQ(chart->GetHandleCursor(handle), nullptr) << handle;
        chart->MoveHandleTo(handle, PointF(3, 3));
    }
}

TEST(FaderKnob, DrawsItsPictureStretchedAndMovesOnlyByItsOwnHandle)
{
    PointF at(0, 0);
    SizeF size(10, 10);
    CUIObjectButtonMeterSero* knob = new CUIObjectButtonMeterSero(0, at, size, DrawShape::ButtonBand);
    RectF rect(10.7f, 20.2f, 28, 40);
    knob->Init(DrawShape::ButtonBand, rect);
    EXPECT_TRUE(knob->HasPicture());
    EXPECT_STREQ(knob->GetShapeName(), L"ButtonMeterSero1");
    const Rect target = CUIObjectButtonMeterKnob::PictureRect(knob->GetPosition());
    EXPECT_EQ(target.X, 10);
    EXPECT_EQ(target.Y, 20);
    EXPECT_EQ(target.Width, 28);
    EXPECT_EQ(target.Height, 40);
    knob->MoveTo(1, PointF(5, 5));
    EXPECT_FLOAT_EQ(knob->GetPosition().X, 10.7f);
    knob->MoveTo(0, PointF(5, 5));
    EXPECT_FLOAT_EQ(knob->GetPosition().X, 15.7f);
    knob->Release();
}

TEST(DeviceTile, TellsItsDeviceAndChannelAndMovesByItsDataBlock)
{
    CDeviceInstanceEx device;
    device.Instance = 7;
    device.DeviceName = "ZYR-QT";
    PointF at(0, 0);
    SizeF size(10, 10);
    struct Case { int channel; int dbIndex; } cases[] = {{-1, 0}, {3, 0}, {2, 1}};
    for (const Case& c : cases) {
        CUIObjectButtonDevice* tile = new CUIObjectButtonDevice(device, c.channel, c.dbIndex, at, size,
                                                                DrawShape::ButtonDevice);
        RectF rect(100, 100, 80, 80);
        tile->Init(DrawShape::ButtonDevice, rect);
        CDeviceInstanceEx out;
        int channel = 99, dbIndex = 99;
        tile->GetDeviceInstance(out, channel, dbIndex);
        EXPECT_EQ(out.Instance, 7);
        EXPECT_EQ(channel, c.channel);
        EXPECT_EQ(dbIndex, c.dbIndex);
        tile->MoveTo(0, PointF(4, 6));
        EXPECT_FLOAT_EQ(tile->GetPosition().X, c.dbIndex == 0 ? 104.0f : 100.0f);
        tile->Release();
    }
}

TEST(RawMouse, DecodesButtonFlagsAndDropsShortOrForeignRecords)
{
    const UINT full = sizeof(RAWINPUT);
    struct Case { DWORD type; USHORT buttons; UINT read; RawMouseAction action; UINT flags; } cases[] = {
        {RIM_TYPEMOUSE, 0, full, RawMouseMove, MOUSE_MOVE_ABSOLUTE},
        {RIM_TYPEMOUSE, RI_MOUSE_LEFT_BUTTON_DOWN, full, RawMouseLeftDown, RIM_INPUT},
        {RIM_TYPEMOUSE, RI_MOUSE_LEFT_BUTTON_UP, full, RawMouseLeftUp, RIM_INPUT},
        {RIM_TYPEMOUSE, RI_MOUSE_RIGHT_BUTTON_DOWN, full, RawMouseRightDown, RIM_INPUT},
        {RIM_TYPEMOUSE, RI_MOUSE_LEFT_BUTTON_DOWN | RI_MOUSE_RIGHT_BUTTON_DOWN, full, RawMouseNone, 0},
        {RIM_TYPEMOUSE, RI_MOUSE_WHEEL, full, RawMouseNone, 0},
        {RIM_TYPEKEYBOARD, 0, full, RawMouseNone, 0},
        {RIM_TYPEMOUSE, RI_MOUSE_LEFT_BUTTON_DOWN, full - 4, RawMouseNone, 0},
    };
    for (const Case& c : cases) {
        RAWINPUT input = {};
        input.header.dwType = c.type;
        input.data.mouse.usFlags = MOUSE_MOVE_ABSOLUTE;
        input.data.mouse.usButtonFlags = c.buttons;
        const RawMouseEvent event = DecodeRawMouse(input, c.read, full, RIM_INPUT);
        EXPECT_EQ(event.action, c.action) << c.buttons << " " << c.read;
        EXPECT_EQ(event.flags, c.flags) << c.buttons;
    }
}
