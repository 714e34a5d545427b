#include "PeerPageFields.h"

#include <cmath>
#include <cstring>
#include <map>

namespace peer {

namespace {

using E = Encoding;
using F = Field;

struct Builder {
    std::vector<PageField> fields;
    void Add(F f, int side, int item, int page, int offset, E e)
    {
        fields.push_back(PageField{f, side, item, page, offset, e});
    }
    // A run of values laid back to back from (page, offset) on, `usable` bytes of each page
    // in use, running on into the next pages.
    struct Stream {
        Builder& b;
        int page;
        int offset;
        int usable;
        void Put(F f, int side, int item, E e, int size)
        {
            if (offset + size > usable) {
                ++page;
                offset = 0;
            }
            b.Add(f, side, item, page, offset, e);
            offset += size;
        }
    };
    // PEQ bands first..last of a side: every frequency, every Q, every boost, every bypass.
    void Bands(int side, int first, int last, int page, int offset, int usable, E bypass, int bypassSize)
    {
        Stream s{*this, page, offset, usable};
        for (F f : {F::PeqFreq, F::PeqQ, F::PeqBoost})
            for (int b = first; b <= last; ++b)
                s.Put(f, side, b, E::Float, 4);
        for (int b = first; b <= last; ++b)
            s.Put(F::PeqBypass, side, b, bypass, bypassSize);
    }
    // One edge band kept whole at (page, offset): frequency, Q, boost, bypass slot.
    void EdgeBand(int side, int band, int page, int offset, bool withBypass = true)
    {
        Add(F::PeqFreq, side, band, page, offset, E::Float);
        Add(F::PeqQ, side, band, page, offset + 4, E::Float);
        Add(F::PeqBoost, side, band, page, offset + 8, E::Float);
        if (withBypass)
            Add(F::PeqBypass, side, band, page, offset + 12, E::ByteSlot);
    }
    void Limiter(int page)
    {
        Add(F::LimiterAttack, 0, 0, page, 0, E::U16);
        Add(F::LimiterDecay, 0, 0, page, 2, E::Byte);
        Add(F::LimiterThreshold, 0, 0, page, 3, E::Float);
        Add(F::PresetName0, 0, 0, page, 7, E::Text32);
        Add(F::OutputName, 1, 0, page, 39, E::Text16);
    }
};

std::vector<PageField> DefaultLayout()
{
    Builder b;
    b.Add(F::Level, 0, 0, 1, 0, E::Float);
    b.Add(F::Level, 1, 0, 1, 4, E::Float);
    for (int i = 0; i < 4; ++i)
        b.Add(F::Mixer, 0, i, 1, 8 + 4 * i, E::Float);
    b.Add(F::Mute, 0, 0, 1, 24, E::Byte);
    b.Add(F::Mute, 1, 0, 1, 25, E::Byte);
    b.Add(F::XoverLow, 0, 0, 1, 26, E::Float);
    b.Add(F::XoverHigh, 0, 0, 1, 30, E::Float);
    b.Add(F::XoverGain, 0, 0, 1, 34, E::Float);
    b.Add(F::XoverType, 0, 0, 1, 38, E::Byte);
    b.Add(F::Delay, 0, 0, 1, 39, E::I16);
    b.Add(F::DelayBypass, 0, 0, 1, 41, E::Byte);
    b.Add(F::Delay, 1, 0, 1, 42, E::I16);
    b.Add(F::DelayBypass, 1, 0, 1, 44, E::Byte);
    b.Add(F::Polarity, 0, 0, 1, 45, E::Byte);
    b.Add(F::InputRouting, 0, 0, 1, 46, E::Byte);
    b.Limiter(2);
    b.Bands(0, 0, 16, 3, 0, 56, E::Byte, 1);
    b.Bands(1, 0, 16, 7, 0, 56, E::Byte, 1);
    Builder::Stream geq{b, 11, 0, 56};
    for (int i = 0; i < 15; ++i)
        geq.Put(F::GeqBoost, 0, i, E::Float, 4);
    for (int i = 0; i < 15; ++i)
        geq.Put(F::GeqBypass, 0, i, E::Byte, 1);
    b.Add(F::InputName, 0, 0, 12, 19, E::Text16);
    return b.fields;
}

std::vector<PageField> ZyrLayout()
{
    Builder b;
    b.Add(F::Level, 0, 0, 1, 0, E::Float);
    b.Add(F::Mute, 0, 0, 1, 4, E::ByteSlot);
    b.Bands(0, 1, 15, 1, 8, 52, E::ByteSlot, 4);
    b.Add(F::Polarity, 0, 0, 5, 40, E::ByteSlot);
    b.Add(F::Delay, 0, 0, 5, 44, E::I16Slot);
    b.Add(F::DelayBypass, 0, 0, 5, 48, E::ByteSlot);
    b.EdgeBand(0, 0, 6, 0);
    b.EdgeBand(0, 16, 6, 16);
    b.Add(F::Standby, 0, 0, 6, 32, E::Byte);
    b.Add(F::StatusWord, 0, 0, 6, 33, E::U16);
    b.Add(F::StatusByte, 0, 0, 6, 35, E::Byte);
    b.Add(F::ExtraStatus, 0, 0, 6, 36, E::Byte);
    b.Add(F::InputName, 0, 0, 6, 37, E::Text16);
    b.Add(F::Level, 1, 0, 7, 0, E::Float);
    b.Add(F::Polarity, 1, 0, 7, 4, E::ByteSlot);
    b.Bands(1, 1, 15, 7, 8, 52, E::ByteSlot, 4);
    b.Add(F::Delay, 1, 0, 11, 40, E::I16Slot);
    b.Add(F::DelayBypass, 1, 0, 11, 44, E::ByteSlot);
    b.Add(F::XoverLow, 0, 0, 12, 0, E::Float);
    b.Add(F::XoverHigh, 0, 0, 12, 4, E::Float);
    b.EdgeBand(1, 0, 12, 8);
    b.EdgeBand(1, 16, 12, 24);
    return b.fields;
}

std::vector<PageField> DigitalAmpLayout()
{
    Builder b;
    b.Add(F::Level, 0, 0, 1, 0, E::Float);
    b.Add(F::Mute, 0, 0, 1, 4, E::ByteSlot);
    for (int i = 0; i < 4; ++i)
        b.Add(F::Mixer, 0, i, 1, 8 + 4 * i, E::Float);
    b.Add(F::Delay, 0, 0, 1, 24, E::I16Slot);
    b.Add(F::DelayBypass, 0, 0, 1, 28, E::ByteSlot);
    b.Add(F::Polarity, 0, 0, 1, 32, E::ByteSlot);
    b.Add(F::XoverLow, 0, 0, 1, 36, E::Float);
    b.Add(F::XoverHigh, 0, 0, 1, 40, E::Float);
    b.Add(F::XoverGain, 0, 0, 1, 44, E::Float);
    b.Add(F::XoverType, 0, 0, 1, 48, E::Byte);
    b.EdgeBand(1, 0, 2, 0);
    b.EdgeBand(1, 16, 2, 16);
    b.Add(F::Mode, 0, 0, 2, 32, E::Byte);
    b.Add(F::Standby, 0, 0, 2, 33, E::Byte);
    b.Add(F::StatusWord, 0, 0, 2, 34, E::U16);
    b.Add(F::StatusByte, 0, 0, 2, 36, E::Byte);
    b.Limiter(3);
    b.Bands(1, 1, 15, 4, 0, 48, E::ByteSlot, 4);
    return b.fields;
}

std::vector<PageField> ActiveSpeakerLayout()
{
    Builder b;
    b.Add(F::Level, 0, 0, 1, 0, E::Float);
    b.Add(F::Mute, 0, 0, 1, 4, E::ByteSlot);
    b.Add(F::Mode, 0, 0, 1, 8, E::ByteSlot);
    b.Add(F::SubSonic, 0, 0, 1, 12, E::ByteSlot);
    b.Add(F::Treble, 0, 0, 1, 16, E::Tone);
    b.Add(F::Bass, 0, 0, 1, 20, E::Tone);
    b.Add(F::Delay, 0, 0, 1, 24, E::I16Slot);
    b.Add(F::DelayBypass, 0, 0, 1, 28, E::ByteSlot);
    b.Add(F::Polarity, 0, 0, 1, 32, E::ByteSlot);
    b.EdgeBand(0, 0, 1, 36, false);
    b.Add(F::PeqBypass, 0, 0, 2, 0, E::ByteSlot);
    b.EdgeBand(0, 16, 2, 4);
    b.Add(F::ExtraStatus, 0, 1, 2, 20, E::ByteSlot);
    b.Add(F::ExtraStatus, 0, 2, 2, 24, E::ByteSlot);
    b.Add(F::InputName, 0, 0, 2, 28, E::Text16);
    b.Bands(0, 1, 15, 3, 0, 48, E::ByteSlot, 4);
    b.Add(F::Level, 1, 0, 8, 0, E::Float);
    b.Add(F::XoverLow, 0, 0, 8, 4, E::Float);
    b.Add(F::XoverHigh, 0, 0, 8, 8, E::Float);
    b.Add(F::Delay, 1, 0, 8, 12, E::I16Slot);
    b.Add(F::DelayBypass, 1, 0, 8, 16, E::ByteSlot);
    b.Add(F::Polarity, 1, 0, 8, 20, E::ByteSlot);
    b.EdgeBand(1, 0, 8, 24);
    b.Add(F::PeqFreq, 1, 16, 8, 40, E::Float);
    b.Add(F::PeqQ, 1, 16, 8, 44, E::Float);
    b.Add(F::PeqBoost, 1, 16, 9, 0, E::Float);
    b.Add(F::PeqBypass, 1, 16, 9, 4, E::ByteSlot);
    b.Add(F::OutputName, 1, 0, 9, 8, E::Text16);
    b.Bands(1, 1, 15, 10, 0, 48, E::ByteSlot, 4);
    return b.fields;
}

std::size_t SizeOf(E e)
{
    switch (e) {
    case E::Byte: return 1;
    case E::U16:
    case E::I16: return 2;
    case E::Text16: return 16;
    case E::Text32: return 32;
    default: return 4;
    }
}

}  // namespace

const std::vector<PageField>& PageFields(Family family)
{
    static const std::map<Family, std::vector<PageField>> layouts = {
        {Family::XeXu9x9, DefaultLayout()},
        {Family::XeXu7x9, DefaultLayout()},
        {Family::ZyrQt, ZyrLayout()},
        {Family::ZyrQv, ZyrLayout()},
        {Family::DigitalAmp, DigitalAmpLayout()},
        {Family::ActiveSpeaker, ActiveSpeakerLayout()},
    };
    return layouts.at(family);
}

const PageField* FindPageField(Family family, Field field, int side, int item)
{
    for (const PageField& f : PageFields(family))
        if (f.field == field && f.side == side && f.item == item)
            return &f;
    return nullptr;
}

bool IsText(const PageField& f) { return f.encoding == E::Text16 || f.encoding == E::Text32; }

bool IsDeviceWide(Field field)
{
    switch (field) {
    case F::PresetName0:
    case F::Standby:
    case F::StatusWord:
    case F::StatusByte:
    case F::ExtraStatus: return true;
    default: return false;
    }
}

double ReadField(const Value& page, const PageField& f)
{
    const std::uint8_t* p = page.data() + f.offset;
    switch (f.encoding) {
    case E::Float: {
        float v;
        std::memcpy(&v, p, 4);
        return v;
    }
    case E::Byte:
    case E::ByteSlot: return p[0];
    case E::U16: return p[0] | (p[1] << 8);
    case E::I16:
    case E::I16Slot: return static_cast<std::int16_t>(p[0] | (p[1] << 8));
    case E::Tone: {
        std::int32_t v;
        std::memcpy(&v, p, 4);
        return v - 11;
    }
    default: return 0;
    }
}

void WriteField(Value& page, const PageField& f, double value)
{
    std::uint8_t* p = page.data() + f.offset;
    switch (f.encoding) {
    case E::Float: {
        const float v = static_cast<float>(value);
        std::memcpy(p, &v, 4);
        break;
    }
    case E::Byte: p[0] = static_cast<std::uint8_t>(value); break;
    case E::ByteSlot: {
        const std::uint32_t v = static_cast<std::uint8_t>(value);
        std::memcpy(p, &v, 4);
        break;
    }
    case E::U16:
    case E::I16: {
        const std::uint16_t v = static_cast<std::uint16_t>(static_cast<std::int32_t>(value));
        std::memcpy(p, &v, 2);
        break;
    }
    case E::I16Slot: {
        const std::int32_t v = static_cast<std::int16_t>(static_cast<std::int32_t>(value));
        std::memcpy(p, &v, 4);
        break;
    }
    case E::Tone: {
        const std::int32_t v = static_cast<std::int32_t>(std::trunc(value)) + 11;
        std::memcpy(p, &v, 4);
        break;
    }
    default: break;
    }
}

std::string ReadText(const Value& page, const PageField& f)
{
    const char* p = reinterpret_cast<const char*>(page.data() + f.offset);
    const std::size_t size = SizeOf(f.encoding);
    std::size_t n = 0;
    while (n < size && p[n] != 0)
        ++n;
    return std::string(p, n);
}

void WriteText(Value& page, const PageField& f, const std::string& text)
{
    const std::size_t size = SizeOf(f.encoding);
    std::memset(page.data() + f.offset, 0, size);
    std::memcpy(page.data() + f.offset, text.data(), text.size() < size ? text.size() : size);
}

const char* FieldName(Field field)
{
    switch (field) {
    case F::Level: return "level";
    case F::Mute: return "mute";
    case F::Mixer: return "mixer";
    case F::Delay: return "delay";
    case F::DelayBypass: return "delay bypass";
    case F::Polarity: return "polarity";
    case F::InputRouting: return "input routing";
    case F::Mode: return "mode";
    case F::SubSonic: return "subsonic";
    case F::Treble: return "treble";
    case F::Bass: return "bass";
    case F::PeqFreq: return "PEQ frequency";
    case F::PeqQ: return "PEQ Q";
    case F::PeqBoost: return "PEQ boost";
    case F::PeqBypass: return "PEQ bypass";
    case F::GeqBoost: return "GEQ boost";
    case F::GeqBypass: return "GEQ bypass";
    case F::XoverLow: return "crossover low";
    case F::XoverHigh: return "crossover high";
    case F::XoverGain: return "crossover gain";
    case F::XoverType: return "crossover type";
    case F::LimiterAttack: return "limiter attack";
    case F::LimiterDecay: return "limiter decay";
    case F::LimiterThreshold: return "limiter threshold";
    case F::InputName: return "input name";
    case F::OutputName: return "output name";
    case F::PresetName0: return "preset name 0";
    case F::Standby: return "standby";
    case F::StatusWord: return "status word";
    case F::StatusByte: return "status byte";
    case F::ExtraStatus: return "extra status";
    }
    return "?";
}

std::string Describe(const PageField& f)
{
    std::string s = FieldName(f.field);
    s += " side " + std::to_string(f.side);
    switch (f.field) {
    case F::PeqFreq:
    case F::PeqQ:
    case F::PeqBoost:
    case F::PeqBypass:
    case F::GeqBoost:
    case F::GeqBypass: s += " band " + std::to_string(f.item); break;
    case F::Mixer: s += " input " + std::to_string(f.item); break;
    case F::ExtraStatus: s += " byte " + std::to_string(f.item); break;
    default: break;
    }
    s += " (page " + std::to_string(f.page) + " byte " + std::to_string(f.offset) + ")";
    return s;
}

std::vector<ReadPages> FullReadPlan(Family family)
{
    switch (family) {
    case Family::ZyrQt: return {{0, 7, 12}, {1, 7, 12}, {2, 7, 12}, {3, 1, 6}};
    case Family::ZyrQv: return {{1, 7, 12}, {0, 1, 6}};
    case Family::ActiveSpeaker: return {{1, 8, 14}, {2, 8, 14}, {0, 1, 7}};
    case Family::DigitalAmp: return {{0, 1, 8}, {1, 1, 8}};
    default: return {{0, 1, 12}, {1, 1, 12}, {2, 1, 12}, {3, 1, 12}};
    }
}

}  // namespace peer
