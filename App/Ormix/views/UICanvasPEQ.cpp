#include "UICanvasPEQ.h"

#include "UIObjectChartPEQ.h"

namespace UXK {

namespace {
const EqCanvasKind kPeqCanvas = {false, 17, 70.0f, L"ChartPeq", L"CUICanvasPEQ::OnCreate ", 2, 3000, {11, 21, 23}};
} // namespace

CUICanvasPEQ::CUICanvasPEQ()
    : CUICanvasEq(kPeqCanvas)
{
}

CUIObjectChartEq* CUICanvasPEQ::CreateEqChart(const Gdiplus::RectF& rect)
{
    return new CUIObjectChartPEQ(rect, DrawShape::ChartPEQ, m_kind.bandCount, this);
}

} // namespace UXK
