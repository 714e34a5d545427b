#include "TabCtrlStyle_VS2008_client_silver.h"

namespace {

const TabCtrlPalette kPalette = {
    RGB(218, 218, 228), RGB(255, 255, 255), RGB(150, 150, 170), RGB(128, 128, 128),
    RGB(0, 0, 0), RGB(0, 0, 0), RGB(141, 141, 141), RGB(140, 140, 160),
    RGB(100, 100, 120), RGB(255, 255, 255), RGB(190, 190, 205), RGB(255, 255, 255),
    RGB(245, 245, 250), RGB(208, 208, 222), RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(255, 244, 214), RGB(255, 214, 121), RGB(70, 70, 70), RGB(0, 0, 0),
    RGB(255, 231, 162), RGB(251, 140, 60),
};

} // namespace

const TabCtrlPalette& TabCtrlStyle_VS2008_client_silver::GetPalette() { return kPalette; }
