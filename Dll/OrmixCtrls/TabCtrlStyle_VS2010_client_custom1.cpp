#include "TabCtrlStyle_VS2010_client_custom1.h"

namespace {

const TabCtrlPalette kPalette = {
    RGB(45, 45, 48), RGB(255, 255, 255), RGB(45, 45, 48), RGB(45, 45, 48),
    RGB(255, 255, 255), RGB(255, 255, 255), RGB(120, 135, 160), RGB(63, 63, 70),
    RGB(0, 122, 204), RGB(255, 252, 242), RGB(255, 232, 166), RGB(155, 167, 183),
    RGB(45, 45, 48), RGB(45, 45, 48), RGB(0, 122, 204), RGB(0, 122, 204),
    RGB(28, 151, 234), RGB(28, 151, 234), RGB(206, 212, 221), RGB(255, 255, 255),
    RGB(63, 63, 70), RGB(0, 122, 204),
};

} // namespace

const TabCtrlPalette& TabCtrlStyle_VS2010_client_custom1::GetPalette() { return kPalette; }
