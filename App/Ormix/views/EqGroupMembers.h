// The members of the selected group as the EQ views write them: each tile's
// device with its channel block and side, read once before a pass; and a
// device copy's image while its data manager is still the device manager's.
#pragma once

#include <vector>

#include "DeviceInstanceEx.h"

class CDSPDataBase;
class CDSPDeviceAgent;

namespace UXK {

class CUIObjectButtonDevice;

struct EqGroupMember {
    CDeviceInstanceEx device;
    int channel;
    int side;
};

// graphic: the image keeps the graphic bands for side 0, so every member
// takes the canvas's side instead of its own.
std::vector<EqGroupMember> SnapshotEqMembers(const std::vector<CUIObjectButtonDevice*>& tiles, bool graphic,
                                             int canvasSide);

// NULL when the copy has no data manager or the device manager no longer
// holds that one (a device removed meanwhile is not written through it).
CDSPDataBase* LiveImageOf(CDSPDeviceAgent* agent, const CDeviceInstanceEx& device);

} // namespace UXK
