#include "TabCtrlStyle_VS2008_bars_blue_custom1.h"

namespace {

const TabCtrlPalette kPalette = {
    RGB(212, 231, 255), RGB(255, 255, 255), RGB(101, 147, 207), RGB(128, 128, 128),
    RGB(60, 60, 60), RGB(0, 0, 0), RGB(141, 162, 196), RGB(155, 174, 205),
    RGB(155, 174, 205), RGB(255, 255, 255), RGB(160, 186, 224), RGB(255, 255, 255),
    RGB(241, 247, 253), RGB(213, 227, 247), RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(255, 244, 214), RGB(255, 214, 121), RGB(70, 70, 70), RGB(0, 0, 0),
    RGB(255, 231, 162), RGB(251, 140, 60),
};

} // namespace

const TabCtrlPalette& TabCtrlStyle_VS2008_bars_blue_custom1::GetPalette() { return kPalette; }
