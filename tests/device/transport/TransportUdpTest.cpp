// The device manager, the "USB" worker and the UDP transport over real UDP on
// 127.0.0.x against the device test peer: the frames' bytes, the way back of
// every reply, the matching of replies to pending requests, the reply
// time-out and the faults a network can bring.
#include "TransportRig.h"

#include <psapi.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "DeviceDataManager.h"
#include "PendingRequestList.h"
#include "UdpServerConfig.h"

using peer::Behaviour;
using peer::Family;
using peer::Mode;

namespace
{
std::vector<PendingRequest> Pending()
{
    return GetPendingRequests().Snapshot();
}

bool HasPending(BYTE letter, BYTE code, BYTE channel)
{
    for (const PendingRequest& r : Pending())
    {
        if (r.Packet.m_frame[2] == letter && r.Packet.m_frame[3] == code && r.Packet.m_frame[5] == channel)
            return true;
    }
    return false;
}

LPARAM ReplyParam(BYTE code, BYTE index, BYTE channel, int side)
{
    return MAKELPARAM((channel << 8) | code, (index << 8) | side);
}

void ExpectAllThreadsRunning(CTransportRig& rig)
{
    EXPECT_TRUE(rig.Agent()->IsSendThreadRunning());
    EXPECT_TRUE(rig.Agent()->IsReceiveThreadRunning());
    CDeviceHandler* usb = rig.Agent()->FindHandler("USB");
    ASSERT_NE(nullptr, usb);
    EXPECT_TRUE(usb->IsSendThreadRunning());
    EXPECT_TRUE(usb->IsReceiveThreadRunning());
    ASSERT_NE(nullptr, rig.Udp());
    EXPECT_TRUE(rig.Udp()->IsThreadRunning());
}

SIZE_T PrivateBytes()
{
    PROCESS_MEMORY_COUNTERS_EX counters = {};
    counters.cb = sizeof(counters);
    ::GetProcessMemoryInfo(::GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                           sizeof(counters));
    return counters.PrivateUsage;
}
}  // namespace

class UdpTransport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_a = m_rig.AddUdpDevice(Family::ZyrQt, "127.0.0.2");
        m_b = m_rig.AddUdpDevice(Family::DigitalAmp, "127.0.0.3");
        m_rig.Start();
        ASSERT_NE(nullptr, m_rig.Udp());
        ASSERT_TRUE(m_rig.Udp()->IsOpen());
    }

    int PeerId(int device) { return m_rig.m_devices[device].peerId; }

    CTransportRig m_rig;
    int m_a = -1;
    int m_b = -1;
};

TEST_F(UdpTransport, FramesReachTheDevicesAndRepliesComeBack)
{
    // A write: the exact bytes at the device, the acknowledgement at the window.
    CDevicePacket write = m_rig.Request(m_a, 'W', 0x01, 0, 2);
    const float level = 3.5f;
    std::memcpy(write.m_frame + 8, &level, sizeof(level));
    ASSERT_TRUE(m_rig.RoundTrip(write, UWM_DEVICE_WRITE_ACK));
    std::vector<peer::ReceivedFrame> got = m_rig.m_peer.Received(PeerId(m_a));
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(FrameBytes(write), got[0].bytes);
    EXPECT_EQ("127.0.0.1:" + std::to_string(GetUdpServerPort()), got[0].from);
    const RecordedMessage ack = m_rig.m_window.m_messages.back();
    EXPECT_EQ(static_cast<WPARAM>(m_rig.Number(m_a)), ack.wParam);
    EXPECT_EQ(ReplyParam(0x01, 0, 2, 0), ack.lParam);
    EXPECT_EQ(0x28, write.m_frame[0]);
    EXPECT_EQ(0x37, write.m_frame[1]);

    // A read of the output side's level: decoded into the device's image only
    // for codes the image takes; announced either way.
    const float minusSix = -6.0f;
    m_rig.m_peer.SetValue(PeerId(m_b), 0x01, 0, 1, &minusSix, sizeof(minusSix));
    ASSERT_TRUE(m_rig.RoundTrip(m_rig.Request(m_b, 'R', 0x01, 0, 1), UWM_DEVICE_DATA));
    EXPECT_EQ(static_cast<WPARAM>(m_rig.Number(m_b)), m_rig.m_window.m_messages.back().wParam);
    EXPECT_EQ(ReplyParam(0x01, 0, 1, 0), m_rig.m_window.m_messages.back().lParam);
    CDeviceDataManager* image = m_rig.Agent()->GetDataManager(m_rig.Number(m_b));
    ASSERT_NE(nullptr, image);
    float read = 0;
    image->GetDSPDataBase()->GetLevel(1, 0, read);
    EXPECT_FLOAT_EQ(-6.0f, read);

    ASSERT_TRUE(m_rig.RoundTrip(m_rig.Request(m_b, 'R', 0x41, 0, 3), UWM_DEVICE_DATA));
    EXPECT_EQ(ReplyParam(0x41, 0, 3, 1), m_rig.m_window.m_messages.back().lParam);

    // A store.
    ASSERT_TRUE(m_rig.RoundTrip(m_rig.Request(m_a, 'S', 0x01, 0, 2), UWM_DEVICE_STORE_ACK));
    EXPECT_EQ(1, m_rig.m_peer.StoreCount(PeerId(m_a), 0x01));

    // Every request was answered and its record removed.
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(0u, m_rig.Udp()->GetAwaitedCount());
}

// Byte 4 is not compared; 'W' and 'S' replies must carry the recorded value;
// identify replies remove nothing.
TEST_F(UdpTransport, RepliesAreMatchedByTheRulesOfTheTable)
{
    const int a = PeerId(m_a);

    // The identify probe is answered, yet its record stays.
    const LONG takenBefore = m_rig.Udp()->m_nTaken;
    m_rig.Send(m_rig.Request(m_a, 'R', CODE_IDENTIFY, 0, 0, 0x0B));
    ASSERT_TRUE(m_rig.m_peer.WaitForSent(a, 1, 3000));
    ASSERT_TRUE(m_rig.RoundTrip(m_rig.Request(m_a, 'R', 0x01), UWM_DEVICE_DATA));  // after it, in order
    EXPECT_EQ(takenBefore + 2, m_rig.Udp()->m_nTaken);
    ASSERT_EQ(1u, Pending().size());
    EXPECT_EQ(CODE_IDENTIFY, Pending()[0].Packet.m_frame[3]);
    GetPendingRequests().Clear();

    // Two reads that differ in byte 4 only share one record, and its reply
    // removes it whatever its byte 4.
    m_rig.m_peer.SetBehaviour(a, Behaviour::Of(Mode::Silent).Times(2));
    m_rig.Send(m_rig.Request(m_a, 'R', 0x02, 3, 1));
    m_rig.Send(m_rig.Request(m_a, 'R', 0x02, 5, 1));
    ASSERT_TRUE(m_rig.m_peer.WaitForFrames(a, 4, 3000));
    ASSERT_TRUE(PumpUntil([] { return GetPendingRequests().GetCount() == 1; }, 2000));
    EXPECT_EQ(5, Pending()[0].Packet.m_frame[4]);
    CDevicePacket reply = m_rig.Request(m_a, 'R', 0x02, 9, 1);
    const size_t data = m_rig.Count(UWM_DEVICE_DATA);
    ASSERT_TRUE(m_rig.m_peer.SendRaw(a, reply.m_frame, 64));
    ASSERT_TRUE(m_rig.WaitFor(UWM_DEVICE_DATA, data + 1, 3000));
    EXPECT_TRUE(Pending().empty());

    // A write and a store whose acknowledgements carry another value keep
    // their records; the right value removes them.
    struct Row
    {
        BYTE letter;
        UINT announced;
    };
    for (const Row& row : {Row{'W', UWM_DEVICE_WRITE_ACK}, Row{'S', UWM_DEVICE_STORE_ACK}})
    {
        GetPendingRequests().Clear();
        m_rig.m_peer.SetBehaviour(a, Behaviour::Of(Mode::Silent).Times(1));
        CDevicePacket request = m_rig.Request(m_a, row.letter, 0x07, 0, 2);
        request.m_frame[8] = 1;
        m_rig.Send(request);
        ASSERT_TRUE(PumpUntil([] { return GetPendingRequests().GetCount() == 1; }, 3000)) << row.letter;

        CDevicePacket wrong = request;
        wrong.m_frame[8] = 0;
        const size_t before = m_rig.Count(row.announced);
        ASSERT_TRUE(m_rig.m_peer.SendRaw(a, wrong.m_frame, 64));
        ASSERT_TRUE(m_rig.WaitFor(row.announced, before + 1, 3000)) << row.letter;
        EXPECT_EQ(1u, GetPendingRequests().GetCount()) << row.letter;

        ASSERT_TRUE(m_rig.m_peer.SendRaw(a, request.m_frame, 64));
        ASSERT_TRUE(m_rig.WaitFor(row.announced, before + 2, 3000)) << row.letter;
        EXPECT_EQ(0u, GetPendingRequests().GetCount()) << row.letter;
    }
}

// A device that stays silent is declared lost 6000 ms after the request:
// UWM_DEVICE_IO 1 for it (it was connected), 11 while requests are pending.
TEST_F(UdpTransport, ASilentDeviceTimesOut)
{
    m_rig.MarkConnected(m_a);
    m_rig.m_peer.SetBehaviour(PeerId(m_a), Behaviour::Of(Mode::Silent));
    const ULONGLONG sent = ::GetTickCount64();
    m_rig.Send(m_rig.Request(m_a, 'R', 0x01));
    ASSERT_TRUE(m_rig.WaitForIo(DEVICE_IO_PENDING, 1, 12000));
    const ULONGLONG elapsed = ::GetTickCount64() - sent;
    EXPECT_GE(elapsed, 5900u);
    EXPECT_LT(elapsed, 9000u);

    const LPARAM number = m_rig.Number(m_a);
    ASSERT_EQ(1u, m_rig.CountIo(DEVICE_IO_DISCONNECTED));
    EXPECT_EQ(1u, m_rig.CountIo(DEVICE_IO_DISCONNECTED, number));
    // The connection lost is announced before the pending requests.
    size_t lost = 0, pending = 0;
    for (size_t i = 0; i < m_rig.m_window.m_messages.size(); ++i)
    {
        const RecordedMessage& m = m_rig.m_window.m_messages[i];
        if (m.message == UWM_DEVICE_IO && m.wParam == DEVICE_IO_DISCONNECTED)
            lost = i;
        if (m.message == UWM_DEVICE_IO && m.wParam == DEVICE_IO_PENDING && pending == 0)
            pending = i;
    }
    EXPECT_LT(lost, pending);
    EXPECT_EQ(0, m_rig.Agent()->FindDeviceInstance(m_rig.Number(m_a)).ConnectionState & CDeviceInstanceEx::CONNECTION_UDP);
    EXPECT_FALSE(m_rig.Agent()->FindDeviceInstance(m_rig.Number(m_a)).Udp.Connection);
    EXPECT_TRUE(HasPending('R', 0x01, 0));
    EXPECT_EQ(0u, m_rig.Udp()->GetAwaitedCount());
    ExpectAllThreadsRunning(m_rig);
}

// A device that answers only in another family's header word answers nothing:
// it is declared lost like a silent one, and its request stays awaited until then.
TEST_F(UdpTransport, ADeviceAnsweringInAnotherFamilysWordIsLost)
{
    m_rig.MarkConnected(m_a);
    m_rig.m_peer.SetBehaviour(PeerId(m_a), Behaviour::Of(Mode::WrongHeader));
    const LONG dropped = m_rig.Udp()->m_nDropped;
    m_rig.Send(m_rig.Request(m_a, 'R', 0x01));
    ASSERT_TRUE(m_rig.m_peer.WaitForSent(PeerId(m_a), 1, 3000));
    ASSERT_TRUE(PumpUntil([&] { return m_rig.Udp()->m_nDropped > dropped; }, 3000));
    EXPECT_EQ(1u, m_rig.Udp()->GetAwaitedCount()) << "the wrong-family reply counted as the answer";
    ASSERT_TRUE(m_rig.WaitForIo(DEVICE_IO_DISCONNECTED, 1, 12000));
    EXPECT_EQ(1u, m_rig.CountIo(DEVICE_IO_DISCONNECTED, m_rig.Number(m_a)));
    EXPECT_FALSE(m_rig.Agent()->FindDeviceInstance(m_rig.Number(m_a)).Udp.Connection);
    EXPECT_EQ(0u, m_rig.Count(UWM_DEVICE_DATA, m_rig.Number(m_a)));
    ExpectAllThreadsRunning(m_rig);
}

// Faults of the network, one row each: nothing crashes, no thread ends, and a
// reply that is no reply of the request never removes its record. A datagram
// longer than a frame carries its frame in its first 64 bytes; byte 7 is no
// concern of UDP; a reply with another family's header word than its
// device's is dropped like any datagram that is no reply: it is no answer.
TEST_F(UdpTransport, FaultsAreDroppedAndTheTransportGoesOn)
{
    struct Row
    {
        const char* what;
        Behaviour behaviour;
        int taken;          // replies of the faulty request that the transport takes
        int announced;      // of those, replies the receive step decodes and announces
        bool matched;       // its record was removed
    };
    Behaviour late = Behaviour::Late(300);
    late.remaining = 1;
    const Row rows[] = {
        {"runt datagram", Behaviour::Of(Mode::Runt).Times(1), 0, 0, false},
        {"one byte short of a frame", Behaviour::Of(Mode::Runt).Size(63).Times(1), 0, 0, false},
        {"padded to 65 bytes", Behaviour::Of(Mode::Oversized).Size(65).Times(1), 1, 1, true},
        {"padded to 80 bytes", Behaviour::Of(Mode::Oversized).Size(80).Times(1), 1, 1, true},
        {"padded to the buffer", Behaviour::Of(Mode::Oversized).Size(1024).Times(1), 1, 1, true},
        {"datagram above the buffer", Behaviour::Of(Mode::Oversized).Size(1500).Times(1), 1, 1, true},
        {"garbage", Behaviour::Of(Mode::Garbage).Times(1), 0, 0, false},
        {"foreign sender", Behaviour::Of(Mode::ForeignSender).Times(1), 0, 0, false},
        {"no family's header word", [] { Behaviour b = Behaviour::Of(Mode::WrongHeader).Times(1); b.header = 0x1234; return b; }(), 0, 0, false},
        {"another family's header word", Behaviour::Of(Mode::WrongHeader).Times(1), 0, 0, false},
        {"byte 7 not 0x02", Behaviour::Of(Mode::BadMarker).Times(1), 1, 1, true},
        {"late reply", late, 1, 1, true},
        {"duplicate reply", Behaviour::Twice().Times(1), 2, 2, true},
    };
    const int a = PeerId(m_a);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        GetPendingRequests().Clear();
        m_rig.m_window.m_messages.clear();
        m_rig.m_peer.SetBehaviour(a, row.behaviour);
        const LONG taken = m_rig.Udp()->m_nTaken;
        const LONG dropped = m_rig.Agent()->m_nRepliesDropped;
        const size_t sent = m_rig.m_peer.SentCount(a);

        m_rig.Send(m_rig.Request(m_a, 'R', 0x01, 0, 0));
        ASSERT_TRUE(m_rig.m_peer.WaitForSent(a, sent + 1, 3000));
        // The other device's reply comes after the faulty one: once it is in,
        // every datagram before it has been dealt with. (Its own announcement:
        // the faulty reply's may come first.)
        m_rig.Send(m_rig.Request(m_b, 'R', 0x01, 0, 1));
        ASSERT_TRUE(m_rig.WaitFor(UWM_DEVICE_DATA, 1, 3000, m_rig.Number(m_b)));
        ASSERT_TRUE(PumpUntil([&] { return m_rig.Count(UWM_DEVICE_DATA, m_rig.Number(m_a)) >= static_cast<size_t>(row.announced); }, 3000));
        PumpUntil([&] { return m_rig.Udp()->m_nTaken >= taken + 1 + row.taken; }, 2000);

        EXPECT_EQ(taken + 1 + row.taken, m_rig.Udp()->m_nTaken);
        EXPECT_EQ(static_cast<size_t>(row.announced), m_rig.Count(UWM_DEVICE_DATA, m_rig.Number(m_a)));
        EXPECT_EQ(dropped + row.taken - row.announced, m_rig.Agent()->m_nRepliesDropped);
        EXPECT_EQ(!row.matched, HasPending('R', 0x01, 0));
        EXPECT_FALSE(HasPending('R', 0x01, 1));  // the other device's record went with its own reply
        ExpectAllThreadsRunning(m_rig);
    }
}

// A page reply of another family's layout from a configured device stores
// nothing in that device's image: the 4-in/4-out header word from a ZYR-QT.
TEST_F(UdpTransport, AnotherFamilysPageReplyLeavesTheImageAlone)
{
    CDeviceDataManager* manager = m_rig.Agent()->GetDataManager(m_rig.Number(m_a));
    ASSERT_NE(nullptr, manager);
    CDSPDataBase* image = manager->GetDSPDataBase();
    const std::vector<BYTE> before(image->GetImage(), image->GetImage() + DSP_IMAGE_SIZE);

    CDevicePacket reply;
    reply.FillPacketHeader("XE/XU9x9", 'R', CODE_PAGE, 0, 0, 1);
    std::memset(reply.m_frame + 8, 0x5A, 56);
    const LONG dropped = m_rig.Udp()->m_nDropped;
    ASSERT_TRUE(m_rig.m_peer.SendRawTo(PeerId(m_a), reply.m_frame, 64, "127.0.0.1", m_rig.Udp()->GetBoundPort()));
    ASSERT_TRUE(m_rig.RoundTrip(m_rig.Request(m_b, 'R', 0x01, 0, 1), UWM_DEVICE_DATA, 3000));
    ASSERT_TRUE(PumpUntil([&] { return m_rig.Udp()->m_nDropped == dropped + 1; }, 3000));

    EXPECT_EQ(0u, m_rig.Count(UWM_DEVICE_DATA, m_rig.Number(m_a)));
    EXPECT_EQ(before, std::vector<BYTE>(image->GetImage(), image->GetImage() + DSP_IMAGE_SIZE));
}

TEST(UdpTransportAlone, AClosedDestinationPortEndsNothing)
{
    CTransportRig rig;
    const int open = rig.AddUdpDevice(Family::ZyrQt, "127.0.0.2");
    const int closed = rig.AddClosedUdpDevice("127.0.0.5");
    rig.Start();
    for (int i = 0; i < 5; ++i)
        rig.Send(rig.Request(closed, 'R', 0x01, 0, static_cast<BYTE>(i)));
    ASSERT_TRUE(rig.RoundTrip(rig.Request(open, 'R', 0x01), UWM_DEVICE_DATA));
    ExpectAllThreadsRunning(rig);
    EXPECT_EQ(5u, GetPendingRequests().GetCount());
    ASSERT_TRUE(rig.RoundTrip(rig.Request(open, 'R', 0x01, 0, 1), UWM_DEVICE_DATA));
}

// The peer floods replies as fast as it can: the program keeps running and
// its memory stays bounded by its queues.
TEST_F(UdpTransport, ABurstOfRepliesKeepsTheProgramRunning)
{
    const int a = PeerId(m_a);
    ASSERT_TRUE(m_rig.RoundTrip(m_rig.Request(m_a, 'R', 0x01), UWM_DEVICE_DATA));
    const SIZE_T before = PrivateBytes();

    CDevicePacket reply = m_rig.Request(m_a, 'R', 0x01);
    peer::Frame frame;
    std::memcpy(frame.data(), reply.m_frame, 64);
    std::atomic<size_t> flooded(0);
    std::atomic<bool> done(false);
    std::thread flood([&] {
        flooded = m_rig.m_peer.Flood(a, frame, 10000);
        done = true;
    });
    size_t maxAgentQueue = 0, maxWorkerQueue = 0;
    CDeviceHandler* usb = m_rig.Agent()->FindHandler("USB");
    CDSPDeviceAgent* agent = m_rig.Agent();
    const LONG taken0 = m_rig.Udp()->m_nTaken, handled0 = agent->m_nRepliesHandled;
    const LONG overflow0 = agent->m_nReceiveOverflow + usb->m_nReceiveOverflow;
    PumpUntil([&] {
        maxAgentQueue = std::max(maxAgentQueue, m_rig.Agent()->GetReceiveQueueCount());
        maxWorkerQueue = std::max(maxWorkerQueue, usb->GetReceiveCount());
        return done.load();
    }, 60000);
    flood.join();
    EXPECT_EQ(10000u, flooded.load());

    // The other device's reply comes after the flood.
    ASSERT_TRUE(m_rig.RoundTrip(m_rig.Request(m_b, 'R', 0x01), UWM_DEVICE_DATA, 30000));
    // Every reply taken off the socket was handled or pushed out of a full
    // queue with a count: none went missing inside the program.
    // (Read live: the last of the flood may still be on its way.)
    EXPECT_TRUE(PumpUntil([&] {
        return agent->m_nRepliesHandled - handled0 + agent->m_nReceiveOverflow + usb->m_nReceiveOverflow - overflow0 ==
               m_rig.Udp()->m_nTaken - taken0;
    }, 10000)) << "taken " << m_rig.Udp()->m_nTaken - taken0 << ", handled " << agent->m_nRepliesHandled - handled0;
    EXPECT_LE(maxAgentQueue, 100u);
    EXPECT_LE(maxWorkerQueue, 100u);
    EXPECT_GT(m_rig.Udp()->m_nTaken, 100);
    EXPECT_LT(PrivateBytes(), before + 32 * 1024 * 1024);
    ExpectAllThreadsRunning(m_rig);
    ASSERT_TRUE(m_rig.RoundTrip(m_rig.Request(m_a, 'R', 0x01, 0, 2), UWM_DEVICE_DATA, 5000));
}

// No other program can bind the port beside us and read the devices' replies.
TEST_F(UdpTransport, ThePortIsBoundForExclusiveUse)
{
    const USHORT port = m_rig.Udp()->GetBoundPort();
    ASSERT_EQ(GetUdpServerPort(), port);
    SOCKET other = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    ASSERT_NE(INVALID_SOCKET, other);
    BOOL reuse = TRUE;
    ::setsockopt(other, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&reuse), sizeof(reuse));
    sockaddr_in addr = {};
    addr.sin_family = AF_INET;
    addr.sin_port = ::htons(port);
    addr.sin_addr.s_addr = ::inet_addr("127.0.0.1");
    EXPECT_EQ(SOCKET_ERROR, ::bind(other, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)));
    ::closesocket(other);
}

// The receive step hands parameter replies of the letters it knows to the
// parameter handler; anything else goes no further.
TEST_F(UdpTransport, TheReceiveStepPassesOnlyParameterRepliesToTheViews)
{
    struct Row
    {
        const char* what;
        BYTE letter;
        BYTE code;
        BYTE tag;
        UINT announced;     // 0: nothing reaches the window
    };
    const Row rows[] = {
        {"a read reply", 'R', 0x01, 0x00, UWM_DEVICE_DATA},
        {"a write acknowledgement", 'W', 0x01, 0x00, UWM_DEVICE_WRITE_ACK},
        {"a store acknowledgement", 'S', 0x01, 0x00, UWM_DEVICE_STORE_ACK},
        {"an unknown letter", 'X', 0x01, 0x00, 0},
        {"an identify reply with tag 0", 'R', CODE_IDENTIFY, 0x00, 0},
        {"a parameter reply with tag 0x20", 'R', 0x01, 0x20, 0},
        {"a reply with tag 101", 'R', 0x01, 101, 0},
    };
    const int a = PeerId(m_a);
    ASSERT_TRUE(m_rig.RoundTrip(m_rig.Request(m_a, 'R', 0x01), UWM_DEVICE_DATA));  // the peer learns our address
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        m_rig.m_window.m_messages.clear();
        CDevicePacket reply = m_rig.Request(m_a, row.letter, row.code, 0, 1, row.tag);
        ASSERT_TRUE(m_rig.m_peer.SendRaw(a, reply.m_frame, 64));
        ASSERT_TRUE(m_rig.RoundTrip(m_rig.Request(m_b, 'R', 0x01, 0, 2), UWM_DEVICE_DATA));
        const size_t forA = m_rig.Count(UWM_DEVICE_DATA, m_rig.Number(m_a)) +
                            m_rig.Count(UWM_DEVICE_WRITE_ACK, m_rig.Number(m_a)) +
                            m_rig.Count(UWM_DEVICE_STORE_ACK, m_rig.Number(m_a));
        if (row.announced == 0)
        {
            EXPECT_EQ(0u, forA);
        }
        else
        {
            EXPECT_EQ(1u, forA);
            EXPECT_EQ(1u, m_rig.Count(row.announced, m_rig.Number(m_a)));
        }
    }
}

// Every instance names "COM1" by default; instances reached only over UDP
// (serial Usage not set) get no serial worker: only the UDP socket's.
TEST_F(UdpTransport, OnlyPortsInUseGetAWorker)
{
    for (int d : {m_a, m_b})
    {
        const CDeviceInstanceEx instance = m_rig.Instance(d);
        EXPECT_EQ("COM1", instance.Serial.PortName);
        EXPECT_FALSE(instance.Serial.Usage);
    }
    std::vector<std::string> keys;
    for (const auto& worker : m_rig.Agent()->m_handlers)
        keys.push_back(worker.first);
    EXPECT_EQ(std::vector<std::string>{"USB"}, keys);
}

// The device manager's start clears what interrupted saves left beside the
// device files, before it loads them; the device files themselves stay.
TEST(DeviceManagerStart, RemovesTheTemporaryFilesOfInterruptedSaves)
{
    CTransportRig rig;
    rig.AddUdpDevice(Family::ZyrQt, "127.0.0.2");
    wchar_t temp[MAX_PATH] = {0};
    ASSERT_TRUE(::GetTempFileNameW(rig.m_folder.c_str(), L"qdn", 0, temp));
    const std::wstring foreign = rig.FilePath(L"notes.tmp");
    HANDLE f = ::CreateFileW(foreign.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, f);
    ::CloseHandle(f);

    rig.Start();
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(temp));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(foreign.c_str()));
    EXPECT_EQ(1u, rig.Agent()->m_instances.size());
    ::DeleteFileW(foreign.c_str());
}

// A device is silent on its own time: another device answering all the while
// does not keep it counted as connected.
TEST_F(UdpTransport, ASilentDeviceIsLostWhileAnotherKeepsAnswering)
{
    m_rig.MarkConnected(m_a);
    m_rig.MarkConnected(m_b);
    m_rig.m_peer.SetBehaviour(PeerId(m_a), Behaviour::Of(Mode::Silent));
    const LPARAM a = m_rig.Number(m_a), b = m_rig.Number(m_b);
    m_rig.Send(m_rig.Request(m_a, 'R', 0x01));
    // Round trips to the other device, one after the other, until the silent one is lost.
    int trips = 0;
    while (m_rig.CountIo(DEVICE_IO_DISCONNECTED, a) == 0 && trips < 40)
    {
        ASSERT_TRUE(m_rig.RoundTrip(m_rig.Request(m_b, 'R', 0x01, 0, trips % 4), UWM_DEVICE_DATA)) << trips;
        PumpUntil([&] { return m_rig.CountIo(DEVICE_IO_DISCONNECTED, a) > 0; }, 250);
        ++trips;
    }
    EXPECT_EQ(1u, m_rig.CountIo(DEVICE_IO_DISCONNECTED, a)) << "after " << trips << " answered round trips";
    EXPECT_EQ(0u, m_rig.CountIo(DEVICE_IO_DISCONNECTED, b));
    EXPECT_TRUE(m_rig.Agent()->FindDeviceInstance(static_cast<int>(b)).Udp.Connection);
    EXPECT_FALSE(m_rig.Agent()->FindDeviceInstance(static_cast<int>(a)).Udp.Connection);
}

// A write the device never answered is taken back: its image entry gets what the
// device last answered (or read back), the pages are told as by a reply, and only
// then the loss; a write it did answer stays. The entry is the one the view wrote,
// side included, which the frame's code does not always carry (polarity).
TEST_F(UdpTransport, AWriteTheDeviceNeverTookGoesBackToWhatItHolds)
{
    struct Row
    {
        const char* what;
        UINT block;
        int side;
        BYTE answered;     // written and answered first
        BYTE unanswered;   // then written to the silent device
    };
    const Row rows[] = {
        {"input mute", BLOCK_MUTE, 0, 1, 0},
        {"output polarity", BLOCK_POLARITY, 1, 0, 1},
    };
    const int number = m_rig.Number(m_a);
    CDSPDataBase* image = m_rig.Agent()->GetDataManager(number)->GetDSPDataBase();
    const UINT channel = 2;
    auto get = [&](UINT block, UINT side) {
        BYTE v = 0xEE;
        if (block == BLOCK_MUTE)
            image->GetMute(channel, side, v);
        else
            image->GetPolarity(channel, side, v);
        return v;
    };
    auto set = [&](UINT block, UINT side, BYTE v) {
        if (block == BLOCK_MUTE)
            image->SetMute(channel, side, v);
        else
            image->SetPolarity(channel, side, v);
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        m_rig.MarkConnected(m_a);
        m_rig.m_peer.SetBehaviour(PeerId(m_a), Behaviour());
        m_rig.m_window.m_messages.clear();
        const UINT other = 1 - row.side;
        set(row.block, other, 7);   // the other side's entry is no concern of either write

        set(row.block, row.side, row.answered);
        m_rig.Agent()->SendValue(number, row.block, channel, row.side, 0, 1);
        ASSERT_TRUE(m_rig.WaitFor(UWM_DEVICE_WRITE_ACK, 1, 3000));

        m_rig.m_peer.SetBehaviour(PeerId(m_a), Behaviour::Of(Mode::Silent));
        set(row.block, row.side, row.unanswered);
        m_rig.Agent()->SendValue(number, row.block, channel, row.side, 0, 1);
        ASSERT_TRUE(m_rig.WaitForIo(DEVICE_IO_DISCONNECTED, 1, 12000, number));

        EXPECT_EQ(get(row.block, row.side), row.answered) << "the image holds what the device took";
        EXPECT_EQ(get(row.block, other), 7) << "the other side is untouched";
        EXPECT_FALSE(HasPending('W', EncodeParamCode(row.block, row.side), channel)) << "the write is not sent again";
        // The pages were told as by a reply, before the loss.
        const BYTE code = EncodeParamCode(row.block, row.side);
        const LPARAM told = ReplyParam(code, 0, channel, IsOutputParamCode(code) ? 1 : 0);
        size_t data = SIZE_MAX, lost = SIZE_MAX;
        for (size_t i = 0; i < m_rig.m_window.m_messages.size(); ++i)
        {
            const RecordedMessage& m = m_rig.m_window.m_messages[i];
            if (m.message == UWM_DEVICE_DATA && m.lParam == told && data == SIZE_MAX)
                data = i;
            if (m.message == UWM_DEVICE_IO && m.wParam == DEVICE_IO_DISCONNECTED && lost == SIZE_MAX)
                lost = i;
        }
        ASSERT_NE(data, SIZE_MAX) << "the pages were not told";
        EXPECT_LT(data, lost);
    }
}
