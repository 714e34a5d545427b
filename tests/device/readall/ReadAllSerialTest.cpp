// Read-all and write-all over a serial port (a pty pair): the Default
// families find their worker by the device's port name.

#include "PassRig.h"

#include <cstdlib>

#include "DSPDataBase_7699.h"

namespace
{
std::string EnvPort(const char* name)
{
    const char* value = std::getenv(name);
    return value != NULL ? value : "";
}
}  // namespace

TEST(SerialPasses, DefaultFamilyReadsAndWritesThroughItsPort)
{
    const std::string comA = EnvPort("ORMIX_COM_A");
    const std::string comB = EnvPort("ORMIX_COM_B");
    ASSERT_FALSE(comA.empty()) << "the pty fixture gives ORMIX_COM_A and ORMIX_COM_B";
    CPassRig rig;
    rig.AddSerialDevice(peer::Family::XeXu9x9, comA, comB);
    const int id = rig.m_devices[0].peerId;
    rig.m_peer.FillPages(id, 42);
    rig.Start();
    const std::string& family = rig.m_devices[0].familyText;

    rig.Agent()->ReadAllDSP(rig.Instance(0));
    const std::vector<PageRef> plan = ReadPlan(peer::Family::XeXu9x9, false);
    ASSERT_TRUE(PumpUntil([&] { return rig.PagesDecoded(0) >= plan.size(); }, 60000));
    EXPECT_EQ(plan, rig.Requests(0, PACKET_READ, CODE_PAGE));
    CDSPDataBase_7699 expected;
    for (const PageRef& page : plan)
        DecodePage(family, page.first, page.second, rig.m_peer.GetPage(id, page.first, page.second).data(), &expected);
    for (const PageRef& page : plan)
        EXPECT_EQ(ImagePage(family, page.first, page.second, &expected),
                  ImagePage(family, page.first, page.second, rig.Image(0)));
    ASSERT_TRUE(rig.WaitForPasses(10000));

    // Changed in the image, then written back whole.
    rig.Image(0)->SetLevel(2, 1, -7.5f);
    PeqBand band;
    rig.Image(0)->GetPeqBand(1, 0, 4, band);
    band.Freq = 1234.5f;
    rig.Image(0)->SetPeqBand(1, 0, 4, band);
    rig.Agent()->WriteAllDSP(rig.Instance(0));
    ASSERT_TRUE(PumpUntil([&] { return rig.m_peer.StoreCount(id, CODE_PAGE) >= 1; }, 60000));
    EXPECT_EQ(1, rig.m_peer.PageEndCount(id));
    for (const PageRef& page : WritePlan(peer::Family::XeXu9x9, false))
        EXPECT_EQ(CarriedPage(family, page.first, page.second, rig.m_peer.GetPage(id, page.first, page.second).data()),
                  ImagePage(family, page.first, page.second, rig.Image(0)))
            << page.first << "," << page.second;
    EXPECT_TRUE(rig.WaitForPasses(10000));
}
