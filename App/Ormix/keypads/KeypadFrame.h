// The frame both keypads share: a borderless popup (modal, layered, moved by
// dragging its surface, raw mouse input taken from the canvases while it
// runs) with smaller corners, painted black with the caption and the label in
// the accent colour and white. Escape and closing do nothing: only OK and
// cancel end a keypad.
#pragma once

#include "LayeredPopup.h"

class CKeypadFrame : public CLayeredPopup
{
public:
    CKeypadFrame(UINT templateId, LPCWSTR caption, LPCWSTR label, LPCWSTR mask, LPCWSTR initialText, BYTE alpha,
                 CWnd* parent);
    ~CKeypadFrame() override;

    BOOL PreTranslateMessage(MSG* msg) override;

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
    // Layered with the constant alpha, at the client size, the rounded
    // region, centred over the owner. show: also shown.
    void SetUpFrame(bool show);
    // Key down, character and key up, straight to the field.
    void SendKeyToField(UINT vk, wchar_t ch);

    // Black, a thin accent ring, the caption in the accent colour and the
    // label in white above the field.
    void PaintSurface(Gdiplus::Graphics& g, int width, int height) override;

    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT kind);
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()
};
