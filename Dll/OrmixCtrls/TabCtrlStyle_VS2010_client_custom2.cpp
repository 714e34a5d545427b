#include "TabCtrlStyle_VS2010_client_custom2.h"

namespace {

const TabCtrlPalette kPalette = {
    RGB(238, 238, 242), RGB(255, 255, 255), RGB(238, 238, 242), RGB(204, 206, 219),
    RGB(30, 30, 30), RGB(0, 0, 0), RGB(162, 164, 165), RGB(204, 206, 219),
    RGB(0, 122, 204), RGB(255, 252, 242), RGB(255, 232, 166), RGB(155, 167, 183),
    RGB(238, 238, 242), RGB(238, 238, 242), RGB(255, 255, 255), RGB(245, 245, 245),
    RGB(201, 222, 245), RGB(201, 222, 245), RGB(30, 30, 30), RGB(0, 122, 204),
    RGB(201, 222, 245), RGB(0, 122, 204),
};

} // namespace

const TabCtrlPalette& TabCtrlStyle_VS2010_client_custom2::GetPalette() { return kPalette; }
