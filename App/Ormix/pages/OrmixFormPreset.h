// The block tab page of the presets.
#pragma once

#include "BlockPage.h"
#include "UICanvasPreset.h"

class COrmixFormPreset : public CBlockPage
{
public:
    explicit COrmixFormPreset(CWnd* parent = NULL);
    // The page's canvas, NULL before the page's window exists.
    UXK::CUICanvasPreset* GetCanvas() const { return CanvasAs<UXK::CUICanvasPreset>(); }

protected:
    CWnd* MakeCanvas(LPCTSTR windowClass, const CRect& area) override;
};
