// The frame both keypads share: a borderless popup (modal, layered, moved by
// dragging its surface, raw mouse input taken from the canvases while it
// runs) with smaller corners, painted black with the caption and the label in
// the accent colour and white. Escape and closing do nothing: only OK and
// cancel end a keypad.
#pragma once

#include <memory>
#include <vector>

#include "LayeredPopup.h"
#include "xSkinButton.h"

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
    // The keys, drawn by the pad itself: the system face with a dark caption in
    // a font as large as the key holds, readable where the plain push button's
    // light caption and small dialog font were not.
    std::vector<std::unique_ptr<CxSkinButton>> m_keys;
    CFont m_keyFont;

protected:
    // The entry field, whose top places the label.
    virtual CWnd& Field() = 0;
    // The field's font ("Arial", cell height 23, light).
    void SetFieldFont();
    // Layered with the constant alpha, at the client size, the rounded
    // region, centred over the owner, the keys faced. show: also shown.
    void SetUpFrame(bool show);
    void FaceKeys();
    // Key down, character and key up, straight to the field.
    void SendKeyToField(UINT vk, wchar_t ch);

    // Black, a thin accent ring, the caption in the accent colour and the
    // label in white above the field.
    void PaintSurface(Gdiplus::Graphics& g, int width, int height) override;

    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT kind);
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()
};
