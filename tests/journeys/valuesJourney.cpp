// Every value the program shows is the value the device holds. The peer plays a
// rack of every family whose every page field holds a value of its own (every
// channel, both sides); after a read-all each channel is opened from its tile
// and every page and popup that shows one of its values is opened, and what its
// canvases and controls show - asked of them, never read from pixels - is
// compared with the device's store, row by row: (family, page, channel, field).
// A DSP Write of each device then shows what the program's image holds: every
// field it writes back is the one it read.
//
// Input is posted to the program's windows (no pointer moves), so the journey
// runs beside other tests' windows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Journey.h"
#include "PeerPageFields.h"

namespace
{
using peer::Family;
using peer::Field;
using peer::PageField;

const UINT kShownValue = ::RegisterWindowMessageW(L"Ormix shown value");
const LRESULT kNumber = static_cast<LRESULT>(1ULL << 62);
const LRESULT kText = static_cast<LRESULT>(2ULL << 62);
const LRESULT kKind = static_cast<LRESULT>(3ULL << 62);

enum Part
{
    VALUE = 0, FREQ = 1, Q = 2, BOOST = 3, BYPASS = 4, LOW = 5, HIGH = 6, TYPE = 8,
    THRESHOLD = 9, ATTACK = 10, RELEASE = 11, ROUTING = 12, TILE_TEXT = 13, THRESHOLD_FADER = 14,
};

// Page windows of the client tab control, by page id.
enum PageId { MAIN = 0, INPUT_LEVEL = 2, OUTPUT_LEVEL = 3, CROSSOVER = 4, LIMITER = 5, GEQ = 6, INPUT_PEQ = 7, OUTPUT_PEQ = 8 };
const wchar_t* const kPageCaptions[] = {L"Main", L"Preset", L"Input / Level", L"Output / Level", L"Crossover",
                                        L"Limiter", L"Geq", L"Input Peq", L"Output Peq"};

struct RackEntry
{
    Family family;
    const char* model;
    const char* address;
    int channels;  // flat channels, each with a tile
    const char* tag;  // in names and pictures
};

const RackEntry kRack[] = {
    {Family::XeXu9x9, "XE7699", "127.0.0.121", 8, "XE-XU9x9"},
    {Family::XeXu7x9, "XU7679", "127.0.0.122", 6, "XE-XU7x9"},
    {Family::DigitalAmp, "YO7787", "127.0.0.123", 4, "DigitalAmp"},
    {Family::ZyrQt, "QT7658TK", "127.0.0.124", 4, "ZYR-QT"},
    {Family::ZyrQv, "QV6636TK", "127.0.0.125", 2, "ZYR-QV"},
    {Family::ActiveSpeaker, "RB6657TK", "127.0.0.126", 3, "ActiveSpeaker"},
};

bool IsSpeaker(Family f) { return f == Family::ZyrQt || f == Family::ZyrQv || f == Family::ActiveSpeaker; }

// The channel block and side of a flat channel, as the device numbers them.
struct Place
{
    int block;
    int side;
};

Place PlaceOf(Family f, int channel)
{
    switch (f)
    {
    case Family::XeXu7x9: return channel >= 2 ? Place{channel - 2, 1} : Place{channel, 0};
    case Family::XeXu9x9: return channel >= 4 ? Place{channel - 4, 1} : Place{channel, 0};
    case Family::DigitalAmp: return {channel, 1};
    case Family::ZyrQt: return {channel, channel == 3 ? 0 : 1};
    default: return {channel, channel == 0 ? 0 : 1};
    }
}

// ---------------------------------------------------------------------------
// What the device holds: a value of its own in every field.

int FamilyIndex(Family f)
{
    for (size_t i = 0; i < sizeof(kRack) / sizeof(kRack[0]); ++i)
        if (kRack[i].family == f)
            return static_cast<int>(i);
    return 0;
}

std::string Narrow949(const std::wstring& text)
{
    char out[64] = {};
    ::WideCharToMultiByte(949, 0, text.c_str(), -1, out, sizeof(out), NULL, NULL);
    return out;
}

std::wstring Wide949(const std::string& text)
{
    wchar_t out[64] = {};
    ::MultiByteToWideChar(949, 0, text.c_str(), -1, out, 64);
    return out;
}

std::string HeldText(Family family, int block, Field field)
{
    const std::string tag = kRack[FamilyIndex(family)].tag;
    switch (field)
    {
    case Field::InputName:
        if (family == Family::XeXu9x9 && block == 0)
            return Narrow949(L"무대 왼쪽");
        return "In " + tag.substr(0, 6) + " " + std::to_string(block + 1);
    case Field::OutputName: return "Out " + tag.substr(0, 6) + " " + std::to_string(block + 1);
    default: return "Scene " + tag.substr(0, 8);
    }
}

double HeldNumber(Family family, int b, const PageField& f)
{
    const int s = f.side;
    const int i = f.item;
    switch (f.field)
    {
    case Field::Level: return -(1.25 + 2.5 * b + 1.0 * s + 0.125 * FamilyIndex(family));
    case Field::Mute: return (b + s + 1) % 2;
    case Field::Mixer: return i == (b + 1) % 4 ? -80.0 : -(3.5 + 5 * i + b);
    case Field::Delay: return 100 + 37 * b + 11 * s;
    case Field::DelayBypass: return (b + s) % 2;
    case Field::Polarity: return (b + s + 1) % 2;
    case Field::InputRouting:
        // Sources the family's routing icons offer (analog 1-4 on a model coded XE;
        // analog 1-2 and digital 1-2 otherwise).
        return family == Family::XeXu9x9 ? (b + 1) % 4 : (b == 0 ? 5 : b == 1 ? 4 : b == 2 ? 1 : 0);
    case Field::Mode: return family == Family::DigitalAmp ? 1 + b % 3 : 1 + (b + 1) % 4;
    case Field::SubSonic: return 1 + (b + 2) % 4;
    case Field::Treble: return 5 - b;
    case Field::Bass: return -5 + b;
    case Field::PeqFreq: return std::floor(22 * std::pow(1.5, i)) + 3 * b + 5 * s;
    case Field::PeqQ: return 0.7 + 0.2 * i + 0.1 * b + 0.05 * s;
    // The EQ charts work in tenths of a dB.
    case Field::PeqBoost: return -8 + i + 0.2 * b - 0.5 * s;
    case Field::PeqBypass: return (i + b + s) % 3 == 0 ? 1 : 0;
    case Field::GeqBoost: return -7 + i + 0.3 * b;
    case Field::GeqBypass: return (i + b) % 4 == 0 ? 1 : 0;
    case Field::XoverLow: return 120 + 15 * b;
    case Field::XoverHigh: return 9000 - 700 * b;
    case Field::XoverGain: return 2 + b;
    case Field::XoverType: return 1 + b % 4;
    // Beyond the faders' scales on one channel each: shown as held all the same.
    case Field::LimiterAttack: return b == 0 ? 12000 : 60 + 150 * b;
    case Field::LimiterDecay: return b == 1 ? 25 : 6 + 4 * b;
    case Field::LimiterThreshold: return -12 + 5 * b;
    case Field::Standby: return 1;
    case Field::StatusWord: return 0x0001;
    case Field::StatusByte: return 1;
    case Field::ExtraStatus: return 7 + i;
    default: return 0;
    }
}

// The pages of one channel byte as the device holds them.
std::map<int, peer::Value> HeldPages(Family family, int block, int firstPage, int lastPage)
{
    std::map<int, peer::Value> pages;
    for (int p = firstPage; p <= lastPage; ++p)
        pages[p] = peer::Value{};
    for (const PageField& f : peer::PageFields(family))
    {
        if (f.page < firstPage || f.page > lastPage)
            continue;
        peer::Value& v = pages[f.page];
        if (peer::IsText(f))
            peer::WriteText(v, f, HeldText(family, block, f.field));
        else
            peer::WriteField(v, f, HeldNumber(family, block, f));
    }
    return pages;
}

// What a fresh image holds, for the channels no read-all reads.
double FreshNumber(Family family, int block, Field field, int item)
{
    static const float kFreqs[17] = {20, 25, 40, 65, 100, 160, 250, 400, 650, 1000, 1600, 2500, 4000, 6500, 10000, 16000, 18000};
    switch (field)
    {
    case Field::Mixer: return item == block ? 0.0 : -80.0;
    case Field::Delay: return 20;
    case Field::DelayBypass: return 1;
    case Field::XoverLow: return 100;
    case Field::XoverHigh: return 10000;
    case Field::XoverType: return IsSpeaker(family) ? 2 : 4;
    case Field::LimiterAttack: return 12800;
    case Field::LimiterDecay: return 12;
    case Field::PeqFreq: return kFreqs[item];
    case Field::PeqQ: return 0.5;
    case Field::GeqBypass: return 1;
    case Field::Mode: return family == Family::DigitalAmp ? 3 : 1;
    case Field::InputRouting: return block;
    case Field::SubSonic: return 1;
    default: return 0;
    }
}

// The name a channel shows while the device has told none: its family's
// default name, numbered on as the family numbers that side where the
// defaults name no more channels.
std::wstring UnnamedChannelName(Family family, int channel)
{
    const Place at = PlaceOf(family, channel);
    if (at.side == 0)
        return L"InputName_" + std::to_wstring(IsSpeaker(family) ? 1 : at.block + 1);
    const bool fromOne = family == Family::ActiveSpeaker || family == Family::ZyrQv;
    return L"OutputName_" + std::to_wstring(fromOne ? at.block : at.block + 1);
}

// ---------------------------------------------------------------------------
// What the program shows.

LRESULT Ask(HWND wnd, WPARAM what)
{
    DWORD_PTR result = 0;
    if (wnd == NULL || !::SendMessageTimeoutW(wnd, kShownValue, what, 0, SMTO_NORMAL, 5000, &result))
        return 0;
    return static_cast<LRESULT>(result);
}

// Part and item; a text's first character; a point's y (its x is the item).
WPARAM What(int part, int item, unsigned offset = 0, int y = 0)
{
    return static_cast<WPARAM>(part) | (static_cast<WPARAM>(item & 0xFFFF) << 8) | (static_cast<WPARAM>(offset) << 24) |
           (static_cast<WPARAM>(y & 0xFFFF) << 40);
}

bool ShownNumber(HWND wnd, int part, int item, double& value)
{
    const LRESULT r = Ask(wnd, What(part, item));
    if ((r & kKind) != kNumber)
        return false;
    const UINT32 bits = static_cast<UINT32>(r & 0xFFFFFFFF);
    float f;
    std::memcpy(&f, &bits, 4);
    value = f;
    return true;
}

bool ShownText(HWND wnd, int part, int item, int y, std::wstring& text)
{
    text.clear();
    for (unsigned offset = 0; offset < 64; offset += 3)
    {
        const LRESULT r = Ask(wnd, What(part, item, offset, y));
        if ((r & kKind) != kText)
            return false;
        for (int k = 0; k < 3; ++k)
        {
            const wchar_t c = static_cast<wchar_t>((static_cast<ULONGLONG>(r) >> (16 * k)) & 0xFFFF);
            if (c == 0)
                return true;
            text += c;
        }
    }
    return true;
}

int Checked(HWND button)
{
    DWORD_PTR result = 0;
    if (button == NULL || !::SendMessageTimeoutW(button, BM_GETCHECK, 0, 0, SMTO_NORMAL, 5000, &result))
        return -1;
    return static_cast<int>(result);
}

std::string Utf8(const std::wstring& w)
{
    char out[256] = {};
    ::WideCharToMultiByte(CP_UTF8, 0, w.c_str(), -1, out, sizeof(out), NULL, NULL);
    return out;
}

std::string Number(double v)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%g", v);
    return text;
}

// One row: what a control shows, what it should show, and whether they agree.
struct Row
{
    std::string name;
    std::function<bool(std::string& shown, std::string& expected)> agrees;
};

Row NumberRow(const std::string& name, std::function<HWND()> control, int part, int item, double expected,
              double tolerance = 0.01)
{
    return {name, [=](std::string& shown, std::string& want) {
                want = Number(expected);
                double v = 0;
                if (!ShownNumber(control(), part, item, v))
                {
                    shown = "no answer";
                    return false;
                }
                shown = Number(v);
                return std::fabs(v - expected) <= tolerance + 1e-5 * std::fabs(expected);
            }};
}

Row CheckRow(const std::string& name, std::function<HWND()> control, int expected)
{
    return {name, [=](std::string& shown, std::string& want) {
                want = expected ? "checked" : "unchecked";
                const int c = Checked(control());
                shown = c < 0 ? "no answer" : c ? "checked" : "unchecked";
                return c == (expected ? 1 : 0);
            }};
}

Row CaptionRow(const std::string& name, std::function<HWND()> control, const std::wstring& expected)
{
    return {name, [=](std::string& shown, std::string& want) {
                want = "\"" + Utf8(expected) + "\"";
                const std::wstring text = CJourney::TextOf(control());
                shown = "\"" + Utf8(text) + "\"";
                return text == expected;
            }};
}

// The text shown at a point of a window (a tile).
Row TextRow(const std::string& name, std::function<HWND()> control, int part, POINT at, const std::wstring& expected)
{
    return {name, [=](std::string& shown, std::string& want) {
                want = "\"" + Utf8(expected) + "\"";
                std::wstring text;
                if (!ShownText(control(), part, at.x, at.y, text))
                {
                    shown = "no answer";
                    return false;
                }
                shown = "\"" + Utf8(text) + "\"";
                return text == expected;
            }};
}

HWND ChildById(HWND parent, int id) { return parent != NULL ? ::GetDlgItem(parent, id) : NULL; }

class CValuesRun
{
public:
    explicit CValuesRun(const std::vector<Family>& families) : m_journey(L"values")
    {
        for (size_t i = 0; i < sizeof(kRack) / sizeof(kRack[0]); ++i)
            for (Family f : families)
                if (kRack[i].family == f)
                    m_entries.push_back(kRack[i]);
    }

    CJourney& Journey() { return m_journey; }

    // The rack played by the peer with every page it is read from filled, and the
    // program's files for it: every channel's tile placed, the administrator's mode on.
    bool Prepare()
    {
        for (size_t i = 0; i < m_entries.size(); ++i)
        {
            const int d = m_journey.AddDevice(m_entries[i].family, m_entries[i].model, m_entries[i].address,
                                              static_cast<std::uint32_t>(300 + i));
            if (d < 0)
                return false;
            for (const peer::ReadPages& r : peer::FullReadPlan(m_entries[i].family))
                for (const auto& page : HeldPages(m_entries[i].family, r.channel, r.firstPage, r.lastPage))
                {
                    m_journey.Peer().SetPage(m_journey.Device(d).peerId, r.channel, page.first, page.second);
                    m_held[{static_cast<int>(i), r.channel, page.first}] = page.second;
                }
        }
        m_journey.WriteFiles();
        WriteElements();
        for (size_t i = 0; i < m_entries.size(); ++i)
            m_journey.PlaceTiles(static_cast<int>(i), static_cast<int>(i), m_entries[i].channels);
        const std::wstring ini = m_journey.Program().PathOf(L"Ormix.ini");
        std::string text = m_journey.File(L"Ormix.ini");
        const size_t at = text.find("AdminMode=0");
        if (at == std::string::npos)
            return false;
        text.replace(at, 11, "AdminMode=1");
        std::ofstream(ini.c_str(), std::ios::binary) << text;
        return true;
    }

    // Started, read whole (every page of every device asked for) and taking input.
    bool StartAndReadAll()
    {
        if (!m_journey.Start() || !m_journey.PostQuestionOk(60000))
            return false;
        const bool read = WaitUntil(
            [&] {
                for (size_t i = 0; i < m_entries.size(); ++i)
                    if (!AllRead(static_cast<int>(i)))
                        return false;
                return true;
            },
            120000);
        return read && m_journey.TakesInputAgain(60000);
    }

    size_t Size() const { return m_entries.size(); }
    const RackEntry& Entry(int i) const { return m_entries[i]; }

    // The value a field of a channel block holds on the device, from its store; a
    // field on no page the read-all reads holds what a fresh image holds.
    bool Held(int device, int block, Field field, int side, int item, double& value, std::string* text = nullptr) const
    {
        const Family family = m_entries[device].family;
        const PageField* f = peer::FindPageField(family, field, side, item);
        if (f != nullptr)
        {
            const int channelByte = peer::IsDeviceWide(field) ? -1 : block;
            for (const peer::ReadPages& r : peer::FullReadPlan(family))
            {
                if ((channelByte >= 0 && r.channel != channelByte) || f->page < r.firstPage || f->page > r.lastPage)
                    continue;
                const peer::Value v = m_journey.Peer().GetPage(m_journey.Device(device).peerId, r.channel, f->page);
                if (text != nullptr)
                    *text = peer::ReadText(v, *f);
                else
                    value = peer::ReadField(v, *f);
                return true;
            }
        }
        if (text != nullptr)
            return false;
        value = FreshNumber(family, block, field, item);
        return true;
    }

    double HeldOr(int device, int block, Field field, int side, int item = 0) const
    {
        double v = 0;
        Held(device, block, field, side, item, v);
        return v;
    }

    // The pages the program wrote with 'W' since the log was cleared, last write first kept.
    std::map<std::pair<int, int>, peer::Value> WrittenPages(int device) const
    {
        std::map<std::pair<int, int>, peer::Value> pages;
        for (const peer::ReceivedFrame& f : m_journey.Peer().Received(m_journey.Device(device).peerId))
            if (f.accepted && f.bytes[2] == 'W' && f.bytes[3] == 0xF0)
            {
                peer::Value v;
                std::memcpy(v.data(), f.bytes.data() + 8, v.size());
                pages[{f.bytes[5], f.bytes[4]}] = v;
            }
        return pages;
    }

    const peer::Value* HeldPage(int device, int channelByte, int page) const
    {
        auto it = m_held.find({device, channelByte, page});
        return it == m_held.end() ? nullptr : &it->second;
    }

private:
    bool AllRead(int device) const
    {
        std::set<std::pair<int, int>> pages;
        for (const peer::ReceivedFrame& f : m_journey.Peer().Received(m_journey.Device(device).peerId))
            if (f.accepted && f.bytes[2] == 'R' && f.bytes[3] == 0xF0)
                pages.insert({f.bytes[5], f.bytes[4]});
        for (const peer::ReadPages& r : peer::FullReadPlan(m_entries[device].family))
            for (int p = r.firstPage; p <= r.lastPage; ++p)
                if (!pages.count({r.channel, p}))
                    return false;
        return true;
    }

    // Each family's element: its delays and mixer inputs on each side.
    void WriteElements()
    {
        std::ostringstream o;
        o << "{\n   \"DeviceElement\" : [\n";
        for (size_t i = 0; i < m_entries.size(); ++i)
        {
            int in = 4, out = 4;
            switch (m_entries[i].family)
            {
            case Family::XeXu7x9: in = 2; break;
            case Family::ZyrQt: in = 1; out = 3; break;
            case Family::ZyrQv: in = 1; out = 1; break;
            case Family::ActiveSpeaker: in = 1; out = 2; break;
            default: break;
            }
            const int mixers = m_entries[i].family == Family::XeXu7x9 ? 2 : IsSpeaker(m_entries[i].family) ? 1 : 4;
            o << "      { \"Count\" : { \"Input\" : { \"Channel\" : " << in << ", \"Delay\" : " << in
              << ", \"Mixer\" : " << mixers << " }, \"Output\" : { \"Channel\" : " << out << ", \"Delay\" : " << out
              << ", \"Mixer\" : " << mixers << " } }, \"DeviceName\" : \"" << peer::FamilyText(m_entries[i].family)
              << "\" }" << (i + 1 < m_entries.size() ? ",\n" : "\n");
        }
        o << "   ],\n   \"Version\" : 3\n}\n";
        std::ofstream(m_journey.Program().PathOf(L"Config\\device_element.qdn").c_str(), std::ios::binary) << o.str();
    }

    CJourney m_journey;
    std::vector<RackEntry> m_entries;
    std::map<std::tuple<int, int, int>, peer::Value> m_held;
};

// Every row of a view agrees, or the time is up: the rows that do not.
std::vector<std::string> Disagreeing(const std::vector<Row>& rows, DWORD timeoutMs)
{
    std::vector<std::string> failed;
    WaitUntil(
        [&] {
            failed.clear();
            for (const Row& r : rows)
            {
                std::string shown, expected;
                if (!r.agrees(shown, expected))
                    failed.push_back(r.name + ": shows " + shown + ", the device holds " + expected);
            }
            return failed.empty();
        },
        timeoutMs);
    return failed;
}

std::string RowName(const RackEntry& e, const char* view, int channel, const std::string& field)
{
    return std::string(peer::FamilyText(e.family)) + " / " + view + " / channel " + std::to_string(channel + 1) + " / " + field;
}

std::string Band(const char* what, int band) { return std::string(what) + " band " + std::to_string(band + 1); }

// ---------------------------------------------------------------------------

class Values : public ::testing::TestWithParam<std::vector<Family>>
{
protected:
    void Check(const std::vector<Row>& rows, const std::string& picture)
    {
        const std::vector<std::string> failed = Disagreeing(rows, 4000);
        for (const std::string& f : failed)
            ADD_FAILURE() << f;
        m_rows += rows.size();
        Picture(picture);
    }

    // The program's windows as they stand, once per name: "values_<family>_<page>".
    void Picture(const std::string& name)
    {
        if (name.empty() || !m_pictures.insert(name).second)
            return;
        ::RedrawWindow(m_run->Journey().MainWindow(), NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        DWORD_PTR result = 0;
        ::SendMessageTimeoutW(m_run->Journey().MainWindow(), WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
        SaveScreenshot((L"values_" + std::wstring(name.begin(), name.end())).c_str(), ProcessId());
    }

    DWORD ProcessId()
    {
        DWORD pid = 0;
        ::GetWindowThreadProcessId(m_run->Journey().MainWindow(), &pid);
        return pid;
    }

    HWND PageWindow(int id) const { return m_run->Journey().ClientPage(id); }

    std::unique_ptr<CValuesRun> m_run;
    std::set<std::string> m_pictures;
    size_t m_rows = 0;
};

TEST_P(Values, EveryPageAndPopupShowsWhatTheDeviceHolds)
{
    m_run.reset(new CValuesRun(GetParam()));
    CValuesRun& run = *m_run;
    CJourney& journey = run.Journey();
    ASSERT_TRUE(run.Prepare()) << journey.Peer().LastError();
    ASSERT_TRUE(run.StartAndReadAll()) << journey.ReadAllState() << journey.LogTail(800);

    auto page = [&](int id) { return [this, id] { return PageWindow(id); }; };
    auto child = [&](int pageId, int control) { return [this, pageId, control] { return ChildById(PageWindow(pageId), control); }; };

    for (int d = 0; d < static_cast<int>(run.Size()); ++d)
    {
        const RackEntry& e = run.Entry(d);
        const std::string tag = e.tag;
        const Family fam = e.family;
        for (int ch = 0; ch < e.channels; ++ch)
        {
            const Place at = PlaceOf(fam, ch);
            const int b = at.block;
            auto held = [&](Field f, int side, int item = 0) { return run.HeldOr(d, b, f, side, item); };
            auto name = [&](const char* view, const std::string& field) { return RowName(e, view, ch, field); };

            // The tile's name on the Main page.
            {
                std::string text;
                double unused = 0;
                const Field nameField = at.side == 0 ? Field::InputName : Field::OutputName;
                std::wstring expected;
                if (run.Held(d, b, nameField, at.side, 0, unused, &text))
                    expected = Wide949(text);
                else
                    expected = UnnamedChannelName(fam, ch);
                const RECT tile = CJourney::ChannelTileRect(d, ch);
                const POINT centre = {(tile.left + tile.right) / 2, (tile.top + tile.bottom) / 2};
                Check({TextRow(name("Main", "tile name"), child(MAIN, 5300), TILE_TEXT, centre, expected)}, "main");
            }

            journey.PostTileDoubleClick(d, ch);
            if (!IsSpeaker(fam) && at.side == 0)
            {
                // Input / Level, Geq, Input Peq.
                ASSERT_TRUE(WaitUntil([&] { return ::IsWindowVisible(PageWindow(INPUT_LEVEL)) != FALSE; }, 10000))
                    << name("Input / Level", "page") << journey.LogTail();
                const double delay = held(Field::Delay, 0);
                Check({NumberRow(name("Input / Level", "level"), child(INPUT_LEVEL, 5200), VALUE, 0, held(Field::Level, 0)),
                       CheckRow(name("Input / Level", "mute"), child(INPUT_LEVEL, 1106), static_cast<int>(held(Field::Mute, 0))),
                       NumberRow(name("Input / Level", "input routing"), page(INPUT_LEVEL), ROUTING, 0, held(Field::InputRouting, 0)),
                       NumberRow(name("Input / Level", "delay"), child(INPUT_LEVEL, 8000), VALUE, 0, delay - 1),
                       CheckRow(name("Input / Level", "delay bypass"), child(INPUT_LEVEL, 8100),
                                static_cast<int>(held(Field::DelayBypass, 0))),
                       CaptionRow(name("Input / Level", "delay bypass caption"), child(INPUT_LEVEL, 8100),
                                  held(Field::DelayBypass, 0) != 0 ? L"Bypass" : L"")},
                      tag + "_input_level");
                ASSERT_TRUE(journey.PostClientTab(L"Geq")) << name("Geq", "page");
                std::vector<Row> geq;
                for (int band = 0; band < 15; ++band)
                {
                    geq.push_back(NumberRow(name("Geq", Band("boost", band)), child(GEQ, 9000), BOOST, band,
                                            held(Field::GeqBoost, 0, band)));
                    geq.push_back(NumberRow(name("Geq", Band("bypass", band)), child(GEQ, 9000), BYPASS, band,
                                            held(Field::GeqBypass, 0, band), 0));
                }
                Check(geq, tag + "_geq");
            }
            else if (!IsSpeaker(fam))
            {
                // Output / Level, Crossover, Limiter, Output Peq. The amplifier keeps
                // its channels' level, mute and delay where its pages carry them: side 0.
                ASSERT_TRUE(WaitUntil([&] { return ::IsWindowVisible(PageWindow(OUTPUT_LEVEL)) != FALSE; }, 10000))
                    << name("Output / Level", "page") << journey.LogTail();
                const int side = fam == Family::DigitalAmp ? 0 : 1;
                std::vector<Row> level = {
                    NumberRow(name("Output / Level", "level"), child(OUTPUT_LEVEL, 5200), VALUE, 0, held(Field::Level, side)),
                    CheckRow(name("Output / Level", "mute"), child(OUTPUT_LEVEL, 1107), static_cast<int>(held(Field::Mute, side))),
                    CheckRow(name("Output / Level", "polarity"), child(OUTPUT_LEVEL, 1108),
                             static_cast<int>(held(Field::Polarity, 0))),
                    CaptionRow(name("Output / Level", "polarity caption"), child(OUTPUT_LEVEL, 1108),
                               held(Field::Polarity, 0) != 0 ? L"Polarity(+)" : L"Polarity(-)"),
                    NumberRow(name("Output / Level", "delay"), child(OUTPUT_LEVEL, 8000), VALUE, 0, held(Field::Delay, side) - 1),
                    CheckRow(name("Output / Level", "delay bypass"), child(OUTPUT_LEVEL, 8100),
                             static_cast<int>(held(Field::DelayBypass, side))),
                };
                const int mixers = fam == Family::XeXu7x9 ? 2 : 4;
                for (int i = 0; i < mixers; ++i)
                {
                    const double mixer = held(Field::Mixer, 0, i);
                    const std::string input = "mixer input " + std::to_string(i + 1);
                    level.push_back(NumberRow(name("Output / Level", input), child(OUTPUT_LEVEL, 7000 + i), VALUE, 0, mixer));
                    level.push_back(CheckRow(name("Output / Level", input + " switch"), child(OUTPUT_LEVEL, 7100 + i),
                                             mixer > -80 ? 1 : 0));
                }
                Check(level, tag + "_output_level");
                if (fam == Family::DigitalAmp)
                {
                    // The amplifier popup of this channel, from the level menu.
                    ASSERT_TRUE(journey.PostMenuButton(4, "Device Control")) << journey.LogTail();
                    HWND popup = journey.WaitForWindow(NULL, L"Device Control", 10000,
                                                       [](HWND w) { return ::GetDlgItem(w, 6300) != NULL; });
                    ASSERT_NE(popup, nullptr) << name("amplifier popup", "window");
                    const double mode = held(Field::Mode, 0);
                    auto in = [popup](int id) { return [popup, id] { return ::GetDlgItem(popup, id); }; };
                    double word = run.HeldOr(d, 0, Field::StatusWord, 0), byte = run.HeldOr(d, 0, Field::StatusByte, 0);
                    std::vector<Row> amp = {
                        CheckRow(name("amplifier popup", "power"), in(6100), run.HeldOr(d, 0, Field::Standby, 0) != 0),
                        CheckRow(name("amplifier popup", "Termal lamp"), in(6300), (static_cast<int>(word) & 0xFF) != 0),
                        CheckRow(name("amplifier popup", "Protect lamp"), in(6400), (static_cast<int>(word) >> 8) != 0),
                        CheckRow(name("amplifier popup", "Clip lamp"), in(6500), byte != 0),
                    };
                    for (int m = 1; m <= 3; ++m)
                        amp.push_back(CheckRow(name("amplifier popup", "mode " + std::to_string(m)), in(6000 + m - 1), mode == m));
                    Check(amp, tag + "_amplifier_popup");
                    ::PostMessageW(popup, WM_COMMAND, IDCANCEL, 0);
                    ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(popup); }, 10000)) << "the amplifier popup stays";
                }
                ASSERT_TRUE(journey.PostClientTab(L"Crossover"));
                Check({NumberRow(name("Crossover", "low"), child(CROSSOVER, 5300), LOW, 0, held(Field::XoverLow, 0), 0.5),
                       NumberRow(name("Crossover", "high"), child(CROSSOVER, 5300), HIGH, 0, held(Field::XoverHigh, 0), 0.5),
                       NumberRow(name("Crossover", "type"), child(CROSSOVER, 5300), TYPE, 0, held(Field::XoverType, 0), 0)},
                      tag + "_crossover");
                ASSERT_TRUE(journey.PostClientTab(L"Limiter"));
                Check({NumberRow(name("Limiter", "threshold"), child(LIMITER, 5000), THRESHOLD, 0, held(Field::LimiterThreshold, 0)),
                       NumberRow(name("Limiter", "threshold fader"), child(LIMITER, 5000), THRESHOLD_FADER, 0,
                                 held(Field::LimiterThreshold, 0)),
                       NumberRow(name("Limiter", "attack"), child(LIMITER, 5000), ATTACK, 0, held(Field::LimiterAttack, 0)),
                       NumberRow(name("Limiter", "release"), child(LIMITER, 5000), RELEASE, 0, held(Field::LimiterDecay, 0))},
                      tag + "_limiter");
            }
            else
            {
                ASSERT_TRUE(WaitUntil([&] { return ::IsWindowVisible(PageWindow(at.side == 0 ? INPUT_PEQ : OUTPUT_PEQ)) != FALSE; }, 10000))
                    << name(at.side == 0 ? "Input Peq" : "Output Peq", "page") << journey.LogTail();
            }

            // The parametric EQ of the channel's side.
            const int peqPage = at.side == 0 ? INPUT_PEQ : OUTPUT_PEQ;
            const char* peqView = at.side == 0 ? "Input Peq" : "Output Peq";
            if (!IsSpeaker(fam))
            {
                ASSERT_TRUE(journey.PostClientTab(kPageCaptions[peqPage]));
            }
            std::vector<Row> peq;
            const int peqCanvas = at.side == 0 ? 6000 : 6200;
            for (int band = 0; band < 17; ++band)
            {
                peq.push_back(NumberRow(name(peqView, Band("frequency", band)), child(peqPage, peqCanvas), FREQ, band,
                                        held(Field::PeqFreq, at.side, band), 0.5));
                peq.push_back(NumberRow(name(peqView, Band("Q", band)), child(peqPage, peqCanvas), Q, band,
                                        held(Field::PeqQ, at.side, band), 0.01));
                peq.push_back(NumberRow(name(peqView, Band("boost", band)), child(peqPage, peqCanvas), BOOST, band,
                                        held(Field::PeqBoost, at.side, band), 0.01));
                peq.push_back(NumberRow(name(peqView, Band("bypass", band)), child(peqPage, peqCanvas), BYPASS, band,
                                        held(Field::PeqBypass, at.side, band), 0));
            }
            Check(peq, tag + (at.side == 0 ? "_input_peq" : "_output_peq"));

            if (IsSpeaker(fam))
            {
                if (at.side == 1)
                {
                    ASSERT_TRUE(journey.PostClientTab(L"Crossover"));
                    Check({NumberRow(name("Crossover", "low"), child(CROSSOVER, 5300), LOW, 0, held(Field::XoverLow, 0), 0.5),
                           NumberRow(name("Crossover", "high"), child(CROSSOVER, 5300), HIGH, 0, held(Field::XoverHigh, 0), 0.5),
                           NumberRow(name("Crossover", "type"), child(CROSSOVER, 5300), TYPE, 0, held(Field::XoverType, 0), 0)},
                          tag + "_crossover");
                    ASSERT_TRUE(journey.PostClientTab(L"Output Peq"));
                }
                // The level/delay popup of the channel's side, from the PEQ menu.
                const wchar_t* title = at.side == 0 ? L"Input Level / Delay" : L"Output Level / Delay";
                const char* view = at.side == 0 ? "input level/delay popup" : "output level/delay popup";
                // The popup is modal: the press is logged when it ends.
                journey.PostMenuClick(3);
                HWND popup = journey.WaitForWindow(NULL, title, 10000);
                ASSERT_NE(popup, nullptr) << name(view, "window") << journey.LogTail();
                auto in = [popup](int id) { return [popup, id] { return ::GetDlgItem(popup, id); }; };
                const int s = at.side;
                std::vector<Row> rows = {
                    NumberRow(name(view, "level"), in(5200), VALUE, 0, held(Field::Level, s)),
                    CheckRow(name(view, "polarity"), in(1108), static_cast<int>(held(Field::Polarity, s))),
                    CaptionRow(name(view, "polarity caption"), in(1108),
                               held(Field::Polarity, s) != 0 ? L"Polarity(+)" : L"Polarity(-)"),
                    NumberRow(name(view, "delay"), in(8000), VALUE, 0, held(Field::Delay, s) - 1),
                    CheckRow(name(view, "delay bypass"), in(8100), static_cast<int>(held(Field::DelayBypass, s))),
                };
                if (fam == Family::ActiveSpeaker && s == 0)
                {
                    rows.push_back(CheckRow(name(view, "mute"), in(1106), static_cast<int>(held(Field::Mute, 0))));
                    rows.push_back(NumberRow(name(view, "treble"),
                                             [popup] { return CJourney::FindChild(popup, NULL, L"Treble(dB)"); }, VALUE, 0,
                                             held(Field::Treble, 0)));
                    rows.push_back(NumberRow(name(view, "bass"),
                                             [popup] { return CJourney::FindChild(popup, NULL, L"Bass(dB)"); }, VALUE, 0,
                                             held(Field::Bass, 0)));
                    for (int m = 1; m <= 4; ++m)
                        rows.push_back(CheckRow(name(view, "mode " + std::to_string(m)), in(6000 + m - 1), held(Field::Mode, 0) == m));
                    for (int m = 1; m <= 4; ++m)
                        rows.push_back(CheckRow(name(view, "high-pass " + std::to_string(m)), in(6100 + m - 1),
                                                held(Field::SubSonic, 0) == m));
                }
                Check(rows, tag + (s == 0 ? "_input_level_delay_popup" : "_output_level_delay_popup"));
                ::PostMessageW(popup, WM_COMMAND, IDCANCEL, 0);
                ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(popup) || !::IsWindowVisible(popup); }, 10000));
            }
        }
    }

    // The device-control popup: a strip per ZYR speaker, found by its address.
    std::vector<int> speakers;
    for (int d = 0; d < static_cast<int>(run.Size()); ++d)
        if (run.Entry(d).family == Family::ZyrQt || run.Entry(d).family == Family::ZyrQv)
            speakers.push_back(d);
    if (!speakers.empty())
    {
        ASSERT_TRUE(journey.PostMenuButton(0, "Home"));
        ASSERT_TRUE(journey.PostMenuButton(8, "I/O Config"));
        ASSERT_TRUE(journey.PostMenuButton(4, "Device Control"));
        HWND popup = journey.WaitForWindow(NULL, L"Device Control", 10000, [](HWND w) { return ::GetDlgItem(w, 1300) != NULL; });
        ASSERT_NE(popup, nullptr) << "no device-control popup";
        std::vector<Row> rows;
        for (int strip = 0; strip < static_cast<int>(speakers.size()); ++strip)
        {
            const std::wstring address = CJourney::TextOf(::GetDlgItem(popup, 1300 + strip));
            int d = -1;
            for (int s : speakers)
                if (std::wstring(run.Entry(s).address, run.Entry(s).address + std::strlen(run.Entry(s).address)) == address)
                    d = s;
            ASSERT_GE(d, 0) << "strip " << strip << " shows " << Utf8(address);
            const RackEntry& e = run.Entry(d);
            const int input = e.family == Family::ZyrQt ? 3 : 0;
            auto in = [popup](int id) { return [popup, id] { return ::GetDlgItem(popup, id); }; };
            const int word = static_cast<int>(run.HeldOr(d, input, Field::StatusWord, 0));
            auto field = [&](const char* f) { return RowName(e, "device-control popup", input, f); };
            rows.push_back(CheckRow(field("standby"), in(1400 + strip), run.HeldOr(d, input, Field::Standby, 0) != 0));
            rows.push_back(CheckRow(field("mute"), in(1500 + strip), run.HeldOr(d, input, Field::Mute, 0) != 0));
            rows.push_back(CheckRow(field("Limit lamp"), in(1700 + strip), (word & 0xFF) != 0));
            rows.push_back(CheckRow(field("Overload lamp"), in(1800 + strip), (word >> 8) != 0));
            rows.push_back(CheckRow(field("Peak lamp"), in(1900 + strip), run.HeldOr(d, input, Field::StatusByte, 0) != 0));
        }
        Check(rows, "speakers_device_control_popup");
        ::PostMessageW(popup, WM_COMMAND, IDCANCEL, 0);
        ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(popup) || !::IsWindowVisible(popup); }, 10000));
    }

    // What the image holds: a DSP Write of each device sends back every field it read.
    for (int d = 0; d < static_cast<int>(run.Size()); ++d)
    {
        const RackEntry& e = run.Entry(d);
        const int id = journey.Device(d).peerId;
        journey.PostTileDoubleClick(d, 0);
        ASSERT_TRUE(journey.TakesInputAgain(20000));
        ASSERT_TRUE(journey.PostMenuButton(0, "Home"));
        ASSERT_TRUE(journey.PostMenuButton(2, "Save/Recall"));
        journey.Peer().ClearReceived(id);
        const int ends = journey.Peer().PageEndCount(id);
        ASSERT_TRUE(journey.PostMenuButton(4, "DSP Write"));
        ASSERT_TRUE(WaitUntil([&] { return journey.Peer().PageEndCount(id) > ends; }, 60000))
            << peer::FamilyText(e.family) << ": no write-all" << journey.LogTail();
        ASSERT_TRUE(journey.TakesInputAgain(60000));
        const auto written = run.WrittenPages(d);
        // Its Preset page, for the picture.
        ASSERT_TRUE(journey.PostMenuButton(8, "Preset"));
        EXPECT_TRUE(journey.PostClientTab(L"Preset")) << "the Preset page of " << peer::FamilyText(e.family);
        Picture(std::string(e.tag) + "_preset");
        std::vector<peer::ReadPages> plan = peer::FullReadPlan(e.family);
        if (e.family == Family::DigitalAmp)
            plan.resize(1);  // its write-all writes channel byte 0 alone
        for (const peer::ReadPages& r : plan)
            for (int p = r.firstPage; p <= r.lastPage; ++p)
            {
                const std::string where = std::string(peer::FamilyText(e.family)) + " / DSP Write / channel byte " +
                                          std::to_string(r.channel) + " page " + std::to_string(p);
                auto w = written.find({r.channel, p});
                if (w == written.end())
                {
                    ADD_FAILURE() << where << ": not written";
                    continue;
                }
                const peer::Value* held = run.HeldPage(d, r.channel, p);
                ASSERT_NE(held, nullptr);
                for (const PageField& f : peer::PageFields(e.family))
                {
                    if (f.page != p)
                        continue;
                    ++m_rows;
                    if (peer::IsText(f))
                        EXPECT_EQ(peer::ReadText(*held, f), peer::ReadText(w->second, f)) << where << " / " << peer::Describe(f);
                    else
                        EXPECT_EQ(peer::ReadField(*held, f), peer::ReadField(w->second, f)) << where << " / " << peer::Describe(f);
                }
            }
    }
    std::printf("%zu rows compared\n", m_rows);
    ASSERT_EQ(journey.Quit(), 0u) << journey.LogTail();
}

std::string RackName(const ::testing::TestParamInfo<std::vector<Family>>& info)
{
    return IsSpeaker(info.param.front()) ? "Speakers" : "ProcessorsAndAmplifier";
}

INSTANTIATE_TEST_SUITE_P(Rack, Values,
                         ::testing::Values(std::vector<Family>{Family::XeXu9x9, Family::XeXu7x9, Family::DigitalAmp},
                                           std::vector<Family>{Family::ZyrQt, Family::ZyrQv, Family::ActiveSpeaker}),
                         RackName);
}  // namespace
