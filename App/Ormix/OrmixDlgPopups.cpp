// The main window's launchers of the layered popups.
#include "OrmixDlg.h"

#include "AppServices.h"
#include "Loggable.h"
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

void COrmixDlg::ToggleDigitalAmpPopup(const CDeviceInstanceEx& device, int channel, LPCWSTR title)
{
    // The amplifier popup itself comes with its own change; until then the
    // request is only logged.
    CLoggable::AddLogLine(6, 0, L"COrmixDlg::ToggleDigitalAmpPopup(%d, %d, %s)", device.Instance, channel,
                          title != NULL ? title : L"");
}
