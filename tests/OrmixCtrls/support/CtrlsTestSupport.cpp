#include "CtrlsTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include "../../support/PngFile.h"

namespace CtrlsTest {

ByteWriter& ByteWriter::u8(uint8_t v)
{
    m_bytes.push_back(v);
    return *this;
}

ByteWriter& ByteWriter::u16(uint16_t v)
{
    u8(static_cast<uint8_t>(v & 0xFF));
    return u8(static_cast<uint8_t>(v >> 8));
}

ByteWriter& ByteWriter::u32(uint32_t v)
{
    u16(static_cast<uint16_t>(v & 0xFFFF));
    return u16(static_cast<uint16_t>(v >> 16));
}

ByteWriter& ByteWriter::f32(float v)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof(bits));
    return u32(bits);
}

ByteWriter& ByteWriter::str(const std::wstring& text)
{
    u8(0xFF).u16(0xFFFE);
    const size_t n = text.size();
    if (n < 0xFF) {
        u8(static_cast<uint8_t>(n));
    } else if (n < 0xFFFE) {
        u8(0xFF).u16(static_cast<uint16_t>(n));
    } else {
        u8(0xFF).u16(0xFFFF).u32(static_cast<uint32_t>(n));
    }
    for (wchar_t c : text)
        u16(static_cast<uint16_t>(c));
    return *this;
}

ByteWriter& ByteWriter::raw(const Bytes& more)
{
    m_bytes.insert(m_bytes.end(), more.begin(), more.end());
    return *this;
}

void DefaultCoordinate(ByteWriter& w, float x, float y, float width, float height)
{
    w.str(L"Coordinate");
    // Text: text, size, font, colour, back colour, alignment, unit, style, hint.
    w.i32(1).str(L"ShapeFormatText").i32(1)
        .str(L"Text").f32(22.0f).str(L"Arial").u32(0x80FFFFFF).u32(0xFF000000).i32(1).i32(2).i32(0).i32(4);
    // Fill: mode, colour, alpha, blight, gradient colour, type, direction,
    // image file, hatch, fore and back colour.
    w.i32(2).str(L"ShapeFormatFill").i32(1)
        .i32(1).u32(0x800000FF).f32(128.0f).f32(128.0f).u32(0x80FFFF00).i32(0).u32(1)
        .str(L"").i32(53).u32(0x80FF6767).u32(0x80000000);
    // Line colour: mode, colour, alpha, blight, gradient colour, type, direction.
    w.i32(3).str(L"ShapeFormatLineColor").i32(1)
        .i32(1).u32(0x800000FF).f32(128.0f).f32(128.0f).u32(0x80FFFF00).i32(0).u32(1);
    // Line style: width, dash style, dash cap, join, start and end cap, four
    // dash values, cap type, two further values, start and end arrow.
    w.i32(4).str(L"ShapeFormatLineStyle").i32(1)
        .f32(2.0f).i32(0).i32(2).i32(2).i32(18).i32(18)
        .f32(1.0f).f32(2.0f).f32(1.0f).f32(2.0f)
        .i32(0).i32(1).i32(3)
        .f32(0.0f).f32(0.0f).i32(1).f32(10.0f).f32(10.0f).i32(1);
    // Shadow: colour and seven floats.
    w.i32(5).str(L"ShapeFormatShadow").i32(1)
        .u32(0x80202020).f32(128.0f).f32(1.0f).f32(45.0f).f32(0.0f).f32(0.0f).f32(10.0f).f32(10.0f);
    // Scale: size, scale, rotate angle, ratio.
    w.i32(14).str(L"ShapeFormatScale").i32(1)
        .f32(width).f32(height).f32(1.0f).f32(1.0f).f32(45.0f).i32(0);
    // Position: point and offset.
    w.i32(15).str(L"ShapeFormatPosition").i32(1).f32(x).f32(y).i32(0).i32(0);
    // Text box: nine values.
    w.i32(16).str(L"ShapeFormatTextBox").i32(1)
        .i32(0).i32(0).i32(0).f32(0.0f).f32(0.0f).f32(0.0f).f32(0.0f).i32(1).f32(0.0f);
}

std::string Hex(const Bytes& bytes)
{
    std::string out;
    char buffer[4];
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(buffer, sizeof(buffer), "%02X", bytes[i]);
        if (i != 0)
            out += (i % 16 == 0) ? '\n' : ' ';
        out += buffer;
    }
    return out;
}

namespace {
std::wstring EnvFolder(const wchar_t* name)
{
    wchar_t buffer[MAX_PATH] = {};
    const DWORD n = ::GetEnvironmentVariableW(name, buffer, MAX_PATH);
    std::wstring folder = (n > 0 && n < MAX_PATH) ? std::wstring(buffer) : std::wstring();
    if (!folder.empty() && folder.back() != L'\\')
        folder += L'\\';
    return folder;
}

// Starts GDI+ once for the whole test program, as the main program does at
// its start; the library itself never starts it.
class GdiplusEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        Gdiplus::GdiplusStartupInput input;
        ASSERT_EQ(Gdiplus::GdiplusStartup(&m_token, &input, nullptr), Gdiplus::Ok);
    }
    void TearDown() override { Gdiplus::GdiplusShutdown(m_token); }

private:
    ULONG_PTR m_token = 0;
};

::testing::Environment* const g_gdiplus = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);
} // namespace

bool SaveScreenshot(Gdiplus::Bitmap& bitmap, const wchar_t* name)
{
    std::wstring folder = EnvFolder(L"ORMIX_SCREENSHOT_DIR");
    ::CreateDirectoryW(folder.empty() ? L"." : folder.c_str(), nullptr);
    return SavePng(bitmap, folder + name + L".png");
}

std::wstring TempFolder(const wchar_t* name)
{
    wchar_t base[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, base);
    std::wstring folder = std::wstring(base) + L"OrmixCtrlsTest_" + name + L"_" +
                          std::to_wstring(::GetCurrentProcessId()) + L"\\";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

void ExpectRect(const Gdiplus::RectF& r, float x, float y, float w, float h, float tolerance)
{
    EXPECT_NEAR(r.X, x, tolerance);
    EXPECT_NEAR(r.Y, y, tolerance);
    EXPECT_NEAR(r.Width, w, tolerance);
    EXPECT_NEAR(r.Height, h, tolerance);
}

} // namespace CtrlsTest
