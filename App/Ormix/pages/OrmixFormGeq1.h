// The block tab page of the graphic EQ.
#pragma once

#include "BlockPage.h"
#include "UICanvasGeq.h"

class COrmixFormGeq1 : public CBlockPage
{
public:
    explicit COrmixFormGeq1(CWnd* parent = NULL);
    // The page's canvas, NULL before the page's window exists.
    UXK::CUICanvasGeq* GetCanvas() const { return CanvasAs<UXK::CUICanvasGeq>(); }

protected:
    CWnd* MakeCanvas(LPCTSTR windowClass, const CRect& area) override;
};
