// The block tab page of the limiter.
#pragma once

#include "BlockPage.h"
#include "UICanvasLimiter.h"

class COrmixFormLimiter : public CBlockPage
{
public:
    explicit COrmixFormLimiter(CWnd* parent = NULL);
    // The page's canvas, NULL before the page's window exists.
    UXK::CUICanvasLimiter* GetCanvas() const { return CanvasAs<UXK::CUICanvasLimiter>(); }

protected:
    CWnd* MakeCanvas(LPCTSTR windowClass, const CRect& area) override;
    // The page's caption and device id along its bottom edge.
    void DrawHeader(CDC& dc) override;
};
