#include "TabCtrlStyle_VS2003_bars_custom1.h"

namespace {

const TabCtrlPalette kPalette = {
    RGB(255, 251, 240), RGB(255, 255, 255), RGB(128, 128, 128), RGB(128, 128, 128),
    RGB(96, 64, 32), RGB(64, 32, 0), RGB(172, 168, 153), RGB(172, 168, 153),
    RGB(128, 128, 128), RGB(255, 255, 255), RGB(113, 111, 100), RGB(172, 168, 153),
    RGB(247, 243, 233), RGB(247, 243, 233), RGB(255, 255, 255), RGB(255, 248, 230),
    RGB(252, 250, 244), RGB(240, 236, 224), RGB(113, 111, 100), RGB(0, 0, 0),
    RGB(225, 230, 232), RGB(182, 189, 210),
};

} // namespace

const TabCtrlPalette& TabCtrlStyle_VS2003_bars_custom1::GetPalette() { return kPalette; }
