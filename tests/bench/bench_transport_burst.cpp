// Receive-path throughput. A separate process (a plain Linux sender, so that
// sending competes neither with the program nor with Wine) offers replies of
// a configured device at a fixed rate, first to a bare receiver in this
// process (one overlapped receive re-armed per datagram, the pattern of the
// transport, nothing else) and then to the program's UDP transport. Printed
// per rate: offered, what arrived at each socket, what the program took and
// what became of it (handled by the receive step, pushed out of a full queue,
// dropped), and the program's rate beside the bare receiver's.
#include "TransportRig.h"
#include "BenchSpread.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#ifndef BURST_SENDER_SCRIPT
#define BURST_SENDER_SCRIPT "udp-burst-sender.pl"
#endif

namespace
{
struct Offer
{
    long sent = -1;
    double ms = 0;
};

SOCKET OpenLocalSocket(DWORD flags, USHORT& port)
{
    SOCKET s = ::WSASocketW(AF_INET, SOCK_DGRAM, IPPROTO_UDP, NULL, 0, flags);
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = ::inet_addr("127.0.0.1");
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof(a));
    int length = sizeof(a);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &length);
    port = ::ntohs(a.sin_port);
    return s;
}

// Starts the sender (a Unix program: Wine runs it natively) and returns at
// once; Wait collects its report from the control socket.
class CSender
{
public:
    CSender() { m_control = OpenLocalSocket(0, m_controlPort); }
    ~CSender() { ::closesocket(m_control); }

    bool Start(const std::string& from, USHORT toPort, long count, long rate, const BYTE* frame)
    {
        char hex[129] = "";
        for (int i = 0; i < 64; ++i)
            std::snprintf(hex + 2 * i, 3, "%02x", frame[i]);
        const std::string command = "/usr/bin/perl \"" + std::string(BURST_SENDER_SCRIPT) + "\" " + from +
                                    " 127.0.0.1 " + std::to_string(toPort) + " " + std::to_string(count) + " " +
                                    std::to_string(rate) + " " + hex + " " + std::to_string(m_controlPort);
        std::vector<wchar_t> line(command.begin(), command.end());
        line.push_back(0);
        // The test's Korean locale is not installed on the Linux side.
        std::vector<wchar_t> env;
        if (wchar_t* block = ::GetEnvironmentStringsW())
        {
            for (const wchar_t* v = block; *v; v += wcslen(v) + 1)
            {
                if (_wcsnicmp(v, L"LC_", 3) != 0 && _wcsnicmp(v, L"LANG", 4) != 0)
                    env.insert(env.end(), v, v + wcslen(v) + 1);
            }
            ::FreeEnvironmentStringsW(block);
        }
        for (const wchar_t* v : {L"LC_ALL=C", L"PERL_BADLANG=0"})
            env.insert(env.end(), v, v + wcslen(v) + 1);
        env.push_back(0);
        STARTUPINFOW si = {};
        si.cb = sizeof(si);
        PROCESS_INFORMATION pi = {};
        if (!::CreateProcessW(NULL, line.data(), NULL, NULL, FALSE, CREATE_UNICODE_ENVIRONMENT, env.data(), NULL,
                              &si, &pi))
            return false;
        ::CloseHandle(pi.hThread);
        ::CloseHandle(pi.hProcess);
        return true;
    }

    Offer Wait(DWORD timeoutMs)
    {
        DWORD timeout = timeoutMs;
        ::setsockopt(m_control, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeout), sizeof(timeout));
        char text[128] = "";
        const int got = ::recv(m_control, text, sizeof(text) - 1, 0);
        Offer offer;
        if (got > 0)
        {
            text[got] = 0;
            std::sscanf(text, "DONE %ld %lf", &offer.sent, &offer.ms);
        }
        return offer;
    }

private:
    SOCKET m_control = INVALID_SOCKET;
    USHORT m_controlPort = 0;
};

// The bare receiver: the transport's receive pattern and nothing else.
class CBareReceiver
{
public:
    CBareReceiver()
    {
        m_socket = OpenLocalSocket(WSA_FLAG_OVERLAPPED, m_port);
        int buffer = 0;
        int length = sizeof(buffer);
        ::getsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, reinterpret_cast<char*>(&buffer), &length);
        m_event = ::WSACreateEvent();
        m_stop = ::CreateEventW(NULL, TRUE, FALSE, NULL);
        m_thread = std::thread([this] {
            ::SetThreadPriority(::GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
            Run();
        });
    }
    ~CBareReceiver()
    {
        ::SetEvent(m_stop);
        m_thread.join();
        ::closesocket(m_socket);
        ::WSACloseEvent(m_event);
        ::CloseHandle(m_stop);
    }
    USHORT Port() const { return m_port; }
    long Count() const { return m_count; }

private:
    void Run()
    {
        char buffer[1024];
        WSABUF buf = {sizeof(buffer), buffer};
        HANDLE waits[2] = {m_stop, m_event};
        for (;;)
        {
            WSAOVERLAPPED ov = {};
            ov.hEvent = m_event;
            ::WSAResetEvent(m_event);
            sockaddr_in from = {};
            INT fromLength = sizeof(from);
            DWORD bytes = 0, flags = 0;
            if (::WSARecvFrom(m_socket, &buf, 1, &bytes, &flags, reinterpret_cast<sockaddr*>(&from), &fromLength, &ov,
                              NULL) != 0)
            {
                if (::WSAGetLastError() != WSA_IO_PENDING)
                    return;
                const DWORD r = ::WSAWaitForMultipleEvents(2, waits, FALSE, WSA_INFINITE, TRUE);
                if (r != WSA_WAIT_EVENT_0 + 1)
                {
                    ::CancelIo(reinterpret_cast<HANDLE>(m_socket));
                    return;
                }
                if (!::WSAGetOverlappedResult(m_socket, &ov, &bytes, FALSE, &flags))
                    continue;
            }
            std::memcpy(m_frame, buffer, 64);
            ++m_count;
        }
    }

    SOCKET m_socket = INVALID_SOCKET;
    USHORT m_port = 0;
    WSAEVENT m_event;
    HANDLE m_stop;
    std::atomic<long> m_count{0};
    BYTE m_frame[64];
    std::thread m_thread;
};

// Waits until the count stops changing for quietMs.
template <class Count>
long Settled(Count count, DWORD quietMs, DWORD timeoutMs)
{
    long last = count();
    ULONGLONG changed = ::GetTickCount64();
    const ULONGLONG end = changed + timeoutMs;
    PumpUntil([&] {
        const long now = count();
        const ULONGLONG t = ::GetTickCount64();
        if (now != last)
        {
            last = now;
            changed = t;
        }
        return t - changed >= quietMs || t >= end;
    }, timeoutMs + quietMs);
    return last;
}

struct ProgramFigures
{
    long offered = -1, arrived = 0, taken = 0, handled = 0, overflow = 0, dropped = 0;
    double ms = 0;
};

// One offer to the program's transport. pumpDuring: the stand-in main window
// takes every announcement as it comes, as a user interface would; without
// it, the window takes them after the burst (the device layer alone).
ProgramFigures OfferToProgram(CTransportRig& rig, const BYTE* frame, long count, long rate, double seconds,
                              bool pumpDuring)
{
    CDeviceUdp* udp = rig.Udp();
    CDSPDeviceAgent* agent = rig.Agent();
    CDeviceHandler* worker = agent->FindHandler("USB");
    const long taken0 = udp->m_nTaken, dropped0 = udp->m_nDropped;
    const long handled0 = agent->m_nRepliesHandled, replyDropped0 = agent->m_nRepliesDropped;
    const long overflow0 = worker->m_nReceiveOverflow + agent->m_nReceiveOverflow;
    const DWORD timeout = static_cast<DWORD>(seconds * 1000) + 30000;

    ProgramFigures f;
    CSender sender;
    if (!sender.Start("127.0.0.2", udp->GetBoundPort(), count, rate, frame))
        return f;
    Offer offer;
    std::atomic<bool> reported(false);
    std::thread wait([&] {
        offer = sender.Wait(timeout);
        reported = true;
    });
    if (pumpDuring)
        PumpUntil([&] { return reported.load(); }, timeout + 1000);
    else
        while (!reported.load())
            ::Sleep(10);
    wait.join();
    f.taken = Settled([&] { return static_cast<long>(udp->m_nTaken) - taken0; }, 300, 10000);
    // Everything taken is handed on: the receive step catches up.
    PumpUntil([&] {
        return agent->m_nRepliesHandled - handled0 + worker->m_nReceiveOverflow + agent->m_nReceiveOverflow -
                   overflow0 >= f.taken;
    }, 20000);
    f.offered = offer.sent;
    f.ms = offer.ms > 0 ? offer.ms : seconds * 1000;
    f.handled = agent->m_nRepliesHandled - handled0;
    f.overflow = worker->m_nReceiveOverflow + agent->m_nReceiveOverflow - overflow0;
    f.dropped = (udp->m_nDropped - dropped0) + (agent->m_nRepliesDropped - replyDropped0);
    f.arrived = f.taken + (udp->m_nDropped - dropped0);
    return f;
}
}  // namespace


std::string Text(const Spread& s, const char* format)
{
    char part[32], text[100];
    text[0] = 0;
    for (double v : {s.min, s.median, s.max})
    {
        std::snprintf(part, sizeof(part), format, v);
        std::strncat(text, part, sizeof(text) - std::strlen(text) - 1);
        std::strncat(text, " ", sizeof(text) - std::strlen(text) - 1);
    }
    return text;
}

// Arguments: [repeats] then the rates to offer (datagrams per second); 3 and
// 2000 5000 10000 20000 without.
int main(int argc, char** argv)
{
    int repeats = 3;
    std::vector<long> rates = {2000, 5000, 10000, 20000};
    if (argc > 1)
        repeats = std::max(1, std::atoi(argv[1]));
    if (argc > 2)
    {
        rates.clear();
        for (int i = 2; i < argc; ++i)
            if (std::atol(argv[i]) > 0)
                rates.push_back(std::atol(argv[i]));
    }
    const double seconds = 2.0;
    std::printf("UDP receive path, offered by a separate process at a fixed rate for %.0f s, %d times a rate,\n"
                "first to a bare receiver in this process, then to the program's transport (its stand-in main window\n"
                "pumping during the burst, then only after it). Figures min / median / max over the repeats.\n"
                "taken/s: replies the transport took off its socket; ratio: taken / the bare receiver's in the same\n"
                "repeat (goal >= 0.90); lost: replies taken but pushed out of a full queue inside the program, and\n"
                "refused with a count (all repeats together; goal 0 lost).\n",
                seconds, repeats);
    std::printf("%7s %-20s %-22s %-20s %8s %8s\n", "rate/s", "receiver", "taken/s", "ratio", "lost", "refused");
    for (long rate : rates)
    {
        const long count = static_cast<long>(rate * seconds);
        CTransportRig rig;
        const int a = rig.AddUdpDevice(peer::Family::ZyrQt, "127.0.0.2");
        rig.Start();
        if (!rig.RoundTrip(rig.Request(a, 'R', 0x01), UWM_DEVICE_DATA))
        {
            std::printf("no reply from the peer\n");
            return 1;
        }
        const CDevicePacket reply = rig.Request(a, 'R', 0x01);

        std::vector<double> bareRates, rateOf[2], ratioOf[2];
        long lost[2] = {0, 0}, refused[2] = {0, 0};
        bool accounted = true;
        for (int r = 0; r < repeats; ++r)
        {
            long bare = 0;
            double bareMs = seconds * 1000;
            {
                CBareReceiver receiver;
                CSender sender;
                if (!sender.Start("127.0.0.2", receiver.Port(), count, rate, reply.m_frame))
                {
                    std::printf("the sender could not be started: /usr/bin/perl %s\n", BURST_SENDER_SCRIPT);
                    return 1;
                }
                const Offer offer = sender.Wait(static_cast<DWORD>(seconds * 1000) + 30000);
                if (offer.ms > 0)
                    bareMs = offer.ms;
                bare = Settled([&] { return receiver.Count(); }, 300, 10000);
            }
            bareRates.push_back(bare * 1000.0 / bareMs);
            for (int pumpDuring = 1; pumpDuring >= 0; --pumpDuring)
            {
                const ProgramFigures f = OfferToProgram(rig, reply.m_frame, count, rate, seconds, pumpDuring != 0);
                const int k = pumpDuring ? 0 : 1;
                rateOf[k].push_back(f.taken * 1000.0 / f.ms);
                ratioOf[k].push_back(bare > 0 ? static_cast<double>(f.taken) / bare : 0.0);
                lost[k] += f.overflow;
                refused[k] += f.dropped;
                accounted = accounted && f.handled + f.overflow == f.taken;
            }
        }
        std::printf("%7ld %-20s %-22s %-20s %8s %8s\n", rate, "bare receiver", Text(SpreadOf(bareRates), "%.0f").c_str(),
                    "1.00", "-", "-");
        for (int k = 0; k < 2; ++k)
            std::printf("%7ld %-20s %-22s %-20s %8ld %8ld%s\n", rate, k == 0 ? "program, UI pumping" : "program, UI after",
                        Text(SpreadOf(rateOf[k]), "%.0f").c_str(), Text(SpreadOf(ratioOf[k]), "%.2f").c_str(), lost[k],
                        refused[k], accounted ? "" : "  (not every reply accounted for)");
        std::fflush(stdout);
        rig.Stop();
    }
    return 0;
}
