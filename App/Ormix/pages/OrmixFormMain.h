// The block tab page of the device list.
#pragma once

#include "BlockPage.h"
#include "UICanvasMain.h"

class COrmixFormMain : public CBlockPage
{
public:
    explicit COrmixFormMain(CWnd* parent = NULL);
    // The page's canvas, NULL before the page's window exists.
    UXK::CUICanvasMain* GetCanvas() const { return CanvasAs<UXK::CUICanvasMain>(); }

    // The tiles placed on the device list, in chart order; none before the
    // page's window exists.
    DeviceTileList DeviceListTiles() const;

protected:
    CWnd* MakeCanvas(LPCTSTR windowClass, const CRect& area) override;
};
