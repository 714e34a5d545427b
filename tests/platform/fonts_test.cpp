// The font faces the program asks for by their Windows names must draw under
// Wine: "Arial" (Liberation Sans behind it) and the Korean faces (Nanum fonts
// behind them). Each face draws its sample into a bitmap that must take ink;
// the bitmaps go to the screenshot folder for a person to look at.
#include <windows.h>
#include <gdiplus.h>
#include <gtest/gtest.h>

#include <string>

#include "../support/PngFile.h"

namespace
{
class GdiPlus
{
public:
    GdiPlus() { Gdiplus::GdiplusStartup(&m_token, &m_input, nullptr); }
    ~GdiPlus() { Gdiplus::GdiplusShutdown(m_token); }

private:
    Gdiplus::GdiplusStartupInput m_input;
    ULONG_PTR m_token = 0;
};

int InkPixels(Gdiplus::Bitmap& bitmap)
{
    int ink = 0;
    for (UINT y = 0; y < bitmap.GetHeight(); ++y)
        for (UINT x = 0; x < bitmap.GetWidth(); ++x)
        {
            Gdiplus::Color c;
            bitmap.GetPixel(x, y, &c);
            if (c.GetR() < 128 && c.GetG() < 128 && c.GetB() < 128)
                ++ink;
        }
    return ink;
}

bool SaveScreenshot(Gdiplus::Bitmap& bitmap, const std::wstring& name)
{
    wchar_t folder[MAX_PATH] = L"";
    if (!GetEnvironmentVariableW(L"ORMIX_SCREENSHOT_DIR", folder, MAX_PATH))
        return false;
    return SavePng(bitmap, std::wstring(folder) + L"\\" + name);
}
}  // namespace

TEST(Fonts, TheFacesTheProgramNamesDrawText)
{
    GdiPlus gdiplus;
    struct Face { const wchar_t* name; const wchar_t* sample; const wchar_t* file; };
    const Face faces[] = {
        {L"Arial", L"Arial 0123 Level", L"fonts_arial.png"},
        {L"\xAD74\xB9BC\xCCB4", L"\xAD74\xB9BC\xCCB4 \xCC44\xB110 Ch1", L"fonts_gulimche.png"},   // 굴림체, 채널
        {L"\xAD74\xB9BC", L"\xAD74\xB9BC \xC785\xB825 In", L"fonts_gulim.png"},                   // 굴림, 입력
    };
    for (const Face& face : faces)
    {
        SCOPED_TRACE(testing::Message() << "face " << static_cast<int>(face.name[0]));
        Gdiplus::FontFamily family(face.name);
        ASSERT_EQ(Gdiplus::Ok, family.GetLastStatus());
        Gdiplus::Font font(&family, 20.0f, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
        ASSERT_EQ(Gdiplus::Ok, font.GetLastStatus());

        Gdiplus::Bitmap bitmap(240, 40, PixelFormat32bppARGB);
        {
            Gdiplus::Graphics g(&bitmap);
            g.Clear(Gdiplus::Color(255, 255, 255, 255));
            g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
            Gdiplus::SolidBrush ink(Gdiplus::Color(255, 0, 0, 0));
            ASSERT_EQ(Gdiplus::Ok, g.DrawString(face.sample, -1, &font, Gdiplus::PointF(4, 8), &ink));
        }
        EXPECT_GT(InkPixels(bitmap), 100);
        SaveScreenshot(bitmap, face.file);
    }

    // GDI: the name resolves to a face with Hangul glyphs.
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font = CreateFontW(20, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, HANGUL_CHARSET, 0, 0, 0, 0,
                             L"\xAD74\xB9BC\xCCB4");
    HGDIOBJ old = SelectObject(dc, font);
    WORD glyph = 0xFFFF;
    EXPECT_EQ(1u, GetGlyphIndicesW(dc, L"\xCC44", 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS));
    EXPECT_NE(0xFFFF, glyph);
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
}
