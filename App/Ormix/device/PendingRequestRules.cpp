#include "PendingRequestRules.h"

#include <ctime>

#include "PacketMatch.h"
#include "PendingRequestList.h"

namespace
{
BOOL IsIdentify(const BYTE* frame)
{
    return frame[2] == PACKET_READ && frame[3] == CODE_IDENTIFY;
}

// Same request as far as a reply can tell: byte 4 is left out because
// devices do not echo it reliably.
BOOL SameRequestKey(const BYTE* a, const BYTE* b)
{
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[3] == b[3] && a[5] == b[5] && a[6] == b[6];
}

// Value bytes compared like a text: up to and including the first zero byte.
BOOL SameValue(const BYTE* a, const BYTE* b)
{
    for (int i = DEVICE_VALUE_OFFSET; i < DEVICE_FRAME_SIZE; ++i)
    {
        if (a[i] != b[i])
            return FALSE;
        if (a[i] == 0)
            break;
    }
    return TRUE;
}

BOOL OnSide(const CDevicePacket& packet, PendingSide side)
{
    return side == PENDING_SERIAL ? packet.m_nTransport == TRANSPORT_SERIAL
                                  : packet.m_nTransport != TRANSPORT_SERIAL;
}
}  // namespace

std::string GetPendingDestination(const CDevicePacket& packet, PendingSide side)
{
    if (side == PENDING_SERIAL)
    {
        std::string name;
        packet.GetPortNameA(name);
        return name;
    }
    return GetPacketAddressText(packet);
}

void RecordPendingRequest(int instance, const CDevicePacket& request, PendingSide side,
                          volatile LONG* notReadingFlag)
{
    CPendingRequestList& table = GetPendingRequests();
    const PendingRequest record(instance, request, static_cast<__int64>(::_time64(NULL)));
    const std::string destination = GetPendingDestination(request, side);

    // The renewed record takes the old one's place in meaning: at most one
    // record per request key, so its position in the table is free. Identify
    // probes too: no reply removes them, so while some device keeps the reply
    // time-out from firing, a probe repeated every detection pass would pile
    // up records for as long as the program runs.
    const BOOL replaced = table.RemoveFirst([&](const PendingRequest& r) {
        return OnSide(r.Packet, side) && SameRequestKey(r.Packet.m_frame, request.m_frame) &&
               GetPendingDestination(r.Packet, side) == destination;
    });
    if (replaced)
    {
        table.Add(record);
        return;
    }
    if (notReadingFlag != NULL && ::InterlockedExchange(notReadingFlag, 0) != 0)
        return;
    table.Add(record);
}

BOOL RemoveAnsweredRequest(const CDevicePacket& reply, PendingSide side, PendingRequest* removed)
{
    if (IsIdentify(reply.m_frame))
        return FALSE;
    CPendingRequestList& table = GetPendingRequests();
    if (table.IsEmpty())
        return FALSE;
    const BYTE letter = reply.m_frame[2];
    const BOOL compareValue = letter == PACKET_WRITE || (side == PENDING_UDP && letter == PACKET_STORE);
    const std::string destination = GetPendingDestination(reply, side);
    return table.RemoveFirst([&](const PendingRequest& r) {
        return OnSide(r.Packet, side) && SameRequestKey(r.Packet.m_frame, reply.m_frame) &&
               GetPendingDestination(r.Packet, side) == destination &&
               (!compareValue || SameValue(r.Packet.m_frame, reply.m_frame));
    }, removed);
}
