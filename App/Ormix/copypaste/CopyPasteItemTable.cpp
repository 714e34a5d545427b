#include "CopyPasteItemTable.h"

#include "DSPDataBase.h"
#include "DevicePacket.h"

namespace
{
const int kGeqBands = 15;
const int kPeqBands = 17;
const int kMixerInputs = 4;

const wchar_t* const kCaptions[COPY_ITEM_COUNT] = {
    L"INPUT ROUTING", L"LEVEL", L"MIXER", L"DELAY", L"POLARITY", L"MODE", L"SUBSONIC",
    L"TREBLE", L"BASS", L"CROSSOVER", L"LIMITER", L"GEQ", L"PEQ"};
}  // namespace

bool IsCopySourceInImage(int channel, int side)
{
    return channel >= 0 && channel < static_cast<int>(DSP_CHANNEL_COUNT) && (side == 0 || side == 1);
}

LPCWSTR GetCopyPasteItemCaption(int id)
{
    if (id >= COPY_ITEM_FIRST && id <= COPY_ITEM_LAST)
        return kCaptions[id - COPY_ITEM_FIRST];
    if (id >= PASTE_ITEM_FIRST && id <= PASTE_ITEM_LAST)
        return kCaptions[id - PASTE_ITEM_FIRST];
    return NULL;
}

std::vector<CopyPasteFrame> GetCopyPasteItemFrames(int pasteId, int side)
{
    std::vector<CopyPasteFrame> frames;
    switch (pasteId)
    {
    case 2001: frames.push_back({BLOCK_INPUTROUTING, 0, 0, 6}); break;
    case 2002:
        frames.push_back({BLOCK_LEVEL, side, 0, 6});
        frames.push_back({BLOCK_MUTE, side, 0, 6});
        break;
    case 2003:
        for (int input = 0; input < kMixerInputs; ++input)
            frames.push_back({BLOCK_MIXER, 0, input, 6});
        break;
    case 2004: frames.push_back({BLOCK_DELAY, side, 0, 6}); break;
    case 2005: frames.push_back({BLOCK_POLARITY, 0, 0, 6}); break;
    case 2006: frames.push_back({BLOCK_MODE, 0, 0, 6}); break;
    case 2007: frames.push_back({BLOCK_SUBSONIC, 0, 0, 6}); break;
    case 2008: frames.push_back({BLOCK_TREBLE, 0, 0, 6}); break;
    case 2009: frames.push_back({BLOCK_BASS, 0, 0, 6}); break;
    case 2010: frames.push_back({BLOCK_XOVER, 0, 0, 5}); break;
    case 2011:
        for (int index = 1; index <= 3; ++index)
            frames.push_back({BLOCK_LIMITER, 0, index, 6});
        break;
    case 2012:
        for (int band = 0; band < kGeqBands; ++band)
            frames.push_back({BLOCK_GEQ, 0, band, 7});
        break;
    case 2013:
        // The two edge bands have a block of their own; the bands between
        // carry their band number as the index.
        frames.push_back({BLOCK_PEQ_EDGE, side, 0, 7});
        for (int band = 1; band < kPeqBands - 1; ++band)
            frames.push_back({BLOCK_PEQ, side, band, 7});
        frames.push_back({BLOCK_PEQ_EDGE, side, 1, 7});
        break;
    default: break;
    }
    return frames;
}

void CopyPasteItemEntry(int pasteId, std::size_t entry, CDSPDataBase& s, int sc, int ss, CDSPDataBase& t, int tc,
                        int ts)
{
    const UINT e = static_cast<UINT>(entry);
    switch (pasteId)
    {
    case 2001: { BYTE v = 0; s.GetInputRouting(sc, ss, v); t.SetInputRouting(tc, ts, v); break; }
    case 2002:
        if (e == 0) { float v = 0; s.GetLevel(sc, ss, v); t.SetLevel(tc, ts, v); }
        else { BYTE v = 0; s.GetMute(sc, ss, v); t.SetMute(tc, ts, v); }
        break;
    case 2003: { float v = 0; s.GetMixer(sc, e, v); t.SetMixer(tc, e, v); break; }
    case 2004: { DelayParam v = {}; s.GetDelay(sc, ss, v); t.SetDelay(tc, ts, v); break; }
    case 2005: { BYTE v = 0; s.GetPolarity(sc, 0, v); t.SetPolarity(tc, 0, v); break; }
    case 2006: { BYTE v = 0; s.GetMode(sc, ss, v); t.SetMode(tc, ts, v); break; }
    case 2007: { BYTE v = 0; s.GetSubSonic(sc, ss, v); t.SetSubSonic(tc, ts, v); break; }
    case 2008: { float v = 0; s.GetTreble(sc, ss, v); t.SetTreble(tc, ts, v); break; }
    case 2009: { float v = 0; s.GetBass(sc, ss, v); t.SetBass(tc, ts, v); break; }
    case 2010: { CrossoverParam v = {}; s.GetCrossover(sc, 0, v); t.SetCrossover(tc, 0, v); break; }
    case 2011:
        if (e == 0) { LimiterParam v = {}; s.GetLimiter(sc, 0, v); t.SetLimiter(tc, 0, v); }
        break;
    case 2012: { GeqBand v = {}; s.GetGeqBand(sc, 0, e, v); t.SetGeqBand(tc, 0, e, v); break; }
    case 2013: { PeqBand v = {}; s.GetPeqBand(sc, ss, e, v); t.SetPeqBand(tc, ts, e, v); break; }
    default: break;
    }
}
