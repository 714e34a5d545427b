// The main window's launchers of the layered popups, and the close handling
// of the two modeless ones: a popup whose handler is still on the stack (its
// loop or its commit pumps messages) is hidden and deleted when it asks again.
#include "OrmixDlg.h"

#include "AppServices.h"
#include "ControlPopupShared.h"
#include "DSPDeviceAgent.h"
#include "DeviceMessages.h"
#include "DevicePacket.h"
#include "ModelRules.h"
#include "ModelessPopups.h"
#include "OrmixFormControl.h"
#include "OrmixFormControl_DigitalAmp.h"
#include "OrmixFormDelay_ActiveSpeaker.h"
#include "OrmixFormDelay_QT7658.h"

COrmixFormControl* gDeviceControlPopup = NULL;
BOOL gDeviceControlPopupOpen = FALSE;
COrmixFormControl_DigitalAmp* gDigitalAmpPopup = NULL;
BOOL gDigitalAmpPopupOpen = FALSE;

namespace
{
// Deletes the popup unless one of its handlers runs; then it is hidden and
// asks again with closeMessage when the handler returns.
template <class Popup>
bool DeleteWhenIdle(Popup*& popup, BOOL& open, UINT closeMessage)
{
    if (popup != NULL && !popup->CanDeleteNow(closeMessage, 1))
        return false;
    // Cleared first: destroying the window sends messages that may look here.
    Popup* gone = popup;
    popup = NULL;
    open = FALSE;
    delete gone;
    return true;
}

bool Shows(CWnd* popup) { return popup->GetSafeHwnd() != NULL && popup->IsWindowVisible(); }

// The close request of a popup: honoured while it shows, or when it asks again
// after a deferred deletion.
template <class Popup>
void OnCloseRequest(Popup*& popup, BOOL& open, UINT closeMessage)
{
    if (open && popup != NULL && (Shows(popup) || popup->IsDeletePending()))
        DeleteWhenIdle(popup, open, closeMessage);
}

// A toggle: closes a popup that shows, shows again one that is hidden, and
// otherwise makes it with make(). It does nothing while the popup is going or
// runs a loop.
template <class Popup, class Make>
void Toggle(Popup*& popup, BOOL& open, UINT closeMessage, bool looping, Make make)
{
    if (popup != NULL)
    {
        if (looping || popup->IsDeletePending() || !open)
            return;
        if (popup->GetSafeHwnd() != NULL)
        {
            if (popup->IsWindowVisible())
                DeleteWhenIdle(popup, open, closeMessage);
            else
                popup->ShowWindow(SW_SHOW);
            return;
        }
        // Its window went with its owner's: a new one takes its place.
        if (!DeleteWhenIdle(popup, open, closeMessage))
            return;
    }
    Popup* made = make();
    if (!made->CreatePopup())
    {
        delete made;
        return;
    }
    popup = made;
    open = TRUE;
}

// Group mode: built with the member tiles of the selected group.
template <class Popup>
INT_PTR RunDelayPopup(const CDeviceInstanceEx& device, int channel, int side, LPCWSTR title, CWnd* parent)
{
    if (IsGroupSelected())
    {
        Popup popup(device, channel, side, title, ::GetGroupTiles(GetCurrentTabAlias()), parent);
        return popup.DoModal();
    }
    Popup popup(device, channel, side, title, parent);
    return popup.DoModal();
}
}  // namespace

INT_PTR COrmixDlg::ShowDelayPopupQT7658(const CDeviceInstanceEx& device, int channel, int side, LPCWSTR title)
{
    return RunDelayPopup<COrmixFormDelay_QT7658>(device, channel, side, title, this);
}

INT_PTR COrmixDlg::ShowDelayPopupActiveSpeaker(const CDeviceInstanceEx& device, int channel, int side, LPCWSTR title)
{
    return RunDelayPopup<COrmixFormDelay_ActiveSpeaker>(device, channel, side, title, this);
}

int COrmixDlg::ToggleDeviceControlPopup()
{
    const bool looping = gDeviceControlPopup != NULL && gDeviceControlPopup->IsLoopRunning();
    Toggle(gDeviceControlPopup, gDeviceControlPopupOpen, UWM_CONTROL_POPUP_CLOSED, looping,
           [this] { return new COrmixFormControl(L"Device Control", this); });
    return 0;
}

int COrmixDlg::ToggleDigitalAmpPopup(const CDeviceInstanceEx& device, int channel, LPCWSTR title)
{
    Toggle(gDigitalAmpPopup, gDigitalAmpPopupOpen, UWM_SWITCH_TAB_WINDOW, false,
           [&] { return new COrmixFormControl_DigitalAmp(device, channel, title, this); });
    return 0;
}

LRESULT COrmixDlg::OnControlPopupClosed(WPARAM, LPARAM)
{
    OnCloseRequest(gDeviceControlPopup, gDeviceControlPopupOpen, UWM_CONTROL_POPUP_CLOSED);
    return 0;
}

LRESULT COrmixDlg::OnAmpPopupClosed(WPARAM, LPARAM)
{
    OnCloseRequest(gDigitalAmpPopup, gDigitalAmpPopupOpen, UWM_SWITCH_TAB_WINDOW);
    return 0;
}

void COrmixDlg::DestroyModelessPopups()
{
    // A popup busy in a handler is hidden here and deleted at the program's end.
    DeleteWhenIdle(gDeviceControlPopup, gDeviceControlPopupOpen, UWM_CONTROL_POPUP_CLOSED);
    DeleteWhenIdle(gDigitalAmpPopup, gDigitalAmpPopupOpen, UWM_SWITCH_TAB_WINDOW);
}

void COrmixDlg::RouteToPopups(UINT message, WPARAM wParam, LPARAM lParam)
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL)
        return;
    const bool controlShows = gDeviceControlPopup != NULL && Shows(gDeviceControlPopup);
    const bool ampShows = gDigitalAmpPopup != NULL && Shows(gDigitalAmpPopup);
    if (message == UWM_DEVICE_DETECTED)
    {
        if (controlShows)
            gDeviceControlPopup->SendMessage(message, wParam, lParam);
        if (ampShows)
            gDigitalAmpPopup->SendMessage(message, wParam, lParam);
        return;
    }
    if (message != UWM_DEVICE_DATA || static_cast<DWORD>(wParam) == 0xFFFFFFFFu)
        return;
    const BYTE code = static_cast<BYTE>(lParam & 0xFF);
    const BYTE index = static_cast<BYTE>((static_cast<DWORD>(lParam) >> 24) & 0xFF);
    if (code != BLOCK_STANDBY_EX && code != CODE_PAGE)
        return;
    const std::string family = agent->FindDeviceInstance(static_cast<int>(wParam)).DeviceName;
    if (controlShows && IsSpeakerFamily(family) && (code == BLOCK_STANDBY_EX || index == 6))
        gDeviceControlPopup->SendMessage(message, wParam, lParam);
    if (ampShows && (code == BLOCK_STANDBY_EX || index == 2))
        gDigitalAmpPopup->SendMessage(message, wParam, lParam);
}

void COrmixDlg::OnDeviceDetected(WPARAM wParam, LPARAM lParam)
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL)
        return;
    const CDeviceInstanceEx device = agent->FindDeviceInstance(HIWORD(lParam));
    if (device.Instance != -1)
        SelectOnMainDeviceList(device.Instance, GetInputChannel(device.DeviceName), 0);
    RouteToPopups(UWM_DEVICE_DETECTED, wParam, lParam);
}

void DeleteModelessPopups()
{
    delete gDeviceControlPopup;
    gDeviceControlPopup = NULL;
    gDeviceControlPopupOpen = FALSE;
    delete gDigitalAmpPopup;
    gDigitalAmpPopup = NULL;
    gDigitalAmpPopupOpen = FALSE;
}
