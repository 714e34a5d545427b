// Style records and the coordinate: defaults, accessors and serialised forms.
#include <gtest/gtest.h>

#include <functional>

#include "CtrlsTestSupport.h"
#include "UICoordinate.h"

using namespace UXK;
using namespace Gdiplus;
using CtrlsTest::ByteWriter;
using CtrlsTest::Bytes;
using CtrlsTest::Hex;

namespace {

template <typename R>
void ExpectGolden(R& record, const Bytes& expected)
{
    const Bytes stored = CtrlsTest::Store(record);
    EXPECT_EQ(Hex(stored), Hex(expected));
    // What was written reads back into a default record and writes the same.
    R loaded;
    size_t left = 99;
    ASSERT_EQ(CtrlsTest::Load(loaded, stored, &left), -1);
    EXPECT_EQ(left, 0u);
    EXPECT_EQ(Hex(CtrlsTest::Store(loaded)), Hex(expected));
}

float Bits(uint32_t bits)
{
    float f;
    std::memcpy(&f, &bits, sizeof(f));
    return f;
}

} // namespace

TEST(ShapeFormatRecords, TextRecordGolden)
{
    CUIShapeFormatText r(CString(L"라벨"), 0);
    r.m_strText = L"Hello 한글";
    r.m_fFontSize = 12.5f;
    r.m_strFontName = L"NanumGothic";
    r.m_crColor = 0x11223344;
    r.m_crBackColor = 0x55667788;
    r.m_nAlignment = 2;
    r.m_nUnit = 3;
    r.m_nFontStyle = 5;
    r.m_nRenderHint = 6;
    ByteWriter w;
    w.i32(1).str(L"라벨").i32(0)
        .str(L"Hello 한글").f32(12.5f).str(L"NanumGothic").u32(0x11223344).u32(0x55667788)
        .i32(2).i32(3).i32(5).i32(6);
    ExpectGolden(r, w.bytes());
}

TEST(ShapeFormatRecords, FillRecordGolden)
{
    CUIShapeFormatFill r;
    r.m_nShapeMode = 3;
    r.m_crColor = 0x01020304;
    r.m_fAlpha = 64.25f;
    r.m_fBlight = 7.5f;
    r.m_crGradientColor = 0x05060708;
    r.m_nGradientType = 9;
    r.m_dwGradientDirection = 10;
    r.m_strImageFile = L"C:\\그림\\tile.png";
    r.m_nHatchStyle = 11;
    r.m_crForeColor = 0x0C0D0E0F;
    r.m_crBackColor = 0x10111213;
    ByteWriter w;
    w.i32(2).str(L"ShapeFormatFill").i32(1)
        .i32(3).u32(0x01020304).f32(64.25f).f32(7.5f).u32(0x05060708).i32(9).u32(10)
        .str(L"C:\\그림\\tile.png").i32(11).u32(0x0C0D0E0F).u32(0x10111213);
    ExpectGolden(r, w.bytes());
}

TEST(ShapeFormatRecords, LineColorRecordGolden)
{
    CUIShapeFormatLineColor r;
    r.m_nShapeMode = 2;
    r.m_crColor = 0xAABBCCDD;
    r.m_fAlpha = 200.0f;
    r.m_fBlight = 3.0f;
    r.m_crGradientColor = 0x01010101;
    r.m_nGradientType = 4;
    r.m_dwGradientDirection = 5;
    ByteWriter w;
    w.i32(3).str(L"ShapeFormatLineColor").i32(1)
        .i32(2).u32(0xAABBCCDD).f32(200.0f).f32(3.0f).u32(0x01010101).i32(4).u32(5);
    ExpectGolden(r, w.bytes());
}

TEST(ShapeFormatRecords, LineStyleRecordGoldenLeavesAlignmentOut)
{
    CUIShapeFormatLineStyle r;
    r.m_fWidth = 4.5f;
    r.m_nAlignment = 1;   // not in the record
    r.m_nDashStyle = 1;
    r.m_nDashCap = 3;
    r.m_nJoin = 4;
    r.m_nStartCap = 5;
    r.m_nEndCap = 6;
    r.m_fDashValue[0] = 0.5f;
    r.m_fDashValue[1] = 1.5f;
    r.m_fDashValue[2] = 2.5f;
    r.m_fDashValue[3] = 3.5f;
    r.m_nCapType = 7;
    r.m_nFurther[0] = 8;
    r.m_nFurther[1] = 9;
    r.m_fStartArrowWidth = 10.5f;
    r.m_fStartArrowHeight = 11.5f;
    r.m_nStartArrowFilled = 12;
    r.m_fEndArrowWidth = 13.5f;
    r.m_fEndArrowHeight = 14.5f;
    r.m_nEndArrowFilled = 15;
    ByteWriter w;
    w.i32(4).str(L"ShapeFormatLineStyle").i32(1)
        .f32(4.5f).i32(1).i32(3).i32(4).i32(5).i32(6)
        .f32(0.5f).f32(1.5f).f32(2.5f).f32(3.5f)
        .i32(7).i32(8).i32(9)
        .f32(10.5f).f32(11.5f).i32(12).f32(13.5f).f32(14.5f).i32(15);
    ExpectGolden(r, w.bytes());

    // A record that is read keeps the alignment it had.
    CUIShapeFormatLineStyle reader;
    reader.m_nAlignment = 3;
    ASSERT_EQ(CtrlsTest::Load(reader, w.bytes()), -1);
    EXPECT_EQ(reader.m_nAlignment, 3);
    EXPECT_EQ(reader.m_fWidth, 4.5f);
}

TEST(ShapeFormatRecords, ShadowScalePositionTextBoxGolden)
{
    CUIShapeFormatShadow shadow;
    shadow.m_crColor = 0x12345678;
    for (int i = 0; i < 7; ++i)
        shadow.m_fValue[i] = 0.25f * static_cast<float>(i + 1);
    ByteWriter ws;
    ws.i32(5).str(L"ShapeFormatShadow").i32(1).u32(0x12345678);
    for (int i = 0; i < 7; ++i)
        ws.f32(0.25f * static_cast<float>(i + 1));
    ExpectGolden(shadow, ws.bytes());

    CUIShapeFormatScale scale;
    scale.m_fWidth = 30.5f;
    scale.m_fHeight = 40.5f;
    scale.m_fScaleWidth = 2.0f;
    scale.m_fScaleHeight = 3.0f;
    scale.m_fRotateAngle = 90.0f;
    scale.m_nRatio = -4;
    ByteWriter wc;
    wc.i32(14).str(L"ShapeFormatScale").i32(1).f32(30.5f).f32(40.5f).f32(2.0f).f32(3.0f).f32(90.0f).i32(-4);
    ExpectGolden(scale, wc.bytes());

    CUIShapeFormatPosition position;
    position.m_fX = -1.75f;
    position.m_fY = 100.125f;
    position.m_nOffsetX = 7;
    position.m_nOffsetY = -8;
    ByteWriter wp;
    wp.i32(15).str(L"ShapeFormatPosition").i32(1).f32(-1.75f).f32(100.125f).i32(7).i32(-8);
    ExpectGolden(position, wp.bytes());

    CUIShapeFormatTextBox box;
    box.m_nValue1 = 1;
    box.m_nValue2 = 2;
    box.m_nValue3 = 3;
    box.m_fValue4 = 4.5f;
    box.m_fValue5 = 5.5f;
    box.m_fValue6 = 6.5f;
    box.m_fValue7 = 7.5f;
    box.m_nValue8 = 8;
    box.m_fValue9 = 9.5f;
    ByteWriter wb;
    wb.i32(16).str(L"ShapeFormatTextBox").i32(1).i32(1).i32(2).i32(3)
        .f32(4.5f).f32(5.5f).f32(6.5f).f32(7.5f).i32(8).f32(9.5f);
    ExpectGolden(box, wb.bytes());
}

TEST(ShapeFormatRecords, ConstructionAndLoadDefault)
{
    struct Case {
        CUIShapeFormat* record;
        ShapeFormatType kind;
        const wchar_t* name;
    };
    CUIShapeFormatText text;
    CUIShapeFormatFill fill;
    CUIShapeFormatLineColor lineColor;
    CUIShapeFormatLineStyle lineStyle;
    CUIShapeFormatShadow shadow;
    CUIShapeFormatScale scale;
    CUIShapeFormatPosition position;
    CUIShapeFormatTextBox box;
    const Case cases[] = {
        {&text, ShapeFormatType::Text, L"ShapeFormatText"},
        {&fill, ShapeFormatType::Fill, L"ShapeFormatFill"},
        {&lineColor, ShapeFormatType::LineColor, L"ShapeFormatLineColor"},
        {&lineStyle, ShapeFormatType::LineStyle, L"ShapeFormatLineStyle"},
        {&shadow, ShapeFormatType::Shadow, L"ShapeFormatShadow"},
        {&scale, ShapeFormatType::Scale, L"ShapeFormatScale"},
        {&position, ShapeFormatType::Position, L"ShapeFormatPosition"},
        {&box, ShapeFormatType::TextBox, L"ShapeFormatTextBox"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.record->m_nKind, c.kind);
        EXPECT_STREQ(static_cast<LPCWSTR>(c.record->m_strName), c.name);
        EXPECT_TRUE(c.record->m_bEnabled);
        // LoadDefault enables again and keeps kind and name.
        c.record->m_bEnabled = FALSE;
        c.record->LoadDefault();
        EXPECT_TRUE(c.record->m_bEnabled);
        EXPECT_EQ(c.record->m_nKind, c.kind);
    }

    // The second constructor keeps the kind and takes name and flag.
    CUIShapeFormatScale named(CString(L"mine"), 0);
    EXPECT_EQ(named.m_nKind, ShapeFormatType::Scale);
    EXPECT_STREQ(static_cast<LPCWSTR>(named.m_strName), L"mine");
    EXPECT_FALSE(named.m_bEnabled);
    EXPECT_EQ(named.m_fRotateAngle, 45.0f);

    // Set of the own class copies everything; the base Set only the head.
    CUIShapeFormatFill other;
    other.m_fAlpha = 1.0f;
    other.m_strName = L"other";
    fill.Set(other);
    EXPECT_EQ(fill.m_fAlpha, 1.0f);
    EXPECT_STREQ(static_cast<LPCWSTR>(fill.m_strName), L"other");
    CUIShapeFormatFill headOnly;
    headOnly.CUIShapeFormat::Set(static_cast<const CUIShapeFormat&>(other));
    EXPECT_STREQ(static_cast<LPCWSTR>(headOnly.m_strName), L"other");
    EXPECT_EQ(headOnly.m_fAlpha, 128.0f);
}

TEST(Coordinate, DefaultsOfANewCoordinate)
{
    CUICoordinate c;
    const RectF p = c.GetPosition();
    EXPECT_EQ(p.X, 0.0f);
    EXPECT_EQ(p.Y, 0.0f);
    EXPECT_EQ(p.Width, 1.0f);
    EXPECT_EQ(p.Height, 1.0f);
    EXPECT_EQ(c.GetRotateAngle(), 45.0f);
    EXPECT_STREQ(static_cast<LPCWSTR>(c.GetTextFontName()), L"Arial");
    EXPECT_STREQ(static_cast<LPCWSTR>(c.GetText()), L"Text");
    EXPECT_EQ(c.GetFillForeColor(), 0x80FF6767u);
    EXPECT_EQ(c.GetFillBackColor(), 0x80000000u);
    EXPECT_EQ(c.GetLineWidth(), 2.0f);
    float w = 0, h = 0;
    int filled = 0;
    c.GetLineEndArrow(&w, &h, &filled);
    EXPECT_EQ(w, 10.0f);
    EXPECT_EQ(filled, 1);

    const ShapeFormatType kinds[] = {ShapeFormatType::Text, ShapeFormatType::Fill, ShapeFormatType::LineColor,
                                     ShapeFormatType::LineStyle, ShapeFormatType::Shadow, ShapeFormatType::Scale,
                                     ShapeFormatType::Position, ShapeFormatType::TextBox};
    for (ShapeFormatType kind : kinds) {
        CUIShapeFormat* record = c.GetShapeFormat(kind);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->m_nKind, kind);
        EXPECT_TRUE(record->m_bEnabled);
    }
    EXPECT_EQ(c.GetShapeFormat(static_cast<ShapeFormatType>(6)), nullptr);
    EXPECT_EQ(c.GetShapeFormat(static_cast<ShapeFormatType>(0)), nullptr);
    EXPECT_EQ(c.GetShapeFormat(ShapeFormatType::Scale), &c.m_scale);
}

TEST(Coordinate, AccessorRules)
{
    CUICoordinate c;
    c.SetText(L"Knob");
    c.SetText(L"");
    EXPECT_STREQ(static_cast<LPCWSTR>(c.GetText()), L"Knob");
    c.SetTextFontName(L"NanumGothic");
    c.SetTextFontName(L"");
    EXPECT_STREQ(static_cast<LPCWSTR>(c.GetTextFontName()), L"NanumGothic");
    // An empty stored font name becomes "Arial" when asked for.
    c.m_text.m_strFontName.Empty();
    EXPECT_STREQ(static_cast<LPCWSTR>(c.GetTextFontName()), L"Arial");
    EXPECT_STREQ(static_cast<LPCWSTR>(c.m_text.m_strFontName), L"Arial");

    c.SetPosition(RectF(10.0f, 10.0f, 5.0f, 5.0f));
    c.SetPositionOffset(PointF(2.7f, -2.7f));
    EXPECT_EQ(c.GetPositionOffset().X, 2.0f);
    EXPECT_EQ(c.GetPositionOffset().Y, -2.0f);
    RectF p = c.GetPosition();
    EXPECT_EQ(p.X, 12.0f);
    EXPECT_EQ(p.Y, 8.0f);
    EXPECT_EQ(p.Width, 5.0f);
    EXPECT_EQ(p.Height, 5.0f);
    // SetPosition keeps the offset: the rectangle read back moves by it.
    c.SetPosition(RectF(0.0f, 0.0f, 3.0f, 4.0f));
    p = c.GetPosition();
    EXPECT_EQ(p.X, 2.0f);
    EXPECT_EQ(p.Y, -2.0f);

    c.SetFillAlpha(64.0f);
    c.SetFillForeColor(0x01020304);
    c.LoadDefault(ShapeFormatType::Fill);
    EXPECT_EQ(c.GetFillAlpha(), 128.0f);
    EXPECT_EQ(c.GetFillForeColor(), 0x80FF6767u);
    c.SetFillAlpha(64.0f);
    c.LoadDefault(static_cast<ShapeFormatType>(7));   // names no record: nothing
    EXPECT_EQ(c.GetFillAlpha(), 64.0f);

    // Records handed over by value replace the embedded one entirely.
    CUIShapeFormatScale scale(CString(L"big"), 0);
    scale.m_fRotateAngle = 10.0f;
    c.SetShapeFormatScale(scale);
    EXPECT_STREQ(static_cast<LPCWSTR>(c.GetShapeFormatScale().m_strName), L"big");
    EXPECT_FALSE(c.m_scale.m_bEnabled);
    EXPECT_EQ(c.GetRotateAngle(), 10.0f);
}

TEST(Coordinate, DefaultRecordGoldenAndExactRoundTrip)
{
    CUICoordinate c;
    c.SetPosition(RectF(3.0f, 4.0f, 50.0f, 60.0f));
    ByteWriter w;
    CtrlsTest::DefaultCoordinate(w, 3.0f, 4.0f, 50.0f, 60.0f);
    ExpectGolden(c, w.bytes());

    // Every field changed, floats with awkward bit patterns: the round trip
    // reproduces every serialised field bit for bit.
    CUICoordinate changed;
    changed.SetText(L"x");
    changed.SetTextFontSize(Bits(0x3F800001));
    changed.SetFillAlpha(Bits(0x00000001));       // a denormal
    changed.SetLineBlight(Bits(0xC2F6E979));
    changed.SetLineDashValue(1e-30f, -0.0f, 3.4e38f, 0.1f);
    changed.SetRotateAngle(Bits(0x7F7FFFFF));
    changed.SetPositionOffset(PointF(-5.0f, 6.0f));
    changed.m_shadow.m_fValue[6] = Bits(0x80000001);
    changed.m_textBox.m_fValue9 = 0.3f;
    const Bytes first = CtrlsTest::Store(changed);
    CUICoordinate back;
    ASSERT_EQ(CtrlsTest::Load(back, first), -1);
    EXPECT_EQ(Hex(CtrlsTest::Store(back)), Hex(first));
    float v[4];
    back.GetLineDashValue(&v[0], &v[1], &v[2], &v[3]);
    EXPECT_TRUE(std::signbit(v[1]));
    EXPECT_EQ(back.GetPositionOffset().X, -5.0f);
}

TEST(Coordinate, LoadingRefusesWhatTheBytesCannotHold)
{
    ByteWriter good;
    CtrlsTest::DefaultCoordinate(good, 0.0f, 0.0f, 1.0f, 1.0f);
    const Bytes& bytes = good.bytes();

    // Cut anywhere: the end-of-file exception, never a crash.
    for (size_t cut : {size_t(0), size_t(1), size_t(7), bytes.size() / 2, bytes.size() - 1}) {
        CUICoordinate c;
        EXPECT_EQ(CtrlsTest::Load(c, Bytes(bytes.begin(), bytes.begin() + cut)), CArchiveException::endOfFile)
            << "cut at " << cut;
    }

    // A string that claims far more characters than remain is refused before
    // anything of that size is allocated: 16-bit, 32-bit and 64-bit lengths.
    const Bytes claims[] = {
        ByteWriter().u8(0xFF).u16(0xFFFE).u8(0xFF).u16(0xFFFD).bytes(),
        ByteWriter().u8(0xFF).u16(0xFFFE).u8(0xFF).u16(0xFFFF).u32(0x7FFFFFF0).bytes(),
        ByteWriter().u8(0xFF).u16(0xFFFE).u8(0xFF).u16(0xFFFF).u32(0xFFFFFFFF).u32(0xFFFFFFFF).u32(0x7FFFFFFF).bytes(),
        ByteWriter().u8(0xFF).u16(0xFFF0).bytes(),   // a narrow string of 65520 bytes
    };
    for (const Bytes& claim : claims) {
        Bytes bad = claim;
        bad.insert(bad.end(), 64, 0x41);
        CUICoordinate c;
        EXPECT_EQ(CtrlsTest::Load(c, bad), CArchiveException::endOfFile) << Hex(claim);
    }
}

TEST(Coordinate, ReadsNarrowStringsOfTheArchiveForm)
{
    // The archive also knows a narrow form (length byte, ANSI characters);
    // a record written that way by another writer still reads.
    CUIShapeFormatText r;
    ByteWriter w;
    w.i32(1).u8(4).u8('N').u8('a').u8('m').u8('e').i32(1)
        .u8(2).u8('h').u8('i').f32(9.0f).u8(5).u8('A').u8('r').u8('i').u8('a').u8('l')
        .u32(1).u32(2).i32(0).i32(2).i32(0).i32(4);
    ASSERT_EQ(CtrlsTest::Load(r, w.bytes()), -1);
    EXPECT_STREQ(static_cast<LPCWSTR>(r.m_strName), L"Name");
    EXPECT_STREQ(static_cast<LPCWSTR>(r.m_strText), L"hi");
    EXPECT_EQ(r.m_fFontSize, 9.0f);
}
