#include "TabCtrlStyle_VS2010_client_custom1.h"

const TabCtrlPalette& TabCtrlStyle_VS2010_client_custom1::GetPalette()
{
    return TabCtrlStyle_VS2010_client::GetPalette();
}
