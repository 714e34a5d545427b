// The device manager's sending operations against the device test peer over
// UDP: which frames each device receives, in which order and with which
// pacing class, for one device and for the members of a group; and the
// look-ups, group records and USB port bookkeeping that they rest on.
#include "AgentRig.h"

#include <functional>
#include <mutex>

#include "DSPDataBase.h"
#include "DeviceDataManager.h"
#include "LockMgr.h"
#include "PendingRequestList.h"

namespace
{
// Records the pacing class and frame of every packet the send step hands on.
class CRecordingAgent : public CDSPDeviceAgent
{
public:
    struct Sent
    {
        std::vector<BYTE> frame;
        UINT sendClass;
        UINT transport;
        std::string address;
    };

    void SendStep() override
    {
        {
            CLockMgr<CCSWrapper> lock(g_csDeviceSendQueue, TRUE);
            if (!m_sendQueue.empty())
            {
                const CDevicePacket& p = m_sendQueue.front();
                std::lock_guard<std::mutex> guard(m_lock);
                char text[32];
                const BYTE* a = reinterpret_cast<const BYTE*>(&p.m_sockAddr.sin_addr);
                std::snprintf(text, sizeof(text), "%d.%d.%d.%d", a[0], a[1], a[2], a[3]);
                m_sent.push_back(Sent{std::vector<BYTE>(p.m_frame, p.m_frame + 64), p.m_nSendClass, p.m_nTransport, text});
            }
        }
        CDSPDeviceAgent::SendStep();
    }

    std::vector<Sent> TakeSent()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        std::vector<Sent> out;
        out.swap(m_sent);
        return out;
    }

private:
    std::mutex m_lock;
    std::vector<Sent> m_sent;
};

struct Expected
{
    BYTE letter;
    BYTE code;
    BYTE index;
    BYTE channel;
    BYTE tag;
    UINT sendClass;
};

std::vector<peer::ReceivedFrame> WaitFrames(peer::CDevicePeer& p, int id, size_t n)
{
    // The log, not the count: the count goes on across ClearReceived.
    PumpUntil([&] { return p.Received(id).size() >= n; }, 5000);
    // A frame more than expected would show up within this time.
    PumpUntil([] { return false; }, 300);
    return p.Received(id);
}

void ExpectFrames(const std::vector<peer::ReceivedFrame>& got, const std::vector<Expected>& expected,
                  const std::vector<CRecordingAgent::Sent>& sent, std::uint16_t header)
{
    ASSERT_EQ(got.size(), expected.size());
    ASSERT_EQ(sent.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE(i);
        const std::vector<std::uint8_t>& b = got[i].bytes;
        ASSERT_EQ(b.size(), 64u);
        EXPECT_EQ(b[0] | (b[1] << 8), header);
        EXPECT_EQ(b[2], expected[i].letter);
        EXPECT_EQ(b[3], expected[i].code);
        EXPECT_EQ(b[4], expected[i].index);
        EXPECT_EQ(b[5], expected[i].channel);
        EXPECT_EQ(b[6], expected[i].tag);
        EXPECT_EQ(b[7], 0x02);
        EXPECT_EQ(sent[i].sendClass, expected[i].sendClass);
        EXPECT_EQ(sent[i].transport, static_cast<UINT>(TRANSPORT_UDP));
        EXPECT_TRUE(std::equal(b.begin(), b.end(), sent[i].frame.begin()));
    }
}
}  // namespace

// One row per sending operation, for one UDP device: the frames the device
// receives, in order, and the pacing class each went out with.
TEST(AgentOps, EverySendingOperationReachesTheDevice)
{
    CAgentRig rig;
    const int d = rig.AddUdpDevice(peer::Family::XeXu9x9, "127.0.0.2");
    CRecordingAgent* agent = new CRecordingAgent();
    rig.Start(agent);
    const int number = rig.Number(d);
    ASSERT_TRUE(agent->SetInstanceConnectionBit(number, CDeviceInstanceEx::CONNECTION_UDP, TRUE));
    const int id = rig.m_devices[d].peerId;
    const std::uint16_t header = rig.m_peer.Header(id);
    CDeviceDataManager* manager = agent->GetDataManager(number);
    ASSERT_NE(manager, nullptr);
    CDSPDataBase* image = manager->GetDSPDataBase();
    const CDeviceInstanceEx device = rig.Instance(d);
    const std::string family = device.DeviceName;

    struct Row
    {
        const char* name;
        std::function<void()> run;
        std::vector<Expected> frames;
    };
    const BYTE level = EncodeParamCode(BLOCK_LEVEL, 0);
    const BYTE mute = EncodeParamCode(BLOCK_MUTE, 1);
    const BYTE meter = EncodeParamCode(BLOCK_METER_ENABLE, 1);
    std::vector<Row> rows = {
        {"SendPacket read", [&] {
             CDevicePacket p;
             p.FillPacketHeader(family, 'R', BLOCK_LEVEL, 0, 2, 0);
             agent->SendPacket(number, p);
         }, {{'R', level, 0, 2, 0, 0}}},
        {"SendValue", [&] { agent->SendValue(number, BLOCK_LEVEL, 1, 0, 0, 1); }, {{'W', level, 0, 1, 0, 1}}},
        {"SendValueTo", [&] {
             int last = -1;
             agent->SendValueTo(device, image, BLOCK_MUTE, 3, 1, 0, 6, last);
         }, {{'W', mute, 0, 3, 0, 6}}},
        {"SendStoreTo", [&] {
             int last = -1;
             agent->SendStoreTo(device, BLOCK_MUTE, 3, 1, 0, 5, last);
         }, {{'S', mute, 0, 3, 0, 5}}},
        {"SendProcessNotReading W", [&] {
             CDevicePacket p;
             p.FillPacketHeader(family, 'W', BLOCK_LEVEL, 0, 1, 0);
             p.FillPacketValue('W', BLOCK_LEVEL, 0, 1, 0, image);
             agent->SendProcessNotReading(number, 'W', p.m_frame[3], 1, 0, p);
         }, {{'W', level, 0, 1, 0, 0}, {'S', level, 0, 1, 0, 6}}},
        {"SendProcessNotReading R", [&] {
             CDevicePacket p;
             p.FillPacketHeader(family, 'R', BLOCK_LEVEL, 0, 1, 0);
             agent->SendProcessNotReading(number, 'R', p.m_frame[3], 1, 0, p);
         }, {{'R', level, 0, 1, 0, 0}}},
        {"SendMeterEnable", [&] { agent->SendMeterEnable(device, 2, 1, image); }, {{'W', meter, 0, 2, 0, 0}}},
        {"SendFind", [&] { agent->SendFind(device); }, {{'W', 0xB0, 0, 0, 0, 0}}},
        {"ResetDeviceUuid", [&] { agent->ResetDeviceUuid(device); }, {{'W', 0xA0, 16, 0, 0, 0}}},
        {"SendRawPacket probe", [&] {
             CDevicePacket p;
             p.ClearFrame();
             p.FillPacketHeader(family, 'R', 0x86, 0, 0, 0);
             p.m_frame[6] = 0x0B;
             p.m_nTransport = TRANSPORT_UDP;
             p.SetAddress("127.0.0.2", 1);  // the port comes from the instance
             p.m_nSendClass = 4;            // and the class is always 0
             agent->SendRawPacket(p);
         }, {{'R', 0x86, 0, 0, 0x0B, 0}}},
    };

    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        rig.m_peer.ClearReceived(id);
        agent->TakeSent();
        row.run();
        const std::vector<peer::ReceivedFrame> got = WaitFrames(rig.m_peer, id, row.frames.size());
        ExpectFrames(got, row.frames, agent->TakeSent(), header);
    }

    // The value frames carry the image's value.
    rig.m_peer.ClearReceived(id);
    image->SetMute(3, 1, 1);
    int last = -1;
    agent->SendValueTo(device, image, BLOCK_MUTE, 3, 1, 0, 6, last);
    const std::vector<peer::ReceivedFrame> got = WaitFrames(rig.m_peer, id, 1);
    ASSERT_EQ(got.size(), 1u);
    CDevicePacket expected;
    expected.FillPacketHeader(family, 'W', BLOCK_MUTE, 1, 3, 0);
    expected.FillPacketValue('W', BLOCK_MUTE, 1, 3, 0, image);
    EXPECT_TRUE(std::equal(got[0].bytes.begin(), got[0].bytes.end(), expected.m_frame));
    // Resetting the identity also clears the instance's copy of it.
    EXPECT_TRUE(::IsEqualGUID(rig.Instance(d).Uuid, GUID_NULL));
}

// Group writes and stores over the members A, A, B: each member gets its
// frames, the second frame of A follows the first by the pacing of a
// repeated device, and in group mode a newer write replaces a queued one.
TEST(AgentOps, GroupWritesReachEveryMemberPaced)
{
    CAgentRig rig;
    const int a = rig.AddUdpDevice(peer::Family::XeXu9x9, "127.0.0.2");
    const int b = rig.AddUdpDevice(peer::Family::XeXu9x9, "127.0.0.3");
    CRecordingAgent* agent = new CRecordingAgent();
    rig.Start(agent);
    for (int d : {a, b})
        agent->SetInstanceConnectionBit(rig.Number(d), CDeviceInstanceEx::CONNECTION_UDP, TRUE);
    SetCurrentTabAlias(L"AGroup_1");
    SetGroupUdpAddress("127.0.0.2");
    const CDeviceInstanceEx members[] = {rig.Instance(a), rig.Instance(a), rig.Instance(b)};
    const int channels[] = {4, 5, 4};
    const BYTE level = EncodeParamCode(BLOCK_LEVEL, 1);

    // Only the second call for A waits, 80 ms, before its frame is queued.
    ULONGLONG took[2][3] = {};
    int last = -1;
    for (int i = 0; i < 3; ++i)
    {
        CDSPDataBase* image = agent->GetDataManager(members[i].Instance)->GetDSPDataBase();
        const ULONGLONG start = ::GetTickCount64();
        agent->SendValueTo(members[i], image, BLOCK_LEVEL, channels[i] % 4, 1, 0, 6, last);
        took[0][i] = ::GetTickCount64() - start;
    }
    last = -1;
    for (int i = 0; i < 3; ++i)
    {
        const ULONGLONG start = ::GetTickCount64();
        agent->SendStoreTo(members[i], BLOCK_LEVEL, channels[i] % 4, 1, 0, 6, last);
        took[1][i] = ::GetTickCount64() - start;
    }
    for (int k = 0; k < 2; ++k)
    {
        EXPECT_LT(took[k][0], 60u);
        EXPECT_GE(took[k][1], 75u);
        EXPECT_LT(took[k][2], 60u);
    }

    const int idA = rig.m_devices[a].peerId;
    const int idB = rig.m_devices[b].peerId;
    const std::vector<peer::ReceivedFrame> gotA = WaitFrames(rig.m_peer, idA, 4);
    const std::vector<peer::ReceivedFrame> gotB = WaitFrames(rig.m_peer, idB, 2);
    const std::vector<CRecordingAgent::Sent> sent = agent->TakeSent();
    std::vector<CRecordingAgent::Sent> sentA, sentB;
    for (const CRecordingAgent::Sent& s : sent)
        (s.address == "127.0.0.2" ? sentA : sentB).push_back(s);
    ExpectFrames(gotA, {{'W', level, 0, 0, 0, 6}, {'W', level, 0, 1, 0, 6}, {'S', level, 0, 0, 0, 6}, {'S', level, 0, 1, 0, 6}},
                 sentA, rig.m_peer.Header(idA));
    ExpectFrames(gotB, {{'W', level, 0, 0, 0, 6}, {'S', level, 0, 0, 0, 6}}, sentB, rig.m_peer.Header(idB));

    // Group mode: a newer write of the same parameter to the same device
    // replaces the queued one behind the first member's frame.
    agent->TakeSent();
    rig.m_peer.ClearReceived(idA);
    rig.m_peer.ClearReceived(idB);
    CDevicePacket first;
    first.FillPacketHeader(members[0].DeviceName, 'W', BLOCK_MUTE, 1, 0, 0);
    first.m_nSendClass = 5;  // 250 ms: the two writes below are still queued behind it
    CDevicePacket older;
    older.FillPacketHeader(members[2].DeviceName, 'W', BLOCK_MUTE, 1, 0, 0);
    older.m_frame[8] = 0;
    older.m_nSendClass = 6;
    CDevicePacket newer(older);
    newer.m_frame[8] = 1;
    agent->SendPacket(members[0].Instance, first);
    agent->SendPacket(members[0].Instance, first);
    agent->SendPacket(members[2].Instance, older);
    agent->SendPacket(members[2].Instance, newer);
    const std::vector<peer::ReceivedFrame> coalesced = WaitFrames(rig.m_peer, idB, 1);
    ASSERT_EQ(coalesced.size(), 1u);
    EXPECT_EQ(coalesced[0].bytes[8], 1);
    SetCurrentTabAlias(L"Main");
    SetGroupUdpAddress("");
}

// Addressing rules: a device without a worker is refused, an unknown number
// goes nowhere, a probe to an address no instance has uses the default port.
TEST(AgentOps, AddressingAndLookups)
{
    CAgentRig rig;
    const int d = rig.AddUdpDevice(peer::Family::ZyrQt, "127.0.0.2");
    const int s = rig.AddSilentUdpDevice("127.0.0.3");
    rig.Start();
    CDSPDeviceAgent* agent = rig.Agent();
    CDevicePacket p;
    p.FillPacketHeader("ZYR-QT", 'R', BLOCK_LEVEL, 0, 0, 0);
    EXPECT_FALSE(agent->SendPacket(-1, p));
    EXPECT_EQ(agent->FindDeviceInstance(-5).Instance, -1);
    EXPECT_EQ(agent->FindDeviceInstance(1000).Instance, -1);
    EXPECT_EQ(agent->GetTransportKind(rig.Number(s)), TRANSPORT_NONE);
    agent->SetInstanceConnectionBit(rig.Number(d), CDeviceInstanceEx::CONNECTION_UDP, TRUE);
    agent->SetInstanceConnectionBit(rig.Number(d), CDeviceInstanceEx::CONNECTION_SERIAL, TRUE);
    EXPECT_EQ(agent->GetTransportKind(rig.Number(d)), TRANSPORT_UDP);
    EXPECT_FALSE(agent->GetDeviceElement("ZYR-QT").isNull());
    EXPECT_EQ(agent->GetDeviceElementCount("ZYR-QT").asInt(), 1);
    EXPECT_TRUE(agent->GetDeviceElement("nothing").isNull());
    EXPECT_EQ(agent->FindDeviceListEntry("ZYR-QT")["DeviceName"].asString(), "ZYR-QT");
    EXPECT_TRUE(agent->FindDeviceListEntry("nothing").isNull());

    // A USB-attached device connected on USB only is reached at its UDP address.
    agent->SetInstanceConnectionBit(rig.Number(d), CDeviceInstanceEx::CONNECTION_UDP, FALSE);
    agent->SetInstanceConnectionBit(rig.Number(d), CDeviceInstanceEx::CONNECTION_SERIAL, FALSE);
    agent->SetInstanceConnectionBit(rig.Number(d), CDeviceInstanceEx::CONNECTION_USB, TRUE);
    EXPECT_EQ(agent->GetTransportKind(rig.Number(d)), TRANSPORT_USB);
    const int id = rig.m_devices[d].peerId;
    EXPECT_TRUE(agent->SendPacket(rig.Number(d), p));
    EXPECT_TRUE(rig.m_peer.WaitForFrames(id, 1, 5000));

    // A probe to an address that no instance has goes to port 9090.
    const int stranger = rig.m_peer.AddUdpDevice(peer::Family::ZyrQt, "127.0.0.9", 9090);
    ASSERT_GE(stranger, 0);
    CDevicePacket probe;
    probe.FillPacketHeader("ZYR-QT", 'R', 0x86, 0, 0, 0);
    probe.m_frame[6] = 0x0B;
    probe.m_nTransport = TRANSPORT_UDP;
    probe.SetAddress("127.0.0.9", 1);
    EXPECT_TRUE(agent->SendRawPacket(probe));
    EXPECT_TRUE(rig.m_peer.WaitForFrames(stranger, 1, 5000));
    // No worker for a serial port: refused.
    CDevicePacket serial(probe);
    serial.m_nTransport = TRANSPORT_SERIAL;
    serial.SetPortName(L"COM250");
    EXPECT_FALSE(agent->SendRawPacket(serial));
}

// USB port bookkeeping: positions in the set of present ports, removal and
// hand-over of a port between instances.
TEST(AgentOps, UsbPortBookkeeping)
{
    CAgentRig rig;
    const int first = rig.AddUsbDevice(peer::Family::ZyrQt, "127.0.0.2");
    const int second = rig.AddUsbDevice(peer::Family::ZyrQt, "127.0.0.3");
    rig.Start();
    CDSPDeviceAgent* agent = rig.Agent();
    EXPECT_EQ(agent->GetUsbDeviceIndex(0), -1);
    EXPECT_EQ(agent->GetUsbPortAt(0), -1);
    const int flags[10] = {0, 0, 1, 0, 0, 1, 0, 0, 0, 0};
    agent->SetUsbPorts(flags);
    EXPECT_EQ(agent->GetUsbDeviceIndex(5), 1);
    EXPECT_EQ(agent->GetUsbPortAt(1), 5);
    EXPECT_EQ(agent->GetUsbPortAt(2), -1);

    // Instances on ports 7 and 3 (in this list order), ports {3, 7} present.
    {
        CLockMgr<CCSWrapper> lock(agent->m_csLists, TRUE);
        agent->m_instances[static_cast<size_t>(first)].Usb.UsbPort = 7;
        agent->m_instances[static_cast<size_t>(second)].Usb.UsbPort = 3;
    }
    const int ports[10] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0};
    agent->SetUsbPorts(ports);
    EXPECT_EQ(rig.Instance(first).Usb.DeviceIndex, 1);
    EXPECT_EQ(rig.Instance(second).Usb.DeviceIndex, 0);

    agent->OnUsbDeviceRemoved(7);
    const CDeviceInstanceEx removed = rig.Instance(first);
    EXPECT_EQ(removed.Usb.UsbPort, -1);
    EXPECT_EQ(removed.Usb.DeviceIndex, -1);
    ASSERT_TRUE(rig.WaitFor(UWM_DEVICE_IO, 1, 2000, DEVICE_IO_DISCONNECTED));
    EXPECT_EQ(rig.Messages(UWM_DEVICE_IO).back().lParam, rig.Number(first));

    // The instance that already holds port 3 takes it again: 1 and then 2.
    rig.m_window.m_messages.clear();
    EXPECT_TRUE(agent->AssignUsbPort(rig.Instance(second).Uuid, 3));
    ASSERT_TRUE(rig.WaitFor(UWM_DEVICE_IO, 2, 2000));
    const std::vector<RecordedMessage> io = rig.Messages(UWM_DEVICE_IO);
    EXPECT_EQ(io[0].wParam, static_cast<WPARAM>(DEVICE_IO_DISCONNECTED));
    EXPECT_EQ(io[1].wParam, static_cast<WPARAM>(DEVICE_IO_CONNECTED));
    EXPECT_EQ(io[0].lParam, rig.Number(second));
    EXPECT_EQ(io[1].lParam, rig.Number(second));
    EXPECT_TRUE(rig.Instance(second).Usb.Connection);
    EXPECT_EQ(rig.Instance(second).Usb.DeviceIndex, 0);
    EXPECT_FALSE(agent->AssignUsbPort(MakeGuid(), 3));
}

namespace
{
CDevicePacket ReplyOf(const CAgentRig& rig, const CDeviceInstanceEx& instance, BYTE letter, BYTE code, BYTE index,
                      BYTE channel, BYTE tag = 0)
{
    CDevicePacket reply;
    reply.FillPacketHeader(instance.DeviceName, letter, code, 0, channel, index);
    reply.m_frame[3] = code;
    reply.m_frame[6] = tag;
    reply.m_nTransport = TRANSPORT_UDP;
    reply.m_sockAddr.sin_family = AF_INET;
    reply.SetAddress(instance.Udp.Address, static_cast<USHORT>(instance.Udp.Port));
    (void)rig;
    return reply;
}
}  // namespace

// Parameter replies reach the main window with the instance number and the
// code, channel, index and side packed into lParam; handshake tags without
// a step of their own change nothing.
TEST(AgentOps, RepliesAreAnnouncedWithTheirParameter)
{
    CAgentRig rig;
    const int d = rig.AddUdpDevice(peer::Family::XeXu9x9, "127.0.0.2");
    rig.Start();
    CDSPDeviceAgent* agent = rig.Agent();
    const CDeviceInstanceEx instance = rig.Instance(d);
    const WPARAM number = static_cast<WPARAM>(instance.Instance);

    agent->PushReceive(ReplyOf(rig, instance, 'R', 0x01, 2, 3));
    agent->PushReceive(ReplyOf(rig, instance, 'R', 0x41, 1, 2));
    agent->PushReceive(ReplyOf(rig, instance, 'W', 0x07, 0, 1));
    agent->PushReceive(ReplyOf(rig, instance, 'S', 0x07, 0, 1));
    for (BYTE tag : {BYTE(0x0F), BYTE(0x14), BYTE(101), BYTE(255)})
        agent->PushReceive(ReplyOf(rig, instance, 'R', 0xA0, 16, 0, tag));
    CDeviceInstanceEx stranger(instance);
    stranger.Udp.Address = "127.0.0.77";
    agent->PushReceive(ReplyOf(rig, stranger, 'W', 0x07, 0, 1));
    // The last one: once it is announced, every reply before it was handled.
    agent->PushReceive(ReplyOf(rig, instance, 'S', 0x01, 0, 0));
    ASSERT_TRUE(rig.WaitFor(UWM_DEVICE_STORE_ACK, 2, 5000));

    const std::vector<RecordedMessage> data = rig.Messages(UWM_DEVICE_DATA);
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data[0].wParam, number);
    EXPECT_EQ(static_cast<DWORD>(data[0].lParam), (2u << 24) | (3u << 8) | 0x01u);
    EXPECT_EQ(static_cast<DWORD>(data[1].lParam), (((1u << 8) | 1u) << 16) | (2u << 8) | 0x41u);
    ASSERT_EQ(rig.Count(UWM_DEVICE_WRITE_ACK), 1u);
    EXPECT_EQ(static_cast<DWORD>(rig.Messages(UWM_DEVICE_WRITE_ACK)[0].lParam), (1u << 8) | 0x07u);
    EXPECT_EQ(rig.Messages(UWM_DEVICE_STORE_ACK)[0].wParam, number);
    EXPECT_EQ(rig.Count(UWM_DEVICE_DETECTED), 0u);
    EXPECT_EQ(rig.m_peer.ReceivedCount(rig.m_devices[d].peerId), 0u);
    EXPECT_TRUE(::IsEqualGUID(rig.Instance(d).Uuid, rig.m_devices[d].uuid));
}
