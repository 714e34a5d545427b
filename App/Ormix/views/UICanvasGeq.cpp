#include "UICanvasGeq.h"

#include "UIObjectChartGeq.h"

namespace UXK {

namespace {
const EqCanvasKind kGeqCanvas = {true, 15, 0.0f, L"ChartGeq", L"CUICanvasGeq::OnCreate ", 3, 2000, {13, 0, 0}};
} // namespace

CUICanvasGeq::CUICanvasGeq()
    : CUICanvasEq(kGeqCanvas)
{
}

CUIObjectChartEq* CUICanvasGeq::CreateEqChart(const Gdiplus::RectF& rect)
{
    return new CUIObjectChartGeq(rect, DrawShape::ChartPEQ, m_kind.bandCount, this);
}

} // namespace UXK
