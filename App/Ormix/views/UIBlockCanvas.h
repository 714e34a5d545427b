// The frame every block canvas shares: a layered child window with a
// rounded region at the size of its background picture, painted double-
// buffered with a focus ring and its caption, owning one chart to which it
// forwards all mouse input (also raw mouse input while it has the focus, where
// the pointer stands on it).
// The value-change protocol lives in CUIValueCanvas.
#pragma once

#include <afxwin.h>

#include <vector>

#include "CanvasPicture.h"
#include "DeviceInstanceEx.h"
#include "EnBitmap.h"
#include "RawMouseGate.h"
#include "RawMouseInput.h"
#include "UICanvas.h"
#include "UIObjectChartMeter.h"

namespace UXK {

class CUIObjectButtonDevice;

class CUIBlockCanvas : public CUICanvas {
public:
    CUIBlockCanvas();
    ~CUIBlockCanvas() override;

    // The device family text; the level canvas reads it when it is created.
    void SetModelName(const char* family);
    const CString& GetModelName() const { return m_modelText; }
    void SetGroupMembers(const std::vector<CUIObjectButtonDevice*>& members);
    const std::vector<CUIObjectButtonDevice*>& GetGroupMembers() const { return m_members; }

    CUIObjectChartMeter* GetChart() const { return m_chart; }
    const CDeviceInstanceEx& GetDevice() const { return m_device; }
    int GetChannel() const { return m_channel; }
    int GetSide() const { return m_side; }

    // Draws the canvas into a graphics of the client's size (the paint's
    // off-screen bitmap, or a picture of the canvas).
    virtual void DrawCanvas(Gdiplus::Graphics* graphics, int width, int height);
    // What a paint of a canvas that paints in layers puts on the screen,
    // through the kept layers of its picture.
    void RenderPicture(Gdiplus::ARGB* pixels, int width, int height);
    const CanvasPicture& Picture() const { return m_picture; }

    void InvalidateObject(CUIObject* object) override;
    void MoveTo(const int& handle, CPoint& from, CPoint& to, int final) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The number a part of the canvas shows now (ShownValue.h); false for a
    // part it does not show. A one-knob canvas shows its fader's value.
    virtual bool GetShownValue(int part, int item, float& value);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The chart on the canvas rectangle (the picture less 32 px of height).
    virtual CUIObjectChartMeter* CreateChart(Gdiplus::RectF& rect) = 0;
    // "CUICanvasBass::OnCreate " and its like; "Level SetFocus %x" and its like.
    virtual const wchar_t* CreateLogText() const = 0;
    virtual const wchar_t* FocusLogText() const = 0;
    // Bass, treble, level and level meter: quality settings before painting
    // and the parent's strip repainted on focus.
    virtual bool IsLevelStyle() const { return true; }
    // The delay canvas keeps its knob still while the delay is bypassed.
    virtual bool IsMouseMoveBlocked() const { return false; }
    // WM_CLOSE: FALSE (eaten) here; the delay and mixer canvases destroy their window.
    virtual BOOL OnCloseMessage();
    // Whether a device-data message (wParam, lParam) reloads the canvas.
    static bool IsPageReload(WPARAM wParam, LPARAM lParam);
    // The client position of the cursor, packed like a mouse message's lParam.
    LPARAM CursorParam();
    // A data manager link still valid for the device of that instance.
    static CDeviceInstanceEx FindDevice(int instance);
    // Lays a one-knob chart out as every block canvas does (label offset
    // (0, 40), label size (42, 45), 12 steps of 5) and hands it back.
    static CUIObjectChartMeter* LayOut(CUIObjectChartMeter* chart, Gdiplus::RectF& rect);
    // Places the window at its parent's top-left corner at the picture's size.
    void ShapeWindow();
    // The frame's part of creation: the window, and the picture (type "JPG")
    // loaded with the window made layered; false when either fails.
    bool CreateFrame(LPCREATESTRUCT lpCreateStruct, UINT picture);
    // A canvas whose chart is drawn in layers (CanvasPicture) paints its kept
    // layers, drawn on pixels that start black, and its front; DrawCanvas must
    // draw the same at once. The others paint DrawCanvas double-buffered.
    virtual bool PaintsInLayers() const { return false; }
    virtual std::vector<CanvasPicture::Layer> KeptLayers(int, int) { return {}; }
    virtual void DrawFrontLayer(Gdiplus::Graphics*) {}
    static const Gdiplus::ARGB kLayerBackground = 0xFF000000;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnRawInput(UINT nInputcode, HRAWINPUT hRawInput);
    afx_msg void OnNcDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

    CEnBitmap m_background;
    Gdiplus::Bitmap* m_backgroundImage;
    BYTE m_alpha;
    CUIObjectChartMeter* m_chart;
    CString m_modelText;
    CDeviceInstanceEx m_device;
    int m_channel;
    int m_side;
    std::vector<CUIObjectButtonDevice*> m_members;
    CanvasPicture m_picture;
    // The raw records this canvas acts on (see CRawMouseGate).
    CRawMouseGate m_rawGate;
};

} // namespace UXK
