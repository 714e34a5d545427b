#include "PeerDemoImage.h"

#include "DevicePeer.h"
#include "PeerPageFields.h"

#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace peer {

namespace {

const float kResetFreqs[17] = {20,   25,   40,   65,   100,  160,  250,   400,  650,
                               1000, 1600, 2500, 4000, 6500, 10000, 16000, 18000};
const double kMsPerSample = 0.0208;

bool IsSpeaker(Family f)
{
    return f == Family::ZyrQt || f == Family::ZyrQv || f == Family::ActiveSpeaker;
}

// UTF-8 to the devices' code page (949); names are cut to their field on a character boundary.
std::string ToDevice(const std::string& utf8, std::size_t field)
{
    if (utf8.empty())
        return std::string();
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &wide[0], n);
    std::string out;
    for (wchar_t c : wide) {
        char bytes[8] = {};
        const int k = ::WideCharToMultiByte(949, 0, &c, 1, bytes, sizeof(bytes), nullptr, nullptr);
        if (k <= 0 || out.size() + static_cast<std::size_t>(k) > field)
            break;
        out.append(bytes, static_cast<std::size_t>(k));
    }
    return out;
}

// Tokens of a line: words, and texts in double quotes (which may hold blanks).
std::vector<std::string> Tokens(const std::string& line)
{
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        if (i >= line.size() || line[i] == '#')
            break;
        if (line[i] == '"') {
            const std::size_t end = line.find('"', i + 1);
            out.push_back(line.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1));
            i = end == std::string::npos ? line.size() : end + 1;
        } else {
            std::size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r')
                ++end;
            out.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return out;
}

bool Number(const std::string& text, double& out)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end != nullptr && *end == '\0' && std::isfinite(out);
}

// "a/b/c" or "a,b,c" as numbers.
bool Numbers(const std::string& text, char separator, std::vector<double>& out)
{
    out.clear();
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, separator)) {
        double v = 0;
        if (!Number(part, v))
            return false;
        out.push_back(v);
    }
    return !out.empty();
}

std::int16_t DelaySamples(double ms)
{
    // The device holds the delay one above the samples it shows.
    const double samples = std::ceil(ms / kMsPerSample - 1e-9);
    return static_cast<std::int16_t>(samples < 0 ? 1 : (samples > 4800 ? 4801 : samples + 1));
}

}  // namespace

CPeerDemoImage::Device CPeerDemoImage::Reset(Family family)
{
    Device d;
    for (int ch = 0; ch < kChannelBlocks; ++ch) {
        Block& k = d.blocks[ch];
        for (auto& side : k.peq)
            for (int b = 0; b < 17; ++b)
                side[b] = Band{kResetFreqs[b], 0.5f, 0, 0};
        for (int b = 0; b < 15; ++b)
            k.geqBypass[b] = 1;
        for (int i = 0; i < 4; ++i)
            k.mixer[i] = i == ch ? 0.0f : -80.0f;
        k.xoType = IsSpeaker(family) ? 2 : 4;
        k.routing = static_cast<std::uint8_t>(ch);
        k.mode = family == Family::DigitalAmp ? 3 : 1;
    }
    return d;
}

bool CPeerDemoImage::Load(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::stringstream all;
    all << in.rdbuf();
    return Parse(all.str(), error);
}

bool CPeerDemoImage::Parse(const std::string& utf8, std::string& error)
{
    std::stringstream in(utf8);
    std::string line;
    Device* device = nullptr;
    Family family = Family::XeXu9x9;
    int number = 0;
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(number) + ": " + what;
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        if (number == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0)
            line.erase(0, 3);
        const std::vector<std::string> t = Tokens(line);
        if (t.empty())
            continue;
        if (t[0].size() > 2 && t[0].front() == '[' && t[0].back() == ']') {
            family = FamilyFromText(t[0].substr(1, t[0].size() - 2));
            if (std::string(FamilyText(family)) != t[0].substr(1, t[0].size() - 2))
                return fail("unknown family " + t[0]);
            if (!m_devices.count(family))
                m_devices[family] = Reset(family);
            device = &m_devices[family];
            continue;
        }
        if (device == nullptr)
            return fail("a statement before the first [family]");
        if (t[0] == "preset" || t[0] == "current") {
            double slot = 0;
            if (t.size() < 2 || !Number(t[1], slot) || slot < 1 || slot > 241)
                return fail("a preset slot from 1 to 241");
            if (t[0] == "current")
                device->current = static_cast<int>(slot) - 1;
            else
                device->presets[static_cast<int>(slot) - 1] = ToDevice(t.size() > 2 ? t[2] : "", 32);
            continue;
        }
        double n = 0;
        if ((t[0] != "in" && t[0] != "out") || t.size() < 2 || !Number(t[1], n) || n < 1 || n > kChannelBlocks)
            return fail("expected [family], in N, out N, preset or current");
        const int side = t[0] == "in" ? 0 : 1;
        Block& k = device->blocks[static_cast<int>(n) - 1];
        for (std::size_t i = 2; i < t.size(); i += 2) {
            const std::string& key = t[i];
            if (i + 1 >= t.size())
                return fail(key + " without a value");
            const std::string& value = t[i + 1];
            std::vector<double> v;
            double x = 0;
            const bool one = Number(value, x);
            if (key == "name") {
                (side == 0 ? k.inName : k.outName) = ToDevice(value, kNameSize);
            } else if (key == "level" && one) {
                k.level[side] = static_cast<float>(x);
            } else if (key == "mute" && one) {
                k.mute[side] = static_cast<std::uint8_t>(x != 0);
            } else if (key == "polarity" && one) {
                k.polarity[side] = static_cast<std::uint8_t>(x != 0);
            } else if (key == "delay" && one) {
                k.delay[side] = DelaySamples(x);
                k.delayBypass[side] = x > 0 ? 0 : 1;
            } else if (key == "peq") {
                const std::size_t colon = value.find(':');
                double b = 0;
                if (colon == std::string::npos || !Number(value.substr(0, colon), b) || b < 0 || b > 16 ||
                    !Numbers(value.substr(colon + 1), '/', v) || v.size() < 3)
                    return fail("peq BAND:FREQ/Q/GAIN[/BYPASS]");
                Band& band = k.peq[side][static_cast<int>(b)];
                band = Band{static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]),
                            static_cast<std::uint8_t>(v.size() > 3 && v[3] != 0)};
            } else if (key == "geq" && Numbers(value, ',', v) && v.size() <= 15) {
                for (std::size_t b = 0; b < v.size(); ++b) {
                    k.geq[b] = static_cast<float>(v[b]);
                    k.geqBypass[b] = 0;
                }
            } else if (key == "mixer" && Numbers(value, ',', v) && v.size() == 4) {
                for (int m = 0; m < 4; ++m)
                    k.mixer[m] = static_cast<float>(v[static_cast<std::size_t>(m)]);
            } else if (key == "crossover" && Numbers(value, '/', v) && v.size() >= 2 && v.size() <= 4) {
                k.xoLow = static_cast<float>(v[0]);
                k.xoHigh = static_cast<float>(v[1]);
                if (v.size() > 2)
                    k.xoType = static_cast<std::uint8_t>(v[2]);
                if (v.size() > 3)
                    k.xoGain = static_cast<float>(v[3]);
            } else if (key == "limiter" && Numbers(value, '/', v) && v.size() == 3) {
                k.threshold = static_cast<float>(v[0]);
                k.attack = static_cast<std::uint16_t>(v[1]);
                k.decay = static_cast<std::uint8_t>(v[2]);
            } else if (key == "routing" && one) {
                k.routing = static_cast<std::uint8_t>(x);
            } else if (key == "mode" && one) {
                k.mode = static_cast<std::uint8_t>(x);
            } else if (key == "subsonic" && one) {
                k.subsonic = static_cast<std::uint8_t>(x);
            } else if (key == "treble" && one) {
                k.treble = static_cast<float>(x);
            } else if (key == "bass" && one) {
                k.bass = static_cast<float>(x);
            } else {
                return fail("cannot read " + key + " " + value);
            }
        }
    }
    return true;
}

const CPeerDemoImage::Device& CPeerDemoImage::Of(Family family) const
{
    static const Device none;
    auto found = m_devices.find(family);
    return found != m_devices.end() ? found->second : none;
}

namespace {

// The number a block of the description gives a page field.
double FieldValue(const CPeerDemoImage::Block& k, const PageField& f)
{
    const int s = f.side;
    const int i = f.item;
    switch (f.field) {
    case Field::Level: return k.level[s];
    case Field::Mute: return k.mute[s];
    case Field::Mixer: return k.mixer[i];
    case Field::Delay: return k.delay[s];
    case Field::DelayBypass: return k.delayBypass[s];
    case Field::Polarity: return k.polarity[s];
    case Field::InputRouting: return k.routing;
    case Field::Mode: return k.mode;
    case Field::SubSonic: return k.subsonic;
    case Field::Treble: return k.treble;
    case Field::Bass: return k.bass;
    case Field::PeqFreq: return k.peq[s][i].freq;
    case Field::PeqQ: return k.peq[s][i].q;
    case Field::PeqBoost: return k.peq[s][i].gain;
    case Field::PeqBypass: return k.peq[s][i].bypass;
    case Field::GeqBoost: return k.geq[i];
    case Field::GeqBypass: return k.geqBypass[i];
    case Field::XoverLow: return k.xoLow;
    case Field::XoverHigh: return k.xoHigh;
    case Field::XoverGain: return k.xoGain;
    case Field::XoverType: return k.xoType;
    case Field::LimiterAttack: return k.attack;
    case Field::LimiterDecay: return k.decay;
    case Field::LimiterThreshold: return k.threshold;
    default: return 0;  // the device's standby and status bytes: none described
    }
}

}  // namespace

Value CPeerDemoImage::Page(Family family, const Device& device, int channel, int page)
{
    Value v{};
    // Every field the family's pages carry on this page, at its place.
    const Block& k = device.blocks[channel];
    for (const PageField& f : PageFields(family)) {
        if (f.page != page)
            continue;
        if (f.field == Field::InputName)
            WriteText(v, f, k.inName);
        else if (f.field == Field::OutputName)
            WriteText(v, f, k.outName);
        else if (f.field == Field::PresetName0) {
            auto slot0 = device.presets.find(0);
            WriteText(v, f, slot0 != device.presets.end() ? slot0->second : std::string());
        } else
            WriteField(v, f, FieldValue(k, f));
    }
    return v;
}

void CPeerDemoImage::ApplyTo(CDevicePeer& peer, int id, Family family) const
{
    const Device& d = Has(family) ? Of(family) : Reset(family);
    for (int ch = 0; ch < kChannelBlocks; ++ch) {
        for (int page = 1; page <= LastPage(family); ++page)
            peer.SetPage(id, ch, page, Page(family, d, ch, page));
        // The names as the channel-name codes read them.
        const Block& k = d.blocks[ch];
        peer.SetValue(id, 0x8A, 0, static_cast<std::uint8_t>(ch), k.inName.data(), k.inName.size());
        peer.SetValue(id, 0x84, 0, static_cast<std::uint8_t>(ch), k.outName.data(), k.outName.size());
    }
    std::uint8_t used[32] = {};
    for (const auto& preset : d.presets) {
        used[preset.first / 8] |= static_cast<std::uint8_t>(1u << (preset.first % 8));
        peer.SetValue(id, 0x85, static_cast<std::uint8_t>(preset.first), 0, preset.second.data(), preset.second.size());
    }
    peer.SetValue(id, 0x88, 0, 0, used, sizeof(used));
    const std::uint32_t current = static_cast<std::uint32_t>(d.current);
    peer.SetValue(id, 0x89, 0, 0, &current, sizeof(current));
}

}  // namespace peer
