#include "TabCtrlStyle_VS2008_bars_silver.h"

const TabCtrlPalette& TabCtrlStyle_VS2008_bars_silver::GetPalette()
{
    return TabCtrlStyle_VS2008_bars_classic::GetPalette();
}
