// The parameter set of a filter: a small fixed array of doubles addressed by
// index (each design says what its indexes mean).
#pragma once

namespace Dsp {

const int kMaxParams = 8;

struct Params {
    double value[kMaxParams];

    Params()
    {
        for (double& v : value)
            v = 0.0;
    }
    // Indexes outside 0 .. kMaxParams - 1 read as 0 and write nowhere.
    double get(int index) const { return index >= 0 && index < kMaxParams ? value[index] : 0.0; }
    void set(int index, double v)
    {
        if (index >= 0 && index < kMaxParams)
            value[index] = v;
    }
};

} // namespace Dsp
