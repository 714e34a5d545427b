#include "UIObjectChartGeq.h"

#include "BandTables.h"

namespace UXK {

const EqChartKind& CUIObjectChartGeq::KindRecord()
{
    static const EqChartKind kind = {true, L"ChartGeq", L"CUIObjectChartGeq", L"Graphic Equalizer", GeqBandTable};
    return kind;
}

CUIObjectChartGeq::CUIObjectChartGeq(const Gdiplus::RectF& rect, DrawShape shape, unsigned bandCount, CWnd* owner)
    : CUIObjectChartEq(KindRecord(), rect, shape, bandCount, owner)
{
}

} // namespace UXK
