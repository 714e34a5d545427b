// The default bands of the crossover chart and the two EQ charts: 17 rows
// each. The parameter image takes its PEQ and GEQ defaults from these same
// rows, so the charts and the device defaults cannot drift apart.
#pragma once

#include "BandRecord.h"

const int kBandTableRows = 17;

extern const BandRecord CrossoverBandTable[kBandTableRows];
extern const BandRecord GeqBandTable[kBandTableRows];
extern const BandRecord PeqBandTable[kBandTableRows];
