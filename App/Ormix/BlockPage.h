// What the seven block tab pages share: a child dialog that hosts one canvas
// filling it, remembers the device, channel and side it shows, turns each
// selection into a refresh of its canvas (in group mode on behalf of the
// selected group's last member), and relays menu commands and device data.
// Each page differs only in the details its PageTraits give.
#pragma once

#include <afxwin.h>
#include <afxext.h>

#include "DeviceInstanceEx.h"
#include "StandInCanvas.h"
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
    // A page with a recording canvas in the place of a level page of that side.
    static const PageTraits& StandInLevelTraits(int side);
    ~CBlockPage() override;

    // Creates the page's window from its template as a child of parent.
    BOOL CreatePage(CWnd* parent) { return CDialogEx::Create(m_traits.templateId, parent); }
    void SetDevice(const CDeviceInstanceEx& device, int channel, int dbIndex);
    void SetGroupMembers(const DeviceTileList& members);

    void OnDragEnter(CWnd*, UINT, const CPoint&) override {}
    void OnDrag(CWnd*, UINT, const CPoint&) override {}
    void OnDragLeave(CWnd*, UINT, const CPoint&) override {}

    CStandInCanvas m_canvas;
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
};
