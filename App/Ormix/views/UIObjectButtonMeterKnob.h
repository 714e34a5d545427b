// The picture knob of the one-knob fader charts: an elliptic button that
// shows a picture of the program's resources in its normal and pressed
// states and a shaded ellipse with its text in the others. The upright and
// the lying knob differ only in their picture and name.
#pragma once

#include "EnBitmap.h"
#include "UIObjectButtonEllipse.h"

namespace UXK {

class CUIObjectButtonMeterKnob : public CUIObjectButtonEllipse {
public:
    // namePattern takes index + 1; pictureId is a resource of type "JPG".
    CUIObjectButtonMeterKnob(int index, Gdiplus::PointF& position, Gdiplus::SizeF& size, DrawShape shape,
                             const wchar_t* namePattern, UINT pictureId);
    ~CUIObjectButtonMeterKnob() override;

    void Init(DrawShape shape, Gdiplus::RectF& rect) override;
    BOOL HitTest(Gdiplus::RectF& rect) override;
    int HitTest(Gdiplus::PointF& point, int mode) override;
    void RelayEvent(CUICanvas* canvas, UINT message, WPARAM wParam, LPARAM lParam) override;
    void MoveTo(const int& handle, const Gdiplus::PointF& delta) override;
    void Release() override;
    void DrawNormal(Gdiplus::Graphics* graphics) override;
    void DrawDown(Gdiplus::Graphics* graphics) override;
    void DrawDisabled(Gdiplus::Graphics* graphics) override;
    void DrawOver(Gdiplus::Graphics* graphics) override;
    void DrawFocus(Gdiplus::Graphics* graphics) override;

    int GetIndex() const { return m_index; }
    BOOL HasPicture() const { return m_image != NULL; }
    // The rectangle the picture is stretched into: edges truncated toward zero.
    static Gdiplus::Rect PictureRect(const Gdiplus::RectF& position);

protected:
    void DrawPicture(Gdiplus::Graphics* graphics);
    void DrawShaded(Gdiplus::Graphics* graphics);

    CEnBitmap m_picture;
    Gdiplus::Bitmap* m_image;
    int m_index;
    Gdiplus::PointF m_position;
    Gdiplus::SizeF m_size;
    UINT m_pictureId;
};

} // namespace UXK
