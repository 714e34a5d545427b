// One request that a transport has written and no reply has answered yet.
#pragma once

#include "DevicePacket.h"

struct PendingRequest
{
    int Instance;           // device instance number
    CDevicePacket Packet;   // the request as sent
    __int64 SentTime;       // seconds since 1970

    PendingRequest() : Instance(0), SentTime(0) {}
    PendingRequest(int instance, const CDevicePacket& packet, __int64 sentTime)
        : Instance(instance), Packet(packet), SentTime(sentTime) {}
};
