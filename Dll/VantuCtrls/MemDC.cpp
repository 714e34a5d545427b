#include "MemDC.h"

_CMemDC::_CMemDC(CDC* pDC, const CRect* pRect)
    : m_pDC(pDC), m_hOldBitmap(NULL), m_bMemDC(!pDC->IsPrinting()), m_bFlushed(FALSE)
{
    if (pRect == NULL)
        pDC->GetClipBox(&m_rect);
    else
        m_rect = *pRect;

    if (m_bMemDC) {
        CreateCompatibleDC(pDC);
        CRect device = m_rect;
        pDC->LPtoDP(&device);
        m_bitmap.CreateCompatibleBitmap(pDC, device.Width(), device.Height());
        m_hOldBitmap = ::SelectObject(m_hDC, m_bitmap.m_hObject);
        SetMapMode(pDC->GetMapMode());
        SetWindowExt(pDC->GetWindowExt());
        SetViewportExt(pDC->GetViewportExt());
        SetWindowOrg(m_rect.left, m_rect.top);
    } else {
        m_bPrinting = TRUE;
        m_hDC = pDC->m_hDC;
        m_hAttribDC = pDC->m_hAttribDC;
    }
    FillSolidRect(&m_rect, pDC->GetBkColor());
}

void _CMemDC::Flush()
{
    if (m_bFlushed)
        return;
    m_bFlushed = TRUE;
    if (m_bMemDC) {
        m_pDC->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top,
                      SRCCOPY);
        ::SelectObject(m_hDC, m_hOldBitmap);
    }
}

_CMemDC::~_CMemDC()
{
    Flush();
    if (!m_bMemDC) {
        // The target's handles were borrowed: give them back untouched.
        m_hDC = NULL;
        m_hAttribDC = NULL;
    }
}
