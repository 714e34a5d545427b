// Frame and page coding speed per model family: the time to fill (encode) and
// decode one frame over every block code, and one parameter page, beside the
// time to copy a 64-byte frame; and the bytes of the image the decodes
// stored, so that a decode that stores nothing cannot pass for a fast one.
#include <winsock2.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "AppServices.h"
#include "BenchClock.h"
#include "DSPDataBase_7699.h"
#include "DevicePacket.h"

namespace
{
// Runs body in rounds until at least minSeconds have passed; returns calls per second.
template <class Body>
double Rate(Body body, int callsPerRound, double minSeconds = 0.4)
{
    const TimedRounds timed = RunRounds([&](long long) { body(); }, minSeconds);
    return static_cast<double>(timed.rounds * callsPerRound) / timed.seconds;
}

volatile unsigned g_sink = 0;

struct Family { const char* name; int pages; };
const Family kFamilies[] = {{"XE/XU9x9", 12}, {"XE/XU7x9", 12}, {"ZYR-QT", 12}, {"ZYR-QV", 12},
                            {"DigitalAmp", 8}, {"ActiveSpeaker", 14}};
const UINT kBlocks[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20,
                        0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0xA0};

// Bytes of the image that differ from an image that took no decode: a
// decode benchmark that stored nothing would measure nothing.
size_t ChangedBytes(CDSPDataBase& image, const std::string& family)
{
    CDSPDataBase_7699 untouched;
    untouched.ResetDefaults(family);
    size_t changed = 0;
    for (size_t i = 0; i < DSP_IMAGE_SIZE; ++i)
        changed += image.GetImage()[i] != untouched.GetImage()[i] ? 1 : 0;
    return changed;
}

// A pattern that no default holds, so that every decode changes the image.
void FillPattern(CDSPDataBase& image)
{
    BYTE* bytes = image.GetImage();
    for (size_t i = 0; i < DSP_IMAGE_SIZE; ++i)
        bytes[i] = static_cast<BYTE>(i * 7 + 3);
}
}  // namespace

int main()
{
    int agentStandIn = 0;
    SetDeviceAgent(reinterpret_cast<CDSPDeviceAgent*>(&agentStandIn));

    // The floor: one 64-byte frame copied.
    std::vector<CDevicePacket> source(256), copies(256);
    for (size_t i = 0; i < source.size(); ++i)
        source[i].GetFrame()[8] = static_cast<BYTE>(i);
    const double copied = Rate(
        [&] {
            for (size_t i = 0; i < source.size(); ++i)
            {
                std::memcpy(copies[i].GetFrame(), source[(i * 31) % source.size()].GetFrame(), 64);
                g_sink += copies[i].GetFrame()[8];
            }
        },
        static_cast<int>(source.size()));
    const double copyNs = 1e9 / copied;
    printf("64-byte frame copy: %.1f ns\n\n", copyNs);
    printf("%-14s %10s %10s %10s %7s %9s   %10s %10s %10s %7s %9s\n", "family", "frame ns", "fill ns", "decode ns",
           "x copy", "stored", "page ns", "fill ns", "decode ns", "x copy", "stored");
    for (const Family& f : kFamilies)
    {
        CDSPDataBase_7699 image;
        image.ResetDefaults(f.name);
        FillPattern(image);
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
        target.ResetDefaults(f.name);
        long storedFrames = 0;
        const double decoded = Rate(
            [&] {
                for (CDevicePacket& p : replies)
                {
                    const BYTE* fr = p.GetFrame();
                    storedFrames += p.DecodePacketValue('R', fr[3], IsOutputParamCode(fr[3]) ? 1 : 0, fr[5], fr[4],
                                                        &target) != 0 ? 1 : 0;
                }
            },
            static_cast<int>(replies.size()));
        const size_t frameBytes = ChangedBytes(target, family);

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
        CDSPDataBase_7699 pageTarget;
        pageTarget.ResetDefaults(f.name);
        long storedPages = 0;
        const double pagesDecoded = Rate(
            [&] {
                for (CDevicePacket& p : pages)
                    storedPages += p.DecodePacketValue('R', CODE_PAGE, 0, p.GetFrame()[5], p.GetFrame()[4],
                                                       &pageTarget) != 0 ? 1 : 0;
            },
            static_cast<int>(pages.size()));
        const size_t pageBytes = ChangedBytes(pageTarget, family);

        const double fillNs = 1e9 / filled, decodeNs = 1e9 / decoded;
        const double pageFillNs = 1e9 / pagesFilled, pageDecodeNs = 1e9 / pagesDecoded;
        char frameStored[32], pageStored[32];
        std::snprintf(frameStored, sizeof(frameStored), "%zu B", frameBytes);
        std::snprintf(pageStored, sizeof(pageStored), "%zu B", pageBytes);
        printf("%-14s %10.1f %10.1f %10.1f %7.1f %9s   %10.1f %10.1f %10.1f %7.1f %9s%s\n", f.name, fillNs + decodeNs,
               fillNs, decodeNs, (fillNs + decodeNs) / copyNs, frameStored, pageFillNs + pageDecodeNs, pageFillNs,
               pageDecodeNs, (pageFillNs + pageDecodeNs) / copyNs, pageStored,
               storedFrames > 0 && storedPages > 0 && frameBytes > 0 && pageBytes > 0
                   ? ""
                   : "  (a decode stored nothing: the figures measure nothing)");
    }
    SetDeviceAgent(nullptr);
    return 0;
}
