// A group: a drawable object that owns child objects whose rectangles it
// keeps relative to its own top-left corner.
#pragma once

#include <deque>

#include "UIObject.h"

namespace UXK {

class ORMIXCTRLS_API CUIObjectList : public CUIObject {
public:
    CUIObjectList(const Gdiplus::RectF& rect, DrawShape kind);
    CUIObjectList();
    // A copy shares the children with the original: only one may release them.
    CUIObjectList(const CUIObjectList& other) = default;
    CUIObjectList& operator=(const CUIObjectList& other) = default;

    void Init(DrawShape kind, Gdiplus::RectF& rect) override;
    BOOL HitTest(Gdiplus::RectF& rect) override;
    using CUIObject::HitTest;
    void Serialize(CArchive& ar) override;
    void Draw(Gdiplus::Graphics* graphics) override;
    using CUIObject::Rotate;
    void Rotate(float angle) override;
    // Turns the group, whose rectangle the caller gives, and its members
    // about the point.
    void Rotate(float angle, Gdiplus::RectF& rect, Gdiplus::PointF& about) override;
    int GetType() override;
    // Destroys the children; the group itself stays for its owner to delete.
    void Release() override;

    // Appends a child and makes its rectangle relative to the group.
    virtual void MakeGroup(CUIObject* child);
    // Hands the children, at their absolute rectangles, to out and destroys
    // the group; a group without children does nothing.
    virtual void MakeUnGroup(std::deque<CUIObject*>* out);
    using CUIObject::DrawDragImage;
    virtual void DrawDragImage(Gdiplus::Graphics* graphics, POINT point);

    // Turns a child-relative rectangle into a canvas one.
    void NormalizeRect(Gdiplus::RectF& rect);

    std::deque<CUIObject*> m_children;
    int m_nRoundWidth;
    int m_nRoundHeight;
    BOOL m_bGroup;

protected:
    // Sets the rectangle and the rounded sizes, as the constructors with a
    // rectangle do.
    void SetGroupRect(const Gdiplus::RectF& rect);
};

// Frees a tree read from a record: every object in it was made while
// reading, groups (and symbols, which are groups) included, so their shells
// go too; Release of a group frees its members only.
void FreeReadTree(CUIObject* object);

} // namespace UXK
