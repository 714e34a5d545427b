// The device tile's painters, probed in an off-screen picture: which state
// draws what, the selection frame, and the visible flag.
#include <memory>

#include "CanvasTestSupport.h"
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

std::unique_ptr<Bitmap> DrawTile(const TileCase& c, const wchar_t* picture)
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
