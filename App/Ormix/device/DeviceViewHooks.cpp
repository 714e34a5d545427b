#include "DeviceViewHooks.h"

#include "DeviceInstanceEx.h"

namespace
{
IDeviceViewHost* g_pViewHost = NULL;
}

void SetDeviceViewHost(IDeviceViewHost* host)
{
    g_pViewHost = host;
}

IDeviceViewHost* GetDeviceViewHost()
{
    return g_pViewHost;
}

void GetTileDeviceInstance(UXK::CUIObjectButtonDevice* tile, CDeviceInstanceEx& device, int& channel, int& kind)
{
    if (g_pViewHost != NULL && tile != NULL)
        g_pViewHost->GetTileDeviceInstance(tile, device, channel, kind);
}

DeviceTileList GetGroupTiles(CString alias)
{
    if (g_pViewHost == NULL)
        return DeviceTileList();
    return g_pViewHost->GetGroupTiles(alias);
}
