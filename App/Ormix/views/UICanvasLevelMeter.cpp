#include "UICanvasLevelMeter.h"

#include "ModelRules.h"

namespace UXK {

CUIObjectChartMeter* CUICanvasLevelMeter::CreateChart(Gdiplus::RectF& rect)
{
    char family[64] = {};
    WideCharToMultiByte(CP_THREAD_ACP, 0, m_modelText, -1, family, sizeof(family) - 1, NULL, NULL);
    float maximum = 20;
    float minimum = -40;
    GetLevelMeterRange(family, maximum, minimum);
    return LayOut(new CUIObjectChartLevelMeter(rect, DrawShape::Symbol, 0, minimum, minimum, maximum, 22, this), rect);
}

} // namespace UXK
