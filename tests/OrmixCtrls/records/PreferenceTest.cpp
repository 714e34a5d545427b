// Preference records: defaults, serialised forms (golden bytes written by
// hand from the field lists), round trips, copies and damaged input.
#include <gtest/gtest.h>

#include <cstring>

#include "ArchiveBytes.h"
#include "UIPreference.h"

using namespace canvas2test;

namespace {

// The archive form of an empty Unicode text: 0xFF, the mark 0xFFFE, length 0.
const std::string E = "FF FE FF 00 ";
const std::string Z = "00 00 00 00 ";

std::string Repeat(const std::string& part, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

struct DefaultCase {
    const char* name;
    std::function<Bytes()> store;
    std::string golden;
};

template <class Record>
std::function<Bytes()> StoreDefault()
{
    return [] {
        Record record;
        return Store([&](CArchive& ar) { record.Serialize(ar); });
    };
}

} // namespace

TEST(PreferenceRecords, DefaultsWriteTheGoldenBytes)
{
    const DefaultCase cases[] = {
        {"CPrefCondition", StoreDefault<CPrefCondition>(), E + Repeat(Z, 16)},
        {"CPrefFill", StoreDefault<CPrefFill>(),
         E + Z + E + Z + Z + "64 00 00 00 FF FF FF FF 00 FF 00 FF FF 00 00 FF"},
        {"CPrefMove", StoreDefault<CPrefMove>(), E + "01 00 00 00" + Z + "00 00 20 41" + Z + "64 00 00 00"},
        {"CPrefSize", StoreDefault<CPrefSize>(), E + Repeat(Z, 5) + "64 00 00 00"},
        {"CPrefRotate", StoreDefault<CPrefRotate>(), E + Z + "5A 00 00 00" + Z + "64 00 00 00" + Z + Z},
        {"CPrefColor", StoreDefault<CPrefColor>(),
         E + "00 00 FF FF  00 00 80 FF  FF FF FF FF  80 00 00 FF  FF 00 00 FF  00 00 FF FF  00 FF 00 FF"},
        {"CPrefHide", StoreDefault<CPrefHide>(), E + Repeat(Z, 7)},
        {"CPrefInput", StoreDefault<CPrefInput>(), E + Z + "01 00 00 00"},
        {"CPrefBlink", StoreDefault<CPrefBlink>(), E + "01 00 00 00" + Repeat(Z, 6)},
        {"CPrefButton", StoreDefault<CPrefButton>(), E + E + E + Repeat(Z, 3) + Repeat(E, 3) + Repeat(E, 15)},
        {"CPrefPage", StoreDefault<CPrefPage>(), E + Z + Z + E + E},
        {"CPrefText", StoreDefault<CPrefText>(), E + Z + E},
        {"CPrefSlider", StoreDefault<CPrefSlider>(), E + Repeat(Z, 3) + "64 00 00 00"},
        {"CPrefTrend", StoreDefault<CPrefTrend>(),
         E + "01 00 00 00  3C 00 00 00  06 00 00 00  64 00 00 00" + Z + "05 00 00 00  C0 C0 C0 FF  00 00 00 FF" + Z},
        {"CPrefTrendLine", StoreDefault<CPrefTrendLine>(), E + "01 00 00 00 FF FF FF FF"},
    };
    for (const DefaultCase& c : cases)
        EXPECT_EQ(ToHex(c.store()), ToHex(Hex(c.golden))) << c.name;
}

TEST(PreferenceRecords, DefaultPreferenceIsTheSixteenRecordsInMemberOrder)
{
    CUIPreference preference;
    const Bytes whole = Store([&](CArchive& ar) { preference.Serialize(ar); });

    CUIPreference parts;
    const Bytes concatenated = Store([&](CArchive& ar) {
        parts.m_condition.Serialize(ar);
        parts.m_fill.Serialize(ar);
        parts.m_move.Serialize(ar);
        parts.m_move2.Serialize(ar);
        parts.m_size.Serialize(ar);
        parts.m_size2.Serialize(ar);
        parts.m_rotate.Serialize(ar);
        parts.m_color.Serialize(ar);
        parts.m_hide.Serialize(ar);
        parts.m_input.Serialize(ar);
        parts.m_blink.Serialize(ar);
        parts.m_button.Serialize(ar);
        parts.m_page.Serialize(ar);
        parts.m_text.Serialize(ar);
        parts.m_slider.Serialize(ar);
        parts.m_trend.Serialize(ar);
    });
    EXPECT_EQ(whole, concatenated);
    // No header, count or version of its own: the records' sizes add up.
    EXPECT_EQ(whole.size(), 532u);

    CUIPreference read;
    read.m_trend.m_lines.push_back(new CPrefTrendLine);  // replaced by the empty list read
    EXPECT_EQ(Load(whole, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_TRUE(read.m_trend.m_lines.empty());
    EXPECT_EQ(Store([&](CArchive& ar) { read.Serialize(ar); }), whole);
}

TEST(PreferenceRecords, ColourDefaultsReadBackInOrder)
{
    CPrefColor color;
    const Bytes bytes = Store([&](CArchive& ar) { color.Serialize(ar); });
    CPrefColor read;
    read.m_clrOn = read.m_clrOnDark = read.m_clrText = read.m_clrBack = 0;
    read.m_clrBorder = read.m_clrAlarm = read.m_clrNormal = 0;
    Load(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    const DWORD expected[] = {0xFFFF0000, 0xFF800000, 0xFFFFFFFF, 0xFF000080, 0xFF0000FF, 0xFFFF0000, 0xFF00FF00};
    const DWORD got[] = {read.m_clrOn, read.m_clrOnDark, read.m_clrText, read.m_clrBack,
                         read.m_clrBorder, read.m_clrAlarm, read.m_clrNormal};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(got[i], expected[i]) << "colour " << i;
}

TEST(PreferenceRecords, TrendWithThreeLinesWritesCountAndLineRecords)
{
    CPrefTrend trend;
    for (int i = 0; i < 3; ++i) {
        CPrefTrendLine* line = new CPrefTrendLine;
        line->m_nTag = 10 + i;
        trend.m_lines.push_back(line);
    }
    trend.m_lines[1]->m_strName = L"Ab";
    const Bytes bytes = Store([&](CArchive& ar) { trend.Serialize(ar); });
    const std::string golden = E + "01 00 00 00  3C 00 00 00  06 00 00 00  64 00 00 00" + Z
        + "05 00 00 00  C0 C0 C0 FF  00 00 00 FF"
        + "03 00 00 00"
        + E + "01 00 00 00  0A 00 00 00"
        + "FF FE FF 02 41 00 62 00  01 00 00 00  0B 00 00 00"
        + E + "01 00 00 00  0C 00 00 00";
    EXPECT_EQ(ToHex(bytes), ToHex(Hex(golden)));

    CPrefTrend read;
    EXPECT_EQ(Load(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    ASSERT_EQ(read.m_lines.size(), 3u);
    EXPECT_EQ(read.m_lines[0]->m_nTag, 10);
    EXPECT_EQ(read.m_lines[1]->m_strName, CString(L"Ab"));
    EXPECT_EQ(read.m_lines[2]->m_nTag, 12);
}

TEST(PreferenceRecords, ChangedValuesSurviveAStoreAndLoad)
{
    CUIPreference source;
    source.m_condition.m_strName = L"조건";
    source.m_condition.m_nValue[15] = -7;
    source.m_fill.m_strImageFile = L"C:\\그림\\tile.png";
    source.m_fill.m_clrGradientTo = 0x12345678;
    source.m_move2.m_fStep = -2.5f;
    source.m_size2.m_nMaxValue = 250;
    source.m_rotate.m_ptCenter = CPoint(-3, 70000);
    source.m_button.m_strItem[14] = L"last";
    source.m_button.m_strImageOn = CString(L'x', 300);   // beyond the one-byte length
    source.m_page.m_strTarget = L"Page";
    source.m_text.m_nFormat = 3;
    source.m_slider.m_nTag = 9;
    source.m_trend.m_lines.push_back(new CPrefTrendLine);
    source.m_trend.m_lines.back()->m_nTag = 4;
    const Bytes bytes = Store([&](CArchive& ar) { source.Serialize(ar); });

    CUIPreference read;
    EXPECT_EQ(Load(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(read.m_condition.m_strName, CString(L"조건"));
    EXPECT_EQ(read.m_condition.m_nValue[15], -7);
    EXPECT_EQ(read.m_fill.m_strImageFile, source.m_fill.m_strImageFile);
    EXPECT_EQ(read.m_fill.m_clrGradientTo, 0x12345678u);
    EXPECT_FLOAT_EQ(read.m_move2.m_fStep, -2.5f);
    EXPECT_EQ(read.m_size2.m_nMaxValue, 250);
    EXPECT_EQ(read.m_rotate.m_ptCenter, CPoint(-3, 70000));
    EXPECT_EQ(read.m_button.m_strItem[14], CString(L"last"));
    EXPECT_EQ(read.m_button.m_strImageOn.GetLength(), 300);
    EXPECT_EQ(read.m_page.m_strTarget, CString(L"Page"));
    ASSERT_EQ(read.m_trend.m_lines.size(), 1u);
    EXPECT_EQ(read.m_trend.m_lines[0]->m_nTag, 4);
    EXPECT_EQ(Store([&](CArchive& ar) { read.Serialize(ar); }), bytes);
}

TEST(PreferenceRecords, AssignmentCopiesFieldsButKeepsTheName)
{
    CPrefMove a;
    a.m_strName = L"a";
    a.m_nMaxValue = 7;
    CPrefMove b;
    b.m_strName = L"b";
    b = a;
    EXPECT_EQ(b.m_strName, CString(L"b"));
    EXPECT_EQ(b.m_nMaxValue, 7);

    // Only the base's own assignment copies the name.
    CPrefBase& baseOfB = b;
    baseOfB = static_cast<const CPrefBase&>(a);
    EXPECT_EQ(b.m_strName, CString(L"a"));

    CPrefTrend trend;
    trend.m_lines.push_back(new CPrefTrendLine);
    trend.m_lines[0]->m_nTag = 5;
    CPrefTrend copy;
    copy.m_lines.push_back(new CPrefTrendLine);
    copy.m_lines.push_back(new CPrefTrendLine);
    copy = trend;
    ASSERT_EQ(copy.m_lines.size(), 1u);
    EXPECT_NE(copy.m_lines[0], trend.m_lines[0]);   // lines of its own
    EXPECT_EQ(copy.m_lines[0]->m_nTag, 5);
    CPrefTrend constructed(trend);
    ASSERT_EQ(constructed.m_lines.size(), 1u);
    EXPECT_NE(constructed.m_lines[0], trend.m_lines[0]);

    CUIPreference p, q;
    p.m_text.m_strName = L"p";
    p.m_text.m_nFormat = 2;
    q.m_text.m_strName = L"q";
    q = p;
    EXPECT_EQ(q.m_text.m_strName, CString(L"q"));
    EXPECT_EQ(q.m_text.m_nFormat, 2);
}

TEST(PreferenceRecords, DamagedInputEndsWithTheEndOfFileError)
{
    CUIPreference preference;
    const Bytes whole = Store([&](CArchive& ar) { preference.Serialize(ar); });

    // Cut anywhere: the archive's end-of-file error, never a crash.
    for (size_t cut : {size_t(0), size_t(3), size_t(100), whole.size() - 5, whole.size() - 1}) {
        Bytes shortened(whole.begin(), whole.begin() + static_cast<long>(cut));
        CUIPreference read;
        int cause = -1;
        try {
            Load(shortened, [&](CArchive& ar) { read.Serialize(ar); });
        } catch (CArchiveException* e) {
            cause = e->m_cause;
            e->Delete();
        }
        EXPECT_EQ(cause, CArchiveException::endOfFile) << "cut at " << cut;
    }

    // A trend line count that the bytes cannot hold fails before any line is made.
    CPrefTrend trend;
    Bytes bytes = Store([&](CArchive& ar) { trend.Serialize(ar); });
    for (int32_t count : {0x7FFFFFFF, -1, 2}) {
        Bytes damaged(bytes);
        std::memcpy(damaged.data() + damaged.size() - 4, &count, 4);
        CPrefTrend read;
        int cause = -1;
        try {
            Load(damaged, [&](CArchive& ar) { read.Serialize(ar); });
        } catch (CArchiveException* e) {
            cause = e->m_cause;
            e->Delete();
        }
        EXPECT_EQ(cause, CArchiveException::endOfFile) << "count " << count;
        EXPECT_TRUE(read.m_lines.empty()) << "count " << count;
    }
}
