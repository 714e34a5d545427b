// TabCtrlComplex: the tab control the main window uses twice. It holds one
// object of every style so that a style can be installed by pointer; the
// style objects hold no state and may serve other controls too.
#pragma once

#include "TabCtrl.h"
#include "TabCtrlStyle_base.h"
#include "TabCtrlStyle_VS2003_client.h"
#include "TabCtrlStyle_VS2003_client_custom1.h"
#include "TabCtrlStyle_VS2003_bars.h"
#include "TabCtrlStyle_VS2003_bars_custom1.h"
#include "TabCtrlStyle_VS2008_client_classic.h"
#include "TabCtrlStyle_VS2008_client_blue.h"
#include "TabCtrlStyle_VS2008_client_silver.h"
#include "TabCtrlStyle_VS2008_client_olive.h"
#include "TabCtrlStyle_VS2008_bars_classic.h"
#include "TabCtrlStyle_VS2008_bars_classic_custom1.h"
#include "TabCtrlStyle_VS2008_bars_blue.h"
#include "TabCtrlStyle_VS2008_bars_blue_custom1.h"
#include "TabCtrlStyle_VS2008_bars_silver.h"
#include "TabCtrlStyle_VS2008_bars_silver_custom1.h"
#include "TabCtrlStyle_VS2008_bars_olive.h"
#include "TabCtrlStyle_VS2008_bars_olive_custom1.h"
#include "TabCtrlStyle_VS2010_client.h"
#include "TabCtrlStyle_VS2010_client_custom1.h"
#include "TabCtrlStyle_VS2010_client_custom2.h"
#include "TabCtrlStyle_VS2010_bars.h"
#include "TabCtrlStyle_Ormix_client_gold.h"
#include "TabCtrlStyle_Ormix_taskbar_gold.h"

class TabCtrlComplex : public TabCtrl
{
public:
    TabCtrlStyle_base m_style_base;
    TabCtrlStyle_VS2003_client m_style_VS2003_client;
    TabCtrlStyle_VS2003_client_custom1 m_style_VS2003_client_custom1;
    TabCtrlStyle_VS2003_bars m_style_VS2003_bars;
    TabCtrlStyle_VS2003_bars_custom1 m_style_VS2003_bars_custom1;
    TabCtrlStyle_VS2008_client_classic m_style_VS2008_client_classic;
    TabCtrlStyle_VS2008_client_blue m_style_VS2008_client_blue;
    TabCtrlStyle_VS2008_client_silver m_style_VS2008_client_silver;
    TabCtrlStyle_VS2008_client_olive m_style_VS2008_client_olive;
    TabCtrlStyle_VS2008_bars_classic m_style_VS2008_bars_classic;
    TabCtrlStyle_VS2008_bars_classic_custom1 m_style_VS2008_bars_classic_custom1;
    TabCtrlStyle_VS2008_bars_blue m_style_VS2008_bars_blue;
    TabCtrlStyle_VS2008_bars_blue_custom1 m_style_VS2008_bars_blue_custom1;
    TabCtrlStyle_VS2008_bars_silver m_style_VS2008_bars_silver;
    TabCtrlStyle_VS2008_bars_silver_custom1 m_style_VS2008_bars_silver_custom1;
    TabCtrlStyle_VS2008_bars_olive m_style_VS2008_bars_olive;
    TabCtrlStyle_VS2008_bars_olive_custom1 m_style_VS2008_bars_olive_custom1;
    TabCtrlStyle_VS2010_client m_style_VS2010_client;
    TabCtrlStyle_VS2010_client_custom1 m_style_VS2010_client_custom1;
    TabCtrlStyle_VS2010_client_custom2 m_style_VS2010_client_custom2;
    TabCtrlStyle_VS2010_bars m_style_VS2010_bars;
    TabCtrlStyle_Ormix_client_gold m_style_Ormix_client_gold;
    TabCtrlStyle_Ormix_taskbar_gold m_style_Ormix_taskbar_gold;
};
