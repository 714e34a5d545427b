// The device test peer: plays any number of devices of any family, over UDP on 127.0.0.x and
// over COM ports (one end of a pseudo-terminal pair), on threads of its own.
//
//   peer::CDevicePeer peer;
//   int dev = peer.AddUdpDevice(peer::Family::ZyrQt, "127.0.0.2");   // a free port
//   peer.FillPages(dev, 7);
//   ... point the program at 127.0.0.2:peer.UdpPort(dev) ...
//   peer.SetBehaviour(dev, peer::Behaviour::Of(peer::Mode::Silent).Times(1));
//   ASSERT_TRUE(peer.WaitForFrames(dev, 48, 10000));
//
// Every call is thread-safe. Device ids stay valid until the peer is destroyed.
#pragma once

#include "PeerBehaviour.h"
#include "PeerDevice.h"
#include "PeerEndpoint.h"

#include <condition_variable>
#include <deque>
#include <memory>

namespace peer {

class CPeerUdpEndpoint;
class CPeerSerialEndpoint;
class CPeerUdpRelay;

struct ReceivedFrame {
    double atMs = 0;                  // NowMs() when it arrived
    std::vector<std::uint8_t> bytes;  // as received (a datagram may have any size)
    std::string from;                 // "127.0.0.1:30360", or the COM port's name
    bool accepted = false;            // a request of this device (64 bytes, its header, 0x02)
    bool answered = false;            // a reply was made for it (it may still be on its way)
};

class CDevicePeer {
public:
    CDevicePeer();
    ~CDevicePeer();
    CDevicePeer(const CDevicePeer&) = delete;
    CDevicePeer& operator=(const CDevicePeer&) = delete;

    // A device on its own UDP address (127.0.0.0/8 only); port 0 takes a free one.
    // Returns the device id, or -1 (see LastError). Addresses other than 127.0.0.1 are held by
    // a native relay process (udp-relay.pl, started at first need), since Wine cannot send
    // from them.
    int AddUdpDevice(Family family, const std::string& address, std::uint16_t port = 0);
    // A device on a COM port ("COM201"); devices of different families may share a port.
    int AddSerialDevice(Family family, const std::string& portName);
    // Closes every socket and port and joins every thread; also done by the destructor.
    void Stop();
    std::string LastError() const;

    std::uint16_t UdpPort(int id) const;
    std::string UdpAddress(int id) const;
    std::uint16_t Header(int id) const;

    void SetBehaviour(int id, const Behaviour& behaviour);
    Behaviour GetBehaviour(int id) const;

    // The parameter store: 56-byte values by (code, index, channel); pages are code 0xF0
    // with the page number as index.
    void SetValue(int id, std::uint8_t code, std::uint8_t index, std::uint8_t channel,
                  const void* bytes, std::size_t count);
    Value GetValue(int id, std::uint8_t code, std::uint8_t index, std::uint8_t channel) const;
    void SetPage(int id, int channel, int page, const Value& page56);
    Value GetPage(int id, int channel, int page) const;
    void FillPages(int id, std::uint32_t seed);  // CPeerDevice::PatternPage for every page
    static Value PatternPage(std::uint32_t seed, int channel, int page)
    {
        return CPeerDevice::PatternPage(seed, channel, page);
    }

    void SetName(int id, const std::string& name);  // what identify answers
    void SetFirmwareVersion(int id, std::uint16_t version);
    void SetUserData(int id, std::size_t offset, const void* bytes, std::size_t count);
    std::array<std::uint8_t, kUserDataSize> UserData(int id) const;
    void SetIdentity(int id, const std::uint8_t identity[kIdentitySize]);
    std::array<std::uint8_t, kIdentitySize> Identity(int id) const;
    int StoreCount(int id, std::uint8_t code) const;  // 'S' requests taken, by code
    int PageEndCount(int id) const;                   // 'W' 0xF1 taken

    // What the device received (the newest kMaxLog entries) and how many in all.
    std::vector<ReceivedFrame> Received(int id) const;
    std::size_t ReceivedCount(int id) const;
    void ClearReceived(int id);  // the log only; counts go on
    // Bounded waits for the n-th received datagram or frame, and for the n-th reply write.
    bool WaitForFrames(int id, std::size_t n, unsigned timeoutMs) const;
    std::size_t SentCount(int id) const;
    bool WaitForSent(int id, std::size_t n, unsigned timeoutMs) const;
    // Serial bytes on that port that belonged to no request.
    std::size_t NoiseBytes(const std::string& portName) const;

    // Raw writes from the device's own endpoint: over UDP to the last sender of a datagram
    // (false when there was none yet) or to a given 127.0.0.x address; over serial to the port.
    bool SendRaw(int id, const void* bytes, std::size_t count);
    bool SendRawTo(int id, const void* bytes, std::size_t count, const std::string& address,
                   std::uint16_t port);
    // Writes the frame count times as fast as the endpoint takes them, on the calling
    // thread, to where SendRaw writes. Returns how many writes succeeded.
    std::size_t Flood(int id, const Frame& frame, std::size_t count);

    // A UDP port on that address that nothing listens on at the moment of the call.
    static std::uint16_t FreeUdpPort(const std::string& address);

    static constexpr std::size_t kMaxLog = 100000;

private:
    struct Slot;
    struct SerialPort;

    Slot& At(int id);
    const Slot& At(int id) const;
    std::vector<Outgoing> OnUdp(int id, const std::uint8_t* bytes, std::size_t count,
                                const sockaddr_in& from);
    std::vector<Outgoing> OnSerial(const std::string& portName, const Frame& request);
    std::vector<Outgoing> Handle(Slot& slot, const Frame& request, const sockaddr_in* from);
    void Log(Slot& slot, ReceivedFrame rec);
    void OnSent(int id, bool ok);
    bool WriteRaw(int id, const std::uint8_t* bytes, std::size_t count, const sockaddr_in* to);

    mutable std::mutex m_lock;
    mutable std::condition_variable m_changed;
    std::vector<std::unique_ptr<Slot>> m_slots;
    std::vector<std::unique_ptr<SerialPort>> m_ports;
    std::shared_ptr<CPeerUdpRelay> m_relay;  // addresses other than 127.0.0.1, foreign senders
    std::string m_lastError;
    bool m_wsa = false;
};

}  // namespace peer
