// The response chart of a graphic EQ band.
#pragma once

#include "EqFilterChart.h"

class CFilterChartGeq : public EqFilterChart<&OrmixFilterChart::m_geqBand> {
public:
    using EqFilterChart::EqFilterChart;

protected:
    ~CFilterChartGeq() override = default;
};
