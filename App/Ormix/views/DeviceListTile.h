// A channel or tray tile as the device list chart makes it. A tile taken off
// the work area may still be listed by a page or a canvas that was handed
// the group's members earlier: the chart retires such a tile instead of
// deleting it at once, so that the tile no longer names any device (no
// frame goes out through it) and is deleted with the chart.
#pragma once

#include "UIObjectButtonDevice.h"

namespace UXK {

class CDeviceListTile : public CUIObjectButtonDevice {
public:
    CDeviceListTile(const CDeviceInstanceEx& device, int channel, int dbIndex, Gdiplus::PointF& pos,
                    Gdiplus::SizeF& size, DrawShape shape);

    // The tile's copy of the device becomes its own, fresh copy.
    void RefreshDevice(const CDeviceInstanceEx& device) { m_device = device; }
    // Forgets the device: Instance -1, no data manager, not drawn.
    void Retire();
};

} // namespace UXK
