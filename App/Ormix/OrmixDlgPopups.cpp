// The main window's launchers of the layered popups.
#include "OrmixDlg.h"

#include "AppServices.h"
#include "ModelRules.h"
#include "OrmixFormDelay_ActiveSpeaker.h"
#include "OrmixFormDelay_QT7658.h"

namespace
{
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
    return 0;
}

int COrmixDlg::ToggleDigitalAmpPopup(const CDeviceInstanceEx&, int, LPCWSTR)
{
    return 0;
}
