#include "UICanvasTreble.h"

#include "DSPDataBase.h"
#include "UIObjectChartSeroMeter.h"

namespace UXK {

namespace {
ValueBlock Block()
{
    ValueBlock block = {15, &CDSPDataBase::GetTreble, &CDSPDataBase::SetTreble, false, true};
    return block;
}
} // namespace

CUICanvasTreble::CUICanvasTreble()
    : CUIValueCanvas(Block())
{
}

CUIObjectChartMeter* CUICanvasTreble::CreateChart(Gdiplus::RectF& rect)
{
    return LayOut(new CUIObjectChartSeroMeter(rect, DrawShape::Symbol, 0, 0, -10, 10, 22, this), rect);
}

} // namespace UXK
