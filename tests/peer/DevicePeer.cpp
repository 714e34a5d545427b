#include "DevicePeer.h"

#include "PeerSerialEndpoint.h"
#include "PeerUdpEndpoint.h"
#include "PeerUdpRelay.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <stdexcept>

namespace peer {

struct CDevicePeer::Slot {
    explicit Slot(Family f) : device(f) {}

    CPeerDevice device;
    Behaviour behaviour;
    bool udp = false;
    std::string address;    // UDP address, or the COM port's name
    std::shared_ptr<CPeerUdpEndpoint> udpEndpoint;
    std::shared_ptr<CPeerSerialEndpoint> serialEndpoint;  // shared with the port's devices
    bool haveLastFrom = false;
    sockaddr_in lastFrom{};
    std::vector<std::uint8_t> held;  // a reply held back to be joined with the next one
    std::deque<ReceivedFrame> log;
    std::size_t received = 0;
    std::size_t sent = 0;
};

struct CDevicePeer::SerialPort {
    std::string name;
    std::shared_ptr<CPeerSerialEndpoint> endpoint;
    std::vector<int> devices;
};

CDevicePeer::CDevicePeer() : m_relay(std::make_shared<CPeerUdpRelay>())
{
    WSADATA data;
    m_wsa = WSAStartup(MAKEWORD(2, 2), &data) == 0;
}

CDevicePeer::~CDevicePeer()
{
    Stop();
    if (m_wsa)
        WSACleanup();
}

void CDevicePeer::Stop()
{
    std::vector<std::shared_ptr<CPeerEndpoint>> endpoints;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (auto& s : m_slots) {
            if (s->udpEndpoint)
                endpoints.push_back(std::move(s->udpEndpoint));
            s->serialEndpoint.reset();
            s->held.clear();
        }
        for (auto& p : m_ports)
            endpoints.push_back(std::move(p->endpoint));
        m_ports.clear();
    }
    // The endpoint threads take m_lock in their handlers: join them without it.
    endpoints.clear();
    m_relay->Stop();
}

std::string CDevicePeer::LastError() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_lastError;
}

CDevicePeer::Slot& CDevicePeer::At(int id)
{
    if (id < 0 || static_cast<std::size_t>(id) >= m_slots.size())
        throw std::out_of_range("no such peer device");
    return *m_slots[id];
}

const CDevicePeer::Slot& CDevicePeer::At(int id) const
{
    if (id < 0 || static_cast<std::size_t>(id) >= m_slots.size())
        throw std::out_of_range("no such peer device");
    return *m_slots[id];
}

int CDevicePeer::AddUdpDevice(Family family, const std::string& address, std::uint16_t port)
{
    int id;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        id = static_cast<int>(m_slots.size());
        m_slots.push_back(std::make_unique<Slot>(family));
        m_slots.back()->udp = true;
        m_slots.back()->address = address;
    }
    auto endpoint = std::make_shared<CPeerUdpEndpoint>(
        [this, id](const std::uint8_t* b, std::size_t n, const sockaddr_in& from) {
            return OnUdp(id, b, n, from);
        },
        [this](int dev, bool ok) { OnSent(dev, ok); }, m_relay);
    std::string error;
    if (!endpoint->Open(address, port, error)) {
        std::lock_guard<std::mutex> lock(m_lock);
        m_lastError = error;
        return -1;
    }
    std::lock_guard<std::mutex> lock(m_lock);
    m_slots[id]->udpEndpoint = std::move(endpoint);
    return id;
}

int CDevicePeer::AddSerialDevice(Family family, const std::string& portName)
{
    std::shared_ptr<CPeerSerialEndpoint> endpoint;
    int id;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (auto& p : m_ports) {
            if (_stricmp(p->name.c_str(), portName.c_str()) != 0)
                continue;
            for (int other : p->devices) {
                if (m_slots[other]->device.GetHeader() == HeaderWord(family)) {
                    m_lastError = "a device of that family already answers on " + portName;
                    return -1;
                }
            }
            endpoint = p->endpoint;
        }
        id = static_cast<int>(m_slots.size());
        m_slots.push_back(std::make_unique<Slot>(family));
        m_slots.back()->address = portName;
    }
    if (!endpoint) {
        auto fresh = std::make_shared<CPeerSerialEndpoint>(
            [this, portName](const Frame& f) { return OnSerial(portName, f); },
            [this](int dev, bool ok) { OnSent(dev, ok); });
        fresh->AddHeader(HeaderWord(family));
        std::string error;
        if (!fresh->Open(portName, error)) {
            std::lock_guard<std::mutex> lock(m_lock);
            m_lastError = error;
            return -1;
        }
        std::lock_guard<std::mutex> lock(m_lock);
        auto port = std::make_unique<SerialPort>();
        port->name = portName;
        port->endpoint = fresh;
        port->devices.push_back(id);
        m_ports.push_back(std::move(port));
        m_slots[id]->serialEndpoint = fresh;
        return id;
    }
    endpoint->AddHeader(HeaderWord(family));
    std::lock_guard<std::mutex> lock(m_lock);
    for (auto& p : m_ports) {
        if (p->endpoint == endpoint)
            p->devices.push_back(id);
    }
    m_slots[id]->serialEndpoint = endpoint;
    return id;
}

std::uint16_t CDevicePeer::UdpPort(int id) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    const Slot& s = At(id);
    return s.udpEndpoint ? s.udpEndpoint->GetPort() : 0;
}

std::string CDevicePeer::UdpAddress(int id) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return At(id).udp ? At(id).address : std::string();
}

std::uint16_t CDevicePeer::Header(int id) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return At(id).device.GetHeader();
}

void CDevicePeer::SetBehaviour(int id, const Behaviour& behaviour)
{
    std::lock_guard<std::mutex> lock(m_lock);
    At(id).behaviour = behaviour;
}

Behaviour CDevicePeer::GetBehaviour(int id) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return At(id).behaviour;
}

void CDevicePeer::SetValue(int id, std::uint8_t code, std::uint8_t index, std::uint8_t channel,
                           const void* bytes, std::size_t count)
{
    std::lock_guard<std::mutex> lock(m_lock);
    At(id).device.SetValue(code, index, channel, static_cast<const std::uint8_t*>(bytes), count);
}

Value CDevicePeer::GetValue(int id, std::uint8_t code, std::uint8_t index,
                            std::uint8_t channel) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return At(id).device.GetValue(code, index, channel);
}

void CDevicePeer::SetPage(int id, int channel, int page, const Value& page56)
{
    SetValue(id, kCodePage, static_cast<std::uint8_t>(page), static_cast<std::uint8_t>(channel),
             page56.data(), page56.size());
}

Value CDevicePeer::GetPage(int id, int channel, int page) const
{
    return GetValue(id, kCodePage, static_cast<std::uint8_t>(page),
                    static_cast<std::uint8_t>(channel));
}

void CDevicePeer::FillPages(int id, std::uint32_t seed)
{
    std::lock_guard<std::mutex> lock(m_lock);
    At(id).device.FillPages(seed);
}

void CDevicePeer::SetName(int id, const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_lock);
    At(id).device.SetName(name);
}

void CDevicePeer::SetFirmwareVersion(int id, std::uint16_t version)
{
    std::lock_guard<std::mutex> lock(m_lock);
    At(id).device.SetFirmwareVersion(version);
}

void CDevicePeer::SetUserData(int id, std::size_t offset, const void* bytes, std::size_t count)
{
    std::lock_guard<std::mutex> lock(m_lock);
    At(id).device.SetUserData(offset, static_cast<const std::uint8_t*>(bytes), count);
}

std::array<std::uint8_t, kUserDataSize> CDevicePeer::UserData(int id) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return At(id).device.GetUserData();
}

void CDevicePeer::SetIdentity(int id, const std::uint8_t identity[kIdentitySize])
{
    SetUserData(id, 0, identity, kIdentitySize);
}

std::array<std::uint8_t, kIdentitySize> CDevicePeer::Identity(int id) const
{
    std::array<std::uint8_t, kIdentitySize> out;
    const auto data = UserData(id);
    std::copy(data.begin(), data.begin() + kIdentitySize, out.begin());
    return out;
}

int CDevicePeer::StoreCount(int id, std::uint8_t code) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return At(id).device.StoreCount(code);
}

int CDevicePeer::PageEndCount(int id) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return At(id).device.PageEndCount();
}

std::vector<ReceivedFrame> CDevicePeer::Received(int id) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    const auto& log = At(id).log;
    return std::vector<ReceivedFrame>(log.begin(), log.end());
}

std::size_t CDevicePeer::ReceivedCount(int id) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return At(id).received;
}

void CDevicePeer::ClearReceived(int id)
{
    std::lock_guard<std::mutex> lock(m_lock);
    At(id).log.clear();
}

bool CDevicePeer::WaitForFrames(int id, std::size_t n, unsigned timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_lock);
    const Slot& s = At(id);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return s.received >= n; });
}

std::size_t CDevicePeer::SentCount(int id) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return At(id).sent;
}

bool CDevicePeer::WaitForSent(int id, std::size_t n, unsigned timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_lock);
    const Slot& s = At(id);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return s.sent >= n; });
}

std::size_t CDevicePeer::NoiseBytes(const std::string& portName) const
{
    std::shared_ptr<CPeerSerialEndpoint> endpoint;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (auto& p : m_ports) {
            if (_stricmp(p->name.c_str(), portName.c_str()) == 0)
                endpoint = p->endpoint;
        }
    }
    return endpoint ? endpoint->NoiseBytes() : 0;
}

void CDevicePeer::Log(Slot& slot, ReceivedFrame rec)
{
    ++slot.received;
    slot.log.push_back(std::move(rec));
    while (slot.log.size() > kMaxLog)
        slot.log.pop_front();
}

void CDevicePeer::OnSent(int id, bool ok)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (ok && id >= 0 && static_cast<std::size_t>(id) < m_slots.size())
            ++m_slots[id]->sent;
    }
    m_changed.notify_all();
}

std::vector<Outgoing> CDevicePeer::OnUdp(int id, const std::uint8_t* bytes, std::size_t count,
                                         const sockaddr_in& from)
{
    std::vector<Outgoing> out;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        Slot& slot = At(id);
        slot.haveLastFrom = true;
        slot.lastFrom = from;
        ReceivedFrame rec;
        rec.atMs = NowMs();
        rec.bytes.assign(bytes, bytes + count);
        rec.from = AddressText(from);
        rec.accepted = slot.device.Accepts(bytes, count);
        if (rec.accepted) {
            Frame request;
            std::memcpy(request.data(), bytes, kFrameSize);
            const std::size_t heldBefore = slot.held.size();
            out = Handle(slot, request, &from);
            rec.answered = !out.empty() || slot.held.size() > heldBefore;
            for (auto& o : out)
                o.device = id;
        }
        Log(slot, std::move(rec));
    }
    m_changed.notify_all();
    return out;
}

std::vector<Outgoing> CDevicePeer::OnSerial(const std::string& portName, const Frame& request)
{
    std::vector<Outgoing> out;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (std::size_t id = 0; id < m_slots.size(); ++id) {
            Slot& slot = *m_slots[id];
            if (slot.udp || _stricmp(slot.address.c_str(), portName.c_str()) != 0 ||
                !slot.serialEndpoint || !slot.device.Accepts(request.data(), request.size()))
                continue;
            ReceivedFrame rec;
            rec.atMs = NowMs();
            rec.bytes.assign(request.begin(), request.end());
            rec.from = portName;
            rec.accepted = true;
            const std::size_t heldBefore = slot.held.size();
            out = Handle(slot, request, nullptr);
            rec.answered = !out.empty() || slot.held.size() > heldBefore;
            for (auto& o : out)
                o.device = static_cast<int>(id);
            Log(slot, std::move(rec));
            break;
        }
    }
    m_changed.notify_all();
    return out;
}

static std::vector<std::uint8_t> GarbageBytes(std::size_t count)
{
    std::vector<std::uint8_t> g(count);
    for (std::size_t i = 0; i < count; ++i)
        g[i] = static_cast<std::uint8_t>(0x5A + i * 37);
    // No family's header word and no marker: nothing a reader could take for a frame.
    if (count > 1) {
        g[0] = 0xA5;
        g[1] = 0x5A;
    }
    if (count > kByteMarker)
        g[kByteMarker] = 0xFF;
    return g;
}

std::vector<Outgoing> CDevicePeer::Handle(Slot& slot, const Frame& request,
                                          const sockaddr_in* from)
{
    Behaviour& b = slot.behaviour;
    const bool applies = b.remaining != 0 &&
                         (b.onlyCode < 0 || b.onlyCode == request[kByteCode]) &&
                         (b.onlyLetter == 0 || b.onlyLetter == request[kByteLetter]);
    const Behaviour use = applies ? b : Behaviour();
    if (applies && b.remaining > 0 && --b.remaining == 0)
        b = Behaviour();

    if (use.mode == Mode::Silent)
        return {};
    Frame reply;
    if (!slot.device.Answer(request, reply))
        return {};

    struct Piece {
        double offsetMs;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Piece> pieces;
    std::vector<std::uint8_t> whole(reply.begin(), reply.end());
    std::string fromAddress;

    switch (use.mode) {
    case Mode::Garbage:
        whole = GarbageBytes(use.size ? use.size : kFrameSize);
        break;
    case Mode::WrongHeader: {
        std::uint16_t word = use.header;
        if (word == 0)
            word = slot.device.GetHeader() == HeaderWord(Family::XeXu9x9)
                       ? HeaderWord(Family::ZyrQt)
                       : HeaderWord(Family::XeXu9x9);
        SetFrameHeader(whole.data(), word);
        break;
    }
    case Mode::BadMarker:
        whole[kByteMarker] = 0x00;
        break;
    case Mode::Runt:
        whole.resize(std::min<std::size_t>(use.size ? use.size : 32, kFrameSize - 1));
        break;
    case Mode::Oversized:
        whole.resize(std::max<std::size_t>(use.size ? use.size : 80, kFrameSize + 1), 0);
        break;
    case Mode::ForeignSender:
        if (from)
            fromAddress = use.foreignAddress;
        break;
    case Mode::Joined:
        if (slot.held.empty()) {
            slot.held = whole;
            return {};
        }
        break;
    case Mode::NoiseBefore: {
        std::vector<std::uint8_t> noise(use.size ? use.size : 7, 0x00);
        // A broken start of a frame: a reader must not take the real one for its rest.
        noise[0] = 0xFF;
        if (noise.size() >= 3) {
            noise[1] = static_cast<std::uint8_t>(slot.device.GetHeader() & 0xFF);
            noise[2] = static_cast<std::uint8_t>(slot.device.GetHeader() >> 8);
        }
        whole.insert(whole.begin(), noise.begin(), noise.end());
        break;
    }
    default:
        break;
    }

    if (!slot.held.empty()) {
        whole.insert(whole.begin(), slot.held.begin(), slot.held.end());
        slot.held.clear();
    }

    if (use.mode == Mode::Split) {
        const std::size_t n = std::max<std::size_t>(1, std::min(use.size ? use.size : 3, whole.size()));
        std::size_t at = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t len = (whole.size() - at) / (n - i);
            pieces.push_back({static_cast<double>(i) * use.gapMs,
                              std::vector<std::uint8_t>(whole.begin() + at, whole.begin() + at + len)});
            at += len;
        }
    } else {
        pieces.push_back({0.0, std::move(whole)});
    }

    std::vector<Outgoing> out;
    const double now = NowMs();
    for (int copy = 0; copy < std::max(1, use.copies); ++copy) {
        for (const Piece& p : pieces) {
            Outgoing o;
            o.dueMs = now + use.delayMs + p.offsetMs;
            o.bytes = p.bytes;
            if (from)
                o.to = *from;
            o.fromAddress = fromAddress;
            out.push_back(std::move(o));
        }
    }
    return out;
}

bool CDevicePeer::WriteRaw(int id, const std::uint8_t* bytes, std::size_t count,
                           const sockaddr_in* to)
{
    std::shared_ptr<CPeerEndpoint> endpoint;
    Outgoing o;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        Slot& s = At(id);
        if (s.udp) {
            if (!to && !s.haveLastFrom)
                return false;
            o.to = to ? *to : s.lastFrom;
            endpoint = s.udpEndpoint;
        } else {
            endpoint = s.serialEndpoint;
        }
    }
    if (!endpoint)
        return false;
    o.bytes.assign(bytes, bytes + count);
    o.device = id;
    return endpoint->WriteNow(o);
}

bool CDevicePeer::SendRaw(int id, const void* bytes, std::size_t count)
{
    return WriteRaw(id, static_cast<const std::uint8_t*>(bytes), count, nullptr);
}

bool CDevicePeer::SendRawTo(int id, const void* bytes, std::size_t count,
                            const std::string& address, std::uint16_t port)
{
    sockaddr_in to;
    if (!ParseAddress(address, port, to))
        return false;
    return WriteRaw(id, static_cast<const std::uint8_t*>(bytes), count, &to);
}

std::size_t CDevicePeer::Flood(int id, const Frame& frame, std::size_t count)
{
    std::size_t ok = 0;
    for (std::size_t i = 0; i < count; ++i)
        ok += WriteRaw(id, frame.data(), frame.size(), nullptr) ? 1 : 0;
    return ok;
}

std::uint16_t CDevicePeer::FreeUdpPort(const std::string& address)
{
    WSADATA data;
    if (WSAStartup(MAKEWORD(2, 2), &data) != 0)
        return 0;
    std::string error;
    std::uint16_t port = 0;
    SOCKET s = OpenUdpSocket(address, 0, error);
    if (s != INVALID_SOCKET) {
        sockaddr_in bound{};
        int len = sizeof bound;
        getsockname(s, reinterpret_cast<sockaddr*>(&bound), &len);
        port = ntohs(bound.sin_port);
        closesocket(s);
    }
    WSACleanup();
    return port;
}

}  // namespace peer
