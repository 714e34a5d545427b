#include "TabCtrlStyle_VS2003_bars.h"

namespace {

const TabCtrlPalette kPalette = {
    RGB(236, 233, 216), RGB(255, 255, 255), RGB(128, 128, 128), RGB(128, 128, 128),
    RGB(113, 111, 100), RGB(0, 0, 0), RGB(172, 168, 153), RGB(172, 168, 153),
    RGB(128, 128, 128), RGB(255, 255, 255), RGB(113, 111, 100), RGB(172, 168, 153),
    RGB(247, 243, 233), RGB(247, 243, 233), RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(252, 250, 244), RGB(240, 236, 224), RGB(113, 111, 100), RGB(0, 0, 0),
    RGB(225, 230, 232), RGB(182, 189, 210),
};

} // namespace

const TabCtrlPalette& TabCtrlStyle_VS2003_bars::GetPalette() { return kPalette; }
