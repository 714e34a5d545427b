#include "TabCtrlStyle_VS2008_bars_classic_custom1.h"

namespace {

const TabCtrlPalette kPalette = {
    RGB(226, 223, 218), RGB(255, 255, 255), RGB(128, 128, 128), RGB(128, 128, 128),
    RGB(60, 60, 60), RGB(0, 0, 0), RGB(141, 141, 141), RGB(181, 181, 181),
    RGB(181, 181, 181), RGB(255, 255, 255), RGB(200, 200, 200), RGB(255, 255, 255),
    RGB(251, 251, 251), RGB(226, 223, 218), RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(255, 255, 255), RGB(232, 230, 224), RGB(70, 70, 70), RGB(0, 0, 0),
    RGB(232, 230, 224), RGB(190, 186, 178),
};

} // namespace

const TabCtrlPalette& TabCtrlStyle_VS2008_bars_classic_custom1::GetPalette() { return kPalette; }
