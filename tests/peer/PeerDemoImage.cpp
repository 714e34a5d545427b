#include "PeerDemoImage.h"

#include "DevicePeer.h"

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

// Little writer of one 56-byte page.
class CPageWriter {
public:
    explicit CPageWriter(Value& v) : m_v(v) { m_v.fill(0); }
    void F(std::size_t at, float f) { std::memcpy(&m_v[at], &f, 4); }
    void B(std::size_t at, std::uint8_t b) { m_v[at] = b; }
    void U16(std::size_t at, std::uint16_t w) { std::memcpy(&m_v[at], &w, 2); }
    void I16(std::size_t at, std::int16_t w) { std::memcpy(&m_v[at], &w, 2); }
    void I32(std::size_t at, std::int32_t w) { std::memcpy(&m_v[at], &w, 4); }
    // A 4-byte slot: a byte zero-extended.
    void Slot(std::size_t at, std::uint8_t b) { I32(at, b); }
    // A delay in its slot, sign-extended.
    void DelaySlot(std::size_t at, std::int16_t d) { I32(at, d); }
    void Text(std::size_t at, const std::string& s, std::size_t field)
    {
        std::memcpy(&m_v[at], s.data(), s.size() < field ? s.size() : field);
    }

private:
    Value& m_v;
};

// Band fields laid out one after another: what of bands first..last, from offset at.
enum class What { Freq, Q, Gain, BypassByte, BypassSlot };
std::size_t Bands(CPageWriter& w, std::size_t at, const CPeerDemoImage::Band* bands, int first, int last, What what)
{
    for (int b = first; b <= last; ++b) {
        const CPeerDemoImage::Band& band = bands[b];
        switch (what) {
        case What::Freq: w.F(at, band.freq); at += 4; break;
        case What::Q: w.F(at, band.q); at += 4; break;
        case What::Gain: w.F(at, band.gain); at += 4; break;
        case What::BypassByte: w.B(at, band.bypass); at += 1; break;
        case What::BypassSlot: w.Slot(at, band.bypass); at += 4; break;
        }
    }
    return at;
}

// Frequency, Q and gain of one band as three floats, then its bypass slot.
void EdgeBand(CPageWriter& w, std::size_t at, const CPeerDemoImage::Band& b, bool withBypass = true)
{
    w.F(at, b.freq);
    w.F(at + 4, b.q);
    w.F(at + 8, b.gain);
    if (withBypass)
        w.Slot(at + 12, b.bypass);
}

Value DefaultPage(const CPeerDemoImage::Device& d, int ch, int page)
{
    Value v;
    CPageWriter w(v);
    const CPeerDemoImage::Block& k = d.blocks[ch];
    const auto limiterPage = [&] {
        w.U16(0, k.attack);
        w.B(2, k.decay);
        w.F(3, k.threshold);
        auto slot0 = d.presets.find(0);
        if (slot0 != d.presets.end())
            w.Text(7, slot0->second, 32);
        w.Text(39, k.outName, 16);
    };
    if (page >= 3 && page <= 10) {
        const CPeerDemoImage::Band* bands = k.peq[page <= 6 ? 0 : 1];
        switch ((page - 3) % 4) {
        case 0: Bands(w, 0, bands, 0, 13, What::Freq); break;
        case 1: Bands(w, Bands(w, 0, bands, 14, 16, What::Freq), bands, 0, 10, What::Q); break;
        case 2: Bands(w, Bands(w, 0, bands, 11, 16, What::Q), bands, 0, 7, What::Gain); break;
        case 3: Bands(w, Bands(w, 0, bands, 8, 16, What::Gain), bands, 0, 16, What::BypassByte); break;
        }
        return v;
    }
    switch (page) {
    case 1:
        w.F(0, k.level[0]);
        w.F(4, k.level[1]);
        for (int i = 0; i < 4; ++i)
            w.F(8 + 4 * i, k.mixer[i]);
        w.B(24, k.mute[0]);
        w.B(25, k.mute[1]);
        w.F(26, k.xoLow);
        w.F(30, k.xoHigh);
        w.F(34, k.xoGain);
        w.B(38, k.xoType);
        w.I16(39, k.delay[0]);
        w.B(41, k.delayBypass[0]);
        w.I16(42, k.delay[1]);
        w.B(44, k.delayBypass[1]);
        w.B(45, k.polarity[0]);
        w.B(46, k.routing);
        break;
    case 2:
        limiterPage();
        break;
    case 11:
        for (int b = 0; b < 14; ++b)
            w.F(4 * b, k.geq[b]);
        break;
    case 12:
        w.F(0, k.geq[14]);
        for (int b = 0; b < 15; ++b)
            w.B(4 + b, k.geqBypass[b]);
        w.Text(19, k.inName, 16);
        break;
    }
    return v;
}

Value ZyrPage(const CPeerDemoImage::Device& d, int ch, int page)
{
    Value v;
    CPageWriter w(v);
    const CPeerDemoImage::Block& k = d.blocks[ch];
    const int side = page <= 6 ? 0 : 1;
    const CPeerDemoImage::Band* bands = k.peq[side];
    switch (page) {
    case 1:
    case 7:
        w.F(0, k.level[side]);
        w.Slot(4, side == 0 ? k.mute[0] : k.polarity[1]);
        Bands(w, 8, bands, 1, 11, What::Freq);
        break;
    case 2:
    case 8:
        Bands(w, Bands(w, 0, bands, 12, 15, What::Freq), bands, 1, 9, What::Q);
        break;
    case 3:
    case 9:
        Bands(w, Bands(w, 0, bands, 10, 15, What::Q), bands, 1, 7, What::Gain);
        break;
    case 4:
    case 10:
        Bands(w, Bands(w, 0, bands, 8, 15, What::Gain), bands, 1, 5, What::BypassSlot);
        break;
    case 5:
        Bands(w, 0, bands, 6, 15, What::BypassSlot);
        w.Slot(40, k.polarity[0]);
        w.DelaySlot(44, k.delay[0]);
        w.Slot(48, k.delayBypass[0]);
        break;
    case 6:
        EdgeBand(w, 0, bands[0]);
        EdgeBand(w, 16, bands[16]);
        w.Text(37, k.inName, 16);
        break;
    case 11:
        Bands(w, 0, bands, 6, 15, What::BypassSlot);
        w.DelaySlot(40, k.delay[1]);
        w.Slot(44, k.delayBypass[1]);
        break;
    case 12:
        w.F(0, k.xoLow);
        w.F(4, k.xoHigh);
        EdgeBand(w, 8, bands[0]);
        EdgeBand(w, 24, bands[16]);
        break;
    }
    return v;
}

Value AmpPage(const CPeerDemoImage::Device& d, int ch, int page)
{
    Value v;
    CPageWriter w(v);
    const CPeerDemoImage::Block& k = d.blocks[ch];
    const CPeerDemoImage::Band* bands = k.peq[1];
    switch (page) {
    case 1:
        w.F(0, k.level[0]);
        w.Slot(4, k.mute[0]);
        for (int i = 0; i < 4; ++i)
            w.F(8 + 4 * i, k.mixer[i]);
        w.DelaySlot(24, k.delay[0]);
        w.Slot(28, k.delayBypass[0]);
        w.Slot(32, k.polarity[0]);
        w.F(36, k.xoLow);
        w.F(40, k.xoHigh);
        w.F(44, k.xoGain);
        w.B(48, k.xoType);
        break;
    case 2:
        EdgeBand(w, 0, bands[0]);
        EdgeBand(w, 16, bands[16]);
        w.B(32, k.mode);
        break;
    case 3: {
        w.U16(0, k.attack);
        w.B(2, k.decay);
        w.F(3, k.threshold);
        auto slot0 = d.presets.find(0);
        if (slot0 != d.presets.end())
            w.Text(7, slot0->second, 32);
        w.Text(39, k.outName, 16);
        break;
    }
    case 4: Bands(w, 0, bands, 1, 12, What::Freq); break;
    case 5: Bands(w, Bands(w, 0, bands, 13, 15, What::Freq), bands, 1, 9, What::Q); break;
    case 6: Bands(w, Bands(w, 0, bands, 10, 15, What::Q), bands, 1, 6, What::Gain); break;
    case 7: Bands(w, Bands(w, 0, bands, 7, 15, What::Gain), bands, 1, 3, What::BypassSlot); break;
    case 8: Bands(w, 0, bands, 4, 15, What::BypassSlot); break;
    }
    return v;
}

Value SpeakerPage(const CPeerDemoImage::Device& d, int ch, int page)
{
    Value v;
    CPageWriter w(v);
    const CPeerDemoImage::Block& k = d.blocks[ch];
    const int side = page <= 7 ? 0 : 1;
    const CPeerDemoImage::Band* bands = k.peq[side];
    const int band = side == 0 ? page : page - 7;   // pages 3-7 and 10-14 carry bands 1-15
    switch (band) {
    case 3: Bands(w, 0, bands, 1, 12, What::Freq); return v;
    case 4: Bands(w, Bands(w, 0, bands, 13, 15, What::Freq), bands, 1, 9, What::Q); return v;
    case 5: Bands(w, Bands(w, 0, bands, 10, 15, What::Q), bands, 1, 6, What::Gain); return v;
    case 6: Bands(w, Bands(w, 0, bands, 7, 15, What::Gain), bands, 1, 3, What::BypassSlot); return v;
    case 7: Bands(w, 0, bands, 4, 15, What::BypassSlot); return v;
    default: break;
    }
    switch (page) {
    case 1:
        w.F(0, k.level[0]);
        w.Slot(4, k.mute[0]);
        w.Slot(8, k.mode);
        w.Slot(12, k.subsonic);
        w.I32(16, static_cast<std::int32_t>(std::trunc(k.treble)) + 11);
        w.I32(20, static_cast<std::int32_t>(std::trunc(k.bass)) + 11);
        w.DelaySlot(24, k.delay[0]);
        w.Slot(28, k.delayBypass[0]);
        w.Slot(32, k.polarity[0]);
        EdgeBand(w, 36, bands[0], false);
        break;
    case 2:
        w.Slot(0, bands[0].bypass);
        EdgeBand(w, 4, bands[16]);
        w.Text(28, k.inName, 16);
        break;
    case 8:
        w.F(0, k.level[1]);
        w.F(4, k.xoLow);
        w.F(8, k.xoHigh);
        w.DelaySlot(12, k.delay[1]);
        w.Slot(16, k.delayBypass[1]);
        w.Slot(20, k.polarity[1]);
        EdgeBand(w, 24, bands[0]);
        w.F(40, bands[16].freq);
        w.F(44, bands[16].q);
        break;
    case 9:
        w.F(0, bands[16].gain);
        w.Slot(4, bands[16].bypass);
        w.Text(8, k.outName, 16);
        break;
    }
    return v;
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

Value CPeerDemoImage::Page(Family family, const Device& device, int channel, int page)
{
    switch (family) {
    case Family::ZyrQt:
    case Family::ZyrQv: return ZyrPage(device, channel, page);
    case Family::DigitalAmp: return AmpPage(device, channel, page);
    case Family::ActiveSpeaker: return SpeakerPage(device, channel, page);
    default: return DefaultPage(device, channel, page);
    }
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
