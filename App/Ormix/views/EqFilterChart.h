// The response chart of an EQ band: a stylised bell or shelf drawn from the
// band's frequency, gain and Q. The graphic and parametric kinds are the same
// chart, each on its own band record of the response chart.
#pragma once

#include "FrequencyChart.h"

template <BandRecord OrmixFilterChart::*Band>
class EqFilterChart : public FrequencyChart {
public:
    explicit EqFilterChart(FilterChartRegistry* registry)
        : FrequencyChart(registry)
    {
    }

    void Destroy() override { DestroyChart(); }
    void Draw(Gdiplus::Graphics& graphics) override { FillEq(graphics, 0x7D87CEFA, TRUE, this->*Band); }
    void Touch(int) override {}
    void BuildResponse() override { BuildEqShape(this->*Band); }
    void SetRect(const Gdiplus::RectF& rect) override { ApplyRect(rect); }
    void DrawColored(Gdiplus::Graphics& graphics, Gdiplus::ARGB color) override
    {
        FillEq(graphics, color, FALSE, this->*Band);
    }

    void ExchangeBand(BandRecord* rec, BOOL store)
    {
        if (rec == nullptr)
            return;
        if (store)
            this->*Band = *rec;
        else
            *rec = this->*Band;
    }
    // store: the band's frequency and gain from a point on the plot;
    // otherwise the point of the band's frequency and gain.
    void ExchangePoint(Gdiplus::PointF& pt, BOOL store) { ExchangeEqPoint(pt, store, this->*Band); }
    // store: frequency (10 - 20000 Hz), gain and Q (as a bandwidth) into the
    // filter; otherwise read back from it. A null rec is the chart's own record.
    void ExchangeFilter(BandRecord* rec, BOOL store) { ExchangeEqFilter(rec, store, this->*Band); }

protected:
    ~EqFilterChart() override = default;
};
