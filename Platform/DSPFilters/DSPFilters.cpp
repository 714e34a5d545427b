#include "DSPFilters.h"

namespace {

// A new filter of the design that a type and kind name; null when none does.
Dsp::Filter* Design(int type, int kind)
{
    if (type == FilterTypeCrossover) {
        if (kind == FilterKindLowPass)
            return new Dsp::ButterworthFilter(false);
        if (kind == FilterKindHighPass)
            return new Dsp::ButterworthFilter(true);
    } else if (type == FilterTypeEq) {
        if (kind == FilterKindLowEdge)
            return new Dsp::EqFilter(Dsp::KindLowShelf);
        if (kind == FilterKindHighEdge)
            return new Dsp::EqFilter(Dsp::KindHighShelf);
        if (kind == FilterKindBand)
            return new Dsp::EqFilter(Dsp::KindBell);
    }
    return nullptr;
}

// Hands a filter to the caller's pointer, or deletes it when there is none.
void HandOut(Dsp::Filter* filter, Dsp::Filter** out)
{
    if (filter == nullptr)
        filter = new Dsp::FlatFilter();
    if (out != nullptr)
        *out = filter;
    else
        delete filter;
}

} // namespace

int CreateFilter(int type, int kind, Dsp::Filter** filter, Dsp::Filter** second)
{
    Dsp::Filter* first = Design(type, kind);
    const int known = first != nullptr ? 1 : 0;
    HandOut(first, filter);
    HandOut(Design(type, kind), second);
    return known;
}
