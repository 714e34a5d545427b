#include "OrmixDlgViews.h"

#include "DeviceCaptions.h"
#include "OrmixDlg.h"

void COrmixDlgViews::ShowWaitWindow(BOOL show, BOOL compact) { m_pOwner->ShowWaitWindow(show, compact); }

void COrmixDlgViews::ArmWaitTimer(UINT ms)
{
    if (m_pOwner->GetSafeHwnd() != NULL)
        m_pOwner->SetTimer(TIMER_WAIT_WINDOW, ms, NULL);
}

CString COrmixDlgViews::FormatPageCaption(const CDeviceInstanceEx& device, int block, int channel, int side)
{
    return ::FormatPageCaption(device, block, channel, side);
}

CString COrmixDlgViews::FormatPageDeviceId(const CDeviceInstanceEx& device, int channel, int side)
{
    return ::FormatPageDeviceId(device, channel, side);
}

CString COrmixDlgViews::FormatDeviceTileName(const CDeviceInstanceEx& device, int count)
{
    return ::FormatDeviceTileName(device, count);
}

CString COrmixDlgViews::FormatDeviceTileText(const CDeviceInstanceEx& device, int count)
{
    return ::FormatDeviceTileText(device, count);
}

CString COrmixDlgViews::FormatChannelTileText(const CDeviceInstanceEx& device, int channel)
{
    return ::FormatChannelTileText(device, channel);
}
