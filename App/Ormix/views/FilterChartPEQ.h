// The response chart of a parametric EQ band.
#pragma once

#include "EqFilterChart.h"

class CFilterChartPEQ : public EqFilterChart<&OrmixFilterChart::m_peqBand> {
public:
    using EqFilterChart::EqFilterChart;

protected:
    ~CFilterChartPEQ() override = default;
};
