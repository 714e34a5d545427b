// Second-order equaliser sections after the well-known audio EQ cookbook
// formulas (R. Bristow-Johnson): a bell (peaking) band, a low shelf and a
// high shelf. Parameters: 0 sample rate (Hz), 1 centre or corner frequency
// (Hz), 2 gain (dB), 3 bandwidth in octaves (for the shelves it sets the
// same resonance as a bell of that bandwidth).
#pragma once

#include "Filter.h"

namespace Dsp {

class DSPFILTERS_API EqFilter : public Filter {
public:
    // kind: KindBell, KindLowShelf or KindHighShelf (anything else is a bell).
    explicit EqFilter(int kind);

    int getKind() const override;

protected:
    void design() override;

private:
    int m_kind;
};

} // namespace Dsp
