#include "TabCtrlStyle_VS2008_client_blue.h"

namespace {

const TabCtrlPalette kPalette = {
    RGB(191, 219, 255), RGB(255, 255, 255), RGB(101, 147, 207), RGB(128, 128, 128),
    RGB(0, 0, 0), RGB(0, 0, 0), RGB(141, 162, 196), RGB(105, 134, 181),
    RGB(59, 97, 156), RGB(255, 255, 255), RGB(160, 186, 224), RGB(255, 255, 255),
    RGB(235, 243, 253), RGB(193, 214, 244), RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(255, 244, 214), RGB(255, 214, 121), RGB(70, 70, 70), RGB(0, 0, 0),
    RGB(255, 231, 162), RGB(251, 140, 60),
};

} // namespace

const TabCtrlPalette& TabCtrlStyle_VS2008_client_blue::GetPalette() { return kPalette; }
