#include "EqGroupMembers.h"

#include "DSPDeviceAgent.h"
#include "DeviceDataManager.h"
#include "ModelRules.h"
#include "UIObjectButtonDevice.h"

namespace UXK {

std::vector<EqGroupMember> SnapshotEqMembers(const std::vector<CUIObjectButtonDevice*>& tiles, bool graphic,
                                             int canvasSide)
{
    std::vector<EqGroupMember> members;
    members.reserve(tiles.size());
    for (CUIObjectButtonDevice* tile : tiles) {
        if (tile == nullptr)
            continue;
        EqGroupMember m;
        int dbIndex = 0;
        tile->GetDeviceInstance(m.device, m.channel, dbIndex);
        m.side = 0;
        SplitChannel(m.device.DeviceName, m.channel, m.side);
        if (graphic)
            m.side = canvasSide;
        members.push_back(m);
    }
    return members;
}

CDSPDataBase* LiveImageOf(CDSPDeviceAgent* agent, const CDeviceInstanceEx& device)
{
    if (device.DataManager == NULL || agent == NULL || device.Instance < 0
        || agent->GetDataManager(device.Instance) != device.DataManager)
        return NULL;
    return device.DataManager->GetDSPDataBase();
}

} // namespace UXK
