// The common base of the three kinds of response chart; it adds nothing to
// the response chart itself.
#pragma once

#include "OrmixFilterChart.h"

class FrequencyChart : public OrmixFilterChart {
public:
    using OrmixFilterChart::OrmixFilterChart;

protected:
    ~FrequencyChart() override = default;
};
