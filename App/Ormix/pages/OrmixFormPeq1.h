// The block tab page of the input side's parametric EQ.
#pragma once

#include "BlockPage.h"
#include "UICanvasPEQ.h"

class COrmixFormPeq1 : public CBlockPage
{
public:
    explicit COrmixFormPeq1(CWnd* parent = NULL);
    // The page's canvas, NULL before the page's window exists.
    UXK::CUICanvasPEQ* GetCanvas() const { return CanvasAs<UXK::CUICanvasPEQ>(); }

protected:
    CWnd* MakeCanvas(LPCTSTR windowClass, const CRect& area) override;
};
