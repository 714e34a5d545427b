// The block tab page of the output side's parametric EQ.
#pragma once

#include "BlockPage.h"
#include "UICanvasPEQ.h"

class COrmixFormPeq2 : public CBlockPage
{
public:
    explicit COrmixFormPeq2(CWnd* parent = NULL);
    // The page's canvas, NULL before the page's window exists.
    UXK::CUICanvasPEQ* GetCanvas() const { return CanvasAs<UXK::CUICanvasPEQ>(); }

protected:
    CWnd* MakeCanvas(LPCTSTR windowClass, const CRect& area) override;
};
