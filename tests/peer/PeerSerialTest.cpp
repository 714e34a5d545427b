// The peer on a real COM port: one end of a pseudo-terminal pair (ORMIX_COM_B) for the peer,
// the other (ORMIX_COM_A) for this test, which writes hand-made bytes as the program would.
#include "DevicePeer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <thread>

using namespace peer;

namespace {

std::string EnvPort(const char* name)
{
    const char* v = std::getenv(name);
    return v ? v : "";
}

class ComClient {
public:
    bool Open(const std::string& name, std::string& error)
    {
        std::wstring path = L"\\\\.\\" + std::wstring(name.begin(), name.end());
        m_h = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                          FILE_FLAG_OVERLAPPED, nullptr);
        if (m_h == INVALID_HANDLE_VALUE) {
            error = "CreateFile " + name + " failed (" + std::to_string(GetLastError()) + ")";
            return false;
        }
        DCB dcb{};
        dcb.DCBlength = sizeof dcb;
        GetCommState(m_h, &dcb);
        dcb.BaudRate = CBR_115200;
        dcb.ByteSize = 8;
        dcb.Parity = NOPARITY;
        dcb.StopBits = ONESTOPBIT;
        dcb.fBinary = TRUE;
        dcb.fOutxCtsFlow = dcb.fOutxDsrFlow = dcb.fOutX = dcb.fInX = FALSE;
        SetCommState(m_h, &dcb);
        COMMTIMEOUTS t{};
        t.ReadIntervalTimeout = MAXDWORD;  // reads return at once with what there is
        t.WriteTotalTimeoutConstant = 5000;
        SetCommTimeouts(m_h, &t);
        SetCommMask(m_h, EV_RXCHAR);
        PurgeComm(m_h, PURGE_RXABORT | PURGE_RXCLEAR | PURGE_TXABORT | PURGE_TXCLEAR);
        m_ev = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        m_rx = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        return true;
    }
    ~ComClient()
    {
        if (m_h != INVALID_HANDLE_VALUE) {
            SetCommMask(m_h, 0);
            CancelIoEx(m_h, nullptr);
            CloseHandle(m_h);
        }
        if (m_ev)
            CloseHandle(m_ev);
        if (m_rx)
            CloseHandle(m_rx);
    }

    void Write(const void* bytes, std::size_t n)
    {
        OVERLAPPED ov{};
        ov.hEvent = m_ev;
        ResetEvent(m_ev);
        DWORD done = 0;
        if (!WriteFile(m_h, bytes, static_cast<DWORD>(n), &done, &ov)) {
            ASSERT_EQ(static_cast<DWORD>(ERROR_IO_PENDING), GetLastError());
            ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(m_ev, 5000));
            GetOverlappedResult(m_h, &ov, &done, FALSE);
        }
        ASSERT_EQ(n, done);
    }
    void Write(const std::vector<std::uint8_t>& v) { Write(v.data(), v.size()); }

    // Exactly n bytes, or what came before timeoutMs passed.
    std::vector<std::uint8_t> Read(std::size_t n, unsigned timeoutMs)
    {
        std::vector<std::uint8_t> out;
        const double end = NowMs() + timeoutMs;
        while (out.size() < n) {
            const std::size_t before = out.size();
            ReadAvailable(out, n - out.size());
            if (out.size() != before)
                continue;
            if (out.size() >= n)
                break;
            const double left = end - NowMs();
            if (left <= 0)
                break;
            // Wake on the next byte; a short cap covers a comm event that came too early.
            OVERLAPPED ov{};
            ov.hEvent = m_rx;
            ResetEvent(m_rx);
            DWORD mask = 0;
            if (!WaitCommEvent(m_h, &mask, &ov) && GetLastError() == ERROR_IO_PENDING) {
                WaitForSingleObject(m_rx, static_cast<DWORD>(left < 20 ? left : 20));
                CancelIoEx(m_h, &ov);
                DWORD x;
                GetOverlappedResult(m_h, &ov, &x, TRUE);
            }
        }
        return out;
    }

private:
    void ReadAvailable(std::vector<std::uint8_t>& out, std::size_t max)
    {
        // Only what is waiting: a read of an empty queue stays pending under Wine.
        DWORD errors = 0;
        COMSTAT status{};
        if (!ClearCommError(m_h, &errors, &status) || status.cbInQue == 0)
            return;
        std::uint8_t buf[4096];
        DWORD want = status.cbInQue < sizeof buf ? status.cbInQue : sizeof buf;
        if (want > max)
            want = static_cast<DWORD>(max);
        OVERLAPPED ov{};
        ov.hEvent = m_ev;
        ResetEvent(m_ev);
        DWORD got = 0;
        if (!ReadFile(m_h, buf, want, &got, &ov)) {
            if (GetLastError() != ERROR_IO_PENDING)
                return;
            if (WaitForSingleObject(m_ev, 1000) != WAIT_OBJECT_0)
                CancelIoEx(m_h, &ov);
            GetOverlappedResult(m_h, &ov, &got, TRUE);
        }
        out.insert(out.end(), buf, buf + got);
    }

    HANDLE m_h = INVALID_HANDLE_VALUE;
    HANDLE m_ev = nullptr;
    HANDLE m_rx = nullptr;
};

std::vector<std::uint8_t> Bytes(const Frame& f) { return {f.begin(), f.end()}; }
std::vector<std::uint8_t> Cat(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class PeerSerial : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_comA = EnvPort("ORMIX_COM_A");
        m_comB = EnvPort("ORMIX_COM_B");
        ASSERT_FALSE(m_comA.empty() || m_comB.empty()) << "run through ctest: the pty fixture names the ports";
        m_qt = m_peer.AddSerialDevice(Family::ZyrQt, m_comB);
        ASSERT_GE(m_qt, 0) << m_peer.LastError();
        m_amp = m_peer.AddSerialDevice(Family::DigitalAmp, m_comB);
        ASSERT_GE(m_amp, 0) << m_peer.LastError();
        std::string error;
        ASSERT_TRUE(m_client.Open(m_comA, error)) << error;
        m_h = m_peer.Header(m_qt);
        const std::uint8_t v[2] = {0x5A, 0xA5};
        m_peer.SetValue(m_qt, 0x01, 0, 1, v, 2);
        m_request = MakeFrame(m_h, kLetterRead, 0x01, 0, 1);
        m_reply = m_request;
        m_reply[8] = 0x5A;
        m_reply[9] = 0xA5;
    }
    Frame Identify(std::uint16_t h) const { return MakeFrame(h, kLetterRead, kCodeIdentify, 0, 0, kTagIdentify); }

    CDevicePeer m_peer;
    ComClient m_client;
    std::string m_comA, m_comB;
    int m_qt = -1, m_amp = -1;
    std::uint16_t m_h = 0;
    Frame m_request{}, m_reply{};
};

}  // namespace

TEST_F(PeerSerial, FindsRequestsInTheStream)
{
    Frame identifyQt = Identify(m_h);
    Frame replyQt = identifyQt;
    std::memcpy(replyQt.data() + 8, "ZYR-QT", 6);
    const Frame identifyAmp = Identify(m_peer.Header(m_amp));
    Frame replyAmp = identifyAmp;
    std::memcpy(replyAmp.data() + 8, "DigitalAmp", 10);
    const std::vector<std::uint8_t> noise{0xFF, 0x28, 0x37, 0x00, 0x13, 0x00, 0x02};

    struct Case {
        const char* name;
        std::vector<std::vector<std::uint8_t>> writes;
        std::vector<std::uint8_t> expect;
    };
    const std::vector<std::uint8_t> rq = Bytes(m_request);
    const Case cases[] = {
        {"one write", {rq}, Bytes(m_reply)},
        {"split over three writes",
         {{rq.begin(), rq.begin() + 3}, {rq.begin() + 3, rq.begin() + 30}, {rq.begin() + 30, rq.end()}},
         Bytes(m_reply)},
        {"two requests in one write", {Cat(rq, Bytes(identifyQt))}, Cat(Bytes(m_reply), Bytes(replyQt))},
        {"noise before", {Cat(noise, rq)}, Bytes(m_reply)},
        {"two devices on one port", {Bytes(identifyAmp), Bytes(identifyQt)}, Cat(Bytes(replyAmp), Bytes(replyQt))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t i = 0; i < c.writes.size(); ++i) {
            if (i)
                Sleep(15);  // pieces arrive apart, as over a slow line
            m_client.Write(c.writes[i]);
        }
        const auto got = m_client.Read(c.expect.size(), 3000);
        EXPECT_EQ(HexBytes(c.expect.data(), c.expect.size()), HexBytes(got.data(), got.size()));
    }
    EXPECT_EQ(noise.size(), m_peer.NoiseBytes(m_comB));
    EXPECT_EQ(m_comB, m_peer.Received(m_qt).at(0).from);
}

TEST_F(PeerSerial, BehavioursShapeTheReply)
{
    const auto reply = Bytes(m_reply);
    Frame sentinelReply = Identify(m_h);
    std::memcpy(sentinelReply.data() + 8, "ZYR-QT", 6);
    const auto sentinel = Bytes(sentinelReply);

    struct Case {
        const char* name;
        Behaviour behaviour;
        std::size_t writes;  // writes the peer makes for the request
        std::vector<std::uint8_t> expect;  // bytes before the sentinel's reply
    };
    std::vector<std::uint8_t> bad = reply;
    bad[kByteMarker] = 0;
    const Case cases[] = {
        {"normal", Behaviour(), 1, reply},
        {"silent", Behaviour::Of(Mode::Silent), 0, {}},
        {"twice", Behaviour::Twice(), 2, Cat(reply, reply)},
        {"split", Behaviour::Of(Mode::Split).Size(4).Gap(15), 4, reply},
        {"byte 7 not 0x02", Behaviour::Of(Mode::BadMarker), 1, bad},
        {"runt", Behaviour::Of(Mode::Runt).Size(20), 1, {reply.begin(), reply.begin() + 20}},
        {"noise before", Behaviour::Of(Mode::NoiseBefore).Size(3),
         1, Cat({0xFF, 0x28, 0x37}, reply)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Behaviour b = c.behaviour;
        m_peer.SetBehaviour(m_qt, b.Times(1));
        const std::size_t sent = m_peer.SentCount(m_qt);
        m_client.Write(Bytes(m_request));
        // The sentinel goes once the peer has made its writes for the request.
        ASSERT_TRUE(m_peer.WaitForSent(m_qt, sent + c.writes, 3000));
        m_client.Write(Bytes(Identify(m_h)));
        const auto expect = Cat(c.expect, sentinel);
        const auto got = m_client.Read(expect.size(), 3000);
        EXPECT_EQ(HexBytes(expect.data(), expect.size()), HexBytes(got.data(), got.size()));
    }

    // Garbage: 64 bytes that are no frame.
    m_peer.SetBehaviour(m_qt, Behaviour::Of(Mode::Garbage).Times(1));
    m_client.Write(Bytes(m_request));
    auto got = m_client.Read(kFrameSize, 3000);
    ASSERT_EQ(kFrameSize, got.size());
    EXPECT_NE(m_h, FrameHeader(got.data()));
    EXPECT_NE(kMarker, got[kByteMarker]);

    // Joined: nothing is written for the first request; both replies go in one write.
    m_peer.SetBehaviour(m_qt, Behaviour::Of(Mode::Joined).Times(1));
    const std::size_t sent = m_peer.SentCount(m_qt);
    const std::size_t received = m_peer.ReceivedCount(m_qt);
    m_client.Write(Bytes(m_request));
    ASSERT_TRUE(m_peer.WaitForFrames(m_qt, received + 1, 3000));
    EXPECT_EQ(sent, m_peer.SentCount(m_qt));
    m_client.Write(Bytes(Identify(m_h)));
    got = m_client.Read(2 * kFrameSize, 3000);
    EXPECT_EQ(Cat(reply, sentinel), got);
    EXPECT_EQ(sent + 1, m_peer.SentCount(m_qt));
}

TEST_F(PeerSerial, FloodsThePort)
{
    // The pair buffers only some 30 KB: the reader must read while the peer writes.
    const std::size_t count = 2000;
    std::size_t written = 0;
    std::thread flood([&] { written = m_peer.Flood(m_qt, m_reply, count); });
    const auto got = m_client.Read(count * kFrameSize, 20000);
    flood.join();
    EXPECT_EQ(count, written);
    ASSERT_EQ(count * kFrameSize, got.size());
    for (std::size_t i = 0; i < count; ++i)
        ASSERT_EQ(0, std::memcmp(got.data() + i * kFrameSize, m_reply.data(), kFrameSize)) << i;
}
