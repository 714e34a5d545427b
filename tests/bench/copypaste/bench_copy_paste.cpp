// Time of a paste of one channel's PEQ into the four input channels of
// another device (write frames, then store frames, over UDP to the device
// test peer on 127.0.0.1), from the call until the device has received the
// last frame, as a ratio to its pacing floor. The floor comes from the frames
// the paste sent: each pass (the writes, then the stores) goes out one frame
// every 80 ms, its first frame unpaced, so the floor is the sum over the two
// passes of (frames - 1) x 80 ms. min / median / max over the runs.
//
//   bench_copy_paste [runs]     (default 3)
#include "CopyPasteRig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "../BenchSpread.h"
#include "CopyPastePaster.h"

namespace
{
const double kStepMs = 80.0;
const size_t kFrames = 136;  // 68 writes and 68 stores
}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);  // the rig reports set-up faults through gtest
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::vector<double> took, ratios, floors;
    bool complete = true;
    {
        CCopyPasteRig rig;
        const int target = rig.Add(peer::Family::XeXu9x9);
        const int source = rig.Add(peer::Family::XeXu9x9);
        rig.Start();
        rig.SeedPeq(source, 0, 0, 100.0f);
        std::vector<UXK::CUIObjectButtonDevice*> tiles;
        for (int channel = 0; channel < 4; ++channel)
            tiles.push_back(rig.Tile(target, channel));
        for (int run = 0; run < runs; ++run)
        {
            rig.m_peer.ClearReceived(rig.PeerId(target));
            const auto start = std::chrono::steady_clock::now();
            CCopyPastePaster paster(rig.Agent(), rig.Record(source, 0, 0, {1013}));
            const CopyPasteResult result = paster.Paste(tiles, {2013});
            const bool all =
                PumpUntil([&] { return rig.m_peer.Received(rig.PeerId(target)).size() >= kFrames; }, 30000);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            size_t writes = 0, stores = 0;
            for (const peer::ReceivedFrame& f : rig.m_peer.Received(rig.PeerId(target)))
            {
                if (f.bytes.size() < 8)
                    continue;
                writes += f.bytes[2] == 'W' ? 1 : 0;
                stores += f.bytes[2] == 'S' ? 1 : 0;
            }
            const double floor = ((writes > 0 ? writes - 1 : 0) + (stores > 0 ? stores - 1 : 0)) * kStepMs;
            took.push_back(ms);
            floors.push_back(floor);
            ratios.push_back(floor > 0 ? ms / floor : 0);
            complete = complete && all && result.pairs == 4;
            std::printf("run %d: %d pairs, %zu writes and %zu stores%s, %.0f ms, floor %.0f ms, ratio %.3f\n",
                        run + 1, result.pairs, writes, stores, all ? "" : " (FRAMES MISSING)", ms, floor, ms / floor);
        }
    }
    const Spread t = SpreadOf(took), f = SpreadOf(floors), r = SpreadOf(ratios);
    std::printf("paste of PEQ into 4 channels, %d runs: %.0f / %.0f / %.0f ms beside a floor of %.0f ms; "
                "ratio %.3f / %.3f / %.3f%s\n",
                runs, t.min, t.median, t.max, f.median, r.min, r.median, r.max, complete ? "" : " (incomplete)");
    return 0;
}
