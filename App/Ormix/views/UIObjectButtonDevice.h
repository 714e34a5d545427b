// The tile of one configured device (tray tile, channel -1) or of one of its
// channels on the device list. Each tile carries its own copy of the device,
// so a list of tiles is also a list of (device, channel) pairs: device groups
// travel between the main canvas, the pages and the block canvases that way.
// The tile handles no input; its chart sets its state, selection and texts.
#pragma once

#include "DeviceInstanceEx.h"
#include "UIObjectButtonRect.h"

namespace UXK {

class CUIObjectButtonDevice : public CUIObjectButtonRect {
public:
    CUIObjectButtonDevice(const CDeviceInstanceEx& device, int channel, int dbIndex, Gdiplus::PointF& pos,
                          Gdiplus::SizeF& size, DrawShape shape);
    ~CUIObjectButtonDevice() override;

    void Init(DrawShape shape, Gdiplus::RectF& rect) override;
    BOOL HitTest(Gdiplus::RectF& rect) override;
    int HitTest(Gdiplus::PointF& point, int mode) override;
    void RelayEvent(CUICanvas* canvas, UINT message, WPARAM wParam, LPARAM lParam) override;
    void Draw(Gdiplus::Graphics* graphics) override;
    using CUIObject::DrawDragImage;
    void DrawDragImage(Gdiplus::Graphics* graphics, Gdiplus::PointF point) override;
    void MoveTo(const int& handle, const Gdiplus::PointF& delta) override;
    void DrawNormal(Gdiplus::Graphics* graphics) override;
    void DrawDown(Gdiplus::Graphics* graphics) override;
    void DrawDisabled(Gdiplus::Graphics* graphics) override;
    void DrawOver(Gdiplus::Graphics* graphics) override;
    void DrawFocus(Gdiplus::Graphics* graphics) override;
    // The selection frame, drawn before the state's painter.
    virtual void DrawBorder(Gdiplus::Graphics* graphics);

    // What the tile stands for: the device (with its data manager link), the
    // channel (-1 for a tray tile) and the data-block index.
    void GetDeviceInstance(CDeviceInstanceEx& out, int& channel, int& dbIndex) const;
    BOOL IsTrayTile() const { return m_channel == -1; }
    // Whether the tile is drawn at all (the chart hides tiles it keeps).
    BOOL IsVisible() const { return m_bVisible; }
    void SetVisible(BOOL visible) { m_bVisible = visible; }
    Gdiplus::Bitmap* GetPicture() const { return m_picture; }

protected:
    // The tile's shape inside P: rectangle I (P narrowed by 12, 2 up), and
    // whether the picture fills it instead of a path.
    void BuildShape(Gdiplus::GraphicsPath& path, bool& pictureDrawn, Gdiplus::Graphics* graphics);
    // The text's lines, each centred horizontally in the rectangle and fitted to
    // its width (FitTileText), nothing drawn outside it; the block centred
    // vertically, or (atBottom) ending at the rectangle's bottom. colour: the
    // caption's colour where it is not the text record's (0: the record's).
    void DrawTileText(Gdiplus::Graphics* graphics, const Gdiplus::RectF& around, bool centredVertically,
                      bool atBottom, Gdiplus::ARGB colour = 0);

    CDeviceInstanceEx m_device;
    int m_channel;
    int m_dbIndex;
    Gdiplus::Bitmap* m_picture;     // not owned: the main window keeps the pictures
    BOOL m_bVisible;
};

} // namespace UXK
