#include "TabCtrlStyle_VS2008_bars_classic_custom1.h"

const TabCtrlPalette& TabCtrlStyle_VS2008_bars_classic_custom1::GetPalette()
{
    return TabCtrlStyle_VS2008_bars_classic::GetPalette();
}
