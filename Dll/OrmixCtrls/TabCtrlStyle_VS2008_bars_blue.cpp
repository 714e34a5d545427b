#include "TabCtrlStyle_VS2008_bars_blue.h"

const TabCtrlPalette& TabCtrlStyle_VS2008_bars_blue::GetPalette()
{
    return TabCtrlStyle_VS2008_bars_classic::GetPalette();
}
