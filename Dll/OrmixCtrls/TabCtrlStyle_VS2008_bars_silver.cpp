#include "TabCtrlStyle_VS2008_bars_silver.h"

namespace {

const TabCtrlPalette kPalette = {
    RGB(230, 230, 237), RGB(255, 255, 255), RGB(150, 150, 170), RGB(128, 128, 128),
    RGB(0, 0, 0), RGB(0, 0, 0), RGB(141, 141, 141), RGB(178, 178, 191),
    RGB(100, 100, 120), RGB(255, 255, 255), RGB(190, 190, 205), RGB(255, 255, 255),
    RGB(248, 248, 251), RGB(223, 223, 233), RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(255, 244, 214), RGB(255, 214, 121), RGB(70, 70, 70), RGB(0, 0, 0),
    RGB(255, 231, 162), RGB(251, 140, 60),
};

} // namespace

const TabCtrlPalette& TabCtrlStyle_VS2008_bars_silver::GetPalette() { return kPalette; }
