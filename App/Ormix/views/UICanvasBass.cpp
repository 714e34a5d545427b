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
    return LayOut(new CUIObjectChartSeroMeter(rect, DrawShape::Symbol, 0, 0, -10, 10, 22, this), rect);
}

} // namespace UXK
