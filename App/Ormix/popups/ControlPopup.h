// What the device-control and amplifier popups share: the modeless layered
// window owned by the main window, the close button and the buttons' font,
// the frame they paint, and the window procedure that keeps the popup busy
// while a click, a write or a commit runs (they pump messages, and the owner
// may be asked to delete the popup meanwhile).
#pragma once

#include <functional>

#include "LayeredPopup.h"
#include "xSkinButton.h"

class CControlPopup : public CLayeredPopup
{
public:
    // The corner size of the popups' rounded region and ring.
    enum { CONTROL_CORNER = 16 };

    CControlPopup(LPCWSTR caption, CWnd* owner);
    ~CControlPopup() override;

    // The modeless window from the popups' template, owned by the owner, so
    // that it stays above the full-screen main window.
    BOOL CreatePopup();

    CFont m_fontButtons;
    CxSkinButton m_btnClose;
    CWnd* m_pOwner;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    // Black, the accent ring and the caption.
    void PaintSurface(Gdiplus::Graphics& g, int width, int height) override;

    // The two-phase messages the popup sends itself, and what reaches it from the main window.
    virtual void OnClick(UINT id) = 0;
    virtual void OnValueChanging(UINT id, LPARAM lParam) = 0;
    virtual void OnValueChanged(UINT id, LPARAM lParam) = 0;
    virtual void OnRefresh(WPARAM wParam, LPARAM lParam) = 0;
    virtual void OnDeviceData(WPARAM wParam, LPARAM lParam) = 0;
    // TRUE when the popup took the report.
    virtual BOOL OnDeviceDetected(LPARAM) { return FALSE; }

    // The buttons' font, and the close button's face at its place near the corner.
    void SetUpCloseButton(int width, int height);
    // The close request to the owner, which deletes the popup.
    void PostCloseRequest(UINT message);
    // A white "Arial" label of 14 pixels at the point place gives for its measured
    // box; owner: the area it belongs in (a group), when it has one.
    void PaintLabel(Gdiplus::Graphics& g, LPCWSTR text,
                    const std::function<Gdiplus::PointF(const Gdiplus::RectF& box)>& place,
                    const Gdiplus::RectF* owner = nullptr);
};
