// Detection and the identity handshake against the device test peer: every
// family over UDP, a device on a pty-backed COM port, devices with and
// without a stored identity, a device that falls silent, senders that no
// probe went to, and passes that wait for the detection semaphore.
#include "AgentRig.h"

#include <cstring>

#include "DSPDataBase.h"
#include "DeviceDataManager.h"

namespace
{
const std::uint8_t kLetterR = 'R';
const std::uint8_t kLetterW = 'W';

// Requests of one kind (letter, code, tag) the peer device received.
size_t CountRequests(const peer::CDevicePeer& p, int id, std::uint8_t letter, std::uint8_t code, std::uint8_t tag)
{
    size_t n = 0;
    for (const peer::ReceivedFrame& f : p.Received(id))
    {
        if (f.bytes.size() == 64 && f.bytes[2] == letter && f.bytes[3] == code && f.bytes[6] == tag)
            ++n;
    }
    return n;
}

bool IsNilIdentity(const std::array<std::uint8_t, 16>& bytes)
{
    for (std::uint8_t b : bytes)
    {
        if (b != 0)
            return false;
    }
    return true;
}

std::array<std::uint8_t, 16> Bytes(const GUID& g)
{
    return GuidBytes(g);
}

int HighWord(LPARAM l)
{
    return static_cast<int>((static_cast<DWORD>(l) >> 16) & 0xFFFF);
}

int LowWord(LPARAM l)
{
    return static_cast<int>(static_cast<DWORD>(l) & 0xFFFF);
}

// A reply frame as a device at that address would send it.
CDevicePacket ReplyFrom(const std::string& family, const std::string& address, USHORT port, BYTE letter, BYTE code,
                        BYTE tag, const void* value = NULL, size_t size = 0)
{
    CDevicePacket reply;
    reply.ClearFrame();
    reply.FillPacketHeader(family, letter, code, 0, 0, 16);
    reply.m_frame[6] = tag;
    if (value != NULL)
        std::memcpy(reply.m_frame + 8, value, size);
    reply.m_nTransport = TRANSPORT_UDP;
    reply.m_sockAddr.sin_family = AF_INET;
    reply.SetAddress(address, port);
    return reply;
}
}  // namespace

// Every family over UDP: some devices hold the instance's identity, some
// hold none (a new one is written), one holds an identity while its
// instance has none (the device is reset first). All end connected, each
// announced once with its transport kind and number, and the loop ends.
TEST(AgentDetect, FindsEveryUdpFamilyAndRunsTheWholeHandshake)
{
    CAgentRig rig;
    struct Case
    {
        peer::Family family;
        const char* address;
        bool stored;
        bool instanceNil;
    };
    const Case cases[] = {
        {peer::Family::ZyrQt, "127.0.0.2", true, false},       {peer::Family::ZyrQv, "127.0.0.3", false, false},
        {peer::Family::ActiveSpeaker, "127.0.0.4", true, false}, {peer::Family::XeXu7x9, "127.0.0.5", false, false},
        {peer::Family::DigitalAmp, "127.0.0.6", true, true},   {peer::Family::XeXu9x9, "127.0.0.7", true, false},
    };
    for (const Case& c : cases)
    {
        const int d = rig.AddUdpDevice(c.family, c.address, c.stored);
        if (c.instanceNil)
            rig.ClearInstanceIdentity(d);
    }
    rig.Start();
    ASSERT_NE(rig.Agent()->FindHandler("USB"), nullptr);

    rig.Agent()->StartDetectAllDevice_Auto();
    EXPECT_TRUE(rig.Agent()->IsAutoDetectRunning());
    const size_t count = rig.m_devices.size();
    ASSERT_TRUE(PumpUntil([&] {
        for (size_t i = 0; i < count; ++i)
        {
            if (!rig.IsConnected(static_cast<int>(i)))
                return false;
        }
        return true;
    }, 30000));
    ASSERT_TRUE(PumpUntil([&] { return !rig.Agent()->IsAutoDetectRunning(); }, 10000));
    ASSERT_TRUE(rig.WaitFor(UWM_DETECT_FINISHED, 1, 5000));

    for (size_t i = 0; i < count; ++i)
    {
        SCOPED_TRACE(cases[i].address);
        const int d = static_cast<int>(i);
        const int id = rig.m_devices[i].peerId;
        const CDeviceInstanceEx instance = rig.Instance(d);
        EXPECT_TRUE(instance.Udp.Connection);
        EXPECT_EQ(instance.ConnectionState & CDeviceInstanceEx::CONNECTION_UDP, CDeviceInstanceEx::CONNECTION_UDP);
        EXPECT_FALSE(::IsEqualGUID(instance.Uuid, GUID_NULL));
        // The device and the instance hold the same identity now.
        EXPECT_EQ(rig.m_peer.Identity(id), Bytes(instance.Uuid));
        if (cases[i].stored && !cases[i].instanceNil)
        {
            EXPECT_TRUE(::IsEqualGUID(instance.Uuid, rig.m_devices[i].uuid));
            EXPECT_EQ(CountRequests(rig.m_peer, id, kLetterW, 0xA0, 0x0D), 0u);
        }
        else
        {
            EXPECT_EQ(CountRequests(rig.m_peer, id, kLetterW, 0xA0, 0x0D), 1u);
        }
        // Identify, identity read and firmware version, in this order.
        EXPECT_GE(CountRequests(rig.m_peer, id, kLetterR, 0x86, 0x0B), 1u);
        EXPECT_GE(CountRequests(rig.m_peer, id, kLetterR, 0xA0, 0x0C), 1u);
        EXPECT_EQ(CountRequests(rig.m_peer, id, kLetterR, 0x87, 0x0E), 1u);
        // The image carries the family as its model name.
        CDeviceDataManager* manager = rig.Agent()->GetDataManager(instance.Instance);
        ASSERT_NE(manager, nullptr);
        EXPECT_STREQ(manager->GetDSPDataBase()->GetModelNameA(), rig.m_devices[i].familyText.c_str());

        size_t announced = 0;
        for (const RecordedMessage& m : rig.Messages(UWM_DEVICE_DETECTED))
        {
            EXPECT_EQ(m.wParam, 0u);
            if (HighWord(m.lParam) == instance.Instance)
            {
                EXPECT_EQ(LowWord(m.lParam), TRANSPORT_UDP);
                ++announced;
            }
        }
        EXPECT_EQ(announced, 1u);
    }
    for (const RecordedMessage& m : rig.Messages(UWM_DETECT_FINISHED))
    {
        EXPECT_EQ(m.wParam, 0u);
        EXPECT_EQ(m.lParam, 0);
    }
}

// A device on a COM port, without a stored identity: identified over the
// port, announced with transport kind 3.
TEST(AgentDetect, FindsASerialDeviceAndWritesItsIdentity)
{
    const std::string comA = EnvText("ORMIX_COM_A");
    const std::string comB = EnvText("ORMIX_COM_B");
    ASSERT_FALSE(comA.empty()) << "the pty fixture gives ORMIX_COM_A and ORMIX_COM_B";
    CAgentRig rig;
    const int d = rig.AddSerialDevice(peer::Family::DigitalAmp, comA, comB, false);
    rig.Start();
    ASSERT_NE(rig.Agent()->FindHandler(comA), nullptr);

    rig.Agent()->StartDetectAllDevice_Auto();
    ASSERT_TRUE(rig.WaitConnected(d, 20000));
    ASSERT_TRUE(rig.WaitFor(UWM_DEVICE_DETECTED, 1, 5000));
    const CDeviceInstanceEx instance = rig.Instance(d);
    EXPECT_EQ(instance.ConnectionState & CDeviceInstanceEx::CONNECTION_SERIAL, CDeviceInstanceEx::CONNECTION_SERIAL);
    EXPECT_EQ(instance.Serial.PortName, comA);
    EXPECT_EQ(rig.m_peer.Identity(rig.m_devices[d].peerId), Bytes(instance.Uuid));
    const RecordedMessage m = rig.Messages(UWM_DEVICE_DETECTED).front();
    EXPECT_EQ(LowWord(m.lParam), TRANSPORT_SERIAL);
    EXPECT_EQ(HighWord(m.lParam), instance.Instance);
    EXPECT_TRUE(PumpUntil([&] { return !rig.Agent()->IsAutoDetectRunning(); }, 10000));
    EXPECT_TRUE(rig.WaitFor(UWM_DETECT_FINISHED, 1, 5000));
}

// A connected device that stops answering: the reply time-out marks it
// disconnected, automatic detection starts again and finds it once it
// answers again.
TEST(AgentDetect, SilentDeviceIsDisconnectedAndDetectionRestarts)
{
    CAgentRig rig;
    const int d = rig.AddUdpDevice(peer::Family::XeXu9x9, "127.0.0.2");
    rig.Start();
    rig.Agent()->StartDetectAllDevice_Auto();
    ASSERT_TRUE(rig.WaitConnected(d, 15000));
    ASSERT_TRUE(PumpUntil([&] { return !rig.Agent()->IsAutoDetectRunning(); }, 10000));
    const int id = rig.m_devices[d].peerId;
    const size_t probesBefore = CountRequests(rig.m_peer, id, kLetterR, 0x86, 0x0B);

    rig.m_peer.SetBehaviour(id, peer::Behaviour::Of(peer::Mode::Silent));
    CDevicePacket read;
    read.FillPacketHeader(rig.m_devices[d].familyText, 'R', BLOCK_LEVEL, 0, 0, 0);
    ASSERT_TRUE(rig.Agent()->SendPacket(rig.Number(d), read));

    ASSERT_TRUE(PumpUntil([&] {
        for (const RecordedMessage& m : rig.Messages(UWM_DEVICE_IO))
        {
            if (m.wParam == DEVICE_IO_DISCONNECTED && m.lParam == rig.Number(d))
                return true;
        }
        return false;
    }, 15000));
    EXPECT_FALSE(rig.IsConnected(d));
    // Detection probes the device again.
    ASSERT_TRUE(PumpUntil([&] { return CountRequests(rig.m_peer, id, kLetterR, 0x86, 0x0B) > probesBefore; }, 10000));
    EXPECT_TRUE(rig.Agent()->IsAutoDetectRunning());

    rig.m_peer.SetBehaviour(id, peer::Behaviour::Of(peer::Mode::Normal));
    ASSERT_TRUE(rig.WaitConnected(d, 15000));
    EXPECT_TRUE(rig.WaitFor(UWM_DEVICE_DETECTED, 2, 5000));
}

// No identity is read from or written into a sender that no probe went to:
// a device that answers from a foreign address, replies that claim to come
// from an unconfigured address, and a configured device detection has not
// asked yet.
TEST(AgentDetect, SendersNoProbeWentToNeverGetAnIdentity)
{
    CAgentRig rig;
    const int foreign = rig.AddUdpDevice(peer::Family::ZyrQt, "127.0.0.2", false);
    const int unasked = rig.AddUdpDevice(peer::Family::ZyrQv, "127.0.0.3", false);
    // Listens where the handshake would write to an unknown address.
    const int stranger = rig.m_peer.AddUdpDevice(peer::Family::ZyrQt, "127.0.0.9", 9090);
    ASSERT_GE(stranger, 0) << rig.m_peer.LastError();
    rig.Start();

    // The answers of this device come from 127.0.0.254.
    const int foreignId = rig.m_devices[foreign].peerId;
    peer::Behaviour behaviour = peer::Behaviour::Of(peer::Mode::ForeignSender);
    rig.m_peer.SetBehaviour(foreignId, behaviour);
    rig.Agent()->DetectUdpDevice("ZYR-QT", "127.0.0.2", rig.Instance(foreign).Udp.Port);

    // Handshake replies straight into the receive queue, as a transport
    // would hand them on: from an unconfigured address and from a configured
    // device that no probe went to.
    const BYTE nil[16] = {0};
    const USHORT unaskedPort = static_cast<USHORT>(rig.Instance(unasked).Udp.Port);
    const char name[] = "ZYR-QT";
    rig.Agent()->PushReceive(ReplyFrom("ZYR-QT", "127.0.0.9", 9090, 'R', 0x86, 0x0B, name, sizeof(name)));
    rig.Agent()->PushReceive(ReplyFrom("ZYR-QT", "127.0.0.9", 9090, 'R', 0xA0, 0x0C, nil, sizeof(nil)));
    const GUID claimed = MakeGuid();
    rig.Agent()->PushReceive(ReplyFrom("ZYR-QT", "127.0.0.9", 9090, 'W', 0xA0, 0x0D, &claimed, sizeof(claimed)));
    rig.Agent()->PushReceive(ReplyFrom("ZYR-QV", "127.0.0.3", unaskedPort, 'R', 0xA0, 0x0C, nil, sizeof(nil)));
    rig.Agent()->PushReceive(ReplyFrom("ZYR-QV", "127.0.0.3", unaskedPort, 'W', 0xA0, 0x0D, &claimed, sizeof(claimed)));
    // A parameter reply of a configured device: once it is announced, every
    // reply before it has been handled.
    rig.Agent()->PushReceive(ReplyFrom("ZYR-QV", "127.0.0.3", unaskedPort, 'W', 0x01, 0x00));
    ASSERT_TRUE(rig.WaitFor(UWM_DEVICE_WRITE_ACK, 1, 5000));
    // Anything the handshake had queued would be on the wire by now.
    PumpUntil([] { return false; }, 1500);

    EXPECT_EQ(rig.m_peer.ReceivedCount(stranger), 0u);
    EXPECT_EQ(rig.m_peer.ReceivedCount(rig.m_devices[unasked].peerId), 0u);
    EXPECT_EQ(CountRequests(rig.m_peer, foreignId, kLetterR, 0x86, 0x0B), 1u);
    EXPECT_EQ(CountRequests(rig.m_peer, foreignId, kLetterR, 0xA0, 0x0C), 0u);
    EXPECT_TRUE(IsNilIdentity(rig.m_peer.Identity(foreignId)));
    EXPECT_FALSE(rig.IsConnected(foreign));
    EXPECT_FALSE(rig.IsConnected(unasked));
    EXPECT_TRUE(::IsEqualGUID(rig.Instance(unasked).Uuid, rig.m_devices[unasked].uuid));
    EXPECT_EQ(rig.Count(UWM_DEVICE_DETECTED), 0u);
}

// Two devices claim the same identity: the first is connected with it; the
// second's claim does not take that instance over.
TEST(AgentDetect, IdentityHeldByAConnectedInstanceStaysWithIt)
{
    CAgentRig rig;
    const int first = rig.AddUdpDevice(peer::Family::XeXu9x9, "127.0.0.2");
    const int second = rig.AddUdpDevice(peer::Family::XeXu9x9, "127.0.0.3");
    rig.m_peer.SetIdentity(rig.m_devices[second].peerId, Bytes(rig.m_devices[first].uuid).data());
    rig.Start();

    rig.Agent()->StartDetectAllDevice();
    ASSERT_TRUE(rig.WaitFor(UWM_DETECT_FINISHED, 1, 15000));
    EXPECT_TRUE(rig.IsConnected(first));
    EXPECT_FALSE(rig.IsConnected(second));
    EXPECT_TRUE(::IsEqualGUID(rig.Instance(first).Uuid, rig.m_devices[first].uuid));
    EXPECT_TRUE(::IsEqualGUID(rig.Instance(second).Uuid, rig.m_devices[second].uuid));
    ASSERT_EQ(rig.Count(UWM_DEVICE_DETECTED), 1u);
    EXPECT_EQ(HighWord(rig.Messages(UWM_DEVICE_DETECTED).front().lParam), rig.Number(first));
}

// A pass waits while something else holds the detection semaphore (as
// read-all and write-all do) and probes only once it is released; a second
// pass started meanwhile follows the first, never beside it.
TEST(AgentDetect, PassesWaitForTheDetectionSemaphore)
{
    CAgentRig rig;
    const int d = rig.AddUdpDevice(peer::Family::ZyrQt, "127.0.0.2");
    rig.Start();
    ASSERT_NE(rig.Agent()->GetDetectSemaphore(), nullptr);
    HANDLE byName = ::OpenSemaphoreW(SEMAPHORE_ALL_ACCESS, FALSE, GetDetectSemaphoreName());
    ASSERT_NE(byName, nullptr);
    ASSERT_EQ(::WaitForSingleObject(byName, 0), WAIT_OBJECT_0);

    rig.Agent()->StartDetectAllDevice();
    rig.Agent()->StartDetectAllDevice();
    const int id = rig.m_devices[d].peerId;
    PumpUntil([] { return false; }, 1500);
    EXPECT_EQ(rig.m_peer.ReceivedCount(id), 0u);
    EXPECT_TRUE(rig.Agent()->IsDetectionThreadRunning());

    const ULONGLONG released = ::GetTickCount64();
    ::ReleaseSemaphore(byName, 1, NULL);
    ASSERT_TRUE(rig.WaitFor(UWM_DETECT_FINISHED, 2, 20000));
    const std::vector<RecordedMessage> finished = rig.Messages(UWM_DETECT_FINISHED);
    // Each pass probes for 1000 ms and then waits 2000 ms: one after the other.
    EXPECT_GE(finished[1].at - finished[0].at, 2500u);
    EXPECT_GE(finished[0].at - released, 2500u);
    EXPECT_EQ(CountRequests(rig.m_peer, id, kLetterR, 0x86, 0x0B), 2u);
    ::CloseHandle(byName);
}

// Restarting automatic detection while a pass waits for the semaphore: the
// old loop takes no further part, shutdown joins every thread.
TEST(AgentDetect, RestartAndShutdownEndEveryDetectionThread)
{
    CAgentRig rig;
    rig.AddSilentUdpDevice("127.0.0.2");
    rig.Start();
    rig.Agent()->StartDetectAllDevice_Auto();
    rig.Agent()->StartDetectAllDevice_Auto();
    rig.Agent()->StartDetectAllDevice_Auto();
    EXPECT_TRUE(rig.Agent()->IsAutoDetectRunning());
    PumpUntil([] { return false; }, 2500);
    EXPECT_TRUE(rig.Agent()->IsDetectionThreadRunning());
    const ULONGLONG before = ::GetTickCount64();
    rig.Stop();
    EXPECT_LT(::GetTickCount64() - before, 4000u);
    EXPECT_EQ(rig.Count(UWM_DETECT_FINISHED), 0u);
}

// Detection, read-all and write-all started together: each holds the
// detection semaphore for its whole run, so the device sees the frames of
// one run, then of the next, never interleaved.
TEST(AgentDetect, DetectionReadAllAndWriteAllNeverRunAtOnce)
{
    CAgentRig rig;
    const int d = rig.AddUdpDevice(peer::Family::ZyrQt, "127.0.0.2");
    const int id = rig.m_devices[d].peerId;
    rig.m_peer.FillPages(id, 3);
    rig.Start();
    CDSPDeviceAgent* agent = rig.Agent();
    agent->SetInstanceConnectionBit(rig.Number(d), CDeviceInstanceEx::CONNECTION_UDP, TRUE);
    const CDeviceInstanceEx device = rig.Instance(d);

    agent->StartDetectAllDevice();
    agent->ReadAllDSP(device);
    agent->WriteAllDSP(device);
    ASSERT_TRUE(PumpUntil([&] { return agent->GetPassThreadCount() == 0 && !agent->IsDetectionThreadRunning(); },
                          120000));

    // 'D' detection and handshake, 'R' read-all, 'W' write-all.
    std::string runs;
    for (const peer::ReceivedFrame& f : rig.m_peer.Received(id))
    {
        if (f.bytes.size() != 64)
            continue;
        const std::uint8_t tag = f.bytes[6];
        char kind = tag >= 0x0B && tag <= 0x0E ? 'D' : static_cast<char>(f.bytes[2] == 'R' ? 'R' : 'W');
        if (runs.empty() || runs.back() != kind)
            runs += kind;
    }
    // Stores of the write-all are 'S' frames of tag 0: counted with it.
    std::string merged;
    for (char c : runs)
    {
        const char k = c == 'S' ? 'W' : c;
        if (merged.empty() || merged.back() != k)
            merged += k;
    }
    EXPECT_EQ(merged.size(), 3u) << merged;
    EXPECT_NE(merged.find('D'), std::string::npos) << merged;
    EXPECT_NE(merged.find('R'), std::string::npos) << merged;
    EXPECT_NE(merged.find('W'), std::string::npos) << merged;
}

// A device that does not answer costs the others nothing: a read-all or
// write-all started while a pass waits for a silent device's reply gets the
// semaphore and sends all its frames before that pass ends; the pass's probe
// frames never fall among them. Both for a device probed afresh and for one
// that stayed silent at its last probe.
TEST(AgentDetect, ASilentDevicesProbeLetsAReadAllAndAWriteAllThrough)
{
    CAgentRig rig;
    const int live = rig.AddUdpDevice(peer::Family::ZyrQv, "127.0.0.2");
    const int deaf = rig.AddUdpDevice(peer::Family::ZyrQt, "127.0.0.3");
    const int liveId = rig.m_devices[live].peerId, deafId = rig.m_devices[deaf].peerId;
    rig.m_peer.FillPages(liveId, 4);
    rig.m_peer.SetBehaviour(deafId, peer::Behaviour::Of(peer::Mode::Silent));
    rig.Start();
    CDSPDeviceAgent* agent = rig.Agent();
    agent->SetInstanceConnectionBit(rig.Number(live), CDeviceInstanceEx::CONNECTION_UDP, TRUE);
    const CDeviceInstanceEx device = rig.Instance(live);

    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round == 0 ? "probed afresh" : "silent at its last probe");
        const size_t probes = rig.m_peer.ReceivedCount(deafId);
        const size_t finished = rig.Count(UWM_DETECT_FINISHED);
        agent->StartDetectAllDevice();
        ASSERT_TRUE(PumpUntil([&] { return rig.m_peer.ReceivedCount(deafId) > probes; }, 10000));
        const int stores = rig.m_peer.StoreCount(liveId, CODE_PAGE);
        agent->ReadAllDSP(device);
        agent->WriteAllDSP(device);
        ASSERT_TRUE(PumpUntil([&] { return rig.m_peer.StoreCount(liveId, CODE_PAGE) > stores; }, 20000));
        EXPECT_EQ(rig.Count(UWM_DETECT_FINISHED), finished) << "the pass ended before the read-all and write-all";
        EXPECT_EQ(rig.m_peer.ReceivedCount(deafId), probes + 1);
        ASSERT_TRUE(rig.WaitFor(UWM_DETECT_FINISHED, finished + 1, 10000));
        ASSERT_TRUE(PumpUntil([&] { return agent->GetPassThreadCount() == 0; }, 10000));
    }
}

// Every instance already connected: one pass without probes ends the loop.
// A single pass posts its end even when it found nothing, after its probe's
// 1000 ms and the 2000 ms that follow.
TEST(AgentDetect, LoopEndsWhenAllAreConnectedAndASinglePassAlwaysReportsItsEnd)
{
    CAgentRig rig;
    const int d = rig.AddUdpDevice(peer::Family::ZyrQt, "127.0.0.2");
    rig.AddSilentUdpDevice("127.0.0.3");
    rig.Start();
    CDSPDeviceAgent* agent = rig.Agent();
    {
        std::vector<CDeviceInstanceEx> instances;
        agent->GetDeviceInstances(instances);
        for (const CDeviceInstanceEx& i : instances)
            agent->SetInstanceConnectionBit(i.Instance, CDeviceInstanceEx::CONNECTION_UDP, TRUE);
    }
    agent->StartDetectAllDevice_Auto();
    ASSERT_TRUE(PumpUntil([&] { return !agent->IsAutoDetectRunning(); }, 5000));
    ASSERT_TRUE(PumpUntil([&] { return !agent->IsDetectionThreadRunning(); }, 5000));
    EXPECT_EQ(rig.m_peer.ReceivedCount(rig.m_devices[d].peerId), 0u);
    EXPECT_EQ(rig.Count(UWM_DETECT_FINISHED), 0u);

    // The silent device only: nothing is found, the end is posted all the same.
    rig.m_peer.SetBehaviour(rig.m_devices[d].peerId, peer::Behaviour::Of(peer::Mode::Silent));
    agent->SetInstanceConnectionBit(rig.Number(d), CDeviceInstanceEx::CONNECTION_UDP, FALSE);
    const ULONGLONG start = ::GetTickCount64();
    agent->StartDetectAllDevice();
    ASSERT_TRUE(rig.WaitFor(UWM_DETECT_FINISHED, 1, 15000));
    EXPECT_GE(rig.Messages(UWM_DETECT_FINISHED)[0].at - start, 2900u);
    EXPECT_FALSE(rig.IsConnected(d));
}

// A device holding the all-ones identity has none: it gets a new one, and
// its instance takes that identity once the device acknowledges it.
TEST(AgentDetect, AllOnesIdentityIsReplaced)
{
    CAgentRig rig;
    const int d = rig.AddUdpDevice(peer::Family::ActiveSpeaker, "127.0.0.2", false);
    std::uint8_t ones[16];
    std::memset(ones, 0xFF, sizeof(ones));
    rig.m_peer.SetIdentity(rig.m_devices[d].peerId, ones);
    rig.Start();
    rig.Agent()->StartDetectAllDevice();
    ASSERT_TRUE(rig.WaitConnected(d, 10000));
    const int id = rig.m_devices[d].peerId;
    EXPECT_EQ(CountRequests(rig.m_peer, id, kLetterW, 0xA0, 0x0D), 1u);
    const CDeviceInstanceEx instance = rig.Instance(d);
    EXPECT_EQ(rig.m_peer.Identity(id), Bytes(instance.Uuid));
    EXPECT_FALSE(::IsEqualGUID(instance.Uuid, rig.m_devices[d].uuid));
    EXPECT_TRUE(rig.WaitFor(UWM_DETECT_FINISHED, 1, 10000));
}
