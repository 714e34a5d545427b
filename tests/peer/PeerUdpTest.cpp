// The peer over real UDP on 127.0.0.x, driven by a raw Winsock client with hand-written frames.
#include "DevicePeer.h"
#include "PeerUdpEndpoint.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

using namespace peer;

namespace {

struct Datagram {
    std::vector<std::uint8_t> bytes;
    std::string from;  // "a.b.c.d:port"
    double atMs;
};

class UdpClient {
public:
    UdpClient()
    {
        std::string error;
        m_socket = OpenUdpSocket("127.0.0.1", 0, error);
        EXPECT_NE(INVALID_SOCKET, m_socket) << error;
        int big = 4 << 20;
        setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, reinterpret_cast<const char*>(&big), sizeof big);
        sockaddr_in a{};
        int len = sizeof a;
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&a), &len);
        m_port = ntohs(a.sin_port);
    }
    ~UdpClient() { Close(); }
    void Close()
    {
        if (m_socket != INVALID_SOCKET)
            closesocket(m_socket);
        m_socket = INVALID_SOCKET;
    }
    std::uint16_t Port() const { return m_port; }

    void Send(const void* bytes, std::size_t n, const std::string& address, std::uint16_t port)
    {
        sockaddr_in to;
        ASSERT_TRUE(ParseAddress(address, port, to));
        ASSERT_EQ(static_cast<int>(n),
                  sendto(m_socket, static_cast<const char*>(bytes), static_cast<int>(n), 0,
                         reinterpret_cast<const sockaddr*>(&to), sizeof to));
    }
    void Send(const Frame& f, const std::string& address, std::uint16_t port)
    {
        Send(f.data(), f.size(), address, port);
    }

    // One datagram, or false after timeoutMs.
    bool Receive(Datagram& d, unsigned timeoutMs)
    {
        fd_set set;
        FD_ZERO(&set);
        FD_SET(m_socket, &set);
        timeval tv{static_cast<long>(timeoutMs / 1000), static_cast<long>((timeoutMs % 1000) * 1000)};
        if (select(0, &set, nullptr, nullptr, &tv) != 1)
            return false;
        std::vector<std::uint8_t> buf(70000);
        sockaddr_in from{};
        int len = sizeof from;
        const int n = recvfrom(m_socket, reinterpret_cast<char*>(buf.data()), static_cast<int>(buf.size()),
                               0, reinterpret_cast<sockaddr*>(&from), &len);
        if (n < 0)
            return false;
        buf.resize(n);
        d = Datagram{std::move(buf), AddressText(from), NowMs()};
        return true;
    }

private:
    SOCKET m_socket = INVALID_SOCKET;
    std::uint16_t m_port = 0;
};

std::vector<std::uint8_t> Bytes(const Frame& f) { return {f.begin(), f.end()}; }

// Every case runs against a device on 127.0.0.1 (a socket of the test process) and one on
// 127.0.0.2 (held by the native relay).
class PeerUdp : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        m_address = GetParam();
        m_dev = m_peer.AddUdpDevice(Family::ZyrQt, m_address);
        ASSERT_GE(m_dev, 0) << m_peer.LastError();
        m_port = m_peer.UdpPort(m_dev);
        ASSERT_NE(0, m_port);
        m_where = m_address + ":" + std::to_string(m_port);
        m_h = m_peer.Header(m_dev);
    }
    void Send(const Frame& f) { m_client.Send(f, m_address, m_port); }
    Datagram Expect(unsigned timeoutMs = 3000)
    {
        Datagram d;
        EXPECT_TRUE(m_client.Receive(d, timeoutMs)) << "no datagram within " << timeoutMs << " ms";
        return d;
    }
    // An identify request is answered at once by a normal device; whatever the peer would
    // have answered to an earlier request comes before it, so it marks "nothing else came".
    Frame Sentinel() const { return MakeFrame(m_h, kLetterRead, kCodeIdentify, 0, 0, kTagIdentify); }
    static bool IsSentinelReply(const Datagram& d, const std::string& where)
    {
        return d.bytes.size() == kFrameSize && d.bytes[kByteCode] == kCodeIdentify && d.from == where;
    }

    CDevicePeer m_peer;
    UdpClient m_client;
    int m_dev = -1;
    std::uint16_t m_port = 0;
    std::uint16_t m_h = 0;
    std::string m_address;
    std::string m_where;
};

}  // namespace

TEST_P(PeerUdp, AnswersTheProtocolFromItsOwnAddress)
{
    m_peer.FillPages(m_dev, 3);
    m_peer.SetFirmwareVersion(m_dev, 0x0281);

    // Identify: name and tag.
    Send(Sentinel());
    Datagram d = Expect();
    EXPECT_EQ(m_where, d.from);
    ASSERT_EQ(kFrameSize, d.bytes.size());
    EXPECT_EQ(kTagIdentify, d.bytes[kByteTag]);
    EXPECT_EQ(kMarker, d.bytes[kByteMarker]);
    EXPECT_STREQ("ZYR-QT", reinterpret_cast<const char*>(d.bytes.data() + 8));

    // A page read returns the stored page.
    Send(MakeFrame(m_h, kLetterRead, kCodePage, 4, 3));
    d = Expect();
    const Value page = CDevicePeer::PatternPage(3, 3, 4);
    ASSERT_EQ(kFrameSize, d.bytes.size());
    EXPECT_EQ(0, std::memcmp(page.data(), d.bytes.data() + 8, kValueSize));
    EXPECT_EQ(4, d.bytes[kByteIndex]);
    EXPECT_EQ(3, d.bytes[kByteChannel]);

    // Write, store, read back; the peer keeps the value and counts the store.
    Frame w = MakeFrame(m_h, kLetterWrite, 0x01, 0, 2);
    const float level = -6.0f;
    std::memcpy(w.data() + 8, &level, 4);
    Send(w);
    EXPECT_EQ(Bytes(w), Expect().bytes);
    const Frame s = MakeFrame(m_h, kLetterStore, 0x01, 0, 2);
    Send(s);
    EXPECT_EQ(Bytes(s), Expect().bytes);
    Send(MakeFrame(m_h, kLetterRead, 0x01, 0, 2));
    d = Expect();
    float back = 0;
    std::memcpy(&back, d.bytes.data() + 8, 4);
    EXPECT_EQ(level, back);
    EXPECT_EQ(1, m_peer.StoreCount(m_dev, 0x01));

    // Identity write and read, and the firmware version.
    Frame wi = MakeFrame(m_h, kLetterWrite, kCodeUserData, 16, 0, kTagWriteIdentity);
    for (int i = 0; i < 16; ++i)
        wi[8 + i] = static_cast<std::uint8_t>(i + 1);
    Send(wi);
    EXPECT_EQ(Bytes(wi), Expect().bytes);
    EXPECT_EQ(1, m_peer.Identity(m_dev)[0]);
    Send(MakeFrame(m_h, kLetterRead, kCodeUserData, 16, 0, kTagReadIdentity));
    d = Expect();
    EXPECT_EQ(kTagReadIdentity, d.bytes[kByteTag]);
    EXPECT_EQ(0, std::memcmp(wi.data() + 8, d.bytes.data() + 8, 16));
    Send(MakeFrame(m_h, kLetterRead, kCodeVersion, 16, 0, kTagVersion));
    d = Expect();
    EXPECT_EQ(0x81, d.bytes[8]);
    EXPECT_EQ(0x02, d.bytes[9]);

    // Everything was logged, in order, with its sender and arrival time.
    ASSERT_TRUE(m_peer.WaitForFrames(m_dev, 8, 1000));
    const auto log = m_peer.Received(m_dev);
    ASSERT_EQ(8u, log.size());
    EXPECT_EQ("127.0.0.1:" + std::to_string(m_client.Port()), log[0].from);
    for (std::size_t i = 0; i < log.size(); ++i) {
        EXPECT_TRUE(log[i].accepted && log[i].answered) << i;
        if (i) {
            EXPECT_LE(log[i - 1].atMs, log[i].atMs);
        }
    }
    EXPECT_EQ(Bytes(w), log[2].bytes);
}

// What a device would not take gets no answer: the next good request's reply is the next
// datagram, and the peer logs the refused ones.
TEST_P(PeerUdp, IgnoresWhatADeviceWouldNotTake)
{
    Frame wrongHeader = MakeFrame(HeaderWord(Family::ZyrQv), kLetterRead, 0x01);
    Frame badMarker = MakeFrame(m_h, kLetterRead, 0x01);
    badMarker[kByteMarker] = 0x00;
    const Frame good = MakeFrame(m_h, kLetterRead, 0x01);
    const Frame noPage = MakeFrame(m_h, kLetterRead, kCodePage, 13, 0);

    m_client.Send(good.data(), 63, m_address, m_port);  // runt
    std::vector<std::uint8_t> big(Bytes(good));
    big.resize(65);
    m_client.Send(big.data(), big.size(), m_address, m_port);  // oversized
    Send(wrongHeader);
    Send(badMarker);
    Send(noPage);
    Send(Sentinel());
    Datagram d = Expect();
    EXPECT_TRUE(IsSentinelReply(d, m_where)) << HexBytes(d.bytes.data(), d.bytes.size());

    ASSERT_TRUE(m_peer.WaitForFrames(m_dev, 6, 1000));
    const auto log = m_peer.Received(m_dev);
    ASSERT_EQ(6u, log.size());
    EXPECT_EQ(63u, log[0].bytes.size());
    EXPECT_EQ(65u, log[1].bytes.size());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(log[i].accepted) << i;
    EXPECT_TRUE(log[4].accepted);
    EXPECT_FALSE(log[4].answered);  // page 13 does not exist
    EXPECT_TRUE(log[5].answered);
}

TEST_P(PeerUdp, BehavioursShapeTheReply)
{
    const std::uint8_t value[4] = {0x11, 0x22, 0x33, 0x44};
    m_peer.SetValue(m_dev, 0x01, 0, 1, value, sizeof value);
    const Frame request = MakeFrame(m_h, kLetterRead, 0x01, 0, 1);
    Frame reply = request;
    std::memcpy(reply.data() + 8, value, 4);
    const std::vector<std::uint8_t> r = Bytes(reply);

    using Check = void (*)(const std::vector<Datagram>&, const std::vector<std::uint8_t>&,
                           const std::string&);
    struct Case {
        const char* name;
        Behaviour behaviour;
        std::size_t datagrams;  // other than the sentinel's reply
        Check check;
    };
    const Case cases[] = {
        {"normal", Behaviour(), 1,
         [](auto& g, auto& r, auto& where) { EXPECT_EQ(r, g[0].bytes); EXPECT_EQ(where, g[0].from); }},
        {"silent", Behaviour::Of(Mode::Silent), 0, [](auto&, auto&, auto&) {}},
        {"twice", Behaviour::Twice(), 2,
         [](auto& g, auto& r, auto&) { EXPECT_EQ(r, g[0].bytes); EXPECT_EQ(r, g[1].bytes); }},
        {"garbage", Behaviour::Of(Mode::Garbage), 1,
         [](auto& g, auto& r, auto&) {
             ASSERT_EQ(kFrameSize, g[0].bytes.size());
             EXPECT_NE(FrameHeader(r.data()), FrameHeader(g[0].bytes.data()));
             EXPECT_NE(kMarker, g[0].bytes[kByteMarker]);
         }},
        {"wrong header", Behaviour::Of(Mode::WrongHeader), 1,
         [](auto& g, auto& r, auto&) {
             ASSERT_EQ(kFrameSize, g[0].bytes.size());
             EXPECT_EQ(0x6028, FrameHeader(g[0].bytes.data()));
             EXPECT_TRUE(std::equal(r.begin() + 2, r.end(), g[0].bytes.begin() + 2));
         }},
        {"byte 7 not 0x02", Behaviour::Of(Mode::BadMarker), 1,
         [](auto& g, auto& r, auto&) {
             ASSERT_EQ(kFrameSize, g[0].bytes.size());
             EXPECT_EQ(0, g[0].bytes[kByteMarker]);
         }},
        {"runt", Behaviour::Of(Mode::Runt), 1,
         [](auto& g, auto& r, auto&) {
             EXPECT_EQ(std::vector<std::uint8_t>(r.begin(), r.begin() + 32), g[0].bytes);
         }},
        {"oversized", Behaviour::Of(Mode::Oversized).Size(1500), 1,
         [](auto& g, auto& r, auto&) {
             ASSERT_EQ(1500u, g[0].bytes.size());
             EXPECT_TRUE(std::equal(r.begin(), r.end(), g[0].bytes.begin()));
         }},
        {"foreign sender", Behaviour::Of(Mode::ForeignSender), 1,
         [](auto& g, auto& r, auto&) {
             EXPECT_EQ(r, g[0].bytes);
             EXPECT_EQ(0u, g[0].from.rfind("127.0.0.254:", 0)) << g[0].from;
         }},
        {"split", Behaviour::Of(Mode::Split).Gap(10), 3,
         [](auto& g, auto& r, auto&) {
             std::vector<std::uint8_t> all;
             for (auto& d : g) {
                 EXPECT_LT(d.bytes.size(), kFrameSize);
                 all.insert(all.end(), d.bytes.begin(), d.bytes.end());
             }
             EXPECT_EQ(r, all);
         }},
        {"noise before", Behaviour::Of(Mode::NoiseBefore), 1,
         [](auto& g, auto& r, auto&) {
             ASSERT_EQ(7 + kFrameSize, g[0].bytes.size());
             EXPECT_TRUE(std::equal(r.begin(), r.end(), g[0].bytes.begin() + 7));
         }},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Behaviour b = c.behaviour;
        m_peer.SetBehaviour(m_dev, b.Times(1));
        Send(request);
        Send(Sentinel());
        std::vector<Datagram> got;
        bool sentinel = false;
        Datagram d;
        while ((!sentinel || got.size() < c.datagrams) && m_client.Receive(d, 3000)) {
            if (IsSentinelReply(d, m_where))
                sentinel = true;
            else
                got.push_back(d);
        }
        EXPECT_TRUE(sentinel);
        ASSERT_EQ(c.datagrams, got.size());
        c.check(got, r, m_where);
        EXPECT_EQ(Mode::Normal, m_peer.GetBehaviour(m_dev).mode) << "Times(1) used up";
    }
}

TEST_P(PeerUdp, LateJoinedAndFilteredBehaviours)
{
    const Frame request = MakeFrame(m_h, kLetterRead, 0x01, 0, 0);
    Frame reply = request;

    // Late: the sentinel overtakes the late reply, which comes no earlier than asked.
    m_peer.SetBehaviour(m_dev, Behaviour::Late(300).Times(1));
    const double sentAt = NowMs();
    Send(request);
    Send(Sentinel());
    Datagram first = Expect();
    EXPECT_TRUE(IsSentinelReply(first, m_where));
    Datagram late = Expect();
    EXPECT_EQ(Bytes(reply), late.bytes);
    EXPECT_GE(late.atMs - sentAt, 300.0);

    // Joined: the first reply is held and goes out with the second, in one datagram.
    m_peer.SetBehaviour(m_dev, Behaviour::Of(Mode::Joined).Times(1));
    Send(request);
    ASSERT_TRUE(m_peer.WaitForFrames(m_dev, 3, 1000));
    const std::size_t sentBefore = m_peer.SentCount(m_dev);
    Send(Sentinel());
    Datagram joined = Expect();
    ASSERT_EQ(2 * kFrameSize, joined.bytes.size());
    EXPECT_TRUE(std::equal(reply.begin(), reply.end(), joined.bytes.begin()));
    EXPECT_EQ(kCodeIdentify, joined.bytes[kFrameSize + kByteCode]);
    EXPECT_TRUE(m_peer.WaitForSent(m_dev, sentBefore + 1, 1000));

    // A behaviour limited to one code leaves the others alone.
    m_peer.SetBehaviour(m_dev, Behaviour::Of(Mode::Silent).ForCode(0x01));
    Send(request);
    Send(Sentinel());
    EXPECT_TRUE(IsSentinelReply(Expect(), m_where));
    Send(request);
    Send(MakeFrame(m_h, kLetterRead, 0x02, 3, 0));
    Datagram other = Expect();
    EXPECT_EQ(0x02, other.bytes[kByteCode]);
}

TEST(PeerUdpDevices, SeveralDevicesEachOnItsOwnAddress)
{
    CDevicePeer peer;
    const struct {
        Family family;
        const char* address;
    } devices[] = {{Family::ZyrQt, "127.0.0.3"},
                   {Family::DigitalAmp, "127.0.0.4"},
                   {Family::XeXu9x9, "127.0.0.5"}};
    UdpClient client;
    int ids[3];
    for (int i = 0; i < 3; ++i) {
        ids[i] = peer.AddUdpDevice(devices[i].family, devices[i].address);
        ASSERT_GE(ids[i], 0) << peer.LastError();
        peer.SetName(ids[i], "dev" + std::to_string(i));
    }
    for (int i = 0; i < 3; ++i) {
        client.Send(MakeFrame(HeaderWord(devices[i].family), kLetterRead, kCodeIdentify, 0, 0, kTagIdentify),
                    devices[i].address, peer.UdpPort(ids[i]));
    }
    std::map<std::string, std::string> names;
    Datagram d;
    while (names.size() < 3 && client.Receive(d, 3000))
        names[d.from] = reinterpret_cast<const char*>(d.bytes.data() + 8);
    ASSERT_EQ(3u, names.size());
    for (int i = 0; i < 3; ++i) {
        const std::string where = std::string(devices[i].address) + ":" + std::to_string(peer.UdpPort(ids[i]));
        EXPECT_EQ("dev" + std::to_string(i), names[where]);
    }
    // A second device cannot take an address and port already in use.
    EXPECT_LT(peer.AddUdpDevice(Family::ZyrQt, "127.0.0.3", peer.UdpPort(ids[0])), 0);
    // Nothing outside 127.0.0.0/8.
    EXPECT_LT(peer.AddUdpDevice(Family::ZyrQt, "10.0.0.1"), 0);
}

// A reply to a port that has closed meanwhile must not end the peer's receiving.
TEST_P(PeerUdp, SurvivesAClosedDestinationPort)
{
    {
        UdpClient gone;
        m_peer.SetBehaviour(m_dev, Behaviour::Late(100).Times(1));
        gone.Send(MakeFrame(m_h, kLetterRead, 0x01), m_address, m_port);
        ASSERT_TRUE(m_peer.WaitForFrames(m_dev, 1, 1000));
    }
    ASSERT_TRUE(m_peer.WaitForSent(m_dev, 1, 2000));
    Send(Sentinel());
    EXPECT_TRUE(IsSentinelReply(Expect(), m_where));
    // And raw sends to a port nobody listens on succeed as far as the socket can tell.
    const std::uint16_t closed = CDevicePeer::FreeUdpPort("127.0.0.1");
    ASSERT_NE(0, closed);
    EXPECT_TRUE(m_peer.SendRawTo(m_dev, "x", 1, "127.0.0.1", closed));
    Send(Sentinel());
    EXPECT_TRUE(IsSentinelReply(Expect(), m_where));
    // Nothing is ever sent outside 127.0.0.0/8.
    EXPECT_FALSE(m_peer.SendRawTo(m_dev, "x", 1, "192.0.2.1", 9));
}

TEST_P(PeerUdp, FloodsTheLastSender)
{
    const Frame reply = MakeFrame(m_h, kLetterRead, 0x01, 0, 0);
    EXPECT_EQ(0u, m_peer.Flood(m_dev, reply, 1)) << "nobody has spoken to the device yet";
    Send(Sentinel());
    Expect();
    const std::size_t count = 10000;
    EXPECT_EQ(count, m_peer.Flood(m_dev, reply, count));
    std::size_t got = 0, same = 0;
    Datagram d;
    // Loopback may drop some when the client's buffer fills; the rest arrive whole.
    while (got < count && m_client.Receive(d, 1000)) {
        ++got;
        same += d.bytes == Bytes(reply) ? 1 : 0;
    }
    EXPECT_GT(got, 0u);
    EXPECT_EQ(got, same);
}

INSTANTIATE_TEST_SUITE_P(Addresses, PeerUdp, ::testing::Values("127.0.0.1", "127.0.0.2"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.index ? "Relayed" : "Direct");
                         });
