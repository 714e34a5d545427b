// Receive-path throughput: the device test peer floods replies over UDP as
// fast as it can; the figures are what the program took and handed to its
// receive step per second, and what it had to drop.
#include "TransportRig.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>

int main()
{
    const size_t kFlood = 10000;
    std::printf("UDP receive path under a burst of %u replies\n", static_cast<unsigned>(kFlood));
    for (int run = 1; run <= 3; ++run)
    {
        CTransportRig rig;
        const int a = rig.AddUdpDevice(peer::Family::ZyrQt, "127.0.0.2");
        const int b = rig.AddUdpDevice(peer::Family::ZyrQv, "127.0.0.3");
        rig.Start();
        if (!rig.RoundTrip(rig.Request(a, 'R', 0x01), UWM_DEVICE_DATA))
        {
            std::printf("run %d: no reply from the peer\n", run);
            return 1;
        }
        CDeviceUdp* udp = rig.Udp();
        const LONG takenBefore = udp->m_nTaken;
        const LONG droppedBefore = udp->m_nDropped;
        const size_t announcedBefore = rig.Count(UWM_DEVICE_DATA);

        CDevicePacket reply = rig.Request(a, 'R', 0x01);
        peer::Frame frame;
        std::memcpy(frame.data(), reply.m_frame, 64);
        std::atomic<bool> done(false);
        std::atomic<size_t> sent(0);
        double floodMs = 0;
        const ULONGLONG start = ::GetTickCount64();
        std::thread flood([&] {
            const double t0 = peer::NowMs();
            sent = rig.m_peer.Flood(rig.m_devices[a].peerId, frame, kFlood);
            floodMs = peer::NowMs() - t0;
            done = true;
        });
        PumpUntil([&] { return done.load(); }, 120000);
        flood.join();
        // The other device's reply comes after the flood: once it is in, the
        // flood has been dealt with.
        const bool barrier = rig.RoundTrip(rig.Request(b, 'R', 0x01), UWM_DEVICE_DATA, 60000);
        const double elapsedMs = static_cast<double>(::GetTickCount64() - start);

        const LONG taken = udp->m_nTaken - takenBefore - 1;
        const LONG dropped = udp->m_nDropped - droppedBefore;
        const size_t announced = rig.Count(UWM_DEVICE_DATA) - announcedBefore - 1;
        std::printf("run %d: peer sent %u in %.0f ms (%.0f/s); program took %ld (%.0f/s), dropped %ld, "
                    "receive step announced %u (%.0f/s) in %.0f ms%s\n",
                    run, static_cast<unsigned>(sent.load()), floodMs, sent * 1000.0 / (floodMs > 0 ? floodMs : 1),
                    static_cast<long>(taken), taken * 1000.0 / elapsedMs, static_cast<long>(dropped),
                    static_cast<unsigned>(announced), announced * 1000.0 / elapsedMs, elapsedMs,
                    barrier ? "" : " (the last reply did not come back)");
        rig.Stop();
    }
    return 0;
}
