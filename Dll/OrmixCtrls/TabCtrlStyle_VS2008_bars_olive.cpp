#include "TabCtrlStyle_VS2008_bars_olive.h"

namespace {

const TabCtrlPalette kPalette = {
    RGB(229, 233, 211), RGB(255, 255, 255), RGB(150, 160, 120), RGB(128, 128, 128),
    RGB(0, 0, 0), RGB(0, 0, 0), RGB(141, 141, 141), RGB(180, 190, 153),
    RGB(96, 119, 66), RGB(255, 255, 255), RGB(190, 200, 150), RGB(255, 255, 255),
    RGB(249, 251, 242), RGB(222, 227, 196), RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(255, 244, 214), RGB(255, 214, 121), RGB(70, 70, 70), RGB(0, 0, 0),
    RGB(255, 231, 162), RGB(251, 140, 60),
};

} // namespace

const TabCtrlPalette& TabCtrlStyle_VS2008_bars_olive::GetPalette() { return kPalette; }
