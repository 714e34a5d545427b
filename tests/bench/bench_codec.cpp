// Frame and page coding speed per model family: frames filled and decoded per
// second over every block code, and pages filled and decoded per second.
#include <winsock2.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "AppServices.h"
#include "DSPDataBase_7699.h"
#include "DevicePacket.h"

namespace
{
double Now()
{
    static LARGE_INTEGER frequency = [] { LARGE_INTEGER f; QueryPerformanceFrequency(&f); return f; }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Runs body in rounds until at least minSeconds have passed; returns calls per second.
template <class Body>
double Rate(Body body, int callsPerRound, double minSeconds = 0.4)
{
    long long calls = 0;
    const double start = Now();
    double elapsed = 0;
    do
    {
        body();
        calls += callsPerRound;
        elapsed = Now() - start;
    } while (elapsed < minSeconds);
    return static_cast<double>(calls) / elapsed;
}

volatile unsigned g_sink = 0;

struct Family { const char* name; int pages; };
const Family kFamilies[] = {{"XE/XU9x9", 12}, {"XE/XU7x9", 12}, {"ZYR-QT", 12}, {"ZYR-QV", 12},
                            {"DigitalAmp", 8}, {"ActiveSpeaker", 14}};
const UINT kBlocks[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20,
                        0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0xA0};
} // namespace

int main()
{
    int agentStandIn = 0;
    SetDeviceAgent(reinterpret_cast<CDSPDeviceAgent*>(&agentStandIn));

    printf("%-14s %16s %16s %16s %16s\n", "family", "frames filled/s", "frames decoded/s", "pages filled/s",
           "pages decoded/s");
    for (const Family& f : kFamilies)
    {
        CDSPDataBase_7699 image;
        image.ResetDefaults(f.name);
        const std::string family = f.name;
        const int blockCount = static_cast<int>(sizeof(kBlocks) / sizeof(kBlocks[0]));

        // Frames: header and value of every block code, each channel and side.
        const double filled = Rate(
            [&] {
                for (int b = 0; b < blockCount; ++b)
                    for (int ch = 0; ch < 4; ++ch)
                        for (int side = 0; side < 2; ++side)
                        {
                            CDevicePacket p;
                            p.FillPacketHeader(family, 'W', kBlocks[b], side, static_cast<BYTE>(ch), 1);
                            p.FillPacketValue('W', kBlocks[b], side, ch, kBlocks[b] == 0xA0 ? 16 : 1, &image);
                            g_sink += p.GetFrame()[8];
                        }
            },
            blockCount * 8);

        std::vector<CDevicePacket> replies;
        for (int b = 0; b < blockCount; ++b)
            for (int ch = 0; ch < 4; ++ch)
                for (int side = 0; side < 2; ++side)
                {
                    CDevicePacket p;
                    p.FillPacketHeader(family, 'R', kBlocks[b], side, static_cast<BYTE>(ch), 1);
                    p.FillPacketValue('R', kBlocks[b], side, ch, kBlocks[b] == 0xA0 ? 16 : 1, &image);
                    replies.push_back(p);
                }
        CDSPDataBase_7699 target;
        const double decoded = Rate(
            [&] {
                for (CDevicePacket& p : replies)
                {
                    const BYTE* fr = p.GetFrame();
                    const UINT code = fr[3];
                    g_sink += p.DecodePacketValue('R', code, IsOutputParamCode(fr[3]) ? 1 : 0, fr[5], fr[4], &target);
                }
            },
            static_cast<int>(replies.size()));

        // Pages: every page of every channel.
        const double pagesFilled = Rate(
            [&] {
                for (int ch = 0; ch < 4; ++ch)
                    for (int page = 1; page <= f.pages; ++page)
                    {
                        CDevicePacket p;
                        p.FillPacketHeader(family, 'W', CODE_PAGE, 0, static_cast<BYTE>(ch), static_cast<BYTE>(page));
                        p.FillPacketValue('W', CODE_PAGE, 0, ch, page, &image);
                        g_sink += p.GetFrame()[8];
                    }
            },
            4 * f.pages);

        std::vector<CDevicePacket> pages;
        for (int ch = 0; ch < 4; ++ch)
            for (int page = 1; page <= f.pages; ++page)
            {
                CDevicePacket p;
                p.FillPacketHeader(family, 'R', CODE_PAGE, 0, static_cast<BYTE>(ch), static_cast<BYTE>(page));
                p.FillPacketValue('R', CODE_PAGE, 0, ch, page, &image);
                pages.push_back(p);
            }
        const double pagesDecoded = Rate(
            [&] {
                for (CDevicePacket& p : pages)
                    g_sink += p.DecodePacketValue('R', CODE_PAGE, 0, p.GetFrame()[5], p.GetFrame()[4], &target);
            },
            static_cast<int>(pages.size()));

        printf("%-14s %16.0f %16.0f %16.0f %16.0f\n", f.name, filled, decoded, pagesFilled, pagesDecoded);
    }
    SetDeviceAgent(nullptr);
    return 0;
}
