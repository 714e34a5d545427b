// TabCtrlStyle_VS2008_client_olive: the gradient tabs in olive.
#pragma once

#include "TabCtrlStyle_VS2008_client_classic.h"

class ORMIXCTRLS_API TabCtrlStyle_VS2008_client_olive : public TabCtrlStyle_VS2008_client_classic
{
protected:
    const TabCtrlPalette& GetPalette() override;
};
