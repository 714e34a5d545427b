#include "UIObjectButtonMeterSero.h"

#include "res/ViewPictureIds.h"

namespace UXK {

CUIObjectButtonMeterSero::CUIObjectButtonMeterSero(int index, Gdiplus::PointF& position, Gdiplus::SizeF& size,
                                                     DrawShape shape)
    : CUIObjectButtonMeterKnob(index, position, size, shape, L"ButtonMeterSero%d", IDR_JPG_KNOB_UPRIGHT)
{
}

} // namespace UXK
