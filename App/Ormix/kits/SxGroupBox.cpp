#include "SxGroupBox.h"

#include <algorithm>

#include "TextTrace.h"

BEGIN_MESSAGE_MAP(CSxGroupBox, CButton)
    ON_WM_PAINT()
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CSxGroupBox::CSxGroupBox()
    : m_crShadow(::GetSysColor(COLOR_BTNSHADOW)), m_crHighlight(::GetSysColor(COLOR_BTNHIGHLIGHT)),
      m_crSysShadow(m_crShadow), m_crSysHighlight(m_crHighlight), m_bNoTitle(FALSE), m_nLineWidth(1), m_nOffset(0),
      m_crText(RGB(0, 0, 0)), m_pFont(NULL), m_nAlign(AlignLeft), m_nMargin(8), m_nFrameStyle(StyleEtched),
      m_rcFrame{0, 0, 0, 0}
{
    CreateDefaultFont();
}

CSxGroupBox::~CSxGroupBox()
{
    delete m_pFont;
}

void CSxGroupBox::CreateDefaultFont()
{
    LOGFONT lf = {};
    lf.lfHeight = 80;
    lf.lfWeight = FW_NORMAL;
    lf.lfOutPrecision = OUT_STROKE_PRECIS;
    lf.lfClipPrecision = CLIP_STROKE_PRECIS;
    lf.lfQuality = PROOF_QUALITY;
    lstrcpynW(lf.lfFaceName, L"MS Sans Serif", LF_FACESIZE);
    m_pFont = new CFont;
    m_pFont->CreatePointFontIndirect(&lf);
}

void CSxGroupBox::SetFrameColors(COLORREF shadow, COLORREF highlight, BOOL redraw)
{
    m_crShadow = shadow ? shadow : m_crSysShadow;
    m_crHighlight = highlight ? highlight : m_crSysHighlight;
    if (redraw && m_hWnd)
        ::InvalidateRect(m_hWnd, NULL, FALSE);
}

void CSxGroupBox::SetFont(const LOGFONT* font)
{
    delete m_pFont;
    m_pFont = NULL;
    if (!font) {
        CreateDefaultFont();
        return;
    }
    m_pFont = new CFont;
    m_pFont->CreatePointFontIndirect(font);
}

void CSxGroupBox::SetFrameStyle(int style)
{
    m_nFrameStyle = (style == StyleFlat || style == StyleEtched || style == StyleDouble || style == StyleArc) ? style : StyleEtched;
}

void CSxGroupBox::SetText(CString text, BOOL redraw)
{
    m_strTitle = text;
    if (m_hWnd) {
        ::SetWindowTextW(m_hWnd, text);
        if (redraw)
            ::InvalidateRect(m_hWnd, NULL, TRUE);
    }
}

void CSxGroupBox::SetTextAlign(int align)
{
    m_nAlign = (align == AlignLeft || align == AlignRight || align == AlignCenter) ? align : AlignLeft;
}

void CSxGroupBox::SetTextColor(COLORREF colour, BOOL redraw)
{
    m_crText = colour;
    if (redraw && m_hWnd)
        ::InvalidateRect(m_hWnd, NULL, TRUE);
}

void CSxGroupBox::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
    ::SetWindowTextW(m_hWnd, m_strTitle);
    const DWORD style = (DWORD)::GetWindowLongW(m_hWnd, GWL_STYLE);
    const DWORD exStyle = (DWORD)::GetWindowLongW(m_hWnd, GWL_EXSTYLE);
    const DWORD align = style & BS_CENTER;
    m_nAlign = align == BS_CENTER ? AlignCenter : align == BS_RIGHT ? AlignRight : AlignLeft;

    CRect rc;
    ::GetWindowRect(m_hWnd, &rc);
    ::ScreenToClient(m_hWnd, (POINT*)&rc.left);
    ::ScreenToClient(m_hWnd, (POINT*)&rc.right);
    if (exStyle & WS_EX_DLGMODALFRAME) {
        rc.DeflateRect(2 * ::GetSystemMetrics(SM_CXEDGE), 2 * ::GetSystemMetrics(SM_CYEDGE));
        rc.left -= 1;
    }
    if (exStyle & WS_EX_CLIENTEDGE) {
        rc.DeflateRect(::GetSystemMetrics(SM_CXEDGE) + 1, ::GetSystemMetrics(SM_CYEDGE) + 1);
        rc.left -= 1;
        if (exStyle & WS_EX_DLGMODALFRAME)
            rc.right += 1;
    }
    if (exStyle & WS_EX_STATICEDGE) {
        rc.DeflateRect(2 * ::GetSystemMetrics(SM_CXBORDER), 2 * ::GetSystemMetrics(SM_CYBORDER));
        rc.left -= 1;
    }
    m_rcFrame = rc;
    m_nFrameStyle = StyleEtched;
    m_bNoTitle = (exStyle & 0xC0) != 0;
}

void CSxGroupBox::FitFrameToWindow(int left, int top)
{
    CRect client;
    ::GetClientRect(m_hWnd, &client);
    const int right = client.Width() - 1, bottom = client.Height() - 1;
    m_rcFrame = CRect(std::min(std::max(left, 0), std::max(right, 0)), std::min(std::max(top, 0), std::max(bottom, 0)),
                      std::max(right, 0), std::max(bottom, 0));
}

int CSxGroupBox::TitleLineY(int h0) const
{
    return m_nOffset == 0 ? m_rcFrame.top - 1 + h0 / 2 : m_rcFrame.top + m_nOffset + h0 / 2 - 3;
}

void CSxGroupBox::TitleSpan(int tw, int& x1, int& x2) const
{
    const CRect m(m_rcFrame);
    if (m_nAlign == AlignRight) {
        x2 = m.right - m_nMargin;
        x1 = x2 - tw;
    } else if (m_nAlign == AlignCenter) {
        x1 = m.left + (m.Width() - tw) / 2;
        x2 = x1 + tw;
    } else {
        x1 = m.left + m_nMargin;
        x2 = x1 + tw;
    }
}

void CSxGroupBox::Paint(CDC* pDC)
{
    const CString title = L" " + m_strTitle + L" ";
    const int h0 = pDC->GetTextExtent(title).cy;
    CFont* oldFont = m_pFont ? pDC->SelectObject(m_pFont) : NULL;
    const CSize ext = pDC->GetTextExtent(title);
    const int tw = ext.cx, th = ext.cy;
    const int y = TitleLineY(h0);
    int x1 = 0, x2 = 0;
    TitleSpan(tw, x1, x2);

    const BOOL enabled = !m_hWnd || ::IsWindowEnabled(m_hWnd);
    const int w = m_nLineWidth;
    LOGBRUSH lb1 = {BS_SOLID, enabled ? m_crShadow : m_crSysShadow, 0};
    LOGBRUSH lb2 = {BS_SOLID, enabled ? m_crHighlight : m_crSysHighlight, 0};
    CPen pen1, pen2;
    pen1.CreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_SQUARE, w, &lb1);
    pen2.CreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_SQUARE, w, &lb2);
    CPen* oldPen = pDC->SelectObject(&pen1);
    const int l = m_rcFrame.left, t = m_rcFrame.top, r = m_rcFrame.right, b = m_rcFrame.bottom;

    switch (m_nFrameStyle) {
    case StyleFlat:
    case StyleDouble: {
        const POINT flat[] = {{x1, y}, {l, y}, {l, b}, {r, b}, {r, y}, {x2, y}};
        pDC->Polyline(flat, 6);
        if (m_nFrameStyle == StyleDouble) {
            pDC->SelectObject(&pen2);
            const POINT outer[] = {{x1, y - w}, {l - w, y - w}, {l - w, b + w}, {r + w, b + w}, {r + w, y - w}, {x2, y - w}};
            pDC->Polyline(outer, 6);
        }
        break;
    }
    case StyleArc: {
        const int rr = m_nOffset;
        pDC->MoveTo(l, t + rr); pDC->LineTo(l, b - rr);
        pDC->MoveTo(l + rr, b); pDC->LineTo(r - rr, b);
        pDC->MoveTo(r, b - rr); pDC->LineTo(r, t + rr);
        pDC->MoveTo(r - rr, t); pDC->LineTo(l + rr, t);
        const int oldDir = ::SetArcDirection(pDC->m_hDC, AD_COUNTERCLOCKWISE);
        pDC->Arc(l, t, l + 2 * rr, t + 2 * rr, l + rr, t, l, t + rr);
        pDC->Arc(l, b - 2 * rr, l + 2 * rr, b, l, b - rr, l + rr, b);
        pDC->Arc(r - 2 * rr, b - 2 * rr, r, b, r - rr, b, r, b - rr);
        pDC->Arc(r - 2 * rr, t, r, t + 2 * rr, r, t + rr, r - rr, t);
        ::SetArcDirection(pDC->m_hDC, oldDir);
        break;
    }
    default: {
        const POINT first[] = {{x1, y}, {l, y}, {l, b - w}, {r - w, b - w}, {r - w, y}, {x2, y}};
        pDC->Polyline(first, 6);
        pDC->SelectObject(&pen2);
        const POINT left[] = {{x1, y + w}, {l + w, y + w}, {l + w, b - 2 * w}};
        pDC->Polyline(left, 3);
        const POINT bottom[] = {{l + w, b}, {r, b}, {r, y + w}};
        pDC->Polyline(bottom, 3);
        pDC->MoveTo(r - 2 * w, y + w);
        pDC->LineTo(x2, y + w);
        break;
    }
    }

    if (!m_bNoTitle) {
        const COLORREF oldText = pDC->SetTextColor(m_crText);
        const int oldMode = pDC->SetBkMode(TRANSPARENT);
        if (enabled) {
            CRect rc(x1, y, x2, y);
            TracedDrawText(pDC->GetSafeHdc(), title, title.GetLength(), &rc, DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
        } else {
            ::DrawStateW(pDC->m_hDC, NULL, NULL, (LPARAM)(LPCWSTR)title, title.GetLength(), x1, y - th / 2, tw, th,
                         DST_PREFIXTEXT | DSS_DISABLED);
        }
        pDC->SetBkMode(oldMode);
        pDC->SetTextColor(oldText);
    }
    pDC->SelectObject(oldPen);
    if (oldFont)
        pDC->SelectObject(oldFont);
}

void CSxGroupBox::OnPaint()
{
    CPaintDC dc(this);
    Paint(&dc);
}

HBRUSH CSxGroupBox::CtlColor(CDC* /*pDC*/, UINT /*nCtlColor*/)
{
    // The parent's own colour handling paints behind the box.
    CWnd* parent = GetParent();
    if (parent)
        parent->Invalidate(TRUE);
    return NULL;
}
