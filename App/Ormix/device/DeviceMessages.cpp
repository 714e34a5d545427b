#include "DeviceMessages.h"

#if __has_include(<afxwin.h>)
#include <afxwin.h>
#define ORMIX_HAVE_CWND 1
#endif

#include "AppServices.h"

const UINT UWM_DEVICE_IO = ::RegisterWindowMessageW(L"UWM_DEVICE_IO - {A0A9B4B6-5F09-4F3D-BD85-5E37B15861E0}");
const UINT UWM_DEVICE_WAIT_WINDOW =
    ::RegisterWindowMessageW(L"UWM_DEVICE_WAIT_WINDOW - {3453E02E-B8B7-4EBD-ACE8-0D497C7E7485}");
const UINT UWM_DEVICE_NO_ANSWER =
    ::RegisterWindowMessageW(L"UWM_DEVICE_NO_ANSWER - {6C1F3E52-9A7D-4B0E-8E2A-3D5B7C9E1F04}");

HWND GetMainWindowHandle()
{
#ifdef ORMIX_HAVE_CWND
    COrmixDlg* dlg = GetMainDlg();
    if (dlg == NULL)
        return NULL;
    HWND hwnd = reinterpret_cast<CWnd*>(dlg)->GetSafeHwnd();
    return (hwnd != NULL && ::IsWindow(hwnd)) ? hwnd : NULL;
#else
    return NULL;
#endif
}

BOOL PostToMainWindow(UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND hwnd = GetMainWindowHandle();
    if (hwnd == NULL)
        return FALSE;
    return ::PostMessageW(hwnd, message, wParam, lParam);
}
