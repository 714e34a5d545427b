#include "TabCtrlStyle_VS2008_client_olive.h"

namespace {

const TabCtrlPalette kPalette = {
    RGB(217, 222, 190), RGB(255, 255, 255), RGB(150, 160, 120), RGB(128, 128, 128),
    RGB(0, 0, 0), RGB(0, 0, 0), RGB(141, 141, 141), RGB(143, 158, 102),
    RGB(96, 119, 66), RGB(255, 255, 255), RGB(190, 200, 150), RGB(255, 255, 255),
    RGB(247, 249, 236), RGB(206, 214, 167), RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(255, 244, 214), RGB(255, 214, 121), RGB(70, 70, 70), RGB(0, 0, 0),
    RGB(255, 231, 162), RGB(251, 140, 60),
};

} // namespace

const TabCtrlPalette& TabCtrlStyle_VS2008_client_olive::GetPalette() { return kPalette; }
