// A filter design: a few parameters addressed by index, the kind of response
// it has and that response at any frequency. Setting a parameter redesigns
// the filter at once.
#pragma once

#include <complex>

#include "BiquadCascade.h"
#include "DSPFiltersApi.h"
#include "Params.h"

namespace Dsp {

// What getKind answers.
enum Kind {
    KindLowPass = 0,
    KindHighPass = 1,
    KindBandPass = 2,
    KindBandStop = 3,
    KindLowShelf = 4,
    KindHighShelf = 5,
    KindBell = 6,
    KindOther = 7,
};

// The range and default of one parameter.
struct ParamRange {
    const wchar_t* name;
    double minimum;
    double maximum;
    double defaultValue;
};

class DSPFILTERS_API Filter {
public:
    virtual ~Filter();

    virtual int getKind() const = 0;
    // H at the normalised frequency (fraction of the sample rate, 0 to 0.5).
    virtual std::complex<double> response(double normalizedFrequency) const;

    int getNumParams() const { return m_count; }
    const wchar_t* getParamName(int index) const;
    Params getDefaultParams() const;
    // Every parameter of the set in one step, then one design.
    void setParams(const Params& params);
    // A value outside the parameter's range is taken as the nearest end of
    // it; NaN and an index the design does not have change nothing.
    void setParam(int index, double value);
    // 0 for an index the design does not have.
    double getParam(int index) const;

protected:
    Filter(const ParamRange* ranges, int count);
    // Rebuilds the sections from the current parameters.
    virtual void design() = 0;

    double param(int index) const { return m_params.get(index); }

    Params m_params;
    BiquadCascade m_cascade;

private:
    bool store(int index, double value);

    const ParamRange* m_ranges;
    int m_count;
};

} // namespace Dsp
