// The filter-design layer: CreateFilter makes the filter objects of a band
// from the band's filter type and kind.
#pragma once

#include "ButterworthFilter.h"
#include "DSPFiltersApi.h"
#include "EqFilter.h"
#include "Filter.h"
#include "FlatFilter.h"
#include "Params.h"

// Filter types and kinds of the band records.
enum {
    FilterTypeEq = 1,          // kinds FilterKindLowEdge, FilterKindHighEdge, FilterKindBand
    FilterTypeCrossover = 2,   // kinds FilterKindLowPass, FilterKindHighPass
};
enum {
    FilterKindLowPass = 1,     // Butterworth low-pass, answers Dsp::KindLowPass
    FilterKindHighPass = 2,    // Butterworth high-pass, answers Dsp::KindHighPass
    FilterKindLowEdge = 6,     // low shelf, answers Dsp::KindLowShelf
    FilterKindHighEdge = 7,    // high shelf, answers Dsp::KindHighShelf
    FilterKindBand = 8,        // bell, answers Dsp::KindBell
};

// Makes two filters of the same design into *filter and *second (either may
// be null and is then skipped); the caller owns them and deletes them. For a
// type and kind without a design both get a flat filter and the result is 0;
// otherwise it is 1.
DSPFILTERS_API int CreateFilter(int type, int kind, Dsp::Filter** filter, Dsp::Filter** second);
