#include "TabCtrlStyle_VS2010_client_custom2.h"

const TabCtrlPalette& TabCtrlStyle_VS2010_client_custom2::GetPalette()
{
    return TabCtrlStyle_VS2010_client::GetPalette();
}
