// The EQ kinds' band shape: not a true response but a stylised bump (bell)
// or half-cosine step (shelf) that shows where a band acts and how far.
#include "OrmixFilterChart.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "DSPFilters.h"
#include "UITypes.h"

using namespace Gdiplus;

namespace {

// The angle samples of a shape: 64 for a bell, 33 for a shelf. The x samples
// never outnumber them, whatever the band's width.
const int kMaxShapeSamples = 64;
const double kSampleRate = 44100.0;

} // namespace

void OrmixFilterChart::BuildEqShape(const BandRecord& band)
{
    if (m_pFilter == nullptr)
        return;
    const float left = m_rcPlot.X, width = m_rcPlot.Width, m = Middle();
    const float f = ClampFrequency(static_cast<float>(m_pFilter->getParam(1)));
    float g = static_cast<float>(m_pFilter->getParam(2));
    if (!std::isfinite(g))
        g = 0.0f;
    const float q = ClampQ(band);
    float xc = 0.0f;
    FrequencyToX(f, &xc);
    const float yg = GainToY(g);
    const float hw = std::fabs(width * 0.5f / (q * 10.0f));
    const float xL = xc - hw, xR = xc + hw;
    const int kind = m_pFilter->getKind();
    const bool bell = kind == Dsp::KindBell;
    const bool lowShelf = kind == Dsp::KindLowShelf;
    const bool highShelf = kind == Dsp::KindHighShelf;

    std::vector<float> xs, ys;
    if (bell || lowShelf || highShelf) {
        const float end = bell ? 6.28f : 3.14f;
        auto level = [&](float t) {
            const float c = std::cos(t);
            return lowShelf ? m - (m - yg) * (1.0f + c) / 2.0f : m - (m - yg) * (1.0f - c) / 2.0f;
        };
        for (float t = 0.0f; t < end; t += 0.1f)
            ys.push_back(level(t));
        ys.push_back(level(end));
        // By index, so a band far narrower than a float step cannot stall the loop.
        const float step = (xR - xL) * 0.1f / end;
        for (int i = 0; i < kMaxShapeSamples; ++i) {
            const float x = xL + static_cast<float>(i) * step;
            if (!(x < xR))
                break;
            xs.push_back(x);
        }
        xs.push_back(xR);
    }
    if (lowShelf) {   // flat to the plot's left edge
        xs.insert(xs.begin(), left);
        ys.insert(ys.begin(), ys.front());
    }
    if (highShelf) {   // flat to the right edge
        xs.push_back(left + width);
        ys.push_back(ys.back());
    }

    const int n = static_cast<int>(std::min(xs.size(), ys.size()));
    int leftCut = -1, rightCut = -1;
    for (int i = 0; i < n; ++i) {
        if (xs[i] < left)
            leftCut = i;
        if (xs[i] > left + width) {
            rightCut = i;
            break;
        }
    }
    std::vector<PointF> points;
    for (int i = 0; i < n; ++i)
        points.push_back(PointF(xs[i], ys[i]));
    // A cut point moves onto the edge, its y interpolated toward its inner neighbour.
    auto cut = [&](int outer, int inner, float edge) {
        float y = ys[outer];
        if (inner >= 0 && inner < n) {
            const float dOuter = std::fabs(xs[outer] - edge), dInner = std::fabs(xs[inner] - edge);
            const float sum = dOuter + dInner;
            if (sum > 0.0f)
                y = ys[outer] + dOuter / sum * (ys[inner] - ys[outer]);
        }
        points[outer] = PointF(edge, y);
    };
    if (leftCut >= 0)
        cut(leftCut, leftCut + 1, left);
    if (rightCut >= 0)
        cut(rightCut, rightCut - 1, left + width);

    const int first = leftCut >= 0 ? leftCut : (bell ? 1 : 0);
    const int last = rightCut >= 0 ? rightCut : n - 1;
    m_pPath->Reset();
    PointF p(left, m);
    for (int i = first; i <= last; ++i) {
        m_pPath->AddLine(p, points[i]);
        p = points[i];
    }
    if (bell)
        p.X += 1.0f;
    m_pPath->AddLine(p, PointF(left + width, m));
    m_pathStatus = m_pPath->GetLastStatus();
}

void OrmixFilterChart::FillEq(Graphics& graphics, ARGB color, BOOL gamma, const BandRecord& band)
{
    const float cx = m_rcPlot.X + m_rcPlot.Width / 2.0f, top = m_rcPlot.Y, h = m_rcPlot.Height;
    if (band.Gain >= 0.0f || !std::isfinite(band.Gain))
        FillGradient(graphics, PointF(cx, top), PointF(cx, top + h / 2.0f + 200.0f), color, gamma, nullptr);
    else
        FillGradient(graphics, PointF(cx, top + h), PointF(cx, top + h / 2.0f - 200.0f), color, gamma, nullptr);
}

void OrmixFilterChart::ExchangeEqFilter(BandRecord* rec, BOOL store, BandRecord& own)
{
    BandRecord& band = rec != nullptr ? *rec : own;
    if (m_pFilter == nullptr)
        return;
    if (store) {
        m_pFilter->setParam(0, kSampleRate);
        m_pFilter->setParam(1, ClampFrequency(band.Freq));
        m_pFilter->setParam(2, band.Gain);
        m_pFilter->setParam(3, 0.01 / (ClampQ(band) / 20.0));
        return;
    }
    m_pFilter->getParam(0);
    band.Freq = static_cast<float>(m_pFilter->getParam(1));
    band.Gain = static_cast<float>(m_pFilter->getParam(2));
    const double bandwidth = m_pFilter->getParam(3);
    // A filter without a usable bandwidth leaves the record's Q as it is.
    if (std::isfinite(bandwidth) && bandwidth > 0.0)
        band.Qfact = static_cast<float>(0.01 / (bandwidth / 20.0));
}

void OrmixFilterChart::ExchangeEqPoint(PointF& pt, BOOL store, BandRecord& own)
{
    if (store) {
        own.Freq = XToFrequency(pt.X);
        own.Gain = YToGain(UXK::TruncToInt(pt.Y));
    } else {
        // The knob is drawn there: a frequency from the image is kept on the axis.
        pt = PointF(FrequencyToX(ClampFrequency(own.Freq), nullptr), GainToY(own.Gain));
    }
}
