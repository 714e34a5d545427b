#include "PacketMatch.h"

#include <cstdio>

#include "ModelRules.h"

std::string GetPacketAddressText(const CDevicePacket& packet)
{
    const BYTE* a = reinterpret_cast<const BYTE*>(&packet.m_sockAddr.sin_addr);
    char text[32];
    std::snprintf(text, sizeof(text), "%d.%d.%d.%d", a[0], a[1], a[2], a[3]);
    return text;
}

BOOL IsSameDestination(const CDevicePacket& a, const CDevicePacket& b)
{
    if (a.m_nTransport != b.m_nTransport)
        return FALSE;
    switch (a.m_nTransport)
    {
    case TRANSPORT_SERIAL:
        return a.m_strPortName == b.m_strPortName;
    case TRANSPORT_USB:
        return a.m_nUsbDeviceIndex == b.m_nUsbDeviceIndex;
    default:
        return a.m_sockAddr.sin_addr.s_addr == b.m_sockAddr.sin_addr.s_addr &&
               a.m_sockAddr.sin_port == b.m_sockAddr.sin_port;
    }
}

BOOL IsSupersededBy(const CDevicePacket& queued, const CDevicePacket& newer)
{
    const BYTE* q = queued.m_frame;
    const BYTE* n = newer.m_frame;
    if (n[2] != PACKET_WRITE || n[6] != REQUEST_TAG_PARAMETER || n[3] == CODE_PAGE)
        return FALSE;
    for (int i = 0; i < 7; ++i)
    {
        if (q[i] != n[i])
            return FALSE;
    }
    return IsSameDestination(queued, newer);
}

BOOL IsFamilyFrame(const BYTE* frame)
{
    static const WORD ids[] = {FAMILY_ZYR_QT, FAMILY_ZYR_QV, FAMILY_ACTIVE_SPEAKER,
                               FAMILY_XE_XU7X9, FAMILY_DIGITAL_AMP, FAMILY_XE_XU9X9};
    if (frame == NULL)
        return FALSE;
    // The family id's high byte comes first on the wire.
    const WORD id = static_cast<WORD>((frame[0] << 8) | frame[1]);
    for (WORD known : ids)
    {
        if (known == id)
            return TRUE;
    }
    return FALSE;
}
