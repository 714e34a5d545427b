// The canvas of the Main page: hosts the device list chart (tray and work
// area), scrolls the tray with two skinned buttons, and carries out the
// device list's commands - the context menu's and those of the task bar's
// menu pages (import/export, groups, channel labels, device control,
// detection, send signal, clear ID).
//
// The Main page makes it as a member and creates it on itself:
//     m_canvas.Create(page, 5300);   // window id 5300, caption "Main"
// It takes the client area of the page's parent, and registers its chart
// with the device layer's routing (CDeviceListViewHost) while it exists.
#pragma once

#include <afxwin.h>

#include "DeviceInstanceEx.h"
#include "EnBitmap.h"
#include "RawMouseGate.h"
#include "UICanvas.h"
#include "xSkinButton.h"

namespace UXK {

class CUIObjectChartDeviceListEx;

class CUICanvasMain : public CUICanvas {
public:
    enum {
        kWindowId = 5300,
        kLeftButtonId = 5350,
        kRightButtonId = 5351,
        kScrollTimer = 5400,
    };

    CUICanvasMain();
    ~CUICanvasMain() override;

    // A child of parent with caption "Main", in the block canvases' class.
    BOOL Create(CWnd* parent, UINT id = kWindowId);

    CUIObjectChartDeviceListEx* GetChart() const { return m_chart; }
    const CDeviceInstanceEx& GetDevice() const { return m_device; }
    CxSkinButton& GetScrollButton(bool right) { return right ? m_rightButton : m_leftButton; }

    void DrawCanvas(Gdiplus::Graphics* graphics, int width, int height);
    void DrawGroupCanvas(Gdiplus::Graphics* graphics, int width, int height);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void InvalidateObject(CUIObject* object) override;
    void MoveTo(const int& handle, CPoint& from, CPoint& to, int final) override;

    // The Main page's menu commands (lParam MAKELPARAM(menu page, button)).
    void OnMenuCommand(int page, int button);
    // The grouping checks' message box.
    static void ShowGroupingError(const CString& offenders, int kind);

protected:
    // Answers what a placed channel tile shows (ShownValue.h).
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void MakeGroup();
    void AddSelectionToGroup(size_t group);
    void DeleteGroupMembers();
    void RenameGroup();
    void EditChannelLabel();
    void RefreshTiles(int channel);
    void ScrollTray(float dx);
    bool IsOverScrollButton(const POINT& screen, bool* right) const;
    void DrawCaptions(Gdiplus::Graphics* graphics);
    // The captions and the chart (its group view when group) over a background
    // already painted.
    void DrawPage(Gdiplus::Graphics* graphics, bool group);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnRawInput(UINT nInputcode, HRAWINPUT hRawInput);
    afx_msg void OnNcDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    DECLARE_MESSAGE_MAP()

    CEnBitmap m_background;
    Gdiplus::Bitmap* m_backgroundImage;
    BYTE m_alpha;
    CxSkinButton m_leftButton;
    CxSkinButton m_rightButton;
    CFont m_buttonFont;
    CDeviceInstanceEx m_device;
    int m_channel;
    CUIObjectChartDeviceListEx* m_chart;
    // The raw records this canvas acts on (see CRawMouseGate).
    CRawMouseGate m_rawGate;
};

} // namespace UXK
