// What a value control shows, for whoever looks from outside the program (an
// accessibility aid, the tests that drive the program as a user does): a
// registered message that a canvas or page answers with the number or text it
// shows at that moment, taken from its charts and controls. Nothing is kept
// for it; a control that shows no such part answers 0.
//
// wParam: the part in bits 0-7, the item (band, mixer input) in bits 8-23,
// for texts the first character wanted in bits 24-39; a part asked at a point
// of the window (a tile) has its x as the item and its y in bits 40-55.
// Answer: a number as kShownNumber | its float bits; a text as kShownText |
// up to three UTF-16 units (the first in the low 16 bits, 0 after the end).
#pragma once

#include <afxwin.h>

namespace UXK {

extern const UINT UWM_SHOWN_VALUE;

enum ShownPart {
    SHOWN_VALUE = 0,      // a fader's value, in its own unit
    SHOWN_FREQ = 1,       // EQ band item
    SHOWN_Q = 2,
    SHOWN_BOOST = 3,
    SHOWN_BYPASS = 4,
    SHOWN_LOW = 5,        // crossover
    SHOWN_HIGH = 6,
    SHOWN_GAIN = 7,
    SHOWN_TYPE = 8,
    SHOWN_THRESHOLD = 9,  // limiter: the chart's knob; the fader is SHOWN_THRESHOLD_FADER
    SHOWN_ATTACK = 10,
    SHOWN_RELEASE = 11,
    SHOWN_ROUTING = 12,   // input level page: the source whose icon is lit
    SHOWN_TILE_TEXT = 13, // Main page: the name of the channel tile at a point
    SHOWN_THRESHOLD_FADER = 14,
};

const LRESULT kShownNumber = static_cast<LRESULT>(1ULL << 62);
const LRESULT kShownText = static_cast<LRESULT>(2ULL << 62);

inline int ShownPartOf(WPARAM wParam) { return static_cast<int>(wParam & 0xFF); }
inline int ShownItemOf(WPARAM wParam) { return static_cast<int>((wParam >> 8) & 0xFFFF); }
inline unsigned ShownOffsetOf(WPARAM wParam) { return static_cast<unsigned>((static_cast<ULONGLONG>(wParam) >> 24) & 0xFFFF); }
inline CPoint ShownPointOf(WPARAM wParam)
{
    return CPoint(ShownItemOf(wParam), static_cast<int>((static_cast<ULONGLONG>(wParam) >> 40) & 0xFFFF));
}

LRESULT ShownNumber(float value);
LRESULT ShownText(const CString& text, unsigned offset);

} // namespace UXK
