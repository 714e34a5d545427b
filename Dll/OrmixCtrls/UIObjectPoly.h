// A drawable object made of a list of points; the base of lines and polylines.
#pragma once

#include <deque>

#include "UIObject.h"

namespace UXK {

struct UISegment {
    Gdiplus::PointF start;
    Gdiplus::PointF end;
};

class ORMIXCTRLS_API CUIObjectPoly : public CUIObject {
public:
    CUIObjectPoly(const Gdiplus::RectF& rect, DrawShape shape);
    CUIObjectPoly();
    CUIObjectPoly(const CUIObjectPoly& other) = default;
    CUIObjectPoly& operator=(const CUIObjectPoly& other) = default;

    // The movable flag is the rectangle mode here: set, the object behaves as
    // a plain box; clear, it is edited point by point.
    void Init(DrawShape kind, Gdiplus::RectF& rect) override;
    BOOL HitTest(Gdiplus::RectF& rect) override;
    using CUIObject::HitTest;
    void Serialize(CArchive& ar) override;
    void Draw(Gdiplus::Graphics* graphics) override;
    void DrawDragImage(Gdiplus::Graphics* graphics, Gdiplus::PointF offset) override;
    void DrawTracker(Gdiplus::Graphics* graphics) override;
    using CUIObject::Rotate;
    void Rotate(float angle, Gdiplus::RectF& rect) override;
    void Rotate(float angle) override;
    // Turns the points about the point; the rectangle becomes their bounds.
    void Rotate(float angle, Gdiplus::RectF& rect, Gdiplus::PointF& about) override;
    void Invert(int horizontal) override;
    int GetHandleCount() override;
    Gdiplus::PointF GetHandlePoint(int handle) override;
    Gdiplus::RectF GetHandleRect(int handle) override;
    HCURSOR GetHandleCursor(int handle) override;
    void MoveTo(const int& handle, const Gdiplus::PointF& delta) override;
    void MoveHandleTo(const int& handle, const Gdiplus::PointF& delta) override;
    int GetType() override;
    ~CUIObjectPoly() override;

    virtual int AddPoint(Gdiplus::PointF& point);
    // Whether the object has all its points: flag 0 at the point limit,
    // any other flag one point before it.
    virtual int LastPoint(Gdiplus::PointF& point, int flag);
    virtual int RecalcBounds();
    virtual void RectMode();
    virtual void RotatePoints(float angle, const Gdiplus::PointF& centre, const Gdiplus::RectF& rect);

    std::deque<Gdiplus::PointF>& NewPoints(int count);
    std::deque<Gdiplus::PointF>& NormalizePoints() { return m_points; }

    BOOL IsRectMode() const { return m_bMovable; }

    // The rectangle the drawing covers: the points and the loose end.
    Gdiplus::RectF GetDrawnBounds() const;

    UINT m_nPointLimit;             // 0 bare polygon, 2 line, 0x10000 polyline
    Gdiplus::PointF m_ptFloating;   // loose end of the last segment, relative to the last point
    int m_nCreateWidth;
    int m_nCreateHeight;
    int m_nReserved;
    Gdiplus::SizeF m_szRotate;
    std::deque<Gdiplus::PointF> m_points;
    std::deque<UISegment> m_segments;

protected:
    // The segments to draw: those between the points, and the floating one
    // while the object does not have all its points.
    std::deque<UISegment> DrawSegments() const;
    // Those segments cut to the visible part of the surface (at most
    // kMaxDrawnSegments), for a pen of the width.
    std::deque<UISegment> VisibleSegments(Gdiplus::Graphics* graphics, float penWidth) const;
    // The pen colour and the visible segments for a pen of the width; FALSE
    // when nothing is to be drawn (no points, no line colour, values from
    // outside that are not finite, a pen wider than any canvas).
    bool SegmentsToDraw(Gdiplus::Graphics* graphics, float penWidth, Gdiplus::Color* color,
                        std::deque<UISegment>* segments) const;
    // The pen colour by the line-colour record; FALSE when no line is drawn.
    BOOL LineColor(Gdiplus::Color* color) const;
    // FALSE when a point, the loose end or the line width is NaN or infinite.
    bool IsFiniteGeometry() const;
    bool IsBodyHandle(int handle);
};

} // namespace UXK
