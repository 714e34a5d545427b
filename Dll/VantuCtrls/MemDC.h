// An off-screen drawing context over a rectangle of a target context: what is
// drawn on it reaches the target in one copy when it is flushed (at the latest
// when it is destroyed). A printing target is drawn on directly.
#pragma once
#include <afxwin.h>
#include "VantuCtrlsApi.h"

class VANTUCTRLS_API _CMemDC : public CDC
{
public:
    explicit _CMemDC(CDC* pDC, const CRect* pRect = NULL);
    virtual ~_CMemDC();

    void Flush();
    _CMemDC* operator->() { return this; }
    operator _CMemDC*() { return this; }

private:
    CDC* m_pDC;
    HGDIOBJ m_hOldBitmap;
    CBitmap m_bitmap;
    CRect m_rect;
    BOOL m_bMemDC;
    BOOL m_bFlushed;

    _CMemDC(const _CMemDC&) = delete;
    _CMemDC& operator=(const _CMemDC&) = delete;
};
