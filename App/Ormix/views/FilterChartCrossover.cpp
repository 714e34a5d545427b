#include "FilterChartCrossover.h"

#include <cmath>

#include "DSPFilters.h"

using namespace Gdiplus;

namespace {
const double kSampleRate = 44100.0;
// The curve reaches this far past the plot, so its flat part never shows an end.
const float kOverhang = 500.0f;
} // namespace

CFilterChartCrossover::CFilterChartCrossover(FilterChartRegistry* registry)
    : FrequencyChart(registry)
{
}

void CFilterChartCrossover::Destroy()
{
    DestroyChart();
}

void CFilterChartCrossover::Touch(int)
{
}

void CFilterChartCrossover::SetRect(const RectF& rect)
{
    ApplyRect(rect);
}

float CFilterChartCrossover::LevelToY(float level)
{
    const float m = Middle();
    return std::isfinite(level) ? m - 8.0f * level : m;
}

float CFilterChartCrossover::YToGain(int y)
{
    return GainQuotient(y);
}

void CFilterChartCrossover::GetFrequencyGain(float& hz, float& gain)
{
    hz = m_crossoverBand.Freq;
    gain = m_crossoverBand.Gain;
}

void CFilterChartCrossover::SetFrequencyGain(float hz, float gain)
{
    m_crossoverBand.Freq = hz;
    m_crossoverBand.Gain = gain;
}

void CFilterChartCrossover::ExchangeBand(BandRecord* rec, BOOL store)
{
    if (rec == nullptr)
        return;
    if (store)
        m_crossoverBand = *rec;
    else
        *rec = m_crossoverBand;
}

void CFilterChartCrossover::BuildResponse()
{
    m_pPath->Reset();
    if (m_pFilter == nullptr)
        return;
    const float left = m_rcPlot.X, top = m_rcPlot.Y, width = m_rcPlot.Width, height = m_rcPlot.Height;
    const float m = Middle();
    const uint32_t columns = m_nPlotWidth;
    const int kind = m_pFilter->getKind();
    m_pFilter->setParam(0, kSampleRate);
    m_pFilter->setParam(1, 2.0);
    m_pFilter->setParam(2, kind == Dsp::KindHighPass ? 2000.0 : 20000.0);

    for (uint32_t i = 0; i < columns; ++i) {
        double magnitude = std::abs(m_pFilter->response(static_cast<double>(i) / columns * 0.5));
        if (magnitude < 0.00001)
            magnitude = 0.00001;
        const float level = static_cast<float>(20.0 * std::log10(magnitude));
        if (!std::isfinite(level)) {
            m_levels.assign(2u * columns, 0.0f);
            return;
        }
        m_levels[i] = level;
    }

    const float bottom = top + 2.0f * height;
    PointF p = kind == Dsp::KindLowPass ? PointF(left - kOverhang, m) : PointF(left, bottom);
    for (uint32_t i = 0; i < columns; ++i) {
        const PointF q(left + static_cast<float>(i), LevelToY(m_levels[i]));
        m_pPath->AddLine(p, q);
        p = q;
    }
    if (kind == Dsp::KindHighPass) {
        m_pPath->AddLine(PointF(p.X + 1.0f, p.Y), PointF(left + width + kOverhang, m));
        m_pPath->AddLine(PointF(left + width + kOverhang, m), PointF(left + width + kOverhang, bottom));
        m_pPath->AddLine(PointF(left + width + kOverhang, bottom), PointF(left, bottom));
    } else if (kind == Dsp::KindLowPass) {
        m_pPath->AddLine(PointF(p.X + 1.0f, p.Y), PointF(left + width, bottom));
        m_pPath->AddLine(PointF(left + width, bottom), PointF(left - kOverhang, bottom));
        m_pPath->AddLine(PointF(left - kOverhang, bottom), PointF(left - kOverhang, m));
    } else {
        m_pPath->AddLine(p, PointF(left + width, bottom));
        m_pPath->AddLine(PointF(left + width, bottom), PointF(left, bottom));
    }

    // Moved onto the marker: sideways by the marker frequency's distance from the
    // fixed design cutoff's end of the axis, up or down by the band's gain.
    const float f = ClampFrequency(m_crossoverBand.Freq);
    const float dy = GainToY(m_crossoverBand.Gain) - m;
    float dx = 0.0f;
    if (kind == Dsp::KindLowPass)
        dx = width / 14.5f - (FrequencyToX(20000.0f, nullptr) - FrequencyToX(f, nullptr));
    else if (kind == Dsp::KindHighPass)
        dx = (FrequencyToX(f, nullptr) - FrequencyToX(10.0f, nullptr)) - width / 14.5f;
    Matrix shift;
    shift.Translate(dx, dy);
    m_pPath->Transform(&shift);
    m_pathStatus = m_pPath->GetLastStatus();
}

void CFilterChartCrossover::Draw(Graphics& graphics)
{
    const float cx = m_rcPlot.X + m_rcPlot.Width / 2.0f;
    FillGradient(graphics, PointF(cx, m_rcPlot.Y), PointF(cx, m_rcPlot.Y + m_rcPlot.Height), 0xFF3737FF, TRUE,
                 &m_rcPlot);
}

void CFilterChartCrossover::DrawColored(Graphics& graphics, ARGB color)
{
    const float cx = m_rcPlot.X + m_rcPlot.Width / 2.0f;
    FillGradient(graphics, PointF(cx, m_rcPlot.Y), PointF(cx, m_rcPlot.Y + 2.0f * m_rcPlot.Height), color, TRUE,
                 &m_rcPlot);
}
