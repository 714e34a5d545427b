// The filter handed out for a type and kind the library does not design: a
// flat response (H = 1) with the sample rate as its only parameter, so a
// caller that does not test CreateFilter's result still holds a usable object.
#pragma once

#include "Filter.h"

namespace Dsp {

class DSPFILTERS_API FlatFilter : public Filter {
public:
    FlatFilter();

    int getKind() const override;

protected:
    void design() override;
};

} // namespace Dsp
