#include "UIObjectChartPEQ.h"

#include "BandTables.h"

namespace UXK {

const EqChartKind& CUIObjectChartPEQ::KindRecord()
{
    static const EqChartKind kind = {false, L"ChartPEQ", L"CUIObjectChartPEQ", L"Parametric Equalizer",
                                     PeqBandTable};
    return kind;
}

CUIObjectChartPEQ::CUIObjectChartPEQ(const Gdiplus::RectF& rect, DrawShape shape, unsigned bandCount, CWnd* owner)
    : CUIObjectChartEq(KindRecord(), rect, shape, bandCount, owner)
{
}

} // namespace UXK
