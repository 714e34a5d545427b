// The canvas of the Preset page: one tile per preset number 1-240 in a
// scrolling grid, the preset name's edit box and the preset protocol with
// the device - read the used-preset map and a preset's name, store the
// device's settings under a number with a name, recall and delete.
//
// The Preset page makes it as a member and creates it on itself:
//     m_canvas.Create(page, 5700);   // window id 5700, caption "Preset"
// It takes the client area of the page's parent.
#pragma once

#include <afxwin.h>

#include <deque>

#include "DeviceInstanceEx.h"
#include "EnBitmap.h"
#include "UICanvas.h"

class CDSPDataBase;
class CDevicePacket;

namespace UXK {

class CUIObjectButtonPreset;

class CUICanvasPreset : public CUICanvas {
public:
    enum {
        kWindowId = 5700,
        kNameLabelId = 5750,
        kNameLabelPixels = 14,
        kNameEditId = 5800,
        kScrollBarId = 5900,
        kPresetCount = 240,
        kWaitTimer = 4100,
    };
    // Preset requests in progress.
    enum { RequestNone = 0, RequestRecall = 0x80, RequestStore = 0x81, RequestDelete = 0x82 };

    CUICanvasPreset();
    ~CUICanvasPreset() override;

    BOOL Create(CWnd* parent, UINT id = kWindowId);

    // Grid of a client width: columns, rows, and the tiles made.
    static int GridColumns(int width);
    static int GridRows(int columns);

    const std::deque<CUIObjectButtonPreset*>& GetTiles() const { return m_tiles; }
    const CDeviceInstanceEx& GetDevice() const { return m_device; }
    int GetSelected() const { return m_selected; }
    int GetCurrent() const { return m_current; }
    int GetLastRequest() const { return m_lastRequest; }
    int GetScrollStep() const { return m_scrollStep; }
    CEdit& GetNameEdit() { return m_nameEdit; }
    CScrollBar& GetScrollBar() { return m_scrollBar; }

    void RequestPresetMap(int instance);
    void RequestPresetName(int instance, int number);
    void RecallPreset(int instance, int number);
    void StorePreset(int instance, int number);
    void DeletePreset(int instance, int number);
    void RefreshTileStates(int instance);
    void ShowPresetName(int number);
    void ScrollTo(int position, CScrollBar* bar);

    void DrawCanvas(Gdiplus::Graphics* graphics, int width, int height);
    // The canvas over a background already painted.
    void DrawPage(Gdiplus::Graphics* graphics);
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // The state a tile shows: 3 used, 0 free, then 4 for the current preset.
    UINT TileState(int index);
    void OnMenuCommand(int page, int button);
    void OnDeviceData(WPARAM wParam, LPARAM lParam);
    BOOL Ask(const wchar_t* format, int number);
    // The device copy's image, NULL without a data manager.
    CDSPDataBase* PresetImage() const;
    BOOL SendFrame(int instance, BYTE letter, UINT code, int index, UINT sendClass, CDevicePacket* frame = NULL);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnRawInput(UINT nInputcode, HRAWINPUT hRawInput);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()

    CEnBitmap m_background;
    Gdiplus::Bitmap* m_backgroundImage;
    BYTE m_alpha;
    std::deque<CUIObjectButtonPreset*> m_tiles;
    CDeviceInstanceEx m_device;
    int m_channel;
    int m_side;
    int m_selected;
    int m_current;
    int m_lastRequest;
    CScrollBar m_scrollBar;
    CStatic m_nameLabel;
    CEdit m_nameEdit;
    CFont m_editFont;
    CFont m_labelFont;
    Gdiplus::PointF m_scrollOffset;
    Gdiplus::RectF m_contentRect;
    Gdiplus::RectF m_viewRect;
    int m_scrollStep;
};

} // namespace UXK
