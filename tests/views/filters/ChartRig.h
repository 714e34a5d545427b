// Response charts made the way the owner charts make them: laid out on a plot
// of 1000 x 300 pixels at (50, 25) with 10 pixels per dB, given both filters
// of their band's design and the band's record.
#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "BandTables.h"
#include "DSPFilters.h"
#include "FilterChartCrossover.h"
#include "FilterChartGeq.h"
#include "FilterChartPEQ.h"

namespace viewstest {

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// rect width - (margin.x + 15) = 1000, height - (margin.y + 30) = 300;
// the plot starts at offset + margin.
const Gdiplus::RectF kChartRect(0.0f, 0.0f, 1055.0f, 350.0f);
const Gdiplus::PointF kChartOffset(10.0f, 5.0f);
const Gdiplus::PointF kChartMargin(40.0f, 20.0f);
const float kLevelStep = 5.0f, kLevelDivisions = 6.0f;
const float kPlotLeft = 50.0f, kPlotTop = 25.0f, kPlotWidth = 1000.0f, kPlotHeight = 300.0f;
const float kPlotMiddle = kPlotTop + kPlotHeight / 2.0f;

struct ChartDestroyer {
    void operator()(OrmixFilterChart* chart) const
    {
        if (chart != nullptr)
            chart->Destroy();
    }
};
template <typename Chart>
using ChartPtr = std::unique_ptr<Chart, ChartDestroyer>;

// Lays the chart out and gives it both filters of the record's design with
// their default parameters.
template <typename Chart>
void AttachFilters(Chart& chart, const BandRecord& row)
{
    chart.SetLayout(kChartRect, kChartOffset, kChartMargin, kLevelStep, kLevelDivisions);
    Dsp::Filter* filter = nullptr;
    Dsp::Filter* second = nullptr;
    CreateFilter(row.Type, row.Kind, &filter, &second);
    const Dsp::Params defaults = filter->getDefaultParams();
    filter->setParams(defaults);
    second->setParams(defaults);
    chart.SetFilter(filter);
    chart.m_pSecondFilter = second;
}

// An EQ band chart with the row's values and the given frequency, gain and Q.
template <typename Chart>
ChartPtr<Chart> MakeEqChart(const BandRecord& row, float freq, float gain, float q,
                            FilterChartRegistry* registry = nullptr)
{
    ChartPtr<Chart> chart(new Chart(registry));
    AttachFilters(*chart, row);
    BandRecord band = row;
    band.Freq = freq;
    band.Gain = gain;
    band.Qfact = q;
    chart->ExchangeBand(&band, TRUE);
    chart->ExchangeFilter(nullptr, TRUE);
    chart->ExchangeFilter(nullptr, FALSE);
    chart->BuildResponse();
    return chart;
}

inline ChartPtr<CFilterChartCrossover> MakeCrossoverChart(int row, float freq, float gain,
                                                         FilterChartRegistry* registry = nullptr)
{
    ChartPtr<CFilterChartCrossover> chart(new CFilterChartCrossover(registry));
    AttachFilters(*chart, CrossoverBandTable[row]);
    BandRecord band = CrossoverBandTable[row];
    chart->ExchangeBand(&band, TRUE);
    chart->SetFrequencyGain(freq, gain);
    chart->BuildResponse();
    return chart;
}

// The points of the chart's curve path.
inline std::vector<Gdiplus::PointF> PathPoints(OrmixFilterChart& chart)
{
    Gdiplus::GraphicsPath* path = chart.GetPath();
    const INT n = path->GetPointCount();
    std::vector<Gdiplus::PointF> points(n > 0 ? n : 0);
    if (n > 0)
        path->GetPathPoints(points.data(), n);
    return points;
}

} // namespace viewstest
