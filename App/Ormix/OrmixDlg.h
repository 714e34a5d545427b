// The program's main window: a full-screen black modeless dialog with the
// client tab control of the pages at the top and the task-bar tab control, the
// menu bar, at the bottom. It owns the wait window, keeps the machine awake,
// starts the automatic device detection, takes the device layer's reports and
// runs the shutdown.
#pragma once

#include <afxwin.h>
#include <afxext.h>

#include "DeviceInstanceEx.h"
#include "DeviceListViewHost.h"
#include "MainViewHost.h"
#include "OrmixDlgViews.h"
#include "TabCtrlComplex.h"
#include "TabbarList.h"

class CWait;

enum
{
    TIMER_KEEP_AWAKE = 2100,
    TIMER_START_DETECTION = 2110,
    TIMER_WAIT_WINDOW = 4100,
};

enum
{
    UWM_CONTROL_POPUP_CLOSED = WM_USER + 300,
    UWM_SELECT_MENU_BUTTON = 0x5C2,
};

// The ten buttons of menu page 0 of the task bar.
struct MenuButtonRecord
{
    LPCWSTR label;
    LPCWSTR key;
};
extern const MenuButtonRecord MENU_PAGE_0[10];

// CDialogEx stays the first base: the device layer reads the window handle
// through it.
class COrmixDlg : public CDialogEx, public TabCtrlNotify
{
public:
    explicit COrmixDlg(CWnd* parent = NULL);
    ~COrmixDlg() override;

    // The wait window over the main window: shown (the main window is then
    // disabled) or hidden (enabled again), as the wide panel or the small square.
    void ShowWaitWindow(BOOL show, BOOL compact);
    void SetMeterWindow(HWND wnd) { m_hMeterWnd = wnd; }

    // Adds the client tab of page id (0 "Main" ... 8 "Output Peq"; 10 the
    // stored device groups). The pages themselves come with the tab pages.
    void CreateTabWindow(int id);

    CWait* GetWaitWindow() const { return m_pWait; }

    CTabbarList m_tabbarList;
    TabCtrlComplex m_tabClient;
    TabCtrlComplex m_tabTaskbar;
    CWait* m_pWait;
    CStatusBar m_wndStatusBar;
    CDeviceInstanceEx m_curDevice;
    int m_nMenuPage;
    HWND m_hMeterWnd;
    HICON m_hIcon;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnEnterSizeMove();
    afx_msg void OnExitSizeMove();
    afx_msg HCURSOR OnQueryDragIcon();
    afx_msg LRESULT OnControlPopupClosed(WPARAM, LPARAM);
    afx_msg LRESULT OnAmpPopupClosed(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    // The device layer's reports (message routing).
    void OnDetectFinished();
    void SweepPendingRequests();
    void OnWaitWindowRequest(DWORD ms);
    // Closes the modeless popups before the window goes; empty until there are any.
    void DestroyModelessPopups();
    // The device layer and the views stop asking this window.
    void ReleaseHosts();

    // The device layer asks the device list first, which hands the rest on to
    // the main window's own answers.
    CMainViewHost m_viewHost;
    CDeviceListViewHost m_deviceListHost;
    COrmixDlgViews m_views;
};
