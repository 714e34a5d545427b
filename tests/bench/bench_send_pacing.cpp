// Send pacing per send class: packets queued at once on the device manager
// reach the device (the test peer over UDP) spaced by the class's pause, or
// by the transport worker's rest after each frame when that is longer. The
// pauses are the device manager's table of send classes, written here as the
// device layer is to keep them; the measured spacing beside the expected one,
// as a ratio, min / median / max over the runs.
//
//   bench_send_pacing [runs]     (default 3)
#include "TransportRig.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "BenchSpread.h"

namespace
{
struct ClassPause
{
    UINT sendClass;
    int pauseMs;  // after a frame of the class to a device reached over UDP
};

const ClassPause kPauses[] = {
    {0, 20}, {1, 40}, {2, 250}, {3, 100}, {4, 100}, {5, 250}, {6, 1}, {7, 50}, {9, 20},
};
// The transport worker rests this long after each frame it writes.
const int kWorkerRestMs = 25;
const int kPackets = 16;
}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    CTransportRig rig;
    const int dev = rig.AddUdpDevice(peer::Family::ZyrQt, "127.0.0.2");
    rig.Start();
    const int peerId = rig.m_devices[dev].peerId;
    if (!rig.RoundTrip(rig.Request(dev, 'R', 0x01), UWM_DEVICE_DATA))
    {
        std::printf("no reply from the peer\n");
        return 1;
    }
    std::printf("%d packets queued at once per class, %d runs; spacing of their arrival at the device\n", kPackets,
                runs);
    std::printf("%-6s %9s %10s  %-22s %-20s\n", "class", "pause ms", "expect ms", "measured ms min/med/max",
                "ratio min/med/max");
    for (const ClassPause& c : kPauses)
    {
        const double expected = std::max(c.pauseMs, kWorkerRestMs);
        std::vector<double> spacing;
        for (int run = 0; run < runs; ++run)
        {
            rig.m_peer.ClearReceived(peerId);
            const size_t before = rig.m_peer.ReceivedCount(peerId);
            for (int i = 0; i < kPackets; ++i)
            {
                // Distinct parameters, so that none supersedes another.
                CDevicePacket p = rig.Request(dev, 'W', 0x01, static_cast<BYTE>(i), static_cast<BYTE>(i % 4));
                p.m_nSendClass = c.sendClass;
                rig.Send(p);
            }
            std::vector<peer::ReceivedFrame> got;
            if (!rig.m_peer.WaitForFrames(peerId, before + kPackets, 30000) ||
                (got = rig.m_peer.Received(peerId)).size() < 2)
            {
                std::printf("%-6u frames missing\n", c.sendClass);
                break;
            }
            spacing.push_back((got.back().atMs - got.front().atMs) / (got.size() - 1));
            PumpUntil([] { return false; }, 300);  // let the acknowledgements in
        }
        const Spread s = SpreadOf(spacing);
        char measured[40], ratio[40];
        std::snprintf(measured, sizeof(measured), "%.1f %.1f %.1f", s.min, s.median, s.max);
        std::snprintf(ratio, sizeof(ratio), "%.2f %.2f %.2f", s.min / expected, s.median / expected,
                      s.max / expected);
        std::printf("%-6u %9d %10.0f  %-22s %-20s\n", c.sendClass, c.pauseMs, expected, measured, ratio);
        std::fflush(stdout);
    }
    rig.Stop();
    return 0;
}
