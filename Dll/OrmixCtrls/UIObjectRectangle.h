// A box drawn from its style records.
#pragma once

#include "UIObject.h"

namespace UXK {

class ORMIXCTRLS_API CUIObjectRectangle : public CUIObject {
public:
    CUIObjectRectangle(const Gdiplus::RectF& rect, DrawShape shape);
    CUIObjectRectangle();
    CUIObjectRectangle(const CUIObjectRectangle& other) = default;
    CUIObjectRectangle& operator=(const CUIObjectRectangle& other) = default;

    void Init(DrawShape kind, Gdiplus::RectF& rect) override;
    // The text label, then the outline, then the fill.
    void Draw(Gdiplus::Graphics* graphics) override;
    int GetType() override;

    virtual void DrawContents(Gdiplus::Graphics* graphics);
    // Outline and fill at the object's place; the offset is not applied.
    virtual void DrawDragImage(Gdiplus::Graphics* graphics, Gdiplus::PointF& offset);
};

} // namespace UXK
