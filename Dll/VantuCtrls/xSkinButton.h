// An owner-drawn push button, check box or radio button whose faces are
// bitmaps of the program's resources.
#pragma once
#include <afxwin.h>
#include <afxcmn.h>
#include "VantuCtrlsApi.h"

// Posted to the other skinned radio buttons of a group when one becomes checked.
#define WM_SKIN_RADIOINFO (WM_USER + 0x100)

class VANTUCTRLS_API CxSkinButton : public CButton
{
public:
    // Button styles, read from the window style when the window is subclassed.
    enum { StylePush = 0, StyleCheckBox = 2, StyleRadio = 4 };
    // How a face bitmap covers the button.
    enum { DrawCopy = 0, DrawStretch = 1, DrawTile = 2 };

    CxSkinButton();
    virtual ~CxSkinButton();

    // Bitmap ids of the faces (0: none). A disabled face of 0 takes the normal
    // one; the mask is not used. drawmode is clamped to 0..2, margin to >= 0.
    void SetSkin(UINT normal, UINT down, UINT over = 0, UINT disabled = 0, UINT focus = 0, UINT mask = 0,
                 short drawmode = 1, short border = 1, short margin = 4);
    COLORREF SetTextColor(COLORREF color);
    // The caption's box in item coordinates; an empty one (top == bottom) selects
    // the default box inside the margin.
    void Set_TextPos(RECT& rect);
    void SetToolTipText(CString text);
    void RelayEvent(UINT message, WPARAM wParam, LPARAM lParam);

    int GetBitmapWidth(HBITMAP hBitmap);
    int GetBitmapHeight(HBITMAP hBitmap);
    void DrawBitmap(CDC* dc, HBITMAP hbmp, RECT r, int DrawMode);
    void FillWithBitmap(CDC* dc, HBITMAP hbmp, RECT r);

    short GetDrawMode() const { return m_DrawMode; }
    short GetMargin() const { return m_FocusRectMargin; }
    int GetBorder() const { return m_Border; }
    int GetSkinButtonStyle() const { return m_Style; }
    BOOL IsChecked() const { return m_Checked; }

protected:
    RECT m_TextPos;
    bool m_Checked;
    int m_Style;
    bool m_tracking;
    bool m_button_down;
    CToolTipCtrl m_tooltip;
    CBitmap m_bNormal, m_bDown, m_bDisabled, m_bOver, m_bFocus;
    short m_FocusRectMargin;
    COLORREF m_TextColor;
    int m_Border;
    short m_DrawMode;

    virtual void PreSubclassWindow() override;
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    // Whether the screen point lies on this button's own window.
    BOOL IsOverSelf(POINT screenPoint) const;
    // The check change of a click or Space on a check box or radio button.
    void ToggleCheckByUser();

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnMouseLeave();
    afx_msg LRESULT OnRadioInfo(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnBMSetCheck(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnBMGetCheck(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
