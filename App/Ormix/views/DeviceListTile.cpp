#include "DeviceListTile.h"

namespace UXK {

CDeviceListTile::CDeviceListTile(const CDeviceInstanceEx& device, int channel, int dbIndex, Gdiplus::PointF& pos,
                                 Gdiplus::SizeF& size, DrawShape shape)
    : CUIObjectButtonDevice(device, channel, dbIndex, pos, size, shape)
{
}

void CDeviceListTile::Retire()
{
    m_device = CDeviceInstanceEx();
    m_device.Instance = -1;
    m_device.DataManager = NULL;
    m_bVisible = FALSE;
    SetBorder(0);
}

} // namespace UXK
