// Device model classes: defaults, accessors, copies and the group order.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "DeviceContextEx.h"
#include "DeviceDataManager.h"
#include "DeviceGroupEx.h"
#include "DeviceInstanceEx.h"
#include "InstanceExpect.h"

namespace
{
    const GUID kUuid = { 0x6b29fc40, 0xca47, 0x1067, { 0xb3, 0x1d, 0x00, 0xdd, 0x01, 0x06, 0x62, 0xda } };

    bool SameGuid(const GUID& a, const GUID& b)
    {
        return std::memcmp(&a, &b, sizeof(GUID)) == 0;
    }

    void ExpectRectEq(const Gdiplus::RectF& r, float x, float y, float w, float h)
    {
        EXPECT_FLOAT_EQ(r.X, x);
        EXPECT_FLOAT_EQ(r.Y, y);
        EXPECT_FLOAT_EQ(r.Width, w);
        EXPECT_FLOAT_EQ(r.Height, h);
    }

    // Every field of an instance set away from its default.
    CDeviceInstanceEx MakeFullInstance(CDeviceDataManager* manager)
    {
        CDeviceInstanceEx d;
        d.Instance = 17;
        d.Deleted = 1;
        d.DeviceType = "QT-7658";
        d.DeviceName = "ZYR-QT";
        d.NickName = "Stage Left";
        d.ConnectionState = 5;
        d.Uuid = kUuid;
        d.Rect.Counts = 3;
        d.Rect.Active = 1;
        for (int i = 0; i < 8; ++i)
            d.Rect.Rects[i] = Gdiplus::RectF(1.0f + i, 2.0f + i, 30.0f + i, 40.0f + i);
        d.Serial.Usage = true;
        d.Serial.Connection = true;
        d.Serial.Name = "serial";
        d.Serial.PortName = "COM7";
        d.Serial.BaudRate = 115200;
        d.Serial.Parity = 2;
        d.Serial.ByteSize = 7;
        d.Serial.StopBits = 1;
        d.Usb.Usage = true;
        d.Usb.Connection = true;
        d.Usb.Name = "usb";
        d.Usb.UsbPort = 3;
        d.Usb.DeviceIndex = 2;
        d.Udp.Usage = true;
        d.Udp.Connection = true;
        d.Udp.Name = "udp";
        d.Udp.Address = "127.0.0.20";
        d.Udp.SubnetMask = "255.0.0.0";
        d.Udp.Gateway = "127.0.0.1";
        d.Udp.Port = 30361;
        d.Tcp.Usage = true;
        d.Tcp.Connection = true;
        d.Tcp.Name = "tcp";
        d.Tcp.Address = "127.0.0.21";
        d.Tcp.SubnetMask = "255.255.0.0";
        d.Tcp.Gateway = "127.0.0.2";
        d.Tcp.Port = 4000;
        d.DataManager = manager;
        return d;
    }

    void ExpectSameInstance(const CDeviceInstanceEx& a, const CDeviceInstanceEx& b)
    {
        ExpectSameStoredFields(a, b);
        EXPECT_TRUE(SameGuid(a.Uuid, b.Uuid));
        EXPECT_EQ(a.DataManager, b.DataManager);
    }
}

TEST(DeviceModel, DefaultInstance)
{
    CDeviceInstanceEx d;
    EXPECT_EQ(d.Instance, 0);
    EXPECT_EQ(d.Deleted, 0);
    EXPECT_EQ(d.DeviceType, "");
    EXPECT_EQ(d.DeviceName, "");
    EXPECT_EQ(d.NickName, "");
    EXPECT_EQ(d.ConnectionState, 0);
    EXPECT_TRUE(SameGuid(d.Uuid, GUID()));
    EXPECT_EQ(d.GetUuidString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(d.Rect.Counts, 4);
    EXPECT_EQ(d.Rect.Active, 0);
    ASSERT_EQ(d.Rect.Rects.size(), 8u);
    for (const Gdiplus::RectF& r : d.Rect.Rects)
        ExpectRectEq(r, 0, 0, 0, 0);
    EXPECT_EQ(d.Serial.PortName, "COM1");
    EXPECT_EQ(d.Serial.BaudRate, 9600u);
    EXPECT_EQ(d.Serial.Parity, 0);
    EXPECT_EQ(d.Serial.ByteSize, 8);
    EXPECT_EQ(d.Serial.StopBits, 0);
    EXPECT_EQ(d.Usb.UsbPort, 1);
    EXPECT_EQ(d.Usb.DeviceIndex, 0);
    EXPECT_EQ(d.Udp.Port, 9090u);
    EXPECT_EQ(d.Tcp.Port, 9090u);
    EXPECT_EQ(d.Udp.Address, "");
    EXPECT_EQ(d.Tcp.Gateway, "");
    const CPropertyBase* bases[] = { &d.Serial, &d.Usb, &d.Udp, &d.Tcp };
    for (const CPropertyBase* b : bases)
    {
        EXPECT_FALSE(b->Usage);
        EXPECT_FALSE(b->Connection);
        EXPECT_EQ(b->Name, "");
    }
    EXPECT_EQ(d.DataManager, nullptr);
    EXPECT_FALSE(d.IsRectActive());

    CPropertyGroup g;
    EXPECT_EQ(g.CCount, 0);
    for (int c : g.Channels)
        EXPECT_EQ(c, 0);
    CDeviceContextEx context;
    EXPECT_TRUE(context.DeviceList.isNull());
}

TEST(DeviceModel, RectAccessorsStayInsideTheList)
{
    CDeviceInstanceEx d;
    d.Rect.Rects[7] = Gdiplus::RectF(1, 2, 3, 4);
    ExpectRectEq(d.GetRect(7), 1, 2, 3, 4);
    ExpectRectEq(d.GetRect(8), 0, 0, 0, 0);
    ExpectRectEq(d.GetRect(-1), 0, 0, 0, 0);

    struct { int counts; int expected; } cases[] = { { 12, 8 }, { -3, 0 }, { 0, 0 }, { 8, 8 }, { 5, 5 } };
    for (const auto& c : cases)
    {
        d.Rect.Counts = c.counts;
        EXPECT_EQ(d.GetRectCount(), c.expected) << c.counts;
    }

    // A list shortened by a load grows when a rectangle is set past its end;
    // nothing is ever stored beyond eight rectangles.
    CPropertyRect rect;
    rect.Rects.resize(2);
    EXPECT_TRUE(rect.SetRect(5, Gdiplus::RectF(5, 6, 7, 8)));
    ASSERT_EQ(rect.Rects.size(), 6u);
    ExpectRectEq(rect.GetRect(5), 5, 6, 7, 8);
    ExpectRectEq(rect.GetRect(3), 0, 0, 0, 0);
    EXPECT_FALSE(rect.SetRect(8, Gdiplus::RectF(1, 1, 1, 1)));
    EXPECT_FALSE(rect.SetRect(-1, Gdiplus::RectF(1, 1, 1, 1)));
    EXPECT_EQ(rect.Rects.size(), 6u);
}

TEST(DeviceModel, RectAndGroupAssignmentCopyOnlyWhatIsInUse)
{
    CPropertyRect source;
    source.Counts = 8;
    source.Active = 1;
    for (int i = 0; i < 8; ++i)
        source.Rects[i] = Gdiplus::RectF(float(i), 1, 2, 3);

    // The destination list was cut to two entries (a file with Counts 2).
    CPropertyRect target;
    target.Rects.resize(2);
    target = source;
    ASSERT_EQ(target.Rects.size(), 8u);
    for (int i = 0; i < 8; ++i)
        ExpectRectEq(target.GetRect(i), float(i), 1, 2, 3);

    // A count beyond the lists copies no more than the lists hold.
    CPropertyRect wild;
    wild.Counts = 1000;
    wild.Rects.assign(3, Gdiplus::RectF(9, 9, 9, 9));
    CPropertyRect copy(wild);
    EXPECT_EQ(copy.Counts, 1000);
    EXPECT_EQ(copy.GetCount(), 8);
    ASSERT_EQ(copy.Rects.size(), 8u);
    ExpectRectEq(copy.GetRect(2), 9, 9, 9, 9);
    ExpectRectEq(copy.GetRect(3), 0, 0, 0, 0);

    // Only the first Counts rectangles travel; the rest of the target stays.
    CPropertyRect few;
    few.Counts = 2;
    few.Rects[0] = Gdiplus::RectF(7, 7, 7, 7);
    few.Rects[5] = Gdiplus::RectF(6, 6, 6, 6);
    CPropertyRect kept(source);
    kept = few;
    ExpectRectEq(kept.GetRect(0), 7, 7, 7, 7);
    ExpectRectEq(kept.GetRect(5), 5, 1, 2, 3);

    CPropertyGroup group;
    group.Uuid = "u";
    group.UdpIP = "127.0.0.9";
    group.CCount = 12;
    for (int i = 0; i < 8; ++i)
        group.Channels[i] = i + 1;
    CPropertyGroup groupCopy(group);
    EXPECT_EQ(groupCopy.Uuid, "u");
    EXPECT_EQ(groupCopy.UdpIP, "127.0.0.9");
    EXPECT_EQ(groupCopy.CCount, 12);
    EXPECT_EQ(groupCopy.GetCount(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(groupCopy.Channels[i], i + 1);
    CPropertyGroup two;
    two.CCount = 2;
    two.Channels[0] = 6;
    two.Channels[1] = 7;
    groupCopy = two;
    EXPECT_EQ(groupCopy.Channels[0], 6);
    EXPECT_EQ(groupCopy.Channels[1], 7);
    EXPECT_EQ(groupCopy.Channels[2], 3);
}

TEST(DeviceModel, ConnectionBitsFollowTheTransportFlags)
{
    CDeviceInstanceEx d;
    d.SetConnectionBit(4, TRUE);
    EXPECT_NE(d.IsConnectionBitSet(4), 0);
    CPropertyIp udp;
    d.GetUdp(udp);
    EXPECT_TRUE(udp.Connection);
    d.SetConnectionBit(4, FALSE);
    EXPECT_EQ(d.IsConnectionBitSet(4), 0);
    d.GetUdp(udp);
    EXPECT_FALSE(udp.Connection);

    const int bits[] = { 1, 2, 4, 8 };
    for (int bit : bits)
    {
        CDeviceInstanceEx e;
        e.SetConnectionBit(bit, TRUE);
        EXPECT_EQ(e.GetConnectionState(), bit);
        EXPECT_EQ(e.Serial.Connection, bit == 1);
        EXPECT_EQ(e.Usb.Connection, bit == 2);
        EXPECT_EQ(e.Udp.Connection, bit == 4);
        EXPECT_EQ(e.Tcp.Connection, bit == 8);
    }

    // Several bits at once change the state only.
    CDeviceInstanceEx f;
    f.SetConnectionBit(5, TRUE);
    EXPECT_EQ(f.GetConnectionState(), 5);
    EXPECT_FALSE(f.Serial.Connection);
    EXPECT_FALSE(f.Udp.Connection);

    CDeviceInstanceEx g;
    g.Usb.UsbPort = 4;
    g.Usb.DeviceIndex = 3;
    g.Usb.Name = "n";
    g.SetConnectionBit(2, TRUE);
    CPropertyUsb usb;
    g.GetUsb(usb);
    EXPECT_TRUE(usb.Connection);
    EXPECT_EQ(usb.UsbPort, 4);
    EXPECT_EQ(usb.DeviceIndex, 3);
    EXPECT_EQ(usb.Name, "n");
}

TEST(DeviceModel, UuidTextAndHandOver)
{
    CDeviceInstanceEx d;
    d.SetUuid(kUuid);
    EXPECT_TRUE(SameGuid(d.Uuid, kUuid));
    EXPECT_EQ(d.GetUuidString(), "6b29fc40-ca47-1067-b31d-00dd010662da");

    CDeviceDataManager manager(nullptr, 3);
    CDeviceInstanceEx linked;
    linked.DataManager = &manager;
    linked.SetUuid(kUuid);
    EXPECT_TRUE(SameGuid(manager.GetUuid(), kUuid));

    // An unlinked copy changes only itself.
    CDeviceInstanceEx unlinked(linked);
    unlinked.DataManager = nullptr;
    unlinked.SetUuid(GUID());
    EXPECT_TRUE(SameGuid(manager.GetUuid(), kUuid));
    EXPECT_TRUE(SameGuid(linked.Uuid, kUuid));
}

TEST(DeviceModel, CopiesCarryEveryField)
{
    CDeviceDataManager manager(nullptr, 17);
    const CDeviceInstanceEx original = MakeFullInstance(&manager);

    CDeviceInstanceEx constructed(original);
    ExpectSameInstance(constructed, original);

    CDeviceInstanceEx assigned;
    assigned = original;
    ExpectSameInstance(assigned, original);

    // By value through a container, as the views hold them.
    std::vector<CDeviceInstanceEx> list(3, original);
    ExpectSameInstance(list[2], original);

    constructed.NickName = "changed";
    EXPECT_EQ(original.NickName, "Stage Left");
    EXPECT_EQ(constructed.DataManager, original.DataManager);

    CDeviceGroupEx group;
    group.GroupAlias = "Group 1";
    group.GroupName = "Hall";
    group.GroupMember.Uuid = "x";
    group.GroupMember.UdpIP = "127.0.0.3";
    group.GroupMember.CCount = 2;
    group.GroupMember.Channels[1] = 5;
    CDeviceGroupEx groupCopy(group);
    EXPECT_EQ(groupCopy.GroupAlias, "Group 1");
    EXPECT_EQ(groupCopy.GroupName, "Hall");
    EXPECT_EQ(groupCopy.GroupMember.Uuid, "x");
    EXPECT_EQ(groupCopy.GroupMember.UdpIP, "127.0.0.3");
    EXPECT_EQ(groupCopy.GroupMember.Channels[1], 5);

    CDeviceContextEx context;
    context.DeviceType = "QT";
    context.DeviceList["a"] = 1;
    CDeviceContextEx contextCopy;
    contextCopy = context;
    EXPECT_EQ(contextCopy.DeviceType, "QT");
    EXPECT_EQ(contextCopy.DeviceList, context.DeviceList);
}

TEST(DeviceModel, DeviceGroupLessOrder)
{
    auto make = [](const char* name, const char* alias, const char* uuid) {
        CDeviceGroupEx g;
        g.GroupName = name;
        g.GroupAlias = alias;
        g.GroupMember.Uuid = uuid;
        return g;
    };
    struct Case
    {
        CDeviceGroupEx a, b;
        bool less;
    };
    const Case cases[] = {
        { make("Hall", "", ""), make("Hall2", "", ""), true },          // a prefix first
        { make("Hall2", "", ""), make("Hall", "", ""), false },
        { make("HALL", "", ""), make("hall", "", ""), true },           // upper case first
        { make("hall", "", ""), make("HALL", "", ""), false },
        { make("Hall", "A", "z"), make("Hall", "B", "a"), true },       // names equal: alias decides
        { make("Hall", "A", "a"), make("Hall", "A", "b"), true },       // then the member uuid
        { make("Hall", "A", "b"), make("Hall", "A", "a"), false },
        { make("Hall", "A", "a"), make("Hall", "A", "a"), false },      // equal records
        { make("\xB0\xA1", "", ""), make("z", "", ""), false },         // bytes compare unsigned
        { make("z", "", ""), make("\xB0\xA1", "", ""), true },
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
        EXPECT_EQ(DeviceGroupLess(cases[i].a, cases[i].b), cases[i].less) << "case " << i;
}
