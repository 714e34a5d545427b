#include "TabCtrlStyle_VS2008_client_silver.h"

const TabCtrlPalette& TabCtrlStyle_VS2008_client_silver::GetPalette()
{
    return TabCtrlStyle_VS2008_client_classic::GetPalette();
}
