#include "EqChartRig.h"

namespace eqtest {

std::set<int>& HeldKeys()
{
    static std::set<int> keys;
    return keys;
}

SHORT HeldKeyState(int virtualKey)
{
    return HeldKeys().count(virtualKey) != 0 ? static_cast<SHORT>(0x8000) : 0;
}

LPARAM At(float x, float y)
{
    return MAKELPARAM(static_cast<int>(x), static_cast<int>(y));
}

LPARAM KnobPoint(UXK::CUIObjectChartEq& chart, int band)
{
    const Gdiplus::PointF p = chart.GetHandlePoint(band);
    return At(p.X, p.Y);
}

} // namespace eqtest
