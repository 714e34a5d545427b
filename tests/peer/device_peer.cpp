// device_peer.exe: the device test peer as a program of its own, for benchmarks and manual runs.
//
//   device_peer --udp ZYR-QT@127.0.0.2:30400 --serial DigitalAmp@COM102 --pages 7
//               [--behaviour late:300] [--flood 10000] [--seconds 60]
//   device_peer --udp ZYR-QT@127.0.0.2:9090 --demo tools/demo/demo-image
//
// Plays the devices until a line or end of input arrives on stdin, or --seconds pass; prints
// one line per device at start ("device <id> <family> <where>") and its counts at the end.
// --flood N: once a UDP device has taken its first request, it sends N read replies (code 0x01,
// channel 0) to the sender as fast as it can.
// --demo FILE: the devices hold the installation the file describes (PeerDemoImage.h) instead
// of --pages' patterns.
#include "DevicePeer.h"
#include "PeerDemoImage.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

using namespace peer;

namespace {

bool ParseBehaviour(const std::string& text, Behaviour& b)
{
    const std::string name = text.substr(0, text.find(':'));
    const std::string arg = text.find(':') == std::string::npos ? "" : text.substr(text.find(':') + 1);
    static const struct {
        const char* name;
        Mode mode;
    } modes[] = {{"normal", Mode::Normal},          {"silent", Mode::Silent},
                 {"garbage", Mode::Garbage},        {"wrong-header", Mode::WrongHeader},
                 {"bad-marker", Mode::BadMarker},   {"runt", Mode::Runt},
                 {"oversized", Mode::Oversized},    {"foreign", Mode::ForeignSender},
                 {"split", Mode::Split},            {"joined", Mode::Joined},
                 {"noise", Mode::NoiseBefore}};
    if (name == "late") {
        b = Behaviour::Late(static_cast<unsigned>(std::strtoul(arg.c_str(), nullptr, 10)));
        return true;
    }
    if (name == "twice") {
        b = Behaviour::Twice();
        return true;
    }
    for (const auto& m : modes) {
        if (name == m.name) {
            b = Behaviour::Of(m.mode);
            if (!arg.empty())
                b.size = std::strtoul(arg.c_str(), nullptr, 10);
            return true;
        }
    }
    return false;
}

int Usage()
{
    std::fprintf(stderr,
                 "usage: device_peer [--udp FAMILY@ADDRESS:PORT]... [--serial FAMILY@COMn]...\n"
                 "                   [--pages SEED | --demo FILE] [--behaviour MODE[:N]] [--flood N]\n"
                 "                   [--seconds S]\n"
                 "modes: normal silent late:MS twice garbage wrong-header bad-marker runt[:N]\n"
                 "       oversized[:N] foreign split[:N] joined noise[:N]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    struct Spec {
        bool udp;
        Family family;
        std::string where;
        std::uint16_t port;
    };
    std::vector<Spec> specs;
    Behaviour behaviour;
    long seed = -1;
    unsigned long seconds = 0;
    std::size_t flood = 0;
    std::string demo;

    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if ((a == "--udp" || a == "--serial") && hasValue) {
            const std::string v = argv[++i];
            const auto at = v.find('@');
            if (at == std::string::npos)
                return Usage();
            Spec s{a == "--udp", FamilyFromText(v.substr(0, at)), v.substr(at + 1), 0};
            if (s.udp) {
                const auto colon = s.where.find(':');
                if (colon == std::string::npos)
                    return Usage();
                s.port = static_cast<std::uint16_t>(std::strtoul(s.where.c_str() + colon + 1, nullptr, 10));
                s.where.resize(colon);
            }
            specs.push_back(s);
        } else if (a == "--pages" && hasValue) {
            seed = std::strtol(argv[++i], nullptr, 10);
        } else if (a == "--demo" && hasValue) {
            demo = argv[++i];
        } else if (a == "--behaviour" && hasValue) {
            if (!ParseBehaviour(argv[++i], behaviour))
                return Usage();
        } else if (a == "--seconds" && hasValue) {
            seconds = std::strtoul(argv[++i], nullptr, 10);
        } else if (a == "--flood" && hasValue) {
            flood = std::strtoul(argv[++i], nullptr, 10);
        } else {
            return Usage();
        }
    }
    if (specs.empty())
        return Usage();

    CPeerDemoImage image;
    std::string error;
    if (!demo.empty() && !image.Load(demo, error)) {
        std::fprintf(stderr, "device_peer: %s: %s\n", demo.c_str(), error.c_str());
        return 1;
    }

    CDevicePeer peer;
    std::vector<int> ids;
    for (const Spec& s : specs) {
        const int id = s.udp ? peer.AddUdpDevice(s.family, s.where, s.port)
                             : peer.AddSerialDevice(s.family, s.where);
        if (id < 0) {
            std::fprintf(stderr, "device_peer: %s\n", peer.LastError().c_str());
            return 1;
        }
        if (!demo.empty())
            image.ApplyTo(peer, id, s.family);
        else if (seed >= 0)
            peer.FillPages(id, static_cast<std::uint32_t>(seed));
        peer.SetBehaviour(id, behaviour);
        ids.push_back(id);
        if (s.udp)
            std::printf("device %d %s %s:%u\n", id, FamilyText(s.family), s.where.c_str(),
                        peer.UdpPort(id));
        else
            std::printf("device %d %s %s\n", id, FamilyText(s.family), s.where.c_str());
    }
    std::fflush(stdout);

    std::atomic<bool> done{false};
    std::vector<std::thread> flooders;
    if (flood) {
        for (std::size_t k = 0; k < ids.size(); ++k) {
            if (!specs[k].udp)
                continue;
            const int id = ids[k];
            flooders.emplace_back([&peer, &done, id, flood] {
                while (!done && !peer.WaitForFrames(id, 1, 200)) {
                }
                if (done)
                    return;
                Frame reply = MakeFrame(peer.Header(id), kLetterRead, 0x01, 0, 0);
                const std::size_t n = peer.Flood(id, reply, flood);
                std::printf("device %d flooded %zu of %zu\n", id, n, flood);
                std::fflush(stdout);
            });
        }
    }

    HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    std::thread reader([&done, input] {
        char c;
        DWORD n;
        while (!done && ReadFile(input, &c, 1, &n, nullptr) && n == 1 && c != '\n') {
        }
        done = true;
    });
    reader.detach();
    const ULONGLONG end = seconds ? GetTickCount64() + seconds * 1000ULL : 0;
    while (!done && (!end || GetTickCount64() < end))
        Sleep(50);
    done = true;
    for (auto& t : flooders)
        t.join();

    for (int id : ids) {
        std::printf("device %d received %zu sent %zu stores(0xF0) %d page-ends %d\n", id,
                    peer.ReceivedCount(id), peer.SentCount(id), peer.StoreCount(id, kCodePage),
                    peer.PageEndCount(id));
    }
    peer.Stop();
    return 0;
}
