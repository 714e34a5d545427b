#include "OrmixFilterChart.h"

#include <cmath>
#include <cstring>

#include "DSPFilters.h"

using namespace Gdiplus;

namespace {

const wchar_t kRegistryName[] = L"OrmixFilterChart";
// No screen is this wide; a larger plot is a corrupt layout, not a wish.
const float kMaxPlotPixels = 16384.0f;

float FiniteOr(float value, float fallback)
{
    return std::isfinite(value) ? value : fallback;
}

// A plot extent: finite, not negative.
float Extent(float value)
{
    return std::isfinite(value) && value > 0.0f ? value : 0.0f;
}

} // namespace

OrmixFilterChart::OrmixFilterChart(FilterChartRegistry* registry)
    : m_pPath(new GraphicsPath(FillModeAlternate)), m_pathStatus(Ok), m_pRegistry(registry),
      m_pFilter(nullptr), m_pSecondFilter(nullptr), m_nPlotWidth(0), m_rcFrame(), m_rcPlot(), m_ptOffset(),
      m_ptMargin(), m_fLevelStep(0.0f), m_fLevelDivisions(0.0f)
{
    std::memset(&m_peqBand, 0, sizeof(m_peqBand));
    std::memset(&m_geqBand, 0, sizeof(m_geqBand));
    std::memset(&m_crossoverBand, 0, sizeof(m_crossoverBand));
    std::memcpy(m_axis, FrequencyAxisTable, sizeof(m_axis));
    if (m_pRegistry != nullptr)
        m_pRegistry->insert(std::make_pair(CString(kRegistryName), this));
}

OrmixFilterChart::~OrmixFilterChart()
{
    delete m_pPath;
}

Dsp::Filter* OrmixFilterChart::SetFilter(Dsp::Filter* filter)
{
    m_pFilter = filter;
    return filter;
}

void OrmixFilterChart::Refresh()
{
    BuildResponse();
}

void OrmixFilterChart::SetSecondFilter(Dsp::Filter* filter)
{
    m_pSecondFilter = filter;
    BuildResponse();
}

CString OrmixFilterChart::GetName()
{
    return CString(kRegistryName);
}

void OrmixFilterChart::DestroyChart()
{
    delete m_pFilter;
    m_pFilter = nullptr;
    delete m_pSecondFilter;
    m_pSecondFilter = nullptr;
    if (m_pRegistry != nullptr) {
        for (auto it = m_pRegistry->begin(); it != m_pRegistry->end();) {
            if (it->second == this)
                it = m_pRegistry->erase(it);
            else
                ++it;
        }
    }
    delete this;
}

void OrmixFilterChart::ComputeFrame(const RectF& rect)
{
    const RectF r(FiniteOr(rect.X, 0.0f), FiniteOr(rect.Y, 0.0f), FiniteOr(rect.Width, 0.0f),
                  FiniteOr(rect.Height, 0.0f));
    m_rcFrame = RectF(r.X + m_ptOffset.X, r.Y + m_ptOffset.Y, r.Width, r.Height);
    m_rcPlot = RectF(m_ptOffset.X + m_ptMargin.X, m_ptOffset.Y + m_ptMargin.Y,
                     Extent(r.Width - (m_ptMargin.X + 15.0f)), Extent(r.Height - (m_ptMargin.Y + 30.0f)));
    const float width = m_rcPlot.Width > kMaxPlotPixels ? kMaxPlotPixels : m_rcPlot.Width;
    m_nPlotWidth = static_cast<uint32_t>(width);
    m_levels.assign(2u * m_nPlotWidth, 0.0f);
    LayoutFrequencyAxis(m_axis, m_nPlotWidth);
}

void OrmixFilterChart::SetLayout(const RectF& rect, const PointF& offset, const PointF& margin, float levelStep,
                                 float levelDivisions)
{
    m_ptOffset = PointF(FiniteOr(offset.X, 0.0f), FiniteOr(offset.Y, 0.0f));
    m_ptMargin = PointF(FiniteOr(margin.X, 0.0f), FiniteOr(margin.Y, 0.0f));
    m_fLevelStep = levelStep;
    m_fLevelDivisions = levelDivisions;
    ComputeFrame(rect);
}

void OrmixFilterChart::ApplyRect(const RectF& rect)
{
    ComputeFrame(rect);
    BuildResponse();
}

float OrmixFilterChart::LevelScale() const
{
    const double units = static_cast<double>(m_fLevelStep) * m_fLevelDivisions;
    const double scale = m_rcPlot.Height / units;
    return std::isfinite(scale) && scale > 0.0 ? static_cast<float>(scale) : 0.0f;
}

float OrmixFilterChart::GainToY(float gain)
{
    const float m = Middle();
    const float s = LevelScale();
    if (!std::isfinite(gain))
        return m;
    if (gain > 0.0f)
        return m - std::fabs(gain) * s;
    if (gain < 0.0f)
        return m + std::fabs(gain) * s;
    return m;
}

float OrmixFilterChart::GainQuotient(int y) const
{
    const float m = Middle();
    const float s = LevelScale();
    if (s == 0.0f)
        return 0.0f;
    const float row = static_cast<float>(y);
    if (row < m)
        return (m - row) / s;
    if (row > m)
        return -(row - m) / s;
    return 0.0f;
}

float OrmixFilterChart::YToGain(int y)
{
    const float gain = GainQuotient(y);
    return std::fabs(gain) > 15.0f ? std::floor(gain) : gain;
}

float OrmixFilterChart::LevelToY(float level)
{
    const float m = Middle();
    if (!std::isfinite(level))
        return m;
    const float h = m_rcPlot.Height;
    return level <= 1.0f ? m + (1.0f - level) * h : m + (1.0f - level) * h * 0.125f;
}

float OrmixFilterChart::ClampFrequency(float hz)
{
    if (!std::isfinite(hz) || hz < 10.0f)
        return 10.0f;
    return hz > 20000.0f ? 20000.0f : hz;
}

float OrmixFilterChart::ClampQ(const BandRecord& band)
{
    float low = band.QfactMin, high = band.QfactMax;
    if (!std::isfinite(low) || !std::isfinite(high) || !(low > 0.0f) || low > high) {
        low = 0.1f;
        high = 20.0f;
    }
    const float q = band.Qfact;
    if (!(q >= low))   // NaN included
        return low;
    return q > high ? high : q;
}

float OrmixFilterChart::FrequencyToX(float hz, float* x)
{
    if (!std::isfinite(hz) || hz <= 0.0f)
        hz = 10.0f;
    const float left = m_rcPlot.X;
    float result;
    if (hz > 10000.0f && hz <= 20000.0f) {
        const FrequencySegment& s = m_axis[3];
        result = s.x0 + (hz - 10000.0f) / (20000.0f - 10000.0f) * (s.x1 - s.x0) + left;
    } else {
        int index = 0;
        if (hz > 100.0f && hz <= 1000.0f)
            index = 1;
        else if (hz > 1000.0f && hz <= 10000.0f)
            index = 2;
        const FrequencySegment& s = m_axis[index];
        const float decade = std::pow(10.0f, std::round(std::log10(s.high)) - 1.0f);
        result = s.x0 + std::log10(hz / decade) * (s.x1 - s.x0) + left;
    }
    if (x != nullptr)
        *x = result;
    return result;
}

float OrmixFilterChart::XToFrequency(float x)
{
    const float left = m_ptOffset.X + m_ptMargin.X;
    if (!std::isfinite(x) || x < left)
        return 10.0f;
    if (x >= static_cast<float>(m_nPlotWidth) + left)
        return 20000.0f;
    const float u = x - m_rcPlot.X;
    int index = 0;
    for (int i = 0; i < kFrequencySegments; ++i) {
        if (m_axis[i].x0 <= u && u < m_axis[i].x1) {
            index = i;
            break;
        }
    }
    const FrequencySegment& s = m_axis[index];
    if (!(s.x1 > s.x0))
        return 10.0f;
    const float t = (x - (s.x0 + m_rcPlot.X)) / (s.x1 - s.x0);
    if (index >= 3)
        return s.low + t * (s.high - s.low);
    const float decade = std::pow(10.0f, std::round(std::log10(s.high)) - 1.0f);
    return decade * std::pow(10.0f, t);
}

void OrmixFilterChart::FillGradient(Graphics& graphics, const PointF& p1, const PointF& p2, ARGB color, BOOL gamma,
                                    const RectF* clip)
{
    const GraphicsContainer container = graphics.BeginContainer();
    graphics.SetCompositingQuality(CompositingQualityDefault);
    graphics.SetSmoothingMode(SmoothingModeHighQuality);
    if (clip != nullptr)
        graphics.SetClip(*clip);
    // Two equal points make no gradient (a plot without height): nothing to fill.
    if (p1.X != p2.X || p1.Y != p2.Y) {
        LinearGradientBrush brush(p1, p2, Color(color), Color(0x00000000));
        if (brush.GetLastStatus() == Ok) {
            brush.SetGammaCorrection(gamma);
            graphics.FillPath(&brush, m_pPath);
        }
    }
    if (clip != nullptr)
        graphics.ResetClip();
    graphics.EndContainer(container);
}
