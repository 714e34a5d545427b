// What the limiter and crossover canvases need to reach devices: the image
// behind a device copy's data manager link, and the members of the selected
// group read from their tiles once, before a pass.
#pragma once

#include <vector>

#include "UIValueCanvas.h"

class CDSPDataBase;
class CDSPDeviceAgent;

namespace UXK {

class CUIObjectButtonDevice;

// The image of a device, when its data manager link is still the device
// manager's; NULL otherwise (a device removed meanwhile is not written).
CDSPDataBase* LinkedImage(CDSPDeviceAgent* agent, const CDeviceInstanceEx& device);

// Each tile's device with its channel block and side; null tiles are left out.
std::vector<GroupMember> SnapshotGroup(const std::vector<CUIObjectButtonDevice*>& tiles);

} // namespace UXK
