#include "BandTables.h"

namespace {

// Every default row has the same limits, AltGain equal to Gain and no objects.
constexpr BandRecord Row(int32_t index, float freq, float q, float gain, uint8_t bypass, uint32_t color,
                         int32_t type, int32_t kind)
{
    return BandRecord{index, freq, q, gain, gain, bypass,
                      10.0f, 20000.0f, 0.1f, 20.0f, -15.0f, 15.0f, -15.0f, 15.0f,
                      color, type, kind, nullptr, nullptr, nullptr, nullptr};
}

// Filter types and kinds as the filter layer takes them.
const int32_t kEq = 1, kCrossover = 2;
const int32_t kLowPass = 1, kHighPass = 2, kLowEdge = 6, kHighEdge = 7, kBand = 8;

constexpr BandRecord Geq(int32_t index, float freq, uint32_t color)
{
    return Row(index, freq, 2.134f, 0.0f, 1, color, kEq, kBand);
}

constexpr BandRecord Peq(int32_t index, float freq, uint32_t color, int32_t kind)
{
    return Row(index, freq, 0.5f, 0.0f, 0, color, kEq, kind);
}

} // namespace

// Rows 3 to 17 are never shown by the crossover chart, which takes rows 1 and 2.
const BandRecord CrossoverBandTable[kBandTableRows] = {
    Row(1, 10000, 0, 5, 1, 0x9B4F5E80, kCrossover, kLowPass),
    Row(2, 50, 0, 5, 1, 0x9B65406B, kCrossover, kHighPass),
    Row(3, 101, 1, 10, 1, 0x9B007391, kEq, kBand),
    Row(4, 160, 2, 2.5f, 1, 0x9B65406B, kEq, kBand),
    Row(5, 252, 5, 5, 1, 0x9B1E6800, kEq, kBand),
    Row(6, 412, 6, 5, 1, 0x9B2E5A96, kEq, kBand),
    Row(7, 626, 7, 8, 1, 0x9B3D4F4E, kEq, kBand),
    Row(8, 1000, 8, 10, 1, 0x9B4F5E80, kEq, kBand),
    Row(9, 1600, 9, 2, 1, 0x9B641267, kEq, kBand),
    Row(10, 2500, 20, 5, 1, 0x9B200F1C, kEq, kBand),
    Row(11, 4000, 0.1f, -5, 1, 0x9B52393E, kEq, kBand),
    Row(12, 6300, 1, -8, 1, 0x9B276E65, kEq, kBand),
    Row(13, 10300, 5.2f, -10, 1, 0x9B8F203C, kEq, kBand),
    Row(14, 16200, 8.6f, -2, 1, 0x9BC7292D, kEq, kBand),
    Row(15, 20000, 20, -5, 1, 0x9B834B53, kEq, kBand),
    Row(16, 16200, 8.6f, -2, 1, 0x9BC7292D, kEq, kBand),
    Row(17, 20000, 20, -5, 1, 0x9B834B53, kEq, kBand),
};

// The graphic EQ shows rows 1 to 15; every band starts bypassed.
const BandRecord GeqBandTable[kBandTableRows] = {
    Geq(1, 25, 0x7D8F7013),    Geq(2, 40, 0x7D3F623F),    Geq(3, 63, 0x7D007391),
    Geq(4, 100, 0x7D65406B),   Geq(5, 160, 0x7D1E6800),   Geq(6, 250, 0x7D2E5A96),
    Geq(7, 400, 0x7D3D4F4E),   Geq(8, 630, 0x7D4F5E80),   Geq(9, 1000, 0x7D641267),
    Geq(10, 1600, 0x7D200F1C), Geq(11, 2500, 0x7D52393E), Geq(12, 4000, 0x7D276E65),
    Geq(13, 6300, 0x7D8F203C), Geq(14, 10000, 0x7DC7292D), Geq(15, 16000, 0x7D834B53),
    Geq(16, 18000, 0x7DC7292D), Geq(17, 20000, 0x7D834B53),
};

// The first and last bands are the edge (shelf) filters.
const BandRecord PeqBandTable[kBandTableRows] = {
    Peq(1, 20, 0x7DC7292D, kLowEdge),   Peq(2, 25, 0x7D8F7013, kBand),    Peq(3, 40, 0x7D3F623F, kBand),
    Peq(4, 65, 0x7D007391, kBand),      Peq(5, 100, 0x7D65406B, kBand),   Peq(6, 160, 0x7D1E6800, kBand),
    Peq(7, 250, 0x7D2E5A96, kBand),     Peq(8, 400, 0x7D3D4F4E, kBand),   Peq(9, 650, 0x7D4F5E80, kBand),
    Peq(10, 1000, 0x7D641267, kBand),   Peq(11, 1600, 0x7D200F1C, kBand), Peq(12, 2500, 0x7D52393E, kBand),
    Peq(13, 4000, 0x7D276E65, kBand),   Peq(14, 6500, 0x7D8F203C, kBand), Peq(15, 10000, 0x7DC7292D, kBand),
    Peq(16, 16000, 0x7D834B53, kBand),  Peq(17, 18000, 0x7D834B53, kHighEdge),
};
