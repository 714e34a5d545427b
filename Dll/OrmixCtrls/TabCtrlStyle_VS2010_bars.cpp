#include "TabCtrlStyle_VS2010_bars.h"

const TabCtrlPalette& TabCtrlStyle_VS2010_bars::GetPalette()
{
    return TabCtrlStyle_VS2010_client::GetPalette();
}
