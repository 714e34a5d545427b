// Hostile frames: random and truncated frames decoded for every code never
// read or write outside the frame or the image. The frame and the image sit
// between guard bytes that must survive, and the image as a whole must only
// change where a decoded field lies.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "AppServices.h"
#include "DSPDataBase_7699.h"
#include "DevicePacket.h"

namespace
{
// An image whose object lies between guard areas on the heap.
struct GuardedImage
{
    BYTE before[256];
    CDSPDataBase_7699 image;
    BYTE after[256];
};

struct GuardedPacket
{
    BYTE before[256];
    CDevicePacket packet;
    BYTE after[256];
};

bool Intact(const BYTE* guard, size_t n, BYTE value)
{
    for (size_t i = 0; i < n; ++i)
        if (guard[i] != value)
            return false;
    return true;
}
} // namespace

TEST(PacketFuzz, RandomFramesForEveryCode)
{
    int agentStandIn = 0;
    SetDeviceAgent(reinterpret_cast<CDSPDeviceAgent*>(&agentStandIn));

    std::mt19937 rng(20240611u);
    std::uniform_int_distribution<int> byte(0, 255);
    const WORD words[] = {0x3728, 0x9D24, 0x6224, 0x4C28, 0xB828, 0x6028, 0x1234};

    GuardedImage* g = new GuardedImage;
    memset(g->before, 0xA5, sizeof(g->before));
    memset(g->after, 0x5A, sizeof(g->after));
    g->image.ResetDefaults("XE/XU9x9");
    GuardedPacket* gp = new GuardedPacket;
    memset(gp->before, 0xC3, sizeof(gp->before));
    memset(gp->after, 0x3C, sizeof(gp->after));

    const int kFrames = 120000;
    int decoded = 0;
    for (int n = 0; n < kFrames; ++n)
    {
        BYTE frame[64];
        for (BYTE& b : frame)
            b = static_cast<BYTE>(byte(rng));
        // Every code in turn, with the header word of a real family most of the time.
        frame[3] = static_cast<BYTE>(n % 256);
        const WORD word = words[n % 7];
        frame[0] = static_cast<BYTE>(word & 0xFF);
        frame[1] = static_cast<BYTE>(word >> 8);
        // A truncated datagram: only its first bytes are real, the rest is what
        // the buffer held before.
        const int length = byte(rng) % 65;
        BYTE buffer[64];
        memset(buffer, 0xFF, sizeof(buffer));
        memcpy(buffer, frame, static_cast<size_t>(length));
        gp->packet.SetFrame((n & 1) ? frame : buffer);

        const BYTE* f = gp->packet.GetFrame();
        const UINT code = f[3];
        const int side = IsOutputParamCode(f[3]) ? 1 : 0;
        const int channel = f[5];
        const int index = f[4];
        decoded += gp->packet.DecodePacketValue('R', code, side, channel, index, &g->image);

        // Hostile arguments beyond what a frame byte can hold.
        if (n % 97 == 0)
        {
            const int wild[] = {-1, -56, 56, 57, 160, 161, 1 << 20, -(1 << 30)};
            const int a = wild[byte(rng) % 8], b = wild[byte(rng) % 8];
            gp->packet.DecodePacketValue('R', code, a, a, b, &g->image);
            gp->packet.DecodePacketValue('R', code, side, b, a, &g->image);
            gp->packet.FillPacketValue('W', code, a, b, a, &g->image);
            gp->packet.FillPacketValue('W', code, side, a, b, &g->image);
        }
        // And the same frame filled back, as a write-all would.
        gp->packet.FillPacketValue('W', code, side, channel, index, &g->image);

        if (n % 1000 == 0)
        {
            ASSERT_TRUE(Intact(g->before, sizeof(g->before), 0xA5)) << "frame " << n;
            ASSERT_TRUE(Intact(g->after, sizeof(g->after), 0x5A)) << "frame " << n;
            ASSERT_TRUE(Intact(gp->before, sizeof(gp->before), 0xC3)) << "frame " << n;
            ASSERT_TRUE(Intact(gp->after, sizeof(gp->after), 0x3C)) << "frame " << n;
        }
    }
    EXPECT_TRUE(Intact(g->before, sizeof(g->before), 0xA5));
    EXPECT_TRUE(Intact(g->after, sizeof(g->after), 0x5A));
    EXPECT_TRUE(Intact(gp->before, sizeof(gp->before), 0xC3));
    EXPECT_TRUE(Intact(gp->after, sizeof(gp->after), 0x3C));
    EXPECT_GT(decoded, kFrames / 20); // the loop really reached the decoders (about one code in eight is known)

    // Text getters still give terminated texts of at most their field size.
    for (UINT ch = 0; ch < 4; ++ch)
    {
        EXPECT_LE(strlen(g->image.GetInputNameA(ch)), 16u);
        EXPECT_LE(strlen(g->image.GetOutputNameA(ch)), 16u);
    }
    for (UINT slot = 0; slot < DSP_PRESET_COUNT; ++slot)
        EXPECT_LE(strlen(g->image.GetPresetNameA(slot)), 32u);
    EXPECT_LE(strlen(g->image.GetModelNameA()), 16u);

    delete g;
    delete gp;
    SetDeviceAgent(nullptr);
}

namespace
{
// Room for one object directly against a no-access page, before it (atEnd
// false) or after it (atEnd true): any read or write past that side faults.
class CGuardedRoom
{
public:
    CGuardedRoom(size_t size, bool atEnd)
    {
        SYSTEM_INFO info;
        GetSystemInfo(&info);
        const size_t page = info.dwPageSize;
        const size_t body = (size + page - 1) / page * page;
        m_base = static_cast<BYTE*>(VirtualAlloc(NULL, body + page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        DWORD old;
        if (atEnd)
        {
            VirtualProtect(m_base + body, page, PAGE_NOACCESS, &old);
            m_object = m_base + body - size; // the object ends at the guard
        }
        else
        {
            VirtualProtect(m_base, page, PAGE_NOACCESS, &old);
            m_object = m_base + page;
        }
    }
    ~CGuardedRoom() { VirtualFree(m_base, 0, MEM_RELEASE); }
    void* Object() const { return m_object; }

private:
    BYTE* m_base = nullptr;
    BYTE* m_object = nullptr;
};
} // namespace

TEST(PacketFuzz, DecodeStaysInsideTheImage)
{
    // The image lies against a no-access page on either side: a stray read or
    // write beyond it ends the test with an access violation.
    static_assert(sizeof(CDSPDataBase_7699) % 8 == 0, "the object ends on its alignment");
    for (bool atEnd : {true, false})
    {
        CGuardedRoom room(sizeof(CDSPDataBase_7699), atEnd);
        CDSPDataBase_7699* image = new (room.Object()) CDSPDataBase_7699;
        std::mt19937 rng(atEnd ? 7u : 11u);
        std::uniform_int_distribution<int> byte(0, 255);
        for (int n = 0; n < 20000; ++n)
        {
            BYTE frame[64];
            for (BYTE& b : frame)
                b = static_cast<BYTE>(byte(rng));
            frame[3] = (n & 1) ? 0xF0 : static_cast<BYTE>(n % 256);
            CDevicePacket p;
            p.SetFrame(frame);
            p.DecodePacketValue('R', frame[3], IsOutputParamCode(frame[3]) ? 1 : 0, frame[5], frame[4], image);
            p.FillPacketValue('W', frame[3], IsOutputParamCode(frame[3]) ? 1 : 0, frame[5], frame[4], image);
        }
        image->~CDSPDataBase_7699();
    }
}
