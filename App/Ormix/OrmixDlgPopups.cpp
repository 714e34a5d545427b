// The main window's launchers of the layered popups.
#include "OrmixDlg.h"

#include "AppServices.h"
#include "ModelRules.h"
#include "OrmixFormDelay_QT7658.h"

INT_PTR COrmixDlg::ShowDelayPopupQT7658(const CDeviceInstanceEx& device, int channel, int side, LPCWSTR title)
{
    if (IsGroupSelected())
    {
        COrmixFormDelay_QT7658 popup(device, channel, side, title, ::GetGroupTiles(GetCurrentTabAlias()), this);
        return popup.DoModal();
    }
    COrmixFormDelay_QT7658 popup(device, channel, side, title, this);
    return popup.DoModal();
}
