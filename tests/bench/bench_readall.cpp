// Read-all and write-all of one device per family against the device test
// peer over UDP: a read-all timed from its start until every page is decoded
// and its completion is posted, a write-all until the store frame reaches
// the device; each beside the floor that the pacing sets, as a ratio. The
// read-all's floor is its pages times the pause after each; the write-all's
// adds the pass's end: the page-end frame (0xF1), then the wait before the
// store ('S') - the 80 ms pause, or for the families that wait for the page
// end's reply, at least the worker's rest after the page-end frame.

#include "PassRig.h"

#include <cstdio>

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

const double kPagePauseMs = 80.0;
// The transport worker rests this long after each frame it writes.
const double kWorkerRestMs = 25.0;

// The families whose write-all waits for the page end's reply.
bool WaitsForPageEnd(peer::Family family)
{
    return family == peer::Family::XeXu9x9 || family == peer::Family::XeXu7x9;
}
}  // namespace

int main()
{
    CPassRig rig;
    for (const FamilyCase& c : kFamilies)
        rig.AddDevice(c.family, c.address);
    for (size_t i = 0; i < rig.m_devices.size(); ++i)
        rig.m_peer.FillPages(rig.m_devices[i].peerId, static_cast<std::uint32_t>(i + 1));
    rig.Start();
    SetAdminMode(1);

    std::printf("%-14s %5s %10s %10s %6s   %5s %8s %10s %10s %6s\n", "family", "read", "floor ms", "took ms", "ratio",
                "write", "end ms", "floor ms", "took ms", "ratio");
    for (size_t i = 0; i < rig.m_devices.size(); ++i)
    {
        const int d = static_cast<int>(i);
        const int id = rig.m_devices[i].peerId;
        const std::vector<PageRef> readPlan = ReadPlan(rig.m_devices[i].family, true);
        const std::vector<PageRef> writePlan = WritePlan(rig.m_devices[i].family, true);

        const size_t decoded = rig.PagesDecoded(d);
        const size_t done = rig.CountIo(DEVICE_IO_READ_ALL_SENT);
        const ULONGLONG readStart = ::GetTickCount64();
        rig.Agent()->ReadAllDSP(rig.Instance(d));
        // Until every page is decoded and the pass has paid its last pause.
        const bool read = PumpUntil([&] {
            return rig.PagesDecoded(d) >= decoded + readPlan.size() && rig.CountIo(DEVICE_IO_READ_ALL_SENT) > done;
        }, 60000);
        const double readMs = static_cast<double>(::GetTickCount64() - readStart);
        rig.WaitForPasses(10000);

        const int stores = rig.m_peer.StoreCount(id, CODE_PAGE);
        const ULONGLONG writeStart = ::GetTickCount64();
        rig.Agent()->WriteAllDSP(rig.Instance(d));
        const bool wrote = PumpUntil([&] { return rig.m_peer.StoreCount(id, CODE_PAGE) > stores; }, 60000);
        const double writeMs = static_cast<double>(::GetTickCount64() - writeStart);
        rig.WaitForPasses(10000);

        const double readFloor = readPlan.size() * kPagePauseMs;
        const double endMs = WaitsForPageEnd(rig.m_devices[i].family) ? kWorkerRestMs : kPagePauseMs;
        const double writeFloor = writePlan.size() * kPagePauseMs + endMs;
        std::printf("%-14s %5u %10.0f %10.0f %6.2f   %5u %8.0f %10.0f %10.0f %6.2f%s\n",
                    rig.m_devices[i].familyText.c_str(), static_cast<unsigned>(readPlan.size()), readFloor, readMs,
                    readMs / readFloor, static_cast<unsigned>(writePlan.size()), endMs, writeFloor, writeMs,
                    writeMs / writeFloor, read && wrote ? "" : "  (incomplete)");
    }
    std::fflush(stdout);
    return 0;
}
