// An ellipse drawn from its style records.
#pragma once

#include "UIObject.h"

namespace UXK {

class ORMIXCTRLS_API CUIObjectEllipse : public CUIObject {
public:
    CUIObjectEllipse(const Gdiplus::RectF& rect, DrawShape shape);
    CUIObjectEllipse();
    CUIObjectEllipse(const CUIObjectEllipse& other) = default;
    CUIObjectEllipse& operator=(const CUIObjectEllipse& other) = default;

    void Init(DrawShape kind, Gdiplus::RectF& rect) override;
    // The elliptic test of the buttons.
    BOOL HitTest(Gdiplus::RectF& rect) override;
    using CUIObject::HitTest;
    // The text label, then the outline, then the fill.
    void Draw(Gdiplus::Graphics* graphics) override;
    int GetType() override;

    virtual void DrawContents(Gdiplus::Graphics* graphics);
    // Outline and fill at the object's place; the offset is not applied.
    virtual void DrawDragImage(Gdiplus::Graphics* graphics, Gdiplus::PointF& offset);
};

} // namespace UXK
