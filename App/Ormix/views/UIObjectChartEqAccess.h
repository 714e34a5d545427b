// Calls on a band's response chart of either EQ kind: the graphic and the
// parametric response charts keep their record in different members.
#pragma once

#include "FilterChartGeq.h"
#include "FilterChartPEQ.h"

namespace UXK {

template <typename Call>
void WithEqChart(OrmixFilterChart* chart, bool graphic, Call call)
{
    if (chart == nullptr)
        return;
    if (graphic)
        call(*static_cast<CFilterChartGeq*>(chart));
    else
        call(*static_cast<CFilterChartPEQ*>(chart));
}

inline BandRecord& EqChartRecord(OrmixFilterChart* chart, bool graphic)
{
    return graphic ? chart->m_geqBand : chart->m_peqBand;
}

} // namespace UXK
