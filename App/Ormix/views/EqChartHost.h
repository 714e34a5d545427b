// What an EQ chart needs of the canvas that owns it beside its window: the
// device and channel side shown, the selected group's member tiles and the
// two pending-command markers that tie a group-mode commit to its store pass.
#pragma once

#include <vector>

#include "DeviceInstanceEx.h"

namespace UXK {

class CUIObjectButtonDevice;

class EqChartHost {
public:
    virtual const CDeviceInstanceEx& ShownDevice() const = 0;
    virtual int ShownSide() const = 0;
    virtual const std::vector<CUIObjectButtonDevice*>& MemberTiles() const = 0;
    virtual void SetPendingMarkers(int page, int button) = 0;

protected:
    ~EqChartHost() = default;
};

} // namespace UXK
