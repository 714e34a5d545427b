#include "TabCtrlStyle_VS2008_client_blue.h"

const TabCtrlPalette& TabCtrlStyle_VS2008_client_blue::GetPalette()
{
    return TabCtrlStyle_VS2008_client_classic::GetPalette();
}
