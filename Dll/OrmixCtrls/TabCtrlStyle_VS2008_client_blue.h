// TabCtrlStyle_VS2008_client_blue: the gradient tabs in blue.
#pragma once

#include "TabCtrlStyle_VS2008_client_classic.h"

class ORMIXCTRLS_API TabCtrlStyle_VS2008_client_blue : public TabCtrlStyle_VS2008_client_classic
{
protected:
    const TabCtrlPalette& GetPalette() override;
};
