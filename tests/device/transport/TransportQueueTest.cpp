// The queues, the pacing table, the pending-request rules and the serial
// framing, without any I/O: the rules every transport test relies on.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "AppServices.h"
#include "DSPDeviceAgent.h"
#include "DeviceHandler.h"
#include "PacketMatch.h"
#include "PendingRequestList.h"
#include "PendingRequestRules.h"
#include "SerialBuffer.h"

namespace
{
const WORD kQt = 0x3728;   // ZYR-QT header word: bytes 28 37
const WORD kAmp = 0xB828;  // DigitalAmp

CDevicePacket Frame(BYTE letter, BYTE code, BYTE index = 0, BYTE channel = 0, BYTE tag = 0, WORD header = kQt)
{
    CDevicePacket p;
    p.m_frame[0] = static_cast<BYTE>(header & 0xFF);
    p.m_frame[1] = static_cast<BYTE>(header >> 8);
    p.m_frame[2] = letter;
    p.m_frame[3] = code;
    p.m_frame[4] = index;
    p.m_frame[5] = channel;
    p.m_frame[6] = tag;
    p.m_frame[7] = 0x02;
    return p;
}

CDevicePacket Udp(const char* address, CDevicePacket p, USHORT port = 9090)
{
    p.m_nTransport = TRANSPORT_UDP;
    p.m_sockAddr.sin_family = AF_INET;
    p.SetAddress(address, port);
    return p;
}

CDevicePacket Serial(const wchar_t* port, CDevicePacket p)
{
    p.m_nTransport = TRANSPORT_SERIAL;
    p.SetPortName(port);
    return p;
}

CDevicePacket WithValue(CDevicePacket p, BYTE first, BYTE second = 0)
{
    p.m_frame[8] = first;
    p.m_frame[9] = second;
    return p;
}

std::vector<CDevicePacket> Drain(CDeviceHandlerBase& worker)
{
    std::vector<CDevicePacket> out;
    CDevicePacket p;
    while (worker.PopSend(p, TRUE))
        out.push_back(p);
    return out;
}

// The group tab and its first member, with a main window standing in: a
// zeroed object, so its handle reads as none and nothing is posted to it.
class GroupMode
{
public:
    GroupMode(const char* firstMember)
    {
        SetMainDlg(reinterpret_cast<COrmixDlg*>(m_wnd));
        SetCurrentTabAlias(L"AGroup_1");
        SetGroupUdpAddress(firstMember);
    }
    ~GroupMode()
    {
        SetCurrentTabAlias(L"Main");
        SetGroupUdpAddress("");
        SetMainDlg(NULL);
    }

private:
    alignas(16) unsigned char m_wnd[512] = {};
};
}  // namespace

TEST(WorkerQueues, TheHundredAndFirstPushDropsTheOldest)
{
    CDeviceHandler worker(2);
    for (int i = 0; i < 101; ++i)
        worker.PushSend(Udp("127.0.0.2", Frame('W', 1, static_cast<BYTE>(i))));
    std::vector<CDevicePacket> left = Drain(worker);
    ASSERT_EQ(100u, left.size());
    EXPECT_EQ(1, left.front().m_frame[4]);
    EXPECT_EQ(100, left.back().m_frame[4]);
    EXPECT_EQ(1, worker.m_nSendOverflow);

    CDevicePacket none;
    EXPECT_FALSE(worker.PopSend(none, TRUE));
    // The receive queue holds what the socket's buffer can.
    const int bound = CDeviceHandlerBase::RECEIVE_QUEUE_LIMIT;
    for (int i = 0; i < bound + 50; ++i)
        worker.PushReceive(Udp("127.0.0.2", Frame('R', 1, static_cast<BYTE>(i))));
    EXPECT_EQ(static_cast<size_t>(bound), worker.GetReceiveCount());
    EXPECT_EQ(50, worker.m_nReceiveOverflow);
    ASSERT_TRUE(worker.PopReceive(none, FALSE));
    EXPECT_EQ(50, none.m_frame[4]);
    worker.ClearReceive();
    EXPECT_EQ(0u, worker.GetReceiveCount());
}

// Newest wins: only a queued write of the same parameter to the same device
// goes; stores, reads, pages, handshakes and other devices stay.
TEST(WorkerQueues, ClearAndSendDropsOnlyWhatTheNewValueSupersedes)
{
    CDeviceHandler worker(2);
    const CDevicePacket kept[] = {
        Udp("127.0.0.2", Frame('S', 1)),                       // a store of the same code
        Udp("127.0.0.3", Frame('W', 1)),                       // another device
        Udp("127.0.0.2", Frame('W', 1), 9091),                 // another port of that address
        Udp("127.0.0.2", Frame('W', 2)),                       // another parameter
        Udp("127.0.0.2", Frame('W', 1, 1)),                    // another band
        Udp("127.0.0.2", Frame('W', 1, 0, 1)),                 // another channel
        Udp("127.0.0.2", Frame('R', 1)),                       // a read
        Udp("127.0.0.2", Frame('W', 0xA0, 16, 0, 0x0D)),       // a handshake write
        Udp("127.0.0.2", Frame('W', CODE_PAGE, 3)),            // a write-all page
        Serial(L"COM7", Frame('W', 1)),                        // a serial device
    };
    for (const CDevicePacket& p : kept)
        worker.PushSend(p);
    worker.PushSend(WithValue(Udp("127.0.0.2", Frame('W', 1)), 0x11));  // stale
    worker.ClearAndSend(WithValue(Udp("127.0.0.2", Frame('W', 1)), 0x22));

    std::vector<CDevicePacket> left = Drain(worker);
    ASSERT_EQ(_countof(kept) + 1, left.size());
    for (size_t i = 0; i < _countof(kept); ++i)
        EXPECT_EQ(0, std::memcmp(kept[i].m_frame, left[i].m_frame, 64)) << "entry " << i;
    EXPECT_EQ(0x22, left.back().m_frame[8]);
}

TEST(WorkerQueues, GroupWritesOverwriteBehindTheFirstMembersFrame)
{
    GroupMode group("127.0.0.2");
    CDeviceHandler worker(2);
    // W1 first device, W2 second device, W3 first device: all code 1.
    worker.PushSend(WithValue(Udp("127.0.0.2", Frame('W', 1)), 1));
    worker.PushSend(WithValue(Udp("127.0.0.3", Frame('W', 1)), 2));
    worker.PushSend(WithValue(Udp("127.0.0.2", Frame('W', 1)), 3));

    worker.Send(WithValue(Udp("127.0.0.2", Frame('W', 1)), 0x31));  // overwrites W3, not W1
    worker.Send(WithValue(Udp("127.0.0.3", Frame('W', 1)), 0x32));  // overwrites W2
    worker.Send(WithValue(Udp("127.0.0.2", Frame('S', 1)), 0x33));  // a store is appended

    std::vector<CDevicePacket> left = Drain(worker);
    ASSERT_EQ(4u, left.size());
    EXPECT_EQ(1, left[0].m_frame[8]);
    EXPECT_EQ(0x32, left[1].m_frame[8]);
    EXPECT_EQ(0x31, left[2].m_frame[8]);
    EXPECT_EQ('S', left[3].m_frame[2]);
}

TEST(WorkerQueues, WithoutAGroupOrItsAddressEveryWriteIsAppended)
{
    {
        CDeviceHandler worker(2);
        worker.PushSend(Udp("127.0.0.2", Frame('W', 1)));
        worker.PushSend(Udp("127.0.0.2", Frame('W', 1)));
        worker.Send(Udp("127.0.0.2", Frame('W', 1)));
        EXPECT_EQ(3u, worker.GetSendCount());
    }
    {
        GroupMode group("");  // the first member is not reached over UDP
        CDeviceHandler worker(2);
        worker.PushSend(Udp("127.0.0.2", Frame('W', 1)));
        worker.PushSend(Udp("127.0.0.2", Frame('W', 1)));
        worker.Send(Udp("127.0.0.2", Frame('W', 1)));
        EXPECT_EQ(3u, worker.GetSendCount());
    }
}

// A frame the worker has no transport for is taken off and dropped, so the
// requests behind it still go.
TEST(WorkerQueues, TheSendStepNeverBlocksOnAFrameItCannotSend)
{
    CDeviceHandler worker(2);  // never opened: neither transport
    CDevicePacket usb = Frame('R', CODE_IDENTIFY, 0, 0, 0x0B);
    usb.m_nTransport = TRANSPORT_USB;
    worker.PushSend(usb);
    worker.PushSend(Udp("127.0.0.2", Frame('W', 1)));
    worker.PushSend(Serial(L"COM9", Frame('W', 1)));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(worker.SendStep());
    EXPECT_EQ(0u, worker.GetSendCount());
    EXPECT_FALSE(worker.SendStep());  // an empty queue sends nothing
}

TEST(AgentQueues, BoundedQueuesAndAnEmptyPop)
{
    CDSPDeviceAgent agent;
    CDevicePacket out;
    EXPECT_FALSE(agent.PopSend(out));
    EXPECT_FALSE(agent.PopReceive(out));
    for (int i = 0; i < 101; ++i)
        agent.PushSend(Udp("127.0.0.2", Frame('W', 1, static_cast<BYTE>(i))));
    // The receive queue holds what the socket's buffer can.
    const int bound = CDSPDeviceAgent::RECEIVE_QUEUE_LIMIT;
    for (int i = 0; i < bound + 1; ++i)
        agent.PushReceive(Udp("127.0.0.2", Frame('R', 1, static_cast<BYTE>(i))));
    EXPECT_EQ(100u, agent.GetSendQueueCount());
    EXPECT_EQ(static_cast<size_t>(bound), agent.GetReceiveQueueCount());
    EXPECT_EQ(1, agent.m_nSendOverflow);
    EXPECT_EQ(1, agent.m_nReceiveOverflow);
    ASSERT_TRUE(agent.PopSend(out));
    EXPECT_EQ(1, out.m_frame[4]);
    ASSERT_TRUE(agent.PopReceive(out));
    EXPECT_EQ(1, out.m_frame[4]);

    agent.ClearSend();
    agent.PushSend(Udp("127.0.0.2", Frame('S', 1)));
    agent.PushSend(WithValue(Udp("127.0.0.2", Frame('W', 1)), 1));
    agent.PushSend(WithValue(Udp("127.0.0.3", Frame('W', 1)), 2));
    agent.PushSendNewest(WithValue(Udp("127.0.0.2", Frame('W', 1)), 3));
    ASSERT_EQ(3u, agent.GetSendQueueCount());
    agent.PopSend(out);
    EXPECT_EQ('S', out.m_frame[2]);
    agent.PopSend(out);
    EXPECT_EQ(2, out.m_frame[8]);
    agent.PopSend(out);
    EXPECT_EQ(3, out.m_frame[8]);
}

TEST(AgentQueues, GroupWritesCoalesceInTheManagersQueueToo)
{
    GroupMode group("127.0.0.2");
    CDSPDeviceAgent agent;
    agent.PushSend(WithValue(Udp("127.0.0.2", Frame('W', 1)), 1));
    agent.PushSend(WithValue(Udp("127.0.0.3", Frame('W', 1)), 2));
    agent.PushSendCoalesced(WithValue(Udp("127.0.0.3", Frame('W', 1)), 3));
    agent.PushSendCoalesced(WithValue(Udp("127.0.0.2", Frame('W', 1)), 4));  // no copy behind the anchor
    ASSERT_EQ(3u, agent.GetSendQueueCount());
    CDevicePacket out;
    agent.PopSend(out);
    EXPECT_EQ(1, out.m_frame[8]);
    agent.PopSend(out);
    EXPECT_EQ(3, out.m_frame[8]);
    agent.PopSend(out);
    EXPECT_EQ(4, out.m_frame[8]);
}

// The instance a serial reply comes from: every instance names a port
// ("COM1" by default), and the one that uses it serially is the sender.
TEST(AgentLookups, APortNameFindsTheInstanceThatUsesIt)
{
    struct Listed { int number; const char* port; bool usage; };
    struct Case { std::vector<Listed> list; const char* port; int found; };
    const Case cases[] = {
        {{{10, "COM1", false}, {20, "COM1", true}}, "COM1", 20},
        {{{10, "COM1", true}, {20, "COM1", true}}, "COM1", 10},
        {{{10, "COM1", false}, {20, "COM1", false}}, "COM1", 10},
        {{{10, "COM1", false}, {20, "COM3", true}}, "COM3", 20},
        {{{10, "COM1", true}}, "COM2", -1},
        {{}, "COM1", -1},
    };
    for (const Case& c : cases)
    {
        CDSPDeviceAgent agent;
        for (const Listed& l : c.list)
        {
            CDeviceInstanceEx instance;
            instance.Instance = l.number;
            instance.Serial.PortName = l.port;
            instance.Serial.Usage = l.usage;
            agent.m_instances.push_back(instance);
        }
        EXPECT_EQ(c.found, agent.FindInstanceByPortName(c.port)) << c.port << " among " << c.list.size();
    }
}

TEST(SendPacing, TheTableOfSendClasses)
{
    struct Row
    {
        UINT sendClass;
        UINT transport;
        int pause;
        BOOL newestWins;
    };
    const Row rows[] = {
        {0, TRANSPORT_UDP, 20, FALSE},  {1, TRANSPORT_UDP, 40, TRUE},    {1, TRANSPORT_USB, 20, TRUE},
        {1, TRANSPORT_SERIAL, 100, TRUE}, {1, TRANSPORT_TCP, 100, TRUE}, {2, TRANSPORT_UDP, 250, TRUE},
        {3, TRANSPORT_UDP, 100, TRUE},  {4, TRANSPORT_SERIAL, 100, TRUE}, {5, TRANSPORT_UDP, 250, FALSE},
        {6, TRANSPORT_UDP, 1, FALSE},   {7, TRANSPORT_UDP, 50, FALSE},   {9, TRANSPORT_UDP, 20, FALSE},
    };
    for (const Row& r : rows)
    {
        EXPECT_EQ(r.pause, CDSPDeviceAgent::GetSendClassPause(r.sendClass, r.transport)) << "class " << r.sendClass;
        EXPECT_EQ(r.newestWins, CDSPDeviceAgent::IsNewestWinsClass(r.sendClass)) << "class " << r.sendClass;
    }
}

// The send step hands one packet on to its worker and owes the class's pause;
// a packet without a worker is dropped and owes nothing.
TEST(SendPacing, TheSendStepRoutesAndOwesThePause)
{
    CDSPDeviceAgent agent;
    CDeviceHandler* usb = new CDeviceHandler(2);  // not opened: only its queue is used
    agent.m_handlers["USB"] = usb;

    CDevicePacket lost = Serial(L"COM9", Frame('W', 1));
    lost.m_nSendClass = 2;
    agent.PushSend(lost);
    agent.SendStep();
    EXPECT_EQ(0, agent.m_nPendingPause);
    EXPECT_EQ(0u, usb->GetSendCount());

    CDevicePacket live = WithValue(Udp("127.0.0.2", Frame('W', 1)), 7);
    live.m_nSendClass = 1;
    CDevicePacket later = WithValue(Udp("127.0.0.2", Frame('W', 1)), 8);
    later.m_nSendClass = 1;
    usb->PushSend(WithValue(Udp("127.0.0.2", Frame('W', 1)), 6));  // stale in the worker
    agent.PushSend(live);
    agent.PushSend(later);
    agent.SendStep();
    EXPECT_EQ(40, agent.m_nPendingPause);
    ASSERT_EQ(1u, usb->GetSendCount());  // the stale write gave way
    // What came into the manager's queue after the packet is newer: it stays.
    EXPECT_EQ(1u, agent.GetSendQueueCount());

    // The performance counter: Wine's tick count moves in steps of several
    // milliseconds, too coarse to tell 40 ms from 26.
    LARGE_INTEGER frequency, before, after;
    ::QueryPerformanceFrequency(&frequency);
    ::QueryPerformanceCounter(&before);
    agent.SendStep();  // pays the 40 ms first
    ::QueryPerformanceCounter(&after);
    EXPECT_GE((after.QuadPart - before.QuadPart) * 1000 / frequency.QuadPart, 30);
    ASSERT_EQ(1u, usb->GetSendCount());  // the newer value replaced the older
    CDevicePacket out;
    ASSERT_TRUE(usb->PopSend(out, TRUE));
    EXPECT_EQ(8, out.m_frame[8]);
}

TEST(InstanceNumbers, DistinctAscendingAndTheFirstIsSelected)
{
    CDSPDeviceAgent agent;
    agent.m_instances.resize(3);
    agent.AssignInstanceNumbers();
    const int a = agent.m_instances[0].Instance;
    const int b = agent.m_instances[1].Instance;
    const int c = agent.m_instances[2].Instance;
    EXPECT_GE(a, 0);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_LE(c, 999);
    EXPECT_EQ(a, agent.m_nSelectedInstance);

    // No room for more than 1000: the rest stay in the list, unnumbered.
    agent.m_instances.resize(1003);
    agent.AssignInstanceNumbers();
    std::set<int> seen;
    for (size_t i = 0; i < 1000; ++i)
    {
        EXPECT_EQ(static_cast<int>(i), agent.m_instances[i].Instance);
        seen.insert(agent.m_instances[i].Instance);
    }
    EXPECT_EQ(1000u, seen.size());
    for (size_t i = 1000; i < 1003; ++i)
        EXPECT_EQ(-1, agent.m_instances[i].Instance);
}

class PendingRules : public ::testing::Test
{
protected:
    void SetUp() override { GetPendingRequests().Clear(); }
    void TearDown() override { GetPendingRequests().Clear(); }
    size_t Count() { return GetPendingRequests().GetCount(); }
};

TEST_F(PendingRules, RecordingReplacesTheSameRequestWhateverByteFour)
{
    RecordPendingRequest(5, Udp("127.0.0.2", Frame('R', 2, 1)), PENDING_UDP, NULL);
    RecordPendingRequest(5, Udp("127.0.0.2", Frame('R', 2, 7)), PENDING_UDP, NULL);  // differs in byte 4 only
    ASSERT_EQ(1u, Count());
    EXPECT_EQ(7, GetPendingRequests().Snapshot()[0].Packet.m_frame[4]);

    RecordPendingRequest(5, Udp("127.0.0.3", Frame('R', 2, 1)), PENDING_UDP, NULL);  // another device
    RecordPendingRequest(5, Udp("127.0.0.2", Frame('R', 2, 1, 1)), PENDING_UDP, NULL);  // another channel
    RecordPendingRequest(5, Udp("127.0.0.2", Frame('R', 2, 1, 0, 0x0C)), PENDING_UDP, NULL);  // another tag
    RecordPendingRequest(5, Serial(L"COM7", Frame('R', 2, 1)), PENDING_SERIAL, NULL);
    EXPECT_EQ(5u, Count());

    // Identify probes are never answered away; a repeated probe renews its record
    // instead of adding one per detection pass.
    RecordPendingRequest(5, Udp("127.0.0.2", Frame('R', CODE_IDENTIFY, 0, 0, 0x0B)), PENDING_UDP, NULL);
    RecordPendingRequest(5, Udp("127.0.0.2", Frame('R', CODE_IDENTIFY, 0, 0, 0x0B)), PENDING_UDP, NULL);
    EXPECT_EQ(6u, Count());
    RecordPendingRequest(5, Udp("127.0.0.3", Frame('R', CODE_IDENTIFY, 0, 0, 0x0B)), PENDING_UDP, NULL);
    EXPECT_EQ(7u, Count());
    EXPECT_FALSE(RemoveAnsweredRequest(Udp("127.0.0.2", Frame('R', CODE_IDENTIFY, 0, 0, 0x0B)), PENDING_UDP));
    EXPECT_EQ(7u, Count());
}

TEST_F(PendingRules, TheNotReadingFlagSuppressesOneAppendOnly)
{
    volatile LONG notReading = 1;
    RecordPendingRequest(1, Udp("127.0.0.2", Frame('S', 1)), PENDING_UDP, &notReading);
    EXPECT_EQ(0u, Count());
    EXPECT_EQ(0, notReading);
    RecordPendingRequest(1, Udp("127.0.0.2", Frame('S', 1)), PENDING_UDP, &notReading);
    EXPECT_EQ(1u, Count());
    notReading = 1;
    RecordPendingRequest(1, Udp("127.0.0.2", Frame('S', 1)), PENDING_UDP, &notReading);  // a replacement
    EXPECT_EQ(1u, Count());
    EXPECT_EQ(1, notReading);
}

// Which reply removes which request: one table for both transports.
TEST_F(PendingRules, RepliesRemoveTheRequestTheyAnswer)
{
    struct Row
    {
        const char* what;
        CDevicePacket request;
        PendingSide side;
        CDevicePacket reply;
        bool removed;
    };
    const Row rows[] = {
        {"UDP read, any value", Udp("127.0.0.2", Frame('R', 1)), PENDING_UDP,
         WithValue(Udp("127.0.0.2", Frame('R', 1)), 0x55), true},
        {"UDP read, byte 4 differs", Udp("127.0.0.2", Frame('R', 2, 3)), PENDING_UDP,
         Udp("127.0.0.2", Frame('R', 2, 9)), true},
        {"UDP write, same value", WithValue(Udp("127.0.0.2", Frame('W', 1)), 0x41, 0x20), PENDING_UDP,
         WithValue(Udp("127.0.0.2", Frame('W', 1)), 0x41, 0x20), true},
        {"UDP write, other value", WithValue(Udp("127.0.0.2", Frame('W', 1)), 0x41), PENDING_UDP,
         WithValue(Udp("127.0.0.2", Frame('W', 1)), 0x42), false},
        {"UDP store, other value", WithValue(Udp("127.0.0.2", Frame('S', 1)), 0x41), PENDING_UDP,
         WithValue(Udp("127.0.0.2", Frame('S', 1)), 0x42), false},
        {"UDP reply from another device", Udp("127.0.0.2", Frame('R', 1)), PENDING_UDP,
         Udp("127.0.0.3", Frame('R', 1)), false},
        {"UDP reply of another family", Udp("127.0.0.2", Frame('R', 1)), PENDING_UDP,
         Udp("127.0.0.2", Frame('R', 1, 0, 0, 0, kAmp)), false},
        {"UDP reply with another tag", Udp("127.0.0.2", Frame('R', 1)), PENDING_UDP,
         Udp("127.0.0.2", Frame('R', 1, 0, 0, 0x0E)), false},
        {"serial write, other value", WithValue(Serial(L"COM7", Frame('W', 1)), 0x41), PENDING_SERIAL,
         WithValue(Serial(L"COM7", Frame('W', 1)), 0x42), false},
        {"serial store, other value", WithValue(Serial(L"COM7", Frame('S', 1)), 0x41), PENDING_SERIAL,
         WithValue(Serial(L"COM7", Frame('S', 1)), 0x42), true},
        {"serial reply on another port", Serial(L"COM7", Frame('R', 1)), PENDING_SERIAL,
         Serial(L"COM8", Frame('R', 1)), false},
        {"value compared up to its first zero", WithValue(Udp("127.0.0.2", Frame('W', 1)), 0x00, 0x11),
         PENDING_UDP, WithValue(Udp("127.0.0.2", Frame('W', 1)), 0x00, 0x22), true},
    };
    for (const Row& r : rows)
    {
        GetPendingRequests().Clear();
        RecordPendingRequest(3, r.request, r.side, NULL);
        EXPECT_EQ(r.removed, RemoveAnsweredRequest(r.reply, r.side) != FALSE) << r.what;
        EXPECT_EQ(r.removed ? 0u : 1u, Count()) << r.what;
    }
}

// Frames found in a serial byte stream, for the ZYR-QT family (id 0x2837).
TEST(SerialFraming, FramesAreFoundInTheByteStream)
{
    auto frame = [](BYTE code) {
        std::string f(64, '\0');
        const CDevicePacket p = Frame('R', code);
        f.assign(reinterpret_cast<const char*>(p.m_frame), 64);
        return f;
    };
    const std::string noise("\x11\x28\x99\x28\x37\x00\x00\x05", 8);  // a false start among the noise
    const std::string otherFamily = [&] {
        std::string f = frame(1);
        f[1] = static_cast<char>(0xB8);
        return f;
    }();
    const std::string badMarker = [&] {
        std::string f = frame(1);
        f[7] = 0x03;
        return f;
    }();
    struct Row
    {
        const char* what;
        std::vector<std::string> chunks;
        std::vector<BYTE> codes;  // byte 3 of the frames expected, in order
    };
    const Row rows[] = {
        {"one frame in one read", {frame(1)}, {1}},
        {"split in three", {frame(2).substr(0, 5), frame(2).substr(5, 30), frame(2).substr(35)}, {2}},
        {"two frames in one read", {frame(3) + frame(4)}, {3, 4}},
        {"noise before a frame", {noise + frame(5)}, {5}},
        {"another family's frame, then ours", {otherFamily + frame(6)}, {6}},
        {"byte 7 not 0x02, then a frame", {badMarker + frame(7)}, {7}},
        {"a frame and a half, then the rest", {frame(8) + frame(9).substr(0, 20), frame(9).substr(20)}, {8, 9}},
    };
    const std::string runt = frame(10).substr(0, 32);
    auto withValue = [&](BYTE code, size_t at, const char* bytes) {
        std::string f = frame(code);
        f.replace(at, std::strlen(bytes), bytes);
        return f;
    };
    auto byteByByte = [](const std::string& f) {
        std::vector<std::string> chunks;
        for (char c : f)
            chunks.push_back(std::string(1, c));
        return chunks;
    };
    const Row streamed[] = {
        {"a runt, then a whole frame", {runt, frame(11)}, {11}},
        {"a frame's start, then the rest", {frame(12).substr(0, 8), frame(12).substr(8)}, {12}},
        // Value bytes that look like the start of a frame go on the frame.
        {"the rest begins with the family's high byte",
         {withValue(14, 40, "\x28").substr(0, 40), withValue(14, 40, "\x28").substr(40, 1),
          withValue(14, 40, "\x28").substr(41)},
         {14}},
        {"the rest begins with the family id",
         {withValue(15, 40, "\x28\x37").substr(0, 40), withValue(15, 40, "\x28\x37").substr(40, 2),
          withValue(15, 40, "\x28\x37").substr(42)},
         {15}},
        {"the last short piece begins with the family's high byte",
         {withValue(17, 60, "\x28").substr(0, 60), withValue(17, 60, "\x28").substr(60)}, {17}},
        {"a frame byte by byte, a value byte like the family's", byteByByte(withValue(16, 30, "\x28")), {16}},
        {"a runt, then a frame byte by byte", [&] {
             std::vector<std::string> chunks = byteByByte(frame(13));
             chunks.insert(chunks.begin(), runt);
             return chunks;
         }(), {13}},
    };
    for (const Row& r : streamed)
    {
        CSerialBuffer buffer;
        std::vector<BYTE> got;
        size_t dropped = 0;
        for (const std::string& chunk : r.chunks)
        {
            buffer.AddChunk(reinterpret_cast<const BYTE*>(chunk.data()), static_cast<UINT>(chunk.size()), 0x28, 0x37,
                            dropped);
            BYTE out[64];
            while (buffer.TakeFrame(0x28, 0x37, out, dropped))
                got.push_back(out[3]);
        }
        EXPECT_EQ(r.codes, got) << r.what;
    }
    for (const Row& r : rows)
    {
        CSerialBuffer buffer;
        std::vector<BYTE> got;
        for (const std::string& chunk : r.chunks)
        {
            buffer.AddData(reinterpret_cast<const BYTE*>(chunk.data()), static_cast<UINT>(chunk.size()));
            BYTE out[64];
            size_t dropped = 0;
            while (buffer.TakeFrame(0x28, 0x37, out, dropped))
            {
                EXPECT_EQ(0x28, out[0]) << r.what;
                EXPECT_EQ(0x02, out[7]) << r.what;
                got.push_back(out[3]);
            }
        }
        EXPECT_EQ(r.codes, got) << r.what;
        EXPECT_LT(buffer.GetLength(), 64u) << r.what;
    }
}
