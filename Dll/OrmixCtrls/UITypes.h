// Kinds of drawable objects and of style records, and the float-to-pixel
// rounding rule shared by the whole canvas model.
#pragma once

#include <afx.h>
#include <stdint.h>

#include "OrmixCtrlsApi.h"

namespace UXK {

// Object kinds. The value indexes the table of display names from which
// every object's first name is made; the tools use the same values as keys,
// plus the two tool-only keys at the end.
enum class DrawShape : int32_t {
    Unknown = 0,
    Line = 1,
    PolyLine = 2,
    Rectangle = 3,
    Ellipse = 4,
    Arc = 5,
    Curve = 6,
    Bezier = 7,
    Chord = 8,
    Pie = 9,
    Arrow = 10,
    Triangle = 11,
    Slider = 12,
    TextEdit = 13,
    Symbol = 14,
    Group = 15,
    Select = 16,
    Button = 17,
    List = 18,
    Ole = 19,
    ChartPEQ = 20,
    ButtonBand = 21,
    ChartDevice = 22,
    ButtonDevice = 23,
    ChartLevel = 24,
    ButtonLevel = 25,
    StateCrossover = 26,
    StateGeq = 27,
    StatePeq = 28,
    // Tool keys only; never the kind of an object.
    ToolText = 0xFF01,
    ToolProperty = 0xFF03,
};

// The highest kind an object may carry.
const int32_t kLastObjectShape = 28;

// TRUE for the kinds 0 to 28 that an object may carry.
ORMIXCTRLS_API BOOL IsObjectShape(int32_t value);

// Display name of an object kind ("Unknown" for values outside the table).
ORMIXCTRLS_API LPCWSTR GetDrawShapeName(DrawShape shape);

// Kinds of style records. Only these eight values name a record.
enum class ShapeFormatType : int32_t {
    None = 0,
    Text = 1,
    Fill = 2,
    LineColor = 3,
    LineStyle = 4,
    Shadow = 5,
    Scale = 14,
    Position = 15,
    TextBox = 16,
};

// Float to pixel count: the nearest integer, halves away from zero
// (x + 0.5 truncated for x > 0, x - 0.5 truncated otherwise), computed in
// double precision. Values beyond the int range are clamped, NaN gives 0,
// so a corrupt record can never make the conversion undefined.
ORMIXCTRLS_API int RoundToInt(double value);

// Truncation toward zero with the same clamping.
ORMIXCTRLS_API int TruncToInt(double value);

} // namespace UXK
