// TabCtrlStyle_VS2008_client_silver: the gradient tabs in silver.
#pragma once

#include "TabCtrlStyle_VS2008_client_classic.h"

class ORMIXCTRLS_API TabCtrlStyle_VS2008_client_silver : public TabCtrlStyle_VS2008_client_classic
{
protected:
    const TabCtrlPalette& GetPalette() override;
};
