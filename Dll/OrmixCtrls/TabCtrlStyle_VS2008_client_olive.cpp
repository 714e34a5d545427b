#include "TabCtrlStyle_VS2008_client_olive.h"

const TabCtrlPalette& TabCtrlStyle_VS2008_client_olive::GetPalette()
{
    return TabCtrlStyle_VS2008_client_classic::GetPalette();
}
