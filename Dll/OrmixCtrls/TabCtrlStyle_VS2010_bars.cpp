#include "TabCtrlStyle_VS2010_bars.h"

namespace {

const TabCtrlPalette kPalette = {
    RGB(41, 57, 85), RGB(255, 255, 255), RGB(41, 57, 85), RGB(41, 57, 85),
    RGB(255, 255, 255), RGB(0, 0, 0), RGB(120, 135, 160), RGB(62, 82, 116),
    RGB(255, 255, 255), RGB(255, 252, 242), RGB(255, 232, 166), RGB(155, 167, 183),
    RGB(41, 57, 85), RGB(41, 57, 85), RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(91, 113, 153), RGB(76, 96, 130), RGB(206, 212, 221), RGB(255, 255, 255),
    RGB(91, 113, 153), RGB(255, 232, 166),
};

} // namespace

const TabCtrlPalette& TabCtrlStyle_VS2010_bars::GetPalette() { return kPalette; }
