// The block tab page of the crossover.
#pragma once

#include "BlockPage.h"
#include "UICanvasCrossover.h"

class COrmixFormCrossover : public CBlockPage
{
public:
    explicit COrmixFormCrossover(CWnd* parent = NULL);
    // The page's canvas, NULL before the page's window exists.
    UXK::CUICanvasCrossover* GetCanvas() const { return CanvasAs<UXK::CUICanvasCrossover>(); }

protected:
    CWnd* MakeCanvas(LPCTSTR windowClass, const CRect& area) override;
};
