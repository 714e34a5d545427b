#include "TabCtrlStyle_VS2008_bars_olive.h"

const TabCtrlPalette& TabCtrlStyle_VS2008_bars_olive::GetPalette()
{
    return TabCtrlStyle_VS2008_bars_classic::GetPalette();
}
