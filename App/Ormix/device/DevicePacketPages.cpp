// The 56-byte parameter pages (code 0xF0) of every model family, filled from
// and stored into the parameter image. Each layout is a table of fields; a
// field names its page, its place in the page, how it is coded and where it
// lives in the image.
#include "DevicePacket.h"

#include <cstring>
#include <vector>

#include "DSPDataBase_7699.h"

namespace
{
enum FieldKind : BYTE
{
    FIELD_F32,    // 4 bytes as stored
    FIELD_U8,     // 1 byte
    FIELD_U16,    // 2 bytes as stored (16-bit numbers, the packed delay)
    FIELD_RAW32,  // 32 bytes (preset-name slot 0)
    FIELD_NAME16, // 16 bytes of a name, stored only when the page's name is not empty
    FIELD_SLOT8,  // a byte in a 4-byte slot, zero-extended
    FIELD_SLOTD,  // a 16-bit delay in a 4-byte slot, sign-extended
    FIELD_TONE,   // treble or bass as a signed 32-bit number: whole dB plus 11
};

enum : BYTE
{
    FIELD_IN_CHANNEL = 0, // offset within the channel block of byte 5
    FIELD_IN_IMAGE = 1,   // offset within the whole image
};

struct PageField
{
    BYTE page;
    BYTE pos;
    BYTE kind;
    BYTE flags;
    WORD offset;
};

size_t FieldSize(BYTE kind)
{
    switch (kind)
    {
    case FIELD_U8: return 1;
    case FIELD_U16: return 2;
    case FIELD_RAW32: return 32;
    case FIELD_NAME16: return 16;
    default: return 4;
    }
}

// Offsets in the channel block.
constexpr int CB_IN_NAME = offsetof(DSPChannelBlock, InputName);
constexpr int CB_OUT_NAME = offsetof(DSPChannelBlock, OutputName);
constexpr int CB_LEVEL = offsetof(DSPChannelBlock, Level);
constexpr int CB_MIXER = offsetof(DSPChannelBlock, Mixer);
constexpr int CB_MUTE = offsetof(DSPChannelBlock, Mute);
constexpr int CB_PEQ = offsetof(DSPChannelBlock, Peq);
constexpr int CB_GEQ = offsetof(DSPChannelBlock, Geq);
constexpr int CB_XOVER = offsetof(DSPChannelBlock, Crossover);
constexpr int CB_DELAY = offsetof(DSPChannelBlock, Delay);
constexpr int CB_POLARITY = offsetof(DSPChannelBlock, Polarity);
constexpr int CB_LIMITER = offsetof(DSPChannelBlock, Limiter);
constexpr int CB_ROUTING = offsetof(DSPChannelBlock, InputRouting);
constexpr int CB_MODE = offsetof(DSPChannelBlock, Mode);
constexpr int CB_SUBSONIC = offsetof(DSPChannelBlock, SubSonic);
constexpr int CB_TREBLE = offsetof(DSPChannelBlock, Treble);
constexpr int CB_BASS = offsetof(DSPChannelBlock, Bass);

constexpr int XO_LOW = offsetof(CrossoverParam, FreqLow);
constexpr int XO_HIGH = offsetof(CrossoverParam, FreqHigh);
constexpr int XO_GAIN = offsetof(CrossoverParam, Gain);
constexpr int XO_TYPE = offsetof(CrossoverParam, Bandtype);
constexpr int LIM_DECAY = offsetof(LimiterParam, Decay);
constexpr int LIM_ATTACK = offsetof(LimiterParam, Attack);
constexpr int LIM_THRESHOLD = offsetof(LimiterParam, Threshold);

enum PeqMember
{
    PEQ_FREQ = offsetof(PeqBand, Freq),
    PEQ_Q = offsetof(PeqBand, Qfact),
    PEQ_BOOST = offsetof(PeqBand, Boost),
    PEQ_BYPASS = offsetof(PeqBand, Bypass),
};

int Level(int side) { return CB_LEVEL + 4 * side; }
int Mixer(int input) { return CB_MIXER + 4 * input; }
int Mute(int side) { return CB_MUTE + side; }
int Delay(int side) { return CB_DELAY + 4 * side + offsetof(DelayParam, Delay); }
int DelayBypass(int side) { return CB_DELAY + 4 * side + offsetof(DelayParam, ByPass); }
int Polarity(int side) { return CB_POLARITY + side; }
int Peq(int side, int band, int member)
{
    return CB_PEQ + (side * DSP_PEQ_BAND_COUNT + band) * static_cast<int>(sizeof(PeqBand)) + member;
}
int GeqBoost(int band) { return CB_GEQ + band * static_cast<int>(sizeof(GeqBand)) + offsetof(GeqBand, Boost); }
int GeqBypass(int band) { return CB_GEQ + band * static_cast<int>(sizeof(GeqBand)) + offsetof(GeqBand, Bypass); }

constexpr int IMG_PRESET0 = offsetof(DSPImage, PresetName);
constexpr int IMG_STANDBY = offsetof(DSPImage, Standby);
constexpr int IMG_STATUS_WORD = offsetof(DSPImage, Status) + offsetof(StatusEx, Status);
constexpr int IMG_STATUS_BYTE = offsetof(DSPImage, Status) + offsetof(StatusEx, Extra);
constexpr int IMG_EXTRA = offsetof(DSPImage, ExtraStatus);

class CPageLayout
{
public:
    explicit CPageLayout(int pageCount) : m_pageCount(pageCount), m_first(pageCount + 2, 0) {}

    void Add(int page, int pos, BYTE kind, int offset, BYTE flags = FIELD_IN_CHANNEL)
    {
        PageField f;
        f.page = static_cast<BYTE>(page);
        f.pos = static_cast<BYTE>(pos);
        f.kind = kind;
        f.flags = flags;
        f.offset = static_cast<WORD>(offset);
        m_fields.push_back(f);
    }

    // A run of one PEQ member over bands first..last, packed from pos on;
    // returns the position after the run.
    int PeqRun(int page, int pos, int side, int first, int last, int member, BYTE kind)
    {
        for (int band = first; band <= last; ++band)
        {
            Add(page, pos, kind, Peq(side, band, member));
            pos += static_cast<int>(FieldSize(kind));
        }
        return pos;
    }

    // Frequency, Q and boost of one band as three floats, then its bypass.
    void PeqBandRecord(int page, int pos, int side, int band, bool withBypass = true)
    {
        Add(page, pos, FIELD_F32, Peq(side, band, PEQ_FREQ));
        Add(page, pos + 4, FIELD_F32, Peq(side, band, PEQ_Q));
        Add(page, pos + 8, FIELD_F32, Peq(side, band, PEQ_BOOST));
        if (withBypass)
            Add(page, pos + 12, FIELD_SLOT8, Peq(side, band, PEQ_BYPASS));
    }

    // The limiter and names page shared by the default and amplifier layouts.
    void LimiterPage(int page)
    {
        Add(page, 0, FIELD_U16, CB_LIMITER + LIM_ATTACK);
        Add(page, 2, FIELD_U8, CB_LIMITER + LIM_DECAY);
        Add(page, 3, FIELD_F32, CB_LIMITER + LIM_THRESHOLD);
        Add(page, 7, FIELD_RAW32, IMG_PRESET0, FIELD_IN_IMAGE);
        Add(page, 39, FIELD_NAME16, CB_OUT_NAME);
    }

    // Sorts the fields by page and indexes the start of each page.
    void Finish()
    {
        std::vector<PageField> sorted;
        for (int page = 1; page <= m_pageCount; ++page)
        {
            m_first[page] = sorted.size();
            for (const PageField& f : m_fields)
                if (f.page == page)
                    sorted.push_back(f);
        }
        m_first[m_pageCount + 1] = sorted.size();
        m_fields.swap(sorted);
    }

    int PageCount() const { return m_pageCount; }
    const PageField* Begin(int page) const { return m_fields.data() + m_first[page]; }
    const PageField* End(int page) const { return m_fields.data() + m_first[page + 1]; }

private:
    int m_pageCount;
    std::vector<PageField> m_fields;
    std::vector<size_t> m_first;
};

CPageLayout BuildDefaultLayout()
{
    CPageLayout l(12);
    l.Add(1, 0, FIELD_F32, Level(0));
    l.Add(1, 4, FIELD_F32, Level(1));
    for (int input = 0; input < 4; ++input)
        l.Add(1, 8 + 4 * input, FIELD_F32, Mixer(input));
    l.Add(1, 24, FIELD_U8, Mute(0));
    l.Add(1, 25, FIELD_U8, Mute(1));
    l.Add(1, 26, FIELD_F32, CB_XOVER + XO_LOW);
    l.Add(1, 30, FIELD_F32, CB_XOVER + XO_HIGH);
    l.Add(1, 34, FIELD_F32, CB_XOVER + XO_GAIN);
    l.Add(1, 38, FIELD_U8, CB_XOVER + XO_TYPE);
    l.Add(1, 39, FIELD_U16, Delay(0));
    l.Add(1, 41, FIELD_U8, DelayBypass(0));
    l.Add(1, 42, FIELD_U16, Delay(1));
    l.Add(1, 44, FIELD_U8, DelayBypass(1));
    l.Add(1, 45, FIELD_U8, Polarity(0));
    l.Add(1, 46, FIELD_U8, CB_ROUTING);
    l.LimiterPage(2);
    for (int side = 0; side < 2; ++side)
    {
        const int p = 3 + 4 * side;
        l.PeqRun(p, 0, side, 0, 13, PEQ_FREQ, FIELD_F32);
        l.PeqRun(p + 1, l.PeqRun(p + 1, 0, side, 14, 16, PEQ_FREQ, FIELD_F32), side, 0, 10, PEQ_Q, FIELD_F32);
        l.PeqRun(p + 2, l.PeqRun(p + 2, 0, side, 11, 16, PEQ_Q, FIELD_F32), side, 0, 7, PEQ_BOOST, FIELD_F32);
        l.PeqRun(p + 3, l.PeqRun(p + 3, 0, side, 8, 16, PEQ_BOOST, FIELD_F32), side, 0, 16, PEQ_BYPASS, FIELD_U8);
    }
    for (int band = 0; band <= 13; ++band)
        l.Add(11, 4 * band, FIELD_F32, GeqBoost(band));
    l.Add(12, 0, FIELD_F32, GeqBoost(14));
    for (int band = 0; band <= 14; ++band)
        l.Add(12, 4 + band, FIELD_U8, GeqBypass(band));
    l.Add(12, 19, FIELD_NAME16, CB_IN_NAME);
    l.Finish();
    return l;
}

CPageLayout BuildZyrLayout()
{
    CPageLayout l(12);
    l.Add(1, 0, FIELD_F32, Level(0));
    l.Add(1, 4, FIELD_SLOT8, Mute(0));
    l.PeqRun(1, 8, 0, 1, 11, PEQ_FREQ, FIELD_F32);
    l.Add(7, 0, FIELD_F32, Level(1));
    l.Add(7, 4, FIELD_SLOT8, Polarity(1));
    l.PeqRun(7, 8, 1, 1, 11, PEQ_FREQ, FIELD_F32);
    for (int side = 0; side < 2; ++side)
    {
        const int p = 2 + 6 * side;
        l.PeqRun(p, l.PeqRun(p, 0, side, 12, 15, PEQ_FREQ, FIELD_F32), side, 1, 9, PEQ_Q, FIELD_F32);
        l.PeqRun(p + 1, l.PeqRun(p + 1, 0, side, 10, 15, PEQ_Q, FIELD_F32), side, 1, 7, PEQ_BOOST, FIELD_F32);
        l.PeqRun(p + 2, l.PeqRun(p + 2, 0, side, 8, 15, PEQ_BOOST, FIELD_F32), side, 1, 5, PEQ_BYPASS, FIELD_SLOT8);
        l.PeqRun(p + 3, 0, side, 6, 15, PEQ_BYPASS, FIELD_SLOT8);
    }
    l.Add(5, 40, FIELD_SLOT8, Polarity(0));
    l.Add(5, 44, FIELD_SLOTD, Delay(0));
    l.Add(5, 48, FIELD_SLOT8, DelayBypass(0));
    l.PeqBandRecord(6, 0, 0, 0);
    l.PeqBandRecord(6, 16, 0, 16);
    l.Add(6, 32, FIELD_U8, IMG_STANDBY, FIELD_IN_IMAGE);
    l.Add(6, 33, FIELD_U16, IMG_STATUS_WORD, FIELD_IN_IMAGE);
    l.Add(6, 35, FIELD_U8, IMG_STATUS_BYTE, FIELD_IN_IMAGE);
    l.Add(6, 36, FIELD_U8, IMG_EXTRA + 0, FIELD_IN_IMAGE);
    l.Add(6, 37, FIELD_NAME16, CB_IN_NAME);
    l.Add(11, 40, FIELD_SLOTD, Delay(1));
    l.Add(11, 44, FIELD_SLOT8, DelayBypass(1));
    l.Add(12, 0, FIELD_F32, CB_XOVER + XO_LOW);
    l.Add(12, 4, FIELD_F32, CB_XOVER + XO_HIGH);
    l.PeqBandRecord(12, 8, 1, 0);
    l.PeqBandRecord(12, 24, 1, 16);
    l.Finish();
    return l;
}

CPageLayout BuildDigitalAmpLayout()
{
    CPageLayout l(8);
    l.Add(1, 0, FIELD_F32, Level(0));
    l.Add(1, 4, FIELD_SLOT8, Mute(0));
    for (int input = 0; input < 4; ++input)
        l.Add(1, 8 + 4 * input, FIELD_F32, Mixer(input));
    l.Add(1, 24, FIELD_SLOTD, Delay(0));
    l.Add(1, 28, FIELD_SLOT8, DelayBypass(0));
    l.Add(1, 32, FIELD_SLOT8, Polarity(0));
    l.Add(1, 36, FIELD_F32, CB_XOVER + XO_LOW);
    l.Add(1, 40, FIELD_F32, CB_XOVER + XO_HIGH);
    l.Add(1, 44, FIELD_F32, CB_XOVER + XO_GAIN);
    l.Add(1, 48, FIELD_U8, CB_XOVER + XO_TYPE);
    l.PeqBandRecord(2, 0, 1, 0);
    l.PeqBandRecord(2, 16, 1, 16);
    l.Add(2, 32, FIELD_U8, CB_MODE);
    l.Add(2, 33, FIELD_U8, IMG_STANDBY, FIELD_IN_IMAGE);
    l.Add(2, 34, FIELD_U16, IMG_STATUS_WORD, FIELD_IN_IMAGE);
    l.Add(2, 36, FIELD_U8, IMG_STATUS_BYTE, FIELD_IN_IMAGE);
    l.LimiterPage(3);
    l.PeqRun(4, 0, 1, 1, 12, PEQ_FREQ, FIELD_F32);
    l.PeqRun(5, l.PeqRun(5, 0, 1, 13, 15, PEQ_FREQ, FIELD_F32), 1, 1, 9, PEQ_Q, FIELD_F32);
    l.PeqRun(6, l.PeqRun(6, 0, 1, 10, 15, PEQ_Q, FIELD_F32), 1, 1, 6, PEQ_BOOST, FIELD_F32);
    l.PeqRun(7, l.PeqRun(7, 0, 1, 7, 15, PEQ_BOOST, FIELD_F32), 1, 1, 3, PEQ_BYPASS, FIELD_SLOT8);
    l.PeqRun(8, 0, 1, 4, 15, PEQ_BYPASS, FIELD_SLOT8);
    l.Finish();
    return l;
}

CPageLayout BuildActiveSpeakerLayout()
{
    CPageLayout l(14);
    l.Add(1, 0, FIELD_F32, Level(0));
    l.Add(1, 4, FIELD_SLOT8, Mute(0));
    // Taken from a reply like every other field: a write-all sends the image
    // back, so an image that kept its defaults here would undo the device's
    // tone and mode settings.
    l.Add(1, 8, FIELD_SLOT8, CB_MODE);
    l.Add(1, 12, FIELD_SLOT8, CB_SUBSONIC);
    l.Add(1, 16, FIELD_TONE, CB_TREBLE);
    l.Add(1, 20, FIELD_TONE, CB_BASS);
    l.Add(1, 24, FIELD_SLOTD, Delay(0));
    l.Add(1, 28, FIELD_SLOT8, DelayBypass(0));
    l.Add(1, 32, FIELD_SLOT8, Polarity(0));
    l.PeqBandRecord(1, 36, 0, 0, false);
    l.Add(2, 0, FIELD_SLOT8, Peq(0, 0, PEQ_BYPASS));
    l.PeqBandRecord(2, 4, 0, 16);
    l.Add(2, 20, FIELD_SLOT8, IMG_EXTRA + 1, FIELD_IN_IMAGE);
    l.Add(2, 24, FIELD_SLOT8, IMG_EXTRA + 2, FIELD_IN_IMAGE);
    l.Add(2, 28, FIELD_NAME16, CB_IN_NAME);
    for (int side = 0; side < 2; ++side)
    {
        const int q = 3 + 7 * side;
        l.PeqRun(q, 0, side, 1, 12, PEQ_FREQ, FIELD_F32);
        l.PeqRun(q + 1, l.PeqRun(q + 1, 0, side, 13, 15, PEQ_FREQ, FIELD_F32), side, 1, 9, PEQ_Q, FIELD_F32);
        l.PeqRun(q + 2, l.PeqRun(q + 2, 0, side, 10, 15, PEQ_Q, FIELD_F32), side, 1, 6, PEQ_BOOST, FIELD_F32);
        l.PeqRun(q + 3, l.PeqRun(q + 3, 0, side, 7, 15, PEQ_BOOST, FIELD_F32), side, 1, 3, PEQ_BYPASS, FIELD_SLOT8);
        l.PeqRun(q + 4, 0, side, 4, 15, PEQ_BYPASS, FIELD_SLOT8);
    }
    l.Add(8, 0, FIELD_F32, Level(1));
    l.Add(8, 4, FIELD_F32, CB_XOVER + XO_LOW);
    l.Add(8, 8, FIELD_F32, CB_XOVER + XO_HIGH);
    l.Add(8, 12, FIELD_SLOTD, Delay(1));
    l.Add(8, 16, FIELD_SLOT8, DelayBypass(1));
    l.Add(8, 20, FIELD_SLOT8, Polarity(1));
    l.PeqBandRecord(8, 24, 1, 0);
    l.Add(8, 40, FIELD_F32, Peq(1, 16, PEQ_FREQ));
    l.Add(8, 44, FIELD_F32, Peq(1, 16, PEQ_Q));
    l.Add(9, 0, FIELD_F32, Peq(1, 16, PEQ_BOOST));
    l.Add(9, 4, FIELD_SLOT8, Peq(1, 16, PEQ_BYPASS));
    l.Add(9, 8, FIELD_NAME16, CB_OUT_NAME);
    l.Finish();
    return l;
}

const CPageLayout& DefaultLayout() { static const CPageLayout l = BuildDefaultLayout(); return l; }
const CPageLayout& ZyrLayout() { static const CPageLayout l = BuildZyrLayout(); return l; }
const CPageLayout& DigitalAmpLayout() { static const CPageLayout l = BuildDigitalAmpLayout(); return l; }
const CPageLayout& ActiveSpeakerLayout() { static const CPageLayout l = BuildActiveSpeakerLayout(); return l; }

BYTE* FieldAddress(BYTE* image, int channel, const PageField& f)
{
    if (f.flags & FIELD_IN_IMAGE)
        return image + f.offset;
    return image + offsetof(DSPImage, Channel) + channel * DSP_CHANNEL_BLOCK_SIZE + f.offset;
}

int FillPage(BYTE* frame, const CPageLayout& layout, int channel, int page, CDSPDataBase* image)
{
    if (!image || channel < 0 || channel >= DSP_CHANNEL_COUNT || page < 1 || page > layout.PageCount())
        return 0;
    BYTE* base = image->GetImage();
    if (!base)
        return 0;
    BYTE buffer[DEVICE_PAGE_SIZE] = {};
    for (const PageField* f = layout.Begin(page); f != layout.End(page); ++f)
    {
        const BYTE* src = FieldAddress(base, channel, *f);
        BYTE* dst = buffer + f->pos;
        switch (f->kind)
        {
        case FIELD_SLOT8:
        {
            const unsigned value = *src;
            memcpy(dst, &value, 4);
            break;
        }
        case FIELD_SLOTD:
        {
            short delay;
            memcpy(&delay, src, 2);
            const int value = delay;
            memcpy(dst, &value, 4);
            break;
        }
        case FIELD_TONE:
        {
            float dB;
            memcpy(&dB, src, 4);
            const int value = EncodeToneValue(dB);
            memcpy(dst, &value, 4);
            break;
        }
        default:
            memcpy(dst, src, FieldSize(f->kind));
            break;
        }
    }
    memcpy(frame + DEVICE_VALUE_OFFSET, buffer, DEVICE_PAGE_SIZE);
    return 0;
}

int StorePage(const BYTE* frame, const CPageLayout& layout, int channel, int page, CDSPDataBase* image)
{
    if (!image)
        return 0;
    BYTE* base = image->GetImage();
    if (!base)
        return 0;
    if (channel < 0 || channel >= DSP_CHANNEL_COUNT || page < 1 || page > layout.PageCount())
        return 1;
    BYTE buffer[DEVICE_PAGE_SIZE];
    memcpy(buffer, frame + DEVICE_VALUE_OFFSET, DEVICE_PAGE_SIZE);
    for (const PageField* f = layout.Begin(page); f != layout.End(page); ++f)
    {
        const BYTE* src = buffer + f->pos;
        BYTE* dst = FieldAddress(base, channel, *f);
        switch (f->kind)
        {
        case FIELD_SLOT8:
            *dst = src[0];
            break;
        case FIELD_SLOTD:
            memcpy(dst, src, 2); // the low 16 bits
            break;
        case FIELD_NAME16:
            if (src[0] != 0)
                memcpy(dst, src, 16);
            break;
        case FIELD_TONE:
        {
            int raw;
            memcpy(&raw, src, 4);
            const float dB = DecodeToneValue(raw);
            memcpy(dst, &dB, 4);
            break;
        }
        default:
            memcpy(dst, src, FieldSize(f->kind));
            break;
        }
    }
    return 1;
}
} // namespace

int CDevicePacket::FillPage_Default(const int& channel, const int& page, CDSPDataBase* image)
{
    return FillPage(m_frame, DefaultLayout(), channel, page, image);
}

int CDevicePacket::DecodePage_Default(const int& channel, const int& page, CDSPDataBase* image)
{
    return StorePage(m_frame, DefaultLayout(), channel, page, image);
}

int CDevicePacket::FillPage_ZYR(const int& channel, const int& page, CDSPDataBase* image)
{
    return FillPage(m_frame, ZyrLayout(), channel, page, image);
}

int CDevicePacket::DecodePage_ZYR(const int& channel, const int& page, CDSPDataBase* image)
{
    return StorePage(m_frame, ZyrLayout(), channel, page, image);
}

int CDevicePacket::FillPage_DigitalAmp(const int& channel, const int& page, CDSPDataBase* image)
{
    return FillPage(m_frame, DigitalAmpLayout(), channel, page, image);
}

int CDevicePacket::DecodePage_DigitalAmp(const int& channel, const int& page, CDSPDataBase* image)
{
    return StorePage(m_frame, DigitalAmpLayout(), channel, page, image);
}

int CDevicePacket::FillPage_ActiveSpeaker(const int& channel, const int& page, CDSPDataBase* image)
{
    return FillPage(m_frame, ActiveSpeakerLayout(), channel, page, image);
}

int CDevicePacket::DecodePage_ActiveSpeaker(const int& channel, const int& page, CDSPDataBase* image)
{
    return StorePage(m_frame, ActiveSpeakerLayout(), channel, page, image);
}
