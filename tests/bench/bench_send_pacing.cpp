// Send pacing per send class: packets queued at once on the device manager
// reach the device (the test peer over UDP) spaced by the class's pause, or
// by the worker's 25 ms when that is longer. Printed as measured against
// expected spacing.
#include "TransportRig.h"

#include <algorithm>
#include <cstdio>

int main()
{
    const int kPackets = 16;
    const UINT classes[] = {0, 1, 2, 3, 4, 5, 6, 7, 9};
    CTransportRig rig;
    const int dev = rig.AddUdpDevice(peer::Family::ZyrQt, "127.0.0.2");
    rig.Start();
    const int peerId = rig.m_devices[dev].peerId;
    if (!rig.RoundTrip(rig.Request(dev, 'R', 0x01), UWM_DEVICE_DATA))
    {
        std::printf("no reply from the peer\n");
        return 1;
    }
    std::printf("%-6s %10s %10s %12s %8s\n", "class", "pause ms", "expect ms", "measured ms", "ratio");
    for (UINT sendClass : classes)
    {
        rig.m_peer.ClearReceived(peerId);
        const size_t before = rig.m_peer.ReceivedCount(peerId);
        for (int i = 0; i < kPackets; ++i)
        {
            // Distinct parameters, so that none supersedes another.
            CDevicePacket p = rig.Request(dev, 'W', 0x01, static_cast<BYTE>(i), static_cast<BYTE>(i % 4));
            p.m_nSendClass = sendClass;
            rig.Send(p);
        }
        if (!rig.m_peer.WaitForFrames(peerId, before + kPackets, 30000))
        {
            std::printf("%-6u frames missing\n", sendClass);
            continue;
        }
        std::vector<peer::ReceivedFrame> got = rig.m_peer.Received(peerId);
        const double span = got.back().atMs - got.front().atMs;
        const double measured = span / (got.size() - 1);
        const int pause = CDSPDeviceAgent::GetSendClassPause(sendClass, TRANSPORT_UDP);
        const double expected = std::max(pause, static_cast<int>(CDeviceHandler::SEND_PAUSE_MS));
        std::printf("%-6u %10d %10.0f %12.1f %8.2f\n", sendClass, pause, expected, measured, measured / expected);
        PumpUntil([] { return false; }, 300);  // let the acknowledgements in
    }
    rig.Stop();
    return 0;
}
