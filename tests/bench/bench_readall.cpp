// Read-all and write-all of one device per family against the device test
// peer over UDP: a read-all timed from its call until every page is decoded
// and its completion is posted, a write-all until the store frame reaches
// the device; each beside the floor that the pacing sets, as a ratio, and the
// time from the call until the pass's first frame reached the device. The
// read-all's floor is its pages times the pause after each; the write-all's
// adds the pass's end: the page-end frame (0xF1), then the wait before the
// store ('S') - the 80 ms pause, or for the families that wait for the page
// end's reply, at least the worker's rest after the page-end frame.
//
// Twice: alone, and with a configured device that never answers while the
// automatic detection probes it (the passes must not wait for its probes).
// Each pass is called a while after the one before (150 to 1150 ms, spread
// over the runs), as a user calls them: at every point of detection's probe
// cycle, and not within the worker's rest after the last pass's last frame.
//
//   bench_readall [runs]     (default 3; min / median / max over the runs)

#include "PassRig.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "PeerEndpoint.h"
#include "BenchSpread.h"

namespace
{
struct FamilyCase
{
    peer::Family family;
    const char* address;
};

const FamilyCase kFamilies[] = {
    {peer::Family::XeXu9x9, "127.0.0.91"},       {peer::Family::XeXu7x9, "127.0.0.92"},
    {peer::Family::ZyrQt, "127.0.0.93"},         {peer::Family::ZyrQv, "127.0.0.94"},
    {peer::Family::ActiveSpeaker, "127.0.0.95"}, {peer::Family::DigitalAmp, "127.0.0.96"},
};
const char* kDeafAddress = "127.0.0.97";

const double kPagePauseMs = 80.0;
// The transport worker rests this long after each frame it writes.
const double kWorkerRestMs = 25.0;
// The goals: each pass within this much of its floor, its first frame on the
// wire this soon after the call.
const double kRatioGoal = 1.05;
const double kFirstFrameGoalMs = 30.0;

// The families whose write-all waits for the page end's reply.
bool WaitsForPageEnd(peer::Family family)
{
    return family == peer::Family::XeXu9x9 || family == peer::Family::XeXu7x9;
}



// When the first frame of that letter and code reached the device after fromMs (peer clock); -1: none.
double FirstFrameAt(CPassRig& rig, int device, BYTE letter, BYTE code, double fromMs)
{
    for (const peer::ReceivedFrame& f : rig.m_peer.Received(rig.m_devices[device].peerId))
    {
        if (f.atMs >= fromMs && f.bytes.size() == 64 && f.bytes[2] == letter && f.bytes[3] == code)
            return f.atMs;
    }
    return -1;
}

struct Figures
{
    std::vector<double> readMs, readFirst, writeMs, writeFirst;
    bool complete = true;
};

// A quiet while before a pass is called: 150 to 1150 ms, a new figure each time.
void PauseBeforeCall()
{
    static unsigned seed = 12345;
    seed = seed * 1103515245u + 12345u;
    const DWORD ms = 150 + (seed >> 16) % 1000;
    PumpUntil([] { return false; }, ms);
}

// One read-all and one write-all of the device.
void RunPasses(CPassRig& rig, int d, Figures& out)
{
    const std::vector<PageRef> readPlan = ReadPlan(rig.m_devices[d].family, true);
    const int id = rig.m_devices[d].peerId;

    const size_t decoded = rig.PagesDecoded(d);
    const size_t done = rig.CountIo(DEVICE_IO_READ_ALL_SENT);
    PauseBeforeCall();
    const double readStart = peer::NowMs();
    rig.Agent()->ReadAllDSP(rig.Instance(d));
    // Until every page is decoded and the pass has paid its last pause.
    const bool read = PumpUntil([&] {
        return rig.PagesDecoded(d) >= decoded + readPlan.size() && rig.CountIo(DEVICE_IO_READ_ALL_SENT) > done;
    }, 60000);
    out.readMs.push_back(peer::NowMs() - readStart);
    out.readFirst.push_back(FirstFrameAt(rig, d, 'R', CODE_PAGE, readStart) - readStart);
    rig.WaitForPasses(10000);

    const int stores = rig.m_peer.StoreCount(id, CODE_PAGE);
    PauseBeforeCall();
    const double writeStart = peer::NowMs();
    rig.Agent()->WriteAllDSP(rig.Instance(d));
    const bool wrote = PumpUntil([&] { return rig.m_peer.StoreCount(id, CODE_PAGE) > stores; }, 60000);
    out.writeMs.push_back(peer::NowMs() - writeStart);
    out.writeFirst.push_back(FirstFrameAt(rig, d, 'W', CODE_PAGE, writeStart) - writeStart);
    rig.WaitForPasses(10000);
    out.complete = out.complete && read && wrote;
}

void Report(const char* condition, CPassRig& rig, const std::map<int, Figures>& figures, int runs)
{
    std::printf("\n%s (%d runs; ratio to floor and first frame after the call, min / median / max)\n", condition,
                runs);
    std::printf("%-14s %5s %7s  %-20s %-20s  %5s %7s  %-20s %-20s\n", "family", "read", "floor", "ratio",
                "first frame ms", "write", "floor", "ratio", "first frame ms");
    double worstRatio = 0, worstFirst = 0;
    for (const auto& entry : figures)
    {
        const int d = entry.first;
        const Figures& f = entry.second;
        const peer::Family family = rig.m_devices[d].family;
        const double readFloor = ReadPlan(family, true).size() * kPagePauseMs;
        const double endMs = WaitsForPageEnd(family) ? kWorkerRestMs : kPagePauseMs;
        const double writeFloor = WritePlan(family, true).size() * kPagePauseMs + endMs;
        std::vector<double> readRatio, writeRatio;
        for (double ms : f.readMs)
            readRatio.push_back(ms / readFloor);
        for (double ms : f.writeMs)
            writeRatio.push_back(ms / writeFloor);
        const Spread rr = SpreadOf(readRatio), rf = SpreadOf(f.readFirst), wr = SpreadOf(writeRatio),
                     wf = SpreadOf(f.writeFirst);
        char rrText[32], rfText[32], wrText[32], wfText[32];
        std::snprintf(rrText, sizeof(rrText), "%.3f %.3f %.3f", rr.min, rr.median, rr.max);
        std::snprintf(rfText, sizeof(rfText), "%.0f %.0f %.0f", rf.min, rf.median, rf.max);
        std::snprintf(wrText, sizeof(wrText), "%.3f %.3f %.3f", wr.min, wr.median, wr.max);
        std::snprintf(wfText, sizeof(wfText), "%.0f %.0f %.0f", wf.min, wf.median, wf.max);
        std::printf("%-14s %5u %7.0f  %-20s %-20s  %5u %7.0f  %-20s %-20s%s\n", rig.m_devices[d].familyText.c_str(),
                    static_cast<unsigned>(ReadPlan(family, true).size()), readFloor, rrText, rfText,
                    static_cast<unsigned>(WritePlan(family, true).size()), writeFloor, wrText, wfText,
                    f.complete ? "" : "  (incomplete)");
        worstRatio = std::max({worstRatio, rr.max, wr.max});
        worstFirst = std::max({worstFirst, rf.max, wf.max});
    }
    std::printf("worst ratio %.3f (goal <= %.2f), worst first frame %.0f ms (goal <= %.0f ms)\n",
                worstRatio, kRatioGoal, worstFirst, kFirstFrameGoalMs);
}
}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    CPassRig rig;
    for (const FamilyCase& c : kFamilies)
        rig.AddDevice(c.family, c.address);
    const int deaf = rig.AddDevice(peer::Family::ZyrQt, kDeafAddress);
    for (size_t i = 0; i < rig.m_devices.size(); ++i)
        rig.m_peer.FillPages(rig.m_devices[i].peerId, static_cast<std::uint32_t>(i + 1));
    rig.m_peer.SetBehaviour(rig.m_devices[deaf].peerId, peer::Behaviour::Of(peer::Mode::Silent));
    rig.Start();
    SetAdminMode(1);
    // Configured, but not connected: detection probes it.
    rig.Agent()->SetInstanceConnectionBit(rig.Number(deaf), CDeviceInstanceEx::CONNECTION_UDP, FALSE);

    for (int withDeaf = 0; withDeaf < 2; ++withDeaf)
    {
        if (withDeaf)
        {
            rig.Agent()->StartDetectAllDevice_Auto();
            // Past its first probe, which the device is given a moment to answer.
            const int deafId = rig.m_devices[deaf].peerId;
            PumpUntil([&] { return rig.m_peer.ReceivedCount(deafId) >= 2; }, 10000);
        }
        std::map<int, Figures> figures;
        for (int run = 0; run < runs; ++run)
        {
            for (size_t i = 0; i < sizeof(kFamilies) / sizeof(kFamilies[0]); ++i)
                RunPasses(rig, static_cast<int>(i), figures[static_cast<int>(i)]);
        }
        Report(withDeaf ? "with a device that never answers, automatic detection probing it" : "alone", rig, figures,
               runs);
        std::fflush(stdout);
    }
    rig.Stop();
    return 0;
}
