// A benchmark's figures over its runs: the least, the median and the most.
#pragma once

#include <algorithm>
#include <vector>

struct Spread
{
    double min, median, max;
};

inline Spread SpreadOf(std::vector<double> values)
{
    if (values.empty())
        return {0, 0, 0};
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2], values.back()};
}
