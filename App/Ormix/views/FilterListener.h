// What an owner chart needs of a band's response chart to hand it its filter
// and have it redraw its curve.
#pragma once

namespace Dsp {
class Filter;
}

class FilterListener {
public:
    // Stores the filter the chart shows; returns it.
    virtual Dsp::Filter* SetFilter(Dsp::Filter* filter) = 0;
    // Rebuilds the curve from the filter.
    virtual void Refresh() = 0;

protected:
    ~FilterListener() = default;
};
