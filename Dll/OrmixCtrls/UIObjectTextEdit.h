// An elliptic text area over which the canvas opens its in-place editor.
#pragma once

#include "UIObject.h"

namespace UXK {

class ORMIXCTRLS_API CUIObjectTextEdit : public CUIObject {
public:
    CUIObjectTextEdit(const Gdiplus::RectF& rect, DrawShape shape);
    CUIObjectTextEdit();
    CUIObjectTextEdit(const CUIObjectTextEdit& other) = default;
    CUIObjectTextEdit& operator=(const CUIObjectTextEdit& other) = default;

    void Init(DrawShape kind, Gdiplus::RectF& rect) override;
    // The probe, widened by half the line width plus one, touching the
    // ellipse inscribed in the object.
    BOOL HitTest(Gdiplus::RectF& rect) override;
    using CUIObject::HitTest;
    // Nothing of its own.
    void Draw(Gdiplus::Graphics* graphics) override;
    int GetType() override;

    virtual void DrawContents(Gdiplus::Graphics* graphics);
    virtual void DrawDragImage(Gdiplus::Graphics* graphics, Gdiplus::PointF& offset);
};

} // namespace UXK
