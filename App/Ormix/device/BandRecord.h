// One band of a crossover or EQ chart: its frequency, Q and gain with their
// limits, bypass flag, colour, the filter type and kind its filter is designed
// from, and the four objects that show it. A plain value, copied whole; the
// pointers never own (the chart that made the objects does).
#pragma once

#include <cstdint>

class OrmixFilterChart;
namespace UXK {
class CUIObjectButtonBand;
class CUIObjectButtonState;
class CUIObjectButtonQfact;
} // namespace UXK

struct BandRecord {
    int32_t Index;       // band number; a chart sets the band's zero-based position
    float Freq;          // Hz
    float Qfact;
    float AltGain;       // dB; carried along with the record, read by no chart
    float Gain;          // dB
    uint8_t Bypass;      // 1 bypassed (drawn flat, not summed)
    float FreqMin, FreqMax;
    float QfactMin, QfactMax;
    float AltGainMin, AltGainMax;
    float GainMin, GainMax;
    uint32_t Color;      // ARGB of the band's knob and value label
    int32_t Type;        // filter type handed to CreateFilter
    int32_t Kind;        // filter kind handed to CreateFilter
    OrmixFilterChart* Chart;
    UXK::CUIObjectButtonBand* Knob;
    UXK::CUIObjectButtonState* Label;
    UXK::CUIObjectButtonQfact* QBar;   // EQ bands only
};
