// The main program's application object: single instance, locale, GDI+, the
// settings, the program folders, the splash, the device manager and the
// modeless main window; ExitInstance ends them again.
#pragma once

#include <afxwin.h>
#include <gdiplus.h>

class COrmixDlg;
class CDSPDeviceAgent;

// The single-instance marker: "Global\" followed by this.
extern const wchar_t SINGLE_INSTANCE_NAME[];

class COrmixApp : public CWinApp
{
public:
    COrmixApp();

    BOOL InitInstance() override;
    int ExitInstance() override;

    // TRUE when another copy runs (its main window is then brought forward);
    // otherwise this copy's marker event is made.
    BOOL IsAnotherInstanceRunning();
    void LoadAppSettings();

    COrmixDlg* m_pMainDlg;
    ULONG_PTR m_gdiplusToken;
    Gdiplus::GdiplusStartupInput m_gdiplusStartupInput;
    HANDLE m_hInstanceEvent;
    CDSPDeviceAgent* m_pDeviceAgent;
    CString m_strVersion;
    int m_nUdpServerPort;
    CString m_strUdpServerIp;
    int m_nAdminMode;

protected:
    DECLARE_MESSAGE_MAP()
};
