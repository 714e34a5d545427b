#include "CanvasDeviceLinks.h"

#include "DSPDeviceAgent.h"
#include "DeviceDataManager.h"
#include "ModelRules.h"
#include "UIObjectButtonDevice.h"

namespace UXK {

CDSPDataBase* LinkedImage(CDSPDeviceAgent* agent, const CDeviceInstanceEx& device)
{
    if (device.DataManager == NULL || agent == NULL || device.Instance < 0
        || agent->GetDataManager(device.Instance) != device.DataManager)
        return NULL;
    return device.DataManager->GetDSPDataBase();
}

std::vector<GroupMember> SnapshotGroup(const std::vector<CUIObjectButtonDevice*>& tiles)
{
    std::vector<GroupMember> members;
    members.reserve(tiles.size());
    for (CUIObjectButtonDevice* tile : tiles) {
        if (tile == NULL)
            continue;
        GroupMember member;
        int dbIndex = 0;
        tile->GetDeviceInstance(member.device, member.channel, dbIndex);
        member.side = 0;
        SplitChannel(member.device.DeviceName, member.channel, member.side);
        members.push_back(member);
    }
    return members;
}

} // namespace UXK
