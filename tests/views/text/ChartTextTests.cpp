// Every text a chart draws, as the text record notes it: whole inside the
// canvas the chart is drawn on and inside the box it belongs in, and clear of
// every other text. A table of charts in the states that crowded their texts:
// the parametric bands 16 and 17 a few pixels apart or two on one point, a
// band's label at 20000 Hz, the crossover's markers on one frequency or at the
// axis' ends, the limiter's "-60" corner.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TextTrace.h"
#include "UIObjectChartCrossover.h"
#include "UIObjectChartGeq.h"
#include "UIObjectChartLimiter.h"
#include "UIObjectChartPEQ.h"

using namespace UXK;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

std::string Utf8(const CString& text)
{
    return std::string(CStringA(text).GetString());
}

bool Within(const RECT& inner, const RECT& outer)
{
    // A pixel of slack: line boxes are rounded outwards.
    return inner.left >= outer.left - 1 && inner.top >= outer.top - 1 && inner.right <= outer.right + 1 &&
           inner.bottom <= outer.bottom + 1;
}

bool InkOverlaps(const CTextTrace::Entry& a, const CTextTrace::Entry& b)
{
    RECT both;
    if (a.inkPixels == 0 || b.inkPixels == 0 || !::IntersectRect(&both, &a.ink, &b.ink))
        return false;
    auto at = [](const CTextTrace::Entry& e, LONG x, LONG y) {
        return e.inkMask[static_cast<size_t>(y - e.ink.top) * static_cast<size_t>(e.ink.right - e.ink.left) +
                         static_cast<size_t>(x - e.ink.left)] != 0;
    };
    for (LONG y = both.top; y < both.bottom; ++y)
        for (LONG x = both.left; x < both.right; ++x)
            if (at(a, x, y) && at(b, x, y))
                return true;
    return false;
}

// What is wrong with the texts a drawing of width x height puts down.
std::vector<std::string> TextProblems(const std::function<void(Gdiplus::Graphics*)>& draw, int width, int height)
{
    CTextTrace::Start();
    {
        Gdiplus::Bitmap picture(width, height, PixelFormat32bppPARGB);
        Gdiplus::Graphics graphics(&picture);
        draw(&graphics);
    }
    const std::vector<CTextTrace::Entry> texts = CTextTrace::Entries();
    CTextTrace::Stop();
    std::vector<std::string> problems;
    const RECT canvas = {0, 0, width, height};
    for (size_t i = 0; i < texts.size(); ++i) {
        const CTextTrace::Entry& t = texts[i];
        if (!Within(t.box, canvas))
            problems.push_back("\"" + Utf8(t.text) + "\" runs out of the canvas");
        if (!::IsRectEmpty(&t.owner) && !Within(t.box, t.owner))
            problems.push_back("\"" + Utf8(t.text) + "\" runs out of its box");
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (InkOverlaps(t, texts[j]))
                problems.push_back("\"" + Utf8(t.text) + "\" overlaps \"" + Utf8(texts[j].text) + "\"");
    }
    if (texts.empty())
        problems.push_back("no text drawn");
    return problems;
}

struct EqDeleter {
    void operator()(CUIObjectChartEq* chart) const { chart->Abandon(); }
};

// The parametric canvas's chart of a 1040 x 600 canvas, changed as the row asks.
std::function<void(Gdiplus::Graphics*)> Parametric(const std::function<void(CUIObjectChartEq&)>& change,
                                                   bool graphic = false)
{
    const RectF rect(0, 0, 1028, graphic ? 600 : 530);
    std::shared_ptr<CUIObjectChartEq> chart(
        graphic ? static_cast<CUIObjectChartEq*>(new CUIObjectChartGeq(rect, DrawShape::ChartPEQ, 15, nullptr))
                : new CUIObjectChartPEQ(rect, DrawShape::ChartPEQ, 17, nullptr),
        EqDeleter());
    chart->Create(DrawShape::ChartPEQ, rect, PointF(0, 0), PointF(40, 80), 6, 5);
    change(*chart);
    return [chart](Gdiplus::Graphics* g) { chart->Draw(g); };
}

void Set(CUIObjectChartEq& chart, int band, int which, float value)
{
    chart.BandParam(band, value, which, TRUE);
}

// The crossover canvas's chart on a 1000 x 560 canvas, with its markers set.
std::function<void(Gdiplus::Graphics*)> Crossover(float low, float high, BYTE mode)
{
    RectF rect(0, 0, 988, 560);
    std::shared_ptr<CUIObjectChartCrossover> chart(new CUIObjectChartCrossover(rect, DrawShape::Symbol, 2, nullptr),
                                                   [](CUIObjectChartCrossover* c) { c->Release(); });
    chart->Create(DrawShape::Symbol, rect, PointF(0, 0), PointF(40, 80), 6, 5);
    CrossoverParam p = {};
    p.FreqLow = low;
    p.FreqHigh = high;
    p.Bandtype = mode;
    chart->SetCrossover(p);
    return [chart](Gdiplus::Graphics* g) { chart->Draw(g); };
}

// The limiter canvas's chart (520 x 472 at the origin) at a threshold.
std::function<void(Gdiplus::Graphics*)> Limiter(float threshold)
{
    RectF rect(0, 0, 520, 472);
    std::shared_ptr<CUIObjectChartLimiter> chart(new CUIObjectChartLimiter(rect, DrawShape::Symbol, 0, nullptr),
                                                 [](CUIObjectChartLimiter* c) { c->Release(); });
    PointF offset(0, 0);
    Gdiplus::SizeF labelSize(40, 20);
    chart->SetLayout(DrawShape::Symbol, rect, offset, labelSize, 5, 1);
    chart->SetValue(threshold);
    return [chart](Gdiplus::Graphics* g) { chart->Draw(g); };
}

struct Row {
    const char* name;
    std::function<std::function<void(Gdiplus::Graphics*)>()> make;
    int width, height;
};

const Row kRows[] = {
    {"parametric EQ as its table starts it (bands 1 and 2, 16 and 17 close)",
     [] { return Parametric([](CUIObjectChartEq&) {}); }, 1040, 600},
    {"a parametric band selected at 20000 Hz, +15 dB, Q 20 (its label's widest text)",
     [] {
         return Parametric([](CUIObjectChartEq& c) {
             c.SelectBand(10, c.m_nCurrentBand);
             Set(c, 10, CUIObjectChartEq::ParamFrequency, 20000);
             Set(c, 10, CUIObjectChartEq::ParamGain, 15);
             Set(c, 10, CUIObjectChartEq::ParamQ, 20);
         });
     },
     1040, 600},
    {"parametric band 1 at 10 Hz, its knob on the plot's left edge beside the level scale",
     [] { return Parametric([](CUIObjectChartEq& c) { Set(c, 0, CUIObjectChartEq::ParamFrequency, 10); }); }, 1040,
     600},
    {"parametric bands 1 and 3 on one frequency and gain (one knob over the other)",
     [] {
         return Parametric([](CUIObjectChartEq& c) {
             for (int b : {0, 2}) {
                 Set(c, b, CUIObjectChartEq::ParamFrequency, 40);
                 Set(c, b, CUIObjectChartEq::ParamGain, 0);
             }
         });
     },
     1040, 600},
    {"graphic EQ as its table starts it", [] { return Parametric([](CUIObjectChartEq&) {}, true); }, 1040, 640},
    {"crossover band pass, 200 Hz to 5000 Hz", [] { return Crossover(5000, 200, 2); }, 1000, 560},
    {"crossover band pass with the markers 200 Hz apart", [] { return Crossover(1200, 1000, 2); }, 1000, 560},
    {"crossover band pass with both markers on 1000 Hz", [] { return Crossover(1000, 1000, 2); }, 1000, 560},
    {"crossover high pass at the axis' low end", [] { return Crossover(10, 10, 3); }, 1000, 560},
    {"crossover low pass at 20000 Hz", [] { return Crossover(20000, 20000, 1); }, 1000, 560},
    {"limiter at -20 dB", [] { return Limiter(-20); }, 520, 472},
    {"limiter at +20 dB", [] { return Limiter(20); }, 520, 472},
};

class ChartTexts : public ::testing::TestWithParam<size_t> {};

TEST_P(ChartTexts, LieWholeInsideTheirCanvasAndBoxesAndClearOfEachOther)
{
    const Row& row = kRows[GetParam()];
    SCOPED_TRACE(row.name);
    const std::vector<std::string> problems = TextProblems(row.make(), row.width, row.height);
    std::string all;
    for (const std::string& p : problems)
        all += p + "\n";
    EXPECT_EQ(all, "");
}

INSTANTIATE_TEST_SUITE_P(Charts, ChartTexts, ::testing::Range<size_t>(0, sizeof kRows / sizeof kRows[0]));

} // namespace
