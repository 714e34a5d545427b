// A group box that draws its own frame (flat, etched, double or with arc corners)
// and its own title in its own font and colour.
#pragma once
#include <afxwin.h>

class CSxGroupBox : public CButton
{
public:
    enum { StyleFlat = 0x8000, StyleEtched = 11, StyleDouble = 12, StyleArc = 0xF000 };
    enum { AlignLeft = 0x100, AlignRight = 0x200, AlignCenter = 0x300 };

    CSxGroupBox();
    virtual ~CSxGroupBox();

    void SetFrameColors(COLORREF shadow, COLORREF highlight, BOOL redraw);
    void SetFrameRect(RECT rect) { m_rcFrame = rect; }
    // The frame in the window's own client coordinates, inset by (left, top)
    // from its top-left corner, its right and bottom lines on the window's
    // last pixels inside, never beyond them.
    void FitFrameToWindow(int left = 0, int top = 0);
    void SetFrameOffset(int offset) { m_nOffset = offset; }
    void SetFont(const LOGFONT* font);
    void SetFrameStyle(int style);
    void SetText(CString text, BOOL redraw);
    void SetTextAlign(int align);
    void SetTextColor(COLORREF colour, BOOL redraw);

    int GetFrameStyle() const { return m_nFrameStyle; }
    int GetTextAlign() const { return m_nAlign; }
    COLORREF GetShadowColor() const { return m_crShadow; }
    COLORREF GetHighlightColor() const { return m_crHighlight; }
    CRect GetFrameRect() const { return CRect(m_rcFrame); }
    BOOL HasNoTitle() const { return m_bNoTitle; }

    // The title's centre line and span for a frame, from the title's heights and width
    // (h0 in the device context's default font); shared by painting and its tests.
    int TitleLineY(int h0) const;
    void TitleSpan(int titleWidth, int& x1, int& x2) const;

    // Paints into any device context, as WM_PAINT does into the window's.
    void Paint(CDC* pDC);

protected:
    virtual void PreSubclassWindow();
    afx_msg void OnPaint();
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    void CreateDefaultFont();

    COLORREF m_crShadow;
    COLORREF m_crHighlight;
    COLORREF m_crSysShadow;
    COLORREF m_crSysHighlight;
    BOOL m_bNoTitle;
    int m_nLineWidth;
    int m_nOffset;
    COLORREF m_crText;
    CFont* m_pFont;
    CString m_strTitle;
    int m_nAlign;
    int m_nMargin;
    int m_nFrameStyle;
    RECT m_rcFrame;
};
