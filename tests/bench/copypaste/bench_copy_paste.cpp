// Time of a paste of one channel's PEQ into the four input channels of
// another device (68 write and 68 store frames over UDP to the device test
// peer on 127.0.0.1), from the call until the device has received the last
// frame, as a ratio to its pacing floor of frames x 80 ms.
#include "CopyPasteRig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "CopyPastePaster.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);  // the rig reports set-up faults through gtest
    const int runs = 3;
    const size_t frames = 136;
    {
        CCopyPasteRig rig;
        const int target = rig.Add(peer::Family::XeXu9x9);
        const int source = rig.Add(peer::Family::XeXu9x9);
        rig.Start();
        rig.SeedPeq(source, 0, 0, 100.0f);
        std::vector<UXK::CUIObjectButtonDevice*> tiles;
        for (int channel = 0; channel < 4; ++channel)
            tiles.push_back(rig.Tile(target, channel));
        std::printf("paste of PEQ into 4 channels: %zu frames, pacing floor %.0f ms\n", frames, frames * 80.0);
        for (int run = 0; run < runs; ++run)
        {
            rig.m_peer.ClearReceived(rig.PeerId(target));
            const auto start = std::chrono::steady_clock::now();
            CCopyPastePaster paster(rig.Agent(), rig.Record(source, 0, 0, {1013}));
            const CopyPasteResult result = paster.Paste(tiles, {2013});
            const bool all = PumpUntil([&] { return rig.m_peer.Received(rig.PeerId(target)).size() >= frames; }, 30000);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            std::printf("run %d: %d pairs, %s, %.0f ms, ratio to floor %.3f\n", run + 1, result.pairs,
                        all ? "all frames received" : "FRAMES MISSING", ms, ms / (frames * 80.0));
        }
    }
    return 0;
}
