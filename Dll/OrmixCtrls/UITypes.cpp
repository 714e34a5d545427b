#include "UITypes.h"

#include <climits>
#include <cmath>

namespace UXK {

namespace {
const wchar_t* const kShapeNames[kLastObjectShape + 1] = {
    L"Unknown", L"Line", L"PolyLine", L"Rectangle", L"Ellipse", L"Arc", L"Curve",
    L"Bezier", L"Chord", L"Pie", L"Arrow", L"Triangle", L"Slider", L"TextEdit",
    L"Symbol", L"Group", L"Select", L"Button", L"List", L"Ole", L"ChartPEQ",
    L"ButtonBand", L"ChartDevice", L"ButtonDevice", L"ChartLevel", L"ButtonLevel",
    L"StateCrossover", L"StateGeq", L"StatePeq",
};

int ClampToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}
} // namespace

BOOL IsObjectShape(int32_t value)
{
    return value >= 0 && value <= kLastObjectShape;
}

LPCWSTR GetDrawShapeName(DrawShape shape)
{
    const int32_t value = static_cast<int32_t>(shape);
    return IsObjectShape(value) ? kShapeNames[value] : kShapeNames[0];
}

int RoundToInt(double value)
{
    return ClampToInt(value > 0 ? value + 0.5 : value - 0.5);
}

int TruncToInt(double value)
{
    return ClampToInt(value);
}

} // namespace UXK
