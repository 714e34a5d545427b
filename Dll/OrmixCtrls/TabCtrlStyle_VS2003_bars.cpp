#include "TabCtrlStyle_VS2003_bars.h"

const TabCtrlPalette& TabCtrlStyle_VS2003_bars::GetPalette()
{
    return TabCtrlStyle_VS2003_client::GetPalette();
}
