#include "UICanvasBass.h"

#include "DSPDataBase.h"
#include "UIObjectChartSeroMeter.h"

namespace UXK {

namespace {
ValueBlock Block()
{
    ValueBlock block = {16, &CDSPDataBase::GetBass, &CDSPDataBase::SetBass, false, true};
    return block;
}
} // namespace

CUICanvasBass::CUICanvasBass()
    : CUIValueCanvas(Block())
{
}

CUIObjectChartMeter* CUICanvasBass::CreateChart(Gdiplus::RectF& rect)
{
    CUIObjectChartSeroMeter* chart =
        new CUIObjectChartSeroMeter(rect, DrawShape::Symbol, 0, 0, -10, 10, 22, this);
    Gdiplus::PointF offset(0, 40);
    Gdiplus::SizeF labelSize(42, 45);
    chart->SetLayout(DrawShape::Symbol, rect, offset, labelSize, 12, 5);
    return chart;
}

} // namespace UXK
