// Frame and page coding speed per model family: the time to fill (encode) and
// decode one frame over every block code, and one parameter page, beside the
// time to copy a 64-byte frame; and the bytes of the image the decodes
// stored, so that a decode that stores nothing cannot pass for a fast one.
// Each figure is the median of three runs; the ratios to the copy show min /
// median / max.
#include <winsock2.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "AppServices.h"
#include "BenchClock.h"
#include "BenchSpread.h"
#include "DSPDataBase_7699.h"
#include "DevicePacket.h"

namespace
{
// Nanoseconds a call over three runs, each of rounds of body until at least
// minSeconds have passed.
template <class Body>
Spread NsPerCall(Body body, int callsPerRound, double minSeconds = 0.15)
{
    std::vector<double> ns;
    for (int run = 0; run < 3; ++run)
    {
        const TimedRounds timed = RunRounds([&](long long) { body(); }, minSeconds);
        ns.push_back(timed.seconds * 1e9 / static_cast<double>(timed.rounds * callsPerRound));
    }
    return SpreadOf(ns);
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
    const Spread copied = NsPerCall(
        [&] {
            for (size_t i = 0; i < source.size(); ++i)
            {
                std::memcpy(copies[i].GetFrame(), source[(i * 31) % source.size()].GetFrame(), 64);
                g_sink += copies[i].GetFrame()[8];
            }
        },
        static_cast<int>(source.size()));
    const double copyNs = copied.median;
    printf("64-byte frame copy (the floor): %.1f / %.1f / %.1f ns; figures below: medians of three runs, the\n"
           "ratios to the floor's median min / median / max\n\n",
           copied.min, copied.median, copied.max);
    printf("%-14s %9s %8s %9s %-17s %8s   %9s %8s %9s %-17s %8s\n", "family", "frame ns", "fill ns", "decode ns",
           "x copy", "stored", "page ns", "fill ns", "decode ns", "x copy", "stored");
    for (const Family& f : kFamilies)
    {
        CDSPDataBase_7699 image;
        image.ResetDefaults(f.name);
        FillPattern(image);
        const std::string family = f.name;
        const int blockCount = static_cast<int>(sizeof(kBlocks) / sizeof(kBlocks[0]));

        // Frames: header and value of every block code, each channel and side.
        const Spread filled = NsPerCall(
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
        const Spread decoded = NsPerCall(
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
        const Spread pagesFilled = NsPerCall(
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
        const Spread pagesDecoded = NsPerCall(
            [&] {
                for (CDevicePacket& p : pages)
                    storedPages += p.DecodePacketValue('R', CODE_PAGE, 0, p.GetFrame()[5], p.GetFrame()[4],
                                                       &pageTarget) != 0 ? 1 : 0;
            },
            static_cast<int>(pages.size()));
        const size_t pageBytes = ChangedBytes(pageTarget, family);

        const double fillNs = filled.median, decodeNs = decoded.median;
        const double pageFillNs = pagesFilled.median, pageDecodeNs = pagesDecoded.median;
        char frameStored[32], pageStored[32], frameRatio[40], pageRatio[40];
        std::snprintf(frameStored, sizeof(frameStored), "%zu B", frameBytes);
        std::snprintf(pageStored, sizeof(pageStored), "%zu B", pageBytes);
        std::snprintf(frameRatio, sizeof(frameRatio), "%.1f %.1f %.1f", (filled.min + decoded.min) / copyNs,
                      (fillNs + decodeNs) / copyNs, (filled.max + decoded.max) / copyNs);
        std::snprintf(pageRatio, sizeof(pageRatio), "%.1f %.1f %.1f", (pagesFilled.min + pagesDecoded.min) / copyNs,
                      (pageFillNs + pageDecodeNs) / copyNs, (pagesFilled.max + pagesDecoded.max) / copyNs);
        printf("%-14s %9.1f %8.1f %9.1f %-17s %8s   %9.1f %8.1f %9.1f %-17s %8s%s\n", f.name, fillNs + decodeNs,
               fillNs, decodeNs, frameRatio, frameStored, pageFillNs + pageDecodeNs, pageFillNs, pageDecodeNs,
               pageRatio, pageStored,
               storedFrames > 0 && storedPages > 0 && frameBytes > 0 && pageBytes > 0
                   ? ""
                   : "  (a decode stored nothing: the figures measure nothing)");
    }
    SetDeviceAgent(nullptr);
    return 0;
}
