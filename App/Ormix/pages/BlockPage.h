// What the seven block tab pages share: a child dialog that hosts one canvas
// filling it, remembers the device, channel and side it shows, turns each
// selection into a refresh of its canvas (in group mode on behalf of the
// selected group's last member), and relays menu commands and device data.
// Each page differs only in the details its PageTraits give.
#pragma once

#include <afxwin.h>
#include <afxext.h>

#include <memory>

#include "DeviceInstanceEx.h"
#include "DeviceViewHooks.h"
#include "UINotifyHandlerEx.h"

class CBlockPage : public CDialogEx, public UXK::CUINotifyHandlerEx
{
public:
    // The side the canvas is told in its refresh.
    enum RefreshSide { SideAsShown, SideInput, SideOutput };
    // How the canvas follows a resize.
    enum Fit { FitOwnSize, FitOwnRect, FitParentSize };
    // Device messages relayed to the canvas.
    enum { RelayData = 1, RelayWriteAck = 2, RelayStoreAck = 4, RelayDetectFinished = 8 };

    struct PageTraits
    {
        UINT templateId;
        UINT canvasId;
        LPCWSTR canvasTitle;
        bool groupMode;      // the selection follows the selected group's last member
        bool sideFromRefresh; // in group mode the side always comes from the refresh
        RefreshSide side;
        Fit fit;
        int canvasOffset;    // the canvas starts this far right of the page's left edge
        unsigned relay;
        int delayMenuPage;   // the speaker "Level/Delay" menu page, 0 for none
        bool swallowsEnter;  // Enter typed on the page goes nowhere (Escape never does)
    };

    CBlockPage(const PageTraits& traits, CWnd* parent);
    ~CBlockPage() override;

    // Creates the page's window from its template as a child of parent.
    BOOL CreatePage(CWnd* parent) { return CDialogEx::Create(m_traits.templateId, parent); }
    virtual void SetDevice(const CDeviceInstanceEx& device, int channel, int dbIndex);
    virtual void SetGroupMembers(const DeviceTileList& members);

    // The canvas the page shows: its block canvas, or a window that never exists
    // on a page whose canvas could not be made.
    CWnd& Canvas() { return m_pCanvas ? *m_pCanvas : m_pHosted ? *m_pHosted : m_noCanvas; }
    bool HasOwnCanvas() const { return m_pCanvas != nullptr || m_pHosted != nullptr; }

    void OnDragEnter(CWnd*, UINT, const CPoint&) override {}
    void OnDrag(CWnd*, UINT, const CPoint&) override {}
    void OnDragLeave(CWnd*, UINT, const CPoint&) override {}

    CDeviceInstanceEx m_device;
    int m_nChannel;
    int m_nDbIndex;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The header the page draws over its black background (the limiter's).
    virtual void DrawHeader(CDC&) {}
    // The page's own canvas, created as a child of the page over area and owned
    // by the page; NULL for a page that hosts canvases it holds itself (SetHostedCanvas).
    virtual CWnd* MakeCanvas(LPCTSTR windowClass, const CRect& area);
    // The canvas a page holds as a member stands for the page's canvas.
    void SetHostedCanvas(CWnd* canvas) { m_pHosted = canvas; }
    // Posts to the canvas, when there is one.
    void PostToCanvas(UINT message, WPARAM wParam, LPARAM lParam);
    // A block canvas of type T in the page's window class, titled and numbered by the traits.
    template <class T>
    CWnd* MakeCanvasOf(LPCTSTR windowClass, const CRect& area)
    {
        T* canvas = new T();
        canvas->Create(windowClass, m_traits.canvasTitle, WS_CHILD | WS_VISIBLE, area, this, m_traits.canvasId);
        return canvas;
    }
    // The page's own canvas as its type, NULL while there is none.
    template <class T>
    T* CanvasAs() const { return dynamic_cast<T*>(m_pCanvas.get()); }
    // Two white lines along the bottom edge: left at the left, right at the right.
    void DrawBottomLines(CDC& dc, const CString& left, const CString& right);

    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

    const PageTraits& m_traits;

private:
    void OnRefresh(WPARAM wParam, LPARAM lParam);
    // The speaker "Level/Delay" button of a PEQ page opens its popup; TRUE when it was that button.
    BOOL OnDelayCommand(int menuPage, int button);

    std::unique_ptr<CWnd> m_pCanvas;
    CWnd* m_pHosted = nullptr;
    CWnd m_noCanvas;
};
