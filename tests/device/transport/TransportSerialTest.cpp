// The device manager, a serial worker and the serial transport over a real
// COM port (one end of a pseudo-terminal pair) against the device test peer
// on the other end; and the manager's start and stop with devices on both
// transports.
#include "TransportRig.h"

#include <cstdlib>
#include <cstring>

#include "DeviceDataManager.h"
#include "ModelRules.h"
#include "PendingRequestList.h"

using peer::Behaviour;
using peer::Family;
using peer::Mode;

namespace
{
std::string EnvPort(const char* name)
{
    const char* value = std::getenv(name);
    return value != NULL ? value : "";
}

bool HasPending(BYTE letter, BYTE code, BYTE channel)
{
    for (const PendingRequest& r : GetPendingRequests().Snapshot())
    {
        if (r.Packet.m_frame[2] == letter && r.Packet.m_frame[3] == code && r.Packet.m_frame[5] == channel)
            return true;
    }
    return false;
}
}  // namespace

class SerialTransport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_comA = EnvPort("ORMIX_COM_A");
        m_comB = EnvPort("ORMIX_COM_B");
        ASSERT_FALSE(m_comA.empty()) << "the pty fixture gives ORMIX_COM_A and ORMIX_COM_B";
        m_dev = m_rig.AddSerialDevice(Family::ZyrQt, m_comA, m_comB);
        m_rig.Start();
        ASSERT_NE(nullptr, m_rig.Com(m_dev));
        ASSERT_TRUE(m_rig.Com(m_dev)->IsOpen());
    }

    int PeerId() { return m_rig.m_devices[m_dev].peerId; }

    std::string m_comA, m_comB;
    CTransportRig m_rig;
    int m_dev = -1;
};

TEST_F(SerialTransport, ThePortIsSetUpAt115200EightNoneOne)
{
    const DCB& dcb = m_rig.Com(m_dev)->GetPortState();
    EXPECT_EQ(115200u, dcb.BaudRate);
    EXPECT_EQ(8, dcb.ByteSize);
    EXPECT_EQ(NOPARITY, dcb.Parity);
    EXPECT_EQ(ONESTOPBIT, dcb.StopBits);
    EXPECT_EQ(2u, m_rig.Com(m_dev)->GetTimeouts().WriteTotalTimeoutMultiplier);
    EXPECT_EQ(FAMILY_ZYR_QT, m_rig.Com(m_dev)->m_wFamilyId);
}

TEST_F(SerialTransport, FramesReachTheDeviceAndRepliesComeBack)
{
    CDevicePacket write = m_rig.Request(m_dev, 'W', 0x01, 0, 1);
    const float level = -12.5f;
    std::memcpy(write.m_frame + 8, &level, sizeof(level));
    ASSERT_TRUE(m_rig.RoundTrip(write, UWM_DEVICE_WRITE_ACK));
    std::vector<peer::ReceivedFrame> got = m_rig.m_peer.Received(PeerId());
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(FrameBytes(write), got[0].bytes);
    EXPECT_EQ(static_cast<WPARAM>(m_rig.Number(m_dev)), m_rig.m_window.m_messages.back().wParam);

    ASSERT_TRUE(m_rig.RoundTrip(m_rig.Request(m_dev, 'R', 0x01, 0, 1), UWM_DEVICE_DATA));
    float read = 0;
    m_rig.Agent()->GetDataManager(m_rig.Number(m_dev))->GetDSPDataBase()->GetLevel(1, 0, read);
    EXPECT_FLOAT_EQ(-12.5f, read);

    ASSERT_TRUE(m_rig.RoundTrip(m_rig.Request(m_dev, 'S', 0x01, 0, 1), UWM_DEVICE_STORE_ACK));
    EXPECT_EQ(1, m_rig.m_peer.StoreCount(PeerId(), 0x01));
    EXPECT_EQ(0u, GetPendingRequests().GetCount());
    EXPECT_EQ(3, m_rig.Com(m_dev)->m_nFramesTaken);
}

// On a serial port the value is compared for 'W' only; identify replies
// remove nothing.
TEST_F(SerialTransport, RepliesAreMatchedByTheRulesOfTheTable)
{
    m_rig.Send(m_rig.Request(m_dev, 'R', CODE_IDENTIFY, 0, 0, 0x0B));
    ASSERT_TRUE(m_rig.RoundTrip(m_rig.Request(m_dev, 'R', 0x01), UWM_DEVICE_DATA));
    EXPECT_EQ(2, m_rig.Com(m_dev)->m_nFramesTaken);
    ASSERT_EQ(1u, GetPendingRequests().GetCount());
    EXPECT_TRUE(HasPending('R', CODE_IDENTIFY, 0));
    GetPendingRequests().Clear();

    struct Row
    {
        BYTE letter;
        UINT announced;
        bool keptByOtherValue;
    };
    for (const Row& row : {Row{'W', UWM_DEVICE_WRITE_ACK, true}, Row{'S', UWM_DEVICE_STORE_ACK, false}})
    {
        GetPendingRequests().Clear();
        m_rig.m_peer.SetBehaviour(PeerId(), Behaviour::Of(Mode::Silent).Times(1));
        CDevicePacket request = m_rig.Request(m_dev, row.letter, 0x07, 0, 2);
        request.m_frame[8] = 1;
        const size_t received = m_rig.m_peer.ReceivedCount(PeerId());
        m_rig.Send(request);
        ASSERT_TRUE(PumpUntil([] { return GetPendingRequests().GetCount() == 1; }, 3000)) << row.letter;
        ASSERT_TRUE(m_rig.m_peer.WaitForFrames(PeerId(), received + 1, 3000));

        CDevicePacket other = request;
        other.m_frame[8] = 0;
        const size_t before = m_rig.Count(row.announced);
        ASSERT_TRUE(m_rig.m_peer.SendRaw(PeerId(), other.m_frame, 64));
        ASSERT_TRUE(m_rig.WaitFor(row.announced, before + 1, 3000)) << row.letter;
        EXPECT_EQ(row.keptByOtherValue ? 1u : 0u, GetPendingRequests().GetCount()) << row.letter;
    }
}

TEST_F(SerialTransport, ASilentDeviceTimesOut)
{
    m_rig.MarkConnected(m_dev);
    m_rig.m_peer.SetBehaviour(PeerId(), Behaviour::Of(Mode::Silent));
    const LPARAM number = m_rig.Number(m_dev);
    const size_t framesBefore = m_rig.m_peer.ReceivedCount(PeerId());
    const ULONGLONG sent = ::GetTickCount64();
    m_rig.Send(m_rig.Request(m_dev, 'R', 0x01));
    ASSERT_TRUE(m_rig.WaitForIo(DEVICE_IO_DISCONNECTED, 1, 12000, number));
    const ULONGLONG elapsed = ::GetTickCount64() - sent;
    EXPECT_GE(elapsed, 5900u);
    EXPECT_LT(elapsed, 9000u);
    // The request is still pending: 11 follows.
    EXPECT_TRUE(m_rig.WaitForIo(DEVICE_IO_PENDING, 1, 2000));
    const CDeviceInstanceEx instance = m_rig.Agent()->FindDeviceInstance(number);
    EXPECT_FALSE(instance.Serial.Connection);
    EXPECT_EQ(0, instance.ConnectionState & CDeviceInstanceEx::CONNECTION_SERIAL);
    EXPECT_TRUE(m_rig.Com(m_dev)->IsThreadRunning());

    // Disarmed: without another write no second time-out takes the device.
    // The automatic detection that the time-out restarts may probe the port
    // before the device is marked connected again; only such a write may
    // arm the time-out once more.
    m_rig.MarkConnected(m_dev);
    if (m_rig.WaitForIo(DEVICE_IO_DISCONNECTED, 2, 7000, number)) {
        EXPECT_GT(m_rig.m_peer.ReceivedCount(PeerId()), framesBefore + 1) << "a second time-out without a write";
    }
}

// Bytes on the wire that are no frame, frames split and joined, late and
// duplicate replies: frames are found in the stream, the port stays open.
TEST_F(SerialTransport, FaultsInTheByteStream)
{
    struct Row
    {
        const char* what;
        Behaviour behaviour;
        int taken;      // frames the faulty reply yields
        bool matched;
        int writes;     // the peer's writes for the faulty reply before the next request
    };
    Behaviour late = Behaviour::Late(300);
    late.remaining = 1;
    const Row rows[] = {
        {"split in three writes", Behaviour::Of(Mode::Split).Size(3).Gap(20).Times(1), 1, true, 3},
        {"noise before the frame", Behaviour::Of(Mode::NoiseBefore).Times(1), 1, true, 1},
        {"joined with the next reply", Behaviour::Of(Mode::Joined).Times(1), 1, true, 0},
        {"another family's id", Behaviour::Of(Mode::WrongHeader).Times(1), 0, false, 1},
        {"byte 7 not 0x02", Behaviour::Of(Mode::BadMarker).Times(1), 0, false, 1},
        {"garbage", Behaviour::Of(Mode::Garbage).Times(1), 0, false, 1},
        {"a runt", Behaviour::Of(Mode::Runt).Times(1), 0, false, 1},
        {"late reply", late, 1, true, 1},
        {"duplicate reply", Behaviour::Twice().Times(1), 2, true, 2},
    };
    CDeviceCom* com = m_rig.Com(m_dev);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        GetPendingRequests().Clear();
        m_rig.m_window.m_messages.clear();
        m_rig.m_peer.SetBehaviour(PeerId(), row.behaviour);
        const LONG taken = com->m_nFramesTaken;
        const size_t received = m_rig.m_peer.ReceivedCount(PeerId());
        const size_t sent = m_rig.m_peer.SentCount(PeerId());

        m_rig.Send(m_rig.Request(m_dev, 'R', 0x01, 0, 0));
        // The next request's reply follows the faulty one on the wire, as a
        // device answers one request after the other.
        ASSERT_TRUE(m_rig.m_peer.WaitForFrames(PeerId(), received + 1, 3000));
        ASSERT_TRUE(m_rig.m_peer.WaitForSent(PeerId(), sent + row.writes, 3000));
        ASSERT_TRUE(m_rig.RoundTrip(m_rig.Request(m_dev, 'R', 0x01, 0, 3), UWM_DEVICE_DATA, 4000));
        PumpUntil([&] { return m_rig.Count(UWM_DEVICE_DATA) >= static_cast<size_t>(row.taken) + 1; }, 3000);

        EXPECT_EQ(taken + row.taken + 1, com->m_nFramesTaken);
        EXPECT_EQ(static_cast<size_t>(row.taken) + 1, m_rig.Count(UWM_DEVICE_DATA));
        EXPECT_EQ(!row.matched, HasPending('R', 0x01, 0));
        EXPECT_FALSE(HasPending('R', 0x01, 3));
        EXPECT_TRUE(com->IsOpen());
        EXPECT_TRUE(com->IsThreadRunning());
    }
}

// Two instances on one port share one worker, opened with the family of the
// first; replies of the other family on that port are not taken.
TEST(SerialWorkers, OnePortOneWorkerWithTheFirstInstancesFamily)
{
    const std::string comA = EnvPort("ORMIX_COM_A");
    const std::string comB = EnvPort("ORMIX_COM_B");
    ASSERT_FALSE(comA.empty());
    CTransportRig rig;
    const int amp = rig.AddSerialDevice(Family::DigitalAmp, comA, comB);
    const int qt = rig.AddSerialDevice(Family::ZyrQt, comA, comB);
    rig.Start();
    ASSERT_EQ(2u, rig.Agent()->m_handlers.size());
    CDeviceCom* com = rig.Com(amp);
    ASSERT_NE(nullptr, com);
    EXPECT_EQ(com, rig.Com(qt));
    EXPECT_EQ(FAMILY_DIGITAL_AMP, com->m_wFamilyId);

    rig.Send(rig.Request(qt, 'R', 0x01));  // answered with the ZYR-QT id: not this port's family
    ASSERT_TRUE(rig.m_peer.WaitForSent(rig.m_devices[qt].peerId, 1, 3000));
    ASSERT_TRUE(rig.RoundTrip(rig.Request(amp, 'R', 0x01, 0, 1), UWM_DEVICE_DATA));
    EXPECT_EQ(1, com->m_nFramesTaken);
    EXPECT_GE(com->m_nBytesDropped, 64);
}

// Start and stop with devices on both transports: no thread is left behind,
// and the saved device files are the ones that were loaded.
TEST(DeviceManagerLifecycle, StartAndStopLeaveNoThreadAndTheSameFiles)
{
    const std::string comA = EnvPort("ORMIX_COM_A");
    const std::string comB = EnvPort("ORMIX_COM_B");
    ASSERT_FALSE(comA.empty());
    CTransportRig rig;
    rig.AddUdpDevice(Family::ZyrQt, "127.0.0.2");
    rig.AddUdpDevice(Family::ActiveSpeaker, "127.0.0.3");
    const int serial = rig.AddSerialDevice(Family::DigitalAmp, comA, comB);

    // A first run, so that whatever the system starts once is there already.
    rig.Start();
    rig.Stop();
    const wchar_t* files[] = {L"device_element.qdn", L"device_instance.qdn", L"device_context.qdn",
                              L"device_group.qdn"};
    std::vector<std::string> loaded;
    for (const wchar_t* f : files)
    {
        loaded.push_back(ReadFileText(rig.FilePath(f)));
        EXPECT_FALSE(loaded.back().empty());
    }

    // Wine's own pool threads of the first run end by themselves under load: count
    // once the number has held still for a while.
    int threadsBefore = CountProcessThreads();
    for (int still = 0, i = 0; still < 5 && i < 60; ++i) {
        ::Sleep(100);
        const int now = CountProcessThreads();
        still = now == threadsBefore ? still + 1 : 0;
        threadsBefore = now;
    }
    rig.Start();
    CDSPDeviceAgent* agent = rig.Agent();
    EXPECT_TRUE(agent->IsSendThreadRunning());
    EXPECT_TRUE(agent->IsReceiveThreadRunning());
    ASSERT_NE(nullptr, agent->FindHandler("USB"));
    ASSERT_NE(nullptr, agent->FindHandler(comA));
    std::string keys;
    for (const auto& entry : agent->m_handlers)
        keys += entry.first + " ";
    EXPECT_EQ(2u, agent->m_handlers.size()) << keys;
    // 2 manager threads; the UDP worker's 2 and its transport's 1; the serial
    // worker's 2 and its transport's 1.
    EXPECT_GE(CountProcessThreads(), threadsBefore + 8);
    ASSERT_TRUE(rig.RoundTrip(rig.Request(serial, 'R', 0x01), UWM_DEVICE_DATA));
    rig.MarkConnected(serial);
    rig.Stop();

    // The manager's threads are joined by Stop; a thread Wine keeps for its own pool
    // under load ends by itself within seconds, so give the count time to settle.
    int threadsAfter = CountProcessThreads();
    for (int i = 0; i < 80 && threadsAfter > threadsBefore; ++i) {
        ::Sleep(100);
        threadsAfter = CountProcessThreads();
    }
    EXPECT_LE(threadsAfter, threadsBefore);
    for (size_t i = 0; i < loaded.size(); ++i)
        EXPECT_EQ(loaded[i], ReadFileText(rig.FilePath(files[i]))) << "file " << i;
}
