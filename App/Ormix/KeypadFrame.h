// The frame both keypads share: a modal, borderless, layered window with
// rounded corners, painted black with the caption and the label in the accent
// colour and white. Escape and closing do nothing (only OK and cancel end a
// keypad); dragging the surface moves it; the modal run takes raw mouse input
// away from the canvases while it lasts.
#pragma once

#include <afxwin.h>
#include <afxext.h>

#include "UINotifyHandler.h"

class CKeypadFrame : public CDialogEx, public UXK::CUINotifyHandler
{
public:
    CKeypadFrame(UINT templateId, LPCWSTR caption, LPCWSTR label, LPCWSTR mask, LPCWSTR initialText, BYTE alpha,
                 CWnd* parent);
    ~CKeypadFrame() override;

    INT_PTR DoModal() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    void OnDragEnter(CWnd* window, UINT flags, const CPoint& point) override;
    void OnDrag(CWnd* window, UINT flags, const CPoint& point) override;
    void OnDragLeave(CWnd* window, UINT flags, const CPoint& point) override;

    BYTE m_nAlpha;
    CString m_strCaption;
    CString m_strLabel;
    CString m_strMask;
    CString m_strText;
    CFont m_font;
    CBrush m_brWhite;
    CBrush m_brBlack;

protected:
    // The entry field, whose top places the label.
    virtual CWnd& Field() = 0;
    // The field's font ("Arial", cell height 23, light).
    void SetFieldFont();
    // Layered with the constant alpha, at (0, 0) with the client size, the
    // rounded region, centred over the owner. show: also shown.
    void SetUpFrame(bool show);
    // Key down, character and key up, straight to the field.
    void SendKeyToField(UINT vk, wchar_t ch);

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT kind);
    afx_msg void OnClose();
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
