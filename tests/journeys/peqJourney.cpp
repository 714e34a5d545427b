// The parametric EQ of one processor channel, edited as a user edits it: band 3's
// knob dragged, its Q-factor bar's edge dragged and its frequency stepped with
// the wheel, band 5 bypassed on its label, "All Flat" twice. The device stores
// every band the chart shows, the keypads opened on band 3's label show what the device
// keeps, and the second "All Flat" brings the chart and the device back to the
// gains they had before the first.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Journey.h"

namespace
{
// The bands a user calls 3 and 5: their knobs' numbers.
const int kBand3 = 2;
const int kBand5 = 4;

// Where a frequency lies on the EQ charts' axis, 0 at 10 Hz and 1 at 20 kHz: three
// decades of 30 % each, then 10-20 kHz on a straight 10 %.
double AxisShare(double f)
{
    if (f > 10000)
        return 0.9 + (f - 10000) / 100000;
    if (f > 1000)
        return 0.6 + 0.3 * std::log10(f / 1000);
    if (f > 100)
        return 0.3 + 0.3 * std::log10(f / 100);
    return 0.3 * std::log10(f / 10);
}

double FrequencyAt(double share)
{
    if (share > 0.9)
        return 10000 + (share - 0.9) * 100000;
    if (share > 0.6)
        return 1000 * std::pow(10.0, (share - 0.6) / 0.3);
    if (share > 0.3)
        return 100 * std::pow(10.0, (share - 0.3) / 0.3);
    return 10 * std::pow(10.0, share / 0.3);
}

// Seventeen bands evenly along the axis, so that their labels stand apart.
PeqBands LoadedBands()
{
    PeqBands bands{};
    for (int b = 0; b < 17; ++b)
        bands[b] = {static_cast<float>(std::floor(FrequencyAt((b + 1) / 18.0) + 0.5)), 1.0f + 0.5f * (b % 3),
                    static_cast<float>((b % 5 - 2) * 2), 0};
    return bands;
}

// The chart's plot on its canvas: 40 in and 80 down; the chart is the client area
// of the page's parent less 12 at the right and 70 at the bottom, the plot the
// chart less 55 across and 182 down; 30 dB high.
struct Plot
{
    double x, y, width, height;
    POINT Knob(const PeqBandValues& band) const
    {
        const double share = AxisShare(band.freq);
        return POINT{static_cast<LONG>(x + share * std::floor(width)),
                     static_cast<LONG>(y + height / 2 - band.boost * height / 30)};
    }
};

Plot PlotOf(HWND canvas)
{
    RECT c = {};
    ::GetClientRect(::GetParent(::GetParent(canvas)), &c);
    return Plot{40, 80, (c.right - 12) - 55.0, (c.bottom - 70) - 182.0};
}

size_t Stores(peer::CDevicePeer& p, int id, int band)
{
    const std::uint8_t code = band == 0 || band == 16 ? 0x0B : 0x02;
    const std::uint8_t index = band == 0 ? 0 : band == 16 ? 1 : static_cast<std::uint8_t>(band);
    size_t n = 0;
    for (const peer::ReceivedFrame& f : p.Received(id))
        n += f.bytes.size() == 64 && f.bytes[2] == 'S' && f.bytes[3] == code && f.bytes[4] == index && f.bytes[5] == 0;
    return n;
}

size_t AllStores(peer::CDevicePeer& p, int id)
{
    size_t n = 0;
    for (int b = 0; b < 17; ++b)
        n += Stores(p, id, b);
    return n;
}

std::string Describe(const PeqBandValues& v)
{
    char text[96];
    std::snprintf(text, sizeof(text), "%.2f Hz, Q %.2f, %.2f dB, bypass %d", v.freq, v.q, v.boost, v.bypass);
    return text;
}

// The number a keypad opened by a double click on a row of a band's value label
// shows: the rows are frequency, gain and Q, a quarter of the label each.
double KeypadValue(CJourney& journey, HWND canvas, LONG x, int row, std::wstring& text)
{
    static const LONG kRowY[] = {10, 27, 45};
    CJourney::DoubleClickClient(canvas, x, kRowY[row]);
    HWND pad = journey.WaitForNumberPad(10000);
    if (pad == NULL)
        return std::nan("");
    text = CJourney::PadText(pad);
    journey.CancelPad(pad);
    return std::wcstod(text.c_str(), nullptr);
}
}  // namespace

TEST(Journey, PeqEditsAndAllFlatTwiceLeaveTheDeviceWithWhatTheChartShows)
{
    CJourney journey(L"peq");
    const int dev = journey.AddDevice(peer::Family::XeXu9x9, "XE7699", "127.0.0.71", 71);
    ASSERT_GE(dev, 0) << journey.Peer().LastError();
    const PeqBands loaded = LoadedBands();
    journey.SetPeqPages(dev, 0, loaded);
    journey.SetLevelPage(dev, 0, 0.0f);
    journey.WriteFiles();
    journey.PlaceTiles(dev, 0, 4);
    ASSERT_TRUE(journey.Start());
    ASSERT_TRUE(journey.AnswerQuestionAndReadAll({dev}, 120000)) << journey.ReadAllState() << journey.LogTail(600);

    // The channel's pages open from its tile; the PEQ is a tab of them.
    const RECT tile = CJourney::ChannelTileRect(0, 0);
    CJourney::DoubleClickClient(journey.MainCanvas(), (tile.left + tile.right) / 2, (tile.top + tile.bottom) / 2);
    HWND levelPage = journey.Page(L"Input / Level");
    ASSERT_TRUE(WaitUntil([&] { return ::IsWindowVisible(levelPage) != FALSE; }, 10000)) << journey.LogTail();
    ASSERT_TRUE(journey.WaitIdle(15000));
    ASSERT_TRUE(journey.ClickClientTab(L"Input Peq"));
    HWND canvas = CJourney::FindChild(journey.Page(L"Input Peq"), NULL, L"Parametric Equalizer");
    ASSERT_NE(canvas, nullptr);
    const Plot plot = PlotOf(canvas);
    peer::CDevicePeer& peer = journey.Peer();
    const int id = journey.Device(dev).peerId;
    journey.Screenshot(L"loaded");

    // Band 3's knob up and to the right: a higher frequency and more gain, stored on the drop.
    const POINT knob3 = plot.Knob(loaded[kBand3]);
    const POINT dropped = {knob3.x + 30, knob3.y - 45};
    CJourney::DragClient(canvas, knob3, dropped);
    ASSERT_TRUE(WaitUntil([&] { return Stores(peer, id, kBand3) >= 1; }, 10000)) << "no store of band 3 after its drag";
    PeqBandValues dragged{};
    ASSERT_TRUE(journey.StoredPeqBand(dev, 0, kBand3, dragged));
    EXPECT_GT(dragged.freq, loaded[kBand3].freq) << Describe(dragged);
    EXPECT_GT(dragged.boost, loaded[kBand3].boost + 1) << Describe(dragged);
    EXPECT_FLOAT_EQ(dragged.q, loaded[kBand3].q);

    // Its Q-factor bar's right edge to the right: a narrower band, a higher Q.
    // The Q-factor strip: 72 high under the frame, which ends 30 below the plot.
    const int strip = static_cast<int>(plot.y + plot.height + 30 + 36);
    const int edge = static_cast<int>(dropped.x + plot.width / (20 * dragged.q));
    CJourney::DragClient(canvas, POINT{edge + 10, strip}, POINT{edge + 10 + static_cast<LONG>(plot.width / 40), strip});
    ASSERT_TRUE(WaitUntil([&] { return Stores(peer, id, kBand3) >= 2; }, 10000)) << "no store of band 3 after its Q";
    PeqBandValues narrowed{};
    ASSERT_TRUE(journey.StoredPeqBand(dev, 0, kBand3, narrowed));
    EXPECT_NEAR(narrowed.q, dragged.q + 0.5, 0.15) << Describe(narrowed);

    // The wheel over the Q-factor strip steps the band's frequency, 10 Hz a notch
    // (down here: its label stays clear of its neighbours').
    CJourney::WheelClient(canvas, edge, strip, -1);
    EXPECT_TRUE(WaitUntil(
        [&] {
            PeqBandValues now{};
            return journey.StoredPeqBand(dev, 0, kBand3, now) && std::fabs(now.freq - (narrowed.freq - 10)) < 0.01;
        },
        10000))
        << "the wheel did not reach the device";

    // Band 5 bypassed from the lower quarter of its value label.
    const POINT knob5 = plot.Knob(loaded[kBand5]);
    CJourney::ClickClient(canvas, knob5.x, 68);
    ASSERT_TRUE(WaitUntil([&] { return Stores(peer, id, kBand5) >= 1; }, 10000)) << "no store of band 5's bypass";
    PeqBandValues bypassed{};
    ASSERT_TRUE(journey.StoredPeqBand(dev, 0, kBand5, bypassed));
    EXPECT_EQ(bypassed.bypass, 1);

    // What the device keeps of every band before "All Flat": the edited bands
    // as stored, the others as read.
    PeqBands before = loaded;
    journey.StoredPeqBand(dev, 0, kBand3, before[kBand3]);
    before[kBand5] = bypassed;
    ASSERT_TRUE(journey.WaitIdle(10000));
    std::unique_ptr<Gdiplus::Bitmap> edited = journey.Shot(L"before_allflat");

    // "All Flat": every band at 0 dB, written and stored, bypass kept.
    size_t stores = AllStores(peer, id);
    journey.ClickMenuButton(7);
    ASSERT_TRUE(WaitUntil([&] { return AllStores(peer, id) >= stores + 17; }, 30000)) << journey.LogTail();
    ASSERT_TRUE(journey.WaitIdle(15000));
    std::unique_ptr<Gdiplus::Bitmap> flat = journey.Shot(L"after_allflat");
    for (int b = 0; b < 17; ++b)
    {
        PeqBandValues v{};
        ASSERT_TRUE(journey.StoredPeqBand(dev, 0, b, v)) << "band " << b;
        EXPECT_EQ(v.boost, 0.0f) << "band " << b << ": " << Describe(v);
        EXPECT_EQ(v.bypass, before[b].bypass) << "band " << b;
    }

    // "All Flat" again: the gains come back, on the device and on the chart.
    stores = AllStores(peer, id);
    journey.ClickMenuButton(7);
    ASSERT_TRUE(WaitUntil([&] { return AllStores(peer, id) >= stores + 17; }, 30000)) << journey.LogTail();
    ASSERT_TRUE(journey.WaitIdle(15000));
    std::unique_ptr<Gdiplus::Bitmap> restored = journey.Shot(L"after_allflat_twice");
    PeqBands after{};
    for (int b = 0; b < 17; ++b)
    {
        ASSERT_TRUE(journey.StoredPeqBand(dev, 0, b, after[b])) << "band " << b;
        EXPECT_NEAR(after[b].boost, before[b].boost, 0.051) << "band " << b << ": " << Describe(after[b]);
        EXPECT_NEAR(after[b].freq, before[b].freq, 0.5) << "band " << b;
        EXPECT_NEAR(after[b].q, before[b].q, 0.051) << "band " << b;
        EXPECT_EQ(after[b].bypass, before[b].bypass) << "band " << b;
    }
    ASSERT_TRUE(edited && flat && restored) << "no screenshots to compare";
    // The plot, inside its border: the knobs, the curves and the grid.
    RECT chart = {static_cast<LONG>(plot.x) + 2, static_cast<LONG>(plot.y) + 2, static_cast<LONG>(plot.x + plot.width) - 2,
                  static_cast<LONG>(plot.y + plot.height) - 2};
    chart = CJourney::ToScreen(canvas, chart);
    const int area = (chart.right - chart.left) * (chart.bottom - chart.top);
    const int flattened = CJourney::DifferingPixels(*edited, *flat, chart);
    const int back = CJourney::DifferingPixels(*edited, *restored, chart);
    std::printf("plot pixels changed by the first All Flat: %d, left changed after the second: %d of %d\n", flattened,
                back, area);
    EXPECT_GT(flattened, area / 200) << "the flat chart looks as before";
    EXPECT_LT(back, area / 500) << "the chart did not come back";

    // What band 3's value label shows, read on its keypads, is what the device keeps.
    const LONG x = plot.Knob(after[kBand3]).x;
    std::wstring text;
    EXPECT_NEAR(KeypadValue(journey, canvas, x, 0, text), after[kBand3].freq, 0.5) << "frequency keypad: " << text.c_str();
    EXPECT_NEAR(KeypadValue(journey, canvas, x, 1, text), after[kBand3].boost, 0.051) << "gain keypad: " << text.c_str();
    EXPECT_NEAR(KeypadValue(journey, canvas, x, 2, text), after[kBand3].q, 0.051) << "Q keypad: " << text.c_str();

    ASSERT_EQ(journey.Quit(), 0u) << journey.LogTail();
}
