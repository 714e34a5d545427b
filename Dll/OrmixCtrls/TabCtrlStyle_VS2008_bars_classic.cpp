#include "TabCtrlStyle_VS2008_bars_classic.h"

const TabCtrlPalette& TabCtrlStyle_VS2008_bars_classic::GetPalette()
{
    return TabCtrlStyle_VS2008_client_classic::GetPalette();
}
