#include "UIObjectButtonMeterGaro.h"

#include "res/ViewPictureIds.h"

namespace UXK {

CUIObjectButtonMeterGaro::CUIObjectButtonMeterGaro(int index, Gdiplus::PointF& position, Gdiplus::SizeF& size,
                                                     DrawShape shape)
    : CUIObjectButtonMeterKnob(index, position, size, shape, L"ButtonMeterGaro%d", IDR_JPG_KNOB_LYING)
{
}

} // namespace UXK
