// The device tile's painters, probed in an off-screen picture: which state
// draws what, the selection frame, and the visible flag.
#include <memory>

#include "CanvasTestSupport.h"
#include "TileTextLayout.h"
#include "UIObjectButtonDevice.h"

using namespace Gdiplus;
using namespace UXK;

namespace {

const ARGB kBackground = 0xFF000000;
const ARGB kFill = 0xFF191970;

struct TileCase {
    int channel;        // -1 tray tile
    UINT state;
    BOOL selected;
    BOOL visible;
    const char* what;
};

std::unique_ptr<Bitmap> DrawTile(const TileCase& c, const wchar_t* picture, const wchar_t* text = nullptr)
{
    CDeviceInstanceEx device;
    device.Instance = 1;
    device.DeviceName = "XE/XU9x9";
    PointF at(0, 0);
    SizeF size(10, 10);
    CUIObjectButtonDevice* tile = new CUIObjectButtonDevice(device, c.channel, 0, at, size, DrawShape::ButtonDevice);
    RectF rect(20, 20, 100, 100);
    tile->Init(DrawShape::ButtonDevice, rect);
    tile->SetFillColor(kFill);
    tile->SetFillBackColor(0xDE323334);
    tile->SetFillAlpha(255);
    tile->SetButtonState(c.state);
    tile->SetBorder(c.selected);
    tile->SetVisible(c.visible);
    if (text != nullptr) {
        tile->SetText(text);
        tile->SetTextColor(0xFFFFFFFF);
        tile->SetTextFontName(L"Arial");
        tile->SetTextFontSize(14.0f);
    }
    std::unique_ptr<Bitmap> bitmap(new Bitmap(140, 140, PixelFormat32bppARGB));
    {
        Graphics graphics(bitmap.get());
        graphics.Clear(Color(kBackground));
        tile->Draw(&graphics);
    }
    if (picture != nullptr)
        canvastest::SaveScreenshot(*bitmap, picture);
    tile->Release();
    return bitmap;
}

ARGB At(Bitmap& bitmap, int x, int y)
{
    Color c;
    bitmap.GetPixel(x, y, &c);
    return c.GetValue();
}

bool Near(ARGB a, ARGB b)
{
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 24)
            return false;
    return true;
}

} // namespace

TEST(DeviceTileDrawing, EachStateDrawsItsPainterInsideItsFrame)
{
    struct Row {
        TileCase tile;
        bool frame;          // the frame's left edge is drawn
        ARGB centre;         // what the shape shows near its middle
    } rows[] = {
        {{3, 0, FALSE, TRUE, "normal channel tile: filled ellipse"}, true, kFill},
        {{-1, 0, FALSE, TRUE, "normal tray tile: filled panel"}, true, kFill},
        {{3, 1, FALSE, TRUE, "pressed: opaque fill"}, true, kFill},
        {{3, 2, FALSE, TRUE, "disconnected: grey gradient"}, true, 0xFFF5F5F5},
        {{3, 3, FALSE, TRUE, "over: frame only"}, true, kBackground},
        {{3, 4, FALSE, TRUE, "focus: gradient ellipse"}, true, kFill},
        {{3, 5, FALSE, TRUE, "checked: frame only"}, true, kBackground},
        {{3, 0, FALSE, FALSE, "hidden: nothing"}, false, kBackground},
    };
    for (const Row& r : rows) {
        std::unique_ptr<Bitmap> bitmap = DrawTile(r.tile, nullptr);
        // Beside the centre: the channel label is drawn over the middle.
        EXPECT_TRUE(Near(At(*bitmap, 63, 70), r.centre)) << r.tile.what << std::hex << " " << At(*bitmap, 63, 70);
        EXPECT_EQ(!Near(At(*bitmap, 22, 70), kBackground), r.frame) << r.tile.what;
    }
}

TEST(DeviceTileDrawing, ASelectedTileHasABlueFrameOneInside)
{
    std::unique_ptr<Bitmap> plain = DrawTile({3, 3, FALSE, TRUE, "plain"}, L"canvas_tile_unselected.png");
    std::unique_ptr<Bitmap> selected = DrawTile({3, 3, TRUE, TRUE, "selected"}, L"canvas_tile_selected.png");
    const ARGB edge = At(*selected, 21, 70);
    EXPECT_GT(edge & 0xFF, ((edge >> 16) & 0xFF) + 64) << std::hex << edge;   // blue, not white
    EXPECT_TRUE(Near(At(*plain, 22, 70), 0xFFF5F5F5)) << std::hex << At(*plain, 22, 70);
    DrawTile({-1, 0, FALSE, TRUE, "tray"}, L"canvas_tile_tray.png");
    DrawTile({3, 2, FALSE, TRUE, "disconnected"}, L"canvas_tile_disconnected.png");
}

TEST(DeviceTileText, LinesAreSplitAndCutToTheTilesWidth)
{
    // Ten units a character: a width of 60 holds six.
    auto measure = [](const CString& line) { return 10.0f * static_cast<float>(line.GetLength()); };
    struct Row {
        const wchar_t* text;
        std::vector<CString> lines;
    } rows[] = {
        {L"QT7658", {L"QT7658"}},
        {L"QT7658TK - 1 CH", {L"QT7..."}},
        {L"AB\r\nCD\nEF\rGH", {L"AB", L"CD", L"EF", L"GH"}},
        {L"LONGNAME\r\nN/A", {L"LON...", L"N/A"}},
        {L"\xD55C\xAE00\xC774\xB984\xC785\xB2C8\xB2E4", {L"\xD55C\xAE00\xC774..."}},
        {L"\xD83C\xDFB5\xD83C\xDFB5\xD83C\xDFB5\xD83C\xDFB5", {L"\xD83C\xDFB5..."}},  // pairs stay whole
    };
    for (const Row& r : rows) {
        const std::vector<CString> lines = FitTileLines(r.text, 60.0f, measure);
        CStringA shown;
        for (const CString& line : lines)
            shown += "[" + CStringA(line) + "]";
        EXPECT_TRUE(lines == r.lines) << shown.GetString();
    }
    EXPECT_TRUE(FitTileLines(L"ABCDEF", 20.0f, measure) == std::vector<CString>{L""});  // not even "..." fits
}

TEST(DeviceTileText, ACaptionIsDrawnSmallerThenWrappedBeforeItIsCut)
{
    // A character is as wide as the font is large: a width of 60 holds six of size 10.
    auto measure = [](const CString& line, float size) { return size * static_cast<float>(line.GetLength()); };
    struct Row {
        const wchar_t* text;
        float smallest;              // the smallest size allowed
        float size;                  // drawn at
        std::vector<CString> lines;  // as drawn
    } rows[] = {
        {L"QT7658", 4.0f, 10.0f, {L"QT7658"}},                          // fits as it is
        {L"InputName_1", 4.0f, 5.0f, {L"InputName_1"}},                 // 11 at 5.5 do not fit, 11 at 5 do
        {L"QT Mid\r\nN/A", 4.0f, 10.0f, {L"QT Mid", L"N/A"}},
        {L"Pulpit Mic Stand", 4.0f, 4.0f, {L"Pulpit Mic", L"Stand"}},    // wrapped at blanks at the smallest size
        {L"ABCDEFGHIJKLMNOPQRST", 4.0f, 4.0f, {L"ABCDEFGHIJKLMNO", L"PQRST"}},  // no blank: between characters
        {L"\xD55C\xAE00\xC774\xB984 \xC785\xB2C8\xB2E4", 10.0f, 10.0f, {L"\xD55C\xAE00\xC774\xB984", L"\xC785\xB2C8\xB2E4"}},
    };
    for (const Row& r : rows) {
        const TileText fitted = FitTileText(r.text, 60.0f, 10.0f, r.smallest, measure);
        CStringA shown;
        for (const CString& line : fitted.lines)
            shown += "[" + CStringA(line) + "]";
        EXPECT_FLOAT_EQ(fitted.size, r.size) << shown.GetString();
        EXPECT_TRUE(fitted.lines == r.lines) << shown.GetString();
    }
    // Only what no line of its own holds is cut: one character wider than the tile.
    const TileText tiny = FitTileText(L"AB", 5.0f, 10.0f, 8.0f, measure);
    EXPECT_TRUE(tiny.lines == (std::vector<CString>{L"", L""})) << tiny.lines.size();
}

TEST(DeviceTileText, ALongCaptionStaysInsideItsTile)
{
    const wchar_t* caption = L"QT7658TK-LONG-MODEL - 4 CH\r\nA very long channel name\r\nN/A";
    for (const TileCase& c : {TileCase{-1, 0, FALSE, TRUE, "tray tile"}, TileCase{-1, 2, FALSE, TRUE, "disconnected"},
                              TileCase{3, 0, FALSE, TRUE, "channel tile"}, TileCase{-1, 4, FALSE, TRUE, "focus"}}) {
        std::unique_ptr<Bitmap> bitmap =
            DrawTile(c, c.channel == -1 && c.state == 0 ? L"canvas_tile_long_caption.png" : nullptr, caption);
        int inside = 0, outside = 0;
        for (int y = 0; y < 140; ++y)
            for (int x = 0; x < 140; ++x) {
                Color p;
                bitmap->GetPixel(x, y, &p);
                // Caption ink: bright and grey, unlike the blue fill and the black ground.
                const bool ink = p.GetR() > 160 && p.GetG() > 160 && std::abs(p.GetR() - p.GetB()) < 40;
                const bool inTile = x >= 22 && x < 118 && y >= 22 && y < 118;   // inside the frame
                if (ink && inTile)
                    ++inside;
                else if (ink && (x < 18 || x >= 122 || y < 18 || y >= 122))
                    ++outside;
            }
        EXPECT_GT(inside, 30) << c.what << ": the caption is drawn";
        EXPECT_EQ(outside, 0) << c.what << ": nothing of it outside the tile";
    }
}
