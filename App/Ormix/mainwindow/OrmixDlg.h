// The program's main window: a full-screen black modeless dialog with the
// client tab control of the pages at the top and the task-bar tab control, the
// menu bar, at the bottom. It owns the wait window, keeps the machine awake,
// starts the automatic device detection, takes the device layer's reports and
// runs the shutdown.
#pragma once

#include <afxwin.h>
#include <afxext.h>

#include <string>
#include <vector>

#include "DeviceInstanceEx.h"
#include "DeviceViewHooks.h"
#include "MainViewHost.h"
#include "ModelBitmapList.h"
#include "OrmixDlgViews.h"
#include "OrmixFormCrossover.h"
#include "OrmixFormGeq1.h"
#include "OrmixFormLevel_Input.h"
#include "OrmixFormLevel_Output.h"
#include "OrmixFormLimiter.h"
#include "OrmixFormMain.h"
#include "OrmixFormPeq1.h"
#include "OrmixFormPeq2.h"
#include "OrmixFormPreset.h"
#include "TabCtrlComplex.h"
#include "TabbarList.h"

class CWait;
struct MenuPageButton;

enum
{
    TIMER_KEEP_AWAKE = 2100,
    TIMER_START_DETECTION = 2110,
    TIMER_WAIT_WINDOW = 4100,
    // The boxes the program opens of itself wait for a press to end.
    TIMER_UNASKED_BOX = 4110,
};

enum
{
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
    // The wait window over an operation that runs on this thread inside a modal
    // window (the paste): shown from the first hold to the last release, which
    // leave the windows' enabled state to the modal window, and not ended early
    // by timer 4100.
    void HoldWaitWindow(bool hold);
    void SetMeterWindow(HWND wnd) { m_hMeterWnd = wnd; }

    // Adds the client tab of page id (0 "Main" ... 8 "Output Peq"; 10 the
    // stored device groups). The pages themselves come with the tab pages.
    void CreateTabWindow(int id);

    // The keypads (their owner is the foreground window of this thread, else
    // the main window). The number pad shows *value after the mask and, on 1,
    // replaces it by the typed number when that reads as one; the text pad
    // replaces text on 1. Both answer 1 (OK) or 2 (cancel).
    static INT_PTR ShowNumberPad(LPCWSTR caption, LPCWSTR label, LPCWSTR mask, float* value);
    static INT_PTR ShowAlphaPad(LPCWSTR caption, LPCWSTR label, LPCWSTR mask, CString& text);
    // The speaker level/delay popup, modal, for one device or the selected group.
    INT_PTR ShowDelayPopupQT7658(const CDeviceInstanceEx& device, int channel, int side, LPCWSTR title);
    INT_PTR ShowDelayPopupActiveSpeaker(const CDeviceInstanceEx& device, int channel, int side, LPCWSTR title);
    // The modeless device-control and amplifier popups: the first toggle opens
    // the popup, the next one closes it while it shows. Both answer 0.
    int ToggleDeviceControlPopup();
    int ToggleDigitalAmpPopup(const CDeviceInstanceEx& device, int channel, LPCWSTR title);
    // The display format of a number pad mask ("&##.#" -> "%3.1f", "#####" -> "%4.0f").
    static CString NumberPadFormat(LPCWSTR mask);
    // FALSE, *value unchanged, when the text holds no finite number.
    static BOOL ParsePadNumber(const CString& text, float* value);
    // Makes the number pad the one the views open through the services.
    static void RegisterKeypads();

    CWait* GetWaitWindow() const { return m_pWait; }

    // The device tiles' model pictures (OrmixDlgModels.cpp): one entry per family
    // of the configured devices, loaded at start and freed at close.
    void LoadAllModelBitmaps();
    void AddModelBitmap(const std::string& family, UINT normalBitmap, UINT secondBitmap);
    Gdiplus::Bitmap* GetModelBitmap(const std::string& family, int state) const;
    void FreeModelBitmaps();

    // Client tabs: the nine fixed pages and one tab per device group, kept in
    // step with the tab list (OrmixDlgTabs.cpp).
    void NewGroupAlias(CString& alias, CString& text);
    void CloseSelectedTab();
    void CloseGroupTabs(const std::vector<std::string>& aliases);
    void RenameSelectedTab(CString text);
    CString UpdateCurrentTabAlias();
    CWnd* GetSelectedTabWindow();
    CString GetSelectedTabText();
    void GetGroupTabs(std::vector<HTAB>& out);
    CString GetTabAlias(HTAB tab);
    CString GetTabText(HTAB tab);
    void SelectTabByAlias(CString alias);
    void DisableAllTabs();
    void EnableTab(LPCWSTR alias);
    void EnableTabAndRefresh(LPCWSTR alias, const CDeviceInstanceEx& device, int channel, int dbIndex);
    void OnTabSelected(TabCtrl* ctrl, HTAB tab) override;
    // The page window of a fixed page's alias, NULL when there is none.
    HWND GetPageWindow(LPCWSTR alias);
    // The member tiles of the group with that alias; empty for none.
    DeviceTileList GetGroupTiles(const CString& alias) const;

    // The copy/paste popup over the tiles, run modally (OrmixDlgCopyPaste.cpp):
    // IDOK after Apply, IDCANCEL after Close or for a copy without a tile.
    INT_PTR ShowCopyPastePopup(const std::vector<UXK::CUIObjectButtonDevice*>& tiles, BOOL copyMode, LPCWSTR title);
    // A paste's refresh of a device's tiles reaches the Main page's device list
    // while on; off when the window goes.
    static void RegisterTilesRefresher(bool on);

    // The task-bar menu (OrmixDlgMenu.cpp).
    void LoadMenuPage(int page);
    void ShowGroupMenu(BOOL keep);
    void OnMenuButton(int button);
    void OnMenuButtonSpeaker(int button);
    void DispatchMenuCommand(int page, int button);

    // Which pages a selection opens (OrmixDlgPages.cpp).
    void OnPageSelected(int page);
    void OnPageSelectedSpeaker(int page);
    void SwitchTabSet(int set);
    void ShowChannelPages(int side, const CDeviceInstanceEx& device, int channel, int dbIndex);
    void ShowSpeakerChannelPages(int mode, const CDeviceInstanceEx& device, int channel, int dbIndex);
    // The page of a fixed page id, NULL outside 0 to 8.
    CBlockPage* PageOf(int id);

    COrmixFormMain m_formMain;
    COrmixFormPreset m_formPreset;
    COrmixFormLevel_Input m_formLevelInput;
    COrmixFormLevel_Output m_formLevelOutput;
    COrmixFormCrossover m_formCrossover;
    COrmixFormLimiter m_formLimiter;
    COrmixFormGeq1 m_formGeq;
    COrmixFormPeq1 m_formInputPeq;
    COrmixFormPeq2 m_formOutputPeq;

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
    // A read-all or write-all whose pages the device did not all answer.
    void OnNoAnswer(WPARAM kind, LPARAM lParam);
    // The boxes the program opens of itself (the detection question, the
    // devices that did not answer): shown once no mouse button is held, and
    // deaf to clicks made before they could be seen.
    void ShowUnaskedBoxes();
    void SweepPendingRequests();
    void OnWaitWindowRequest(DWORD ms);
    // The reports that reach the pages, popups and the device list (OrmixDlgReports.cpp).
    void RouteDeviceReport(UINT message, WPARAM wParam, LPARAM lParam);
    void OnPageChange(const MenuPageButton& record, int target, bool speaker);
    void PressMenuButton(int button, bool speaker);
    // Closes the modeless popups before the window goes (OrmixDlgPopups.cpp).
    void DestroyModelessPopups();
    // The reports the visible device-control and amplifier popups take.
    void RouteToPopups(UINT message, WPARAM wParam, LPARAM lParam);
    // An identified device: selected on the device list, told to the popups.
    void OnDeviceDetected(WPARAM wParam, LPARAM lParam);
    // The device layer and the views stop asking this window.
    void ReleaseHosts();

    // The device layer's questions: the device list answers its own, the
    // main window the rest.
    CMainViewHost m_viewHost;
    CModelBitmapList m_modelBitmaps;
    COrmixDlgViews m_views;
    // What ShowUnaskedBoxes has still to show: the instances of the detection
    // question, and the passes not answered (kind, packed lParam).
    std::vector<int> m_questionFound;
    std::vector<std::pair<WPARAM, LPARAM>> m_noAnswer;
    bool m_bUnaskedWaiting = false;
    bool m_bShowingUnasked = false;
    bool m_bPressLogged = false;
    int m_nWaitHolds = 0;
};
