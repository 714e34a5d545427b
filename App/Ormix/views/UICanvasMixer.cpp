#include "UICanvasMixer.h"

#include "DSPDataBase.h"
#include "UIObjectChartSeroMeter.h"

namespace UXK {

namespace {
ValueBlock Block()
{
    ValueBlock block = {5, &CDSPDataBase::GetMixer, &CDSPDataBase::SetMixer, true, false};
    return block;
}
} // namespace

CUICanvasMixer::CUICanvasMixer()
    : CUIValueCanvas(Block())
{
    m_compareSingle = false;
    m_resetBeforeStore = true;
    m_reportsToParent = true;
}

CUIObjectChartMeter* CUICanvasMixer::CreateChart(Gdiplus::RectF& rect)
{
    return LayOut(new CUIObjectChartSeroMeter(rect, DrawShape::Symbol, 0, -10, -80, 0, 4, this), rect);
}

} // namespace UXK
