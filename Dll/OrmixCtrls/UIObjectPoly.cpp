#include "UIObjectPoly.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "UIClipping.h"
#include "UIGeometry.h"
#include "UIShapePaint.h"
#include "UIToolBase.h"

using namespace Gdiplus;

namespace UXK {

namespace {
const ARGB kTrackerOutline = 0xFF000000;
const ARGB kTrackerFill = 0xFF87CEEB;   // sky blue

double DistanceToSegment(const PointF& p, const PointF& a, const PointF& b)
{
    const double dx = static_cast<double>(b.X) - a.X, dy = static_cast<double>(b.Y) - a.Y;
    const double length = dx * dx + dy * dy;
    double t = length > 0.0 ? ((static_cast<double>(p.X) - a.X) * dx + (static_cast<double>(p.Y) - a.Y) * dy) / length
                            : 0.0;
    t = std::max(0.0, std::min(1.0, t));
    return std::hypot(a.X + t * dx - p.X, a.Y + t * dy - p.Y);
}
} // namespace

CUIObjectPoly::CUIObjectPoly(const RectF& rect, DrawShape shape)
    : CUIObject(rect, shape),
      m_nPointLimit(0),
      m_ptFloating(0.0f, 0.0f),
      m_nCreateWidth(TruncToInt(rect.Width)),
      m_nCreateHeight(TruncToInt(rect.Height)),
      m_nReserved(0),
      m_szRotate(0.0f, 0.0f)
{
}

CUIObjectPoly::CUIObjectPoly()
    : CUIObject(),
      m_nPointLimit(0),
      m_ptFloating(0.0f, 0.0f),
      m_nCreateWidth(0),
      m_nCreateHeight(0),
      m_nReserved(0),
      m_szRotate(0.0f, 0.0f)
{
}

CUIObjectPoly::~CUIObjectPoly()
{
}

void CUIObjectPoly::Init(DrawShape kind, RectF& rect)
{
    CUIObject::Init(kind, rect);
    m_bMovable = FALSE;
    m_points.clear();
    m_segments.clear();
}

int CUIObjectPoly::AddPoint(PointF& point)
{
    m_points.push_back(point);
    // The loose end starts again at the new last point.
    m_ptFloating = PointF(0.0f, 0.0f);
    RecalcBounds();
    return 1;
}

int CUIObjectPoly::LastPoint(PointF&, int flag)
{
    const long long count = static_cast<long long>(m_points.size());
    const long long limit = static_cast<long long>(m_nPointLimit);
    return flag == 0 ? count >= limit : count >= limit - 1;
}

int CUIObjectPoly::RecalcBounds()
{
    m_segments.clear();
    for (size_t i = 1; i < m_points.size(); ++i)
        m_segments.push_back(UISegment{m_points[i - 1], m_points[i]});
    if (m_segments.empty())
        return 0;
    // The bounds of the path of all segments, without pen widening: the
    // bounds of the points they join.
    float left = m_points[0].X, right = left, top = m_points[0].Y, bottom = top;
    for (const PointF& p : m_points) {
        left = std::min(left, p.X);
        right = std::max(right, p.X);
        top = std::min(top, p.Y);
        bottom = std::max(bottom, p.Y);
    }
    SetPosition(RectF(left, top, right - left, bottom - top));
    return 1;
}

void CUIObjectPoly::RectMode()
{
    m_bMovable = !m_bMovable;
}

void CUIObjectPoly::RotatePoints(float angle, const PointF& centre, const RectF& rect)
{
    m_szRotate = SizeF(rect.Width, rect.Height);
    double s = 0.0, c = 1.0;
    TurnSinCos(angle, &s, &c);
    auto turn = [&](PointF& p) {
        const double dx = static_cast<double>(p.X) - centre.X, dy = static_cast<double>(p.Y) - centre.Y;
        p = PointF(static_cast<REAL>(centre.X + dx * c - dy * s), static_cast<REAL>(centre.Y + dx * s + dy * c));
    };
    for (PointF& p : m_points)
        turn(p);
    // The loose end is relative to the last point: it turns without the centre.
    PointF loose(static_cast<REAL>(centre.X + m_ptFloating.X), static_cast<REAL>(centre.Y + m_ptFloating.Y));
    turn(loose);
    m_ptFloating = PointF(loose.X - centre.X, loose.Y - centre.Y);
}

std::deque<PointF>& CUIObjectPoly::NewPoints(int count)
{
    m_points.resize(count > 0 ? static_cast<size_t>(count) : 0, PointF(0.0f, 0.0f));
    return m_points;
}

std::deque<UISegment> CUIObjectPoly::DrawSegments() const
{
    std::deque<UISegment> segments;
    for (size_t i = 1; i < m_points.size(); ++i)
        segments.push_back(UISegment{m_points[i - 1], m_points[i]});
    // A finished object has no loose end (its offset is zero).
    const bool loose = m_ptFloating.X != 0.0f || m_ptFloating.Y != 0.0f;
    if (!m_points.empty() && m_points.size() != m_nPointLimit && loose) {
        const PointF& last = m_points.back();
        segments.push_back(UISegment{last, PointF(last.X + m_ptFloating.X, last.Y + m_ptFloating.Y)});
    }
    return segments;
}

RectF CUIObjectPoly::GetDrawnBounds() const
{
    RectF bounds = GetPosition();
    if (m_points.empty())
        return bounds;
    float left = bounds.X, top = bounds.Y, right = bounds.X + bounds.Width, bottom = bounds.Y + bounds.Height;
    for (const UISegment& segment : DrawSegments()) {
        for (const PointF& p : {segment.start, segment.end}) {
            left = std::min(left, p.X);
            top = std::min(top, p.Y);
            right = std::max(right, p.X);
            bottom = std::max(bottom, p.Y);
        }
    }
    return RectF(left, top, right - left, bottom - top);
}

std::deque<UISegment> CUIObjectPoly::VisibleSegments(Graphics* graphics, float penWidth) const
{
    std::deque<UISegment> visible;
    RectF bounds;
    if (!DrawingBounds(graphics, HiddenMargin(penWidth), &bounds))
        return visible;
    double ink = InkBudget(bounds, penWidth);
    for (UISegment segment : DrawSegments()) {
        // No surface shows more segments, or more ink, than this.
        if (visible.size() >= kMaxDrawnSegments || ink < 0.0)
            break;
        if (!ClipSegment(&segment.start, &segment.end, bounds))
            continue;
        ink -= std::hypot(static_cast<double>(segment.end.X) - segment.start.X,
                          static_cast<double>(segment.end.Y) - segment.start.Y);
        visible.push_back(segment);
    }
    return visible;
}

BOOL CUIObjectPoly::LineColor(Color* color) const
{
    return LineColorOf(m_coordinate, color);
}

bool CUIObjectPoly::IsFiniteGeometry() const
{
    if (!IsFinitePoint(m_ptFloating) || !IsFiniteValue(m_coordinate.m_lineStyle.m_fWidth))
        return false;
    for (const PointF& p : m_points) {
        if (!IsFinitePoint(p))
            return false;
    }
    return true;
}

bool CUIObjectPoly::SegmentsToDraw(Graphics* graphics, float penWidth, Color* color,
                                   std::deque<UISegment>* segments) const
{
    if (graphics == nullptr || m_points.empty() || !IsFiniteGeometry() || !IsDrawablePenWidth(penWidth) ||
        !LineColor(color))
        return false;
    *segments = VisibleSegments(graphics, penWidth);
    return !segments->empty();
}

void CUIObjectPoly::Draw(Graphics* graphics)
{
    Color color;
    const float width = m_coordinate.m_lineStyle.m_fWidth;
    std::deque<UISegment> segments;
    if (!SegmentsToDraw(graphics, width, &color, &segments))
        return;
    const GraphicsState state = graphics->Save();
    GraphicsPath path;
    for (const UISegment& segment : segments) {
        path.AddLine(segment.start, segment.end);
        path.CloseFigure();
    }
    Pen pen(color, width);
    graphics->DrawPath(&pen, &path);
    graphics->Restore(state);
}

void CUIObjectPoly::DrawDragImage(Graphics* graphics, PointF)
{
    Color color;
    const float width = m_coordinate.m_lineStyle.m_fWidth;
    RectF bounds;
    if (graphics == nullptr || m_points.size() < 2 || !IsFiniteGeometry() || !IsDrawablePenWidth(width) ||
        !LineColor(&color) || !DrawingBounds(graphics, HiddenMargin(width), &bounds))
        return;
    const size_t count = std::min(m_points.size(), kMaxDrawnSegments);
    const std::vector<PointF> points =
        ClipPolygon(std::vector<PointF>(m_points.begin(), m_points.begin() + count), bounds);
    double ink = 0.0;
    for (size_t i = 0; i < points.size(); ++i) {
        const PointF& a = points[i];
        const PointF& b = points[(i + 1) % points.size()];
        ink += std::hypot(static_cast<double>(b.X) - a.X, static_cast<double>(b.Y) - a.Y);
    }
    // An outline with more ink than the surface can show is no drag image.
    if (points.size() < 2 || ink > InkBudget(bounds, width))
        return;
    const GraphicsState state = graphics->Save();
    Pen pen(color, width);
    graphics->DrawPolygon(&pen, points.data(), static_cast<INT>(points.size()));
    graphics->Restore(state);
}

void CUIObjectPoly::DrawTracker(Graphics* graphics)
{
    if (IsRectMode()) {
        CUIObject::DrawTracker(graphics);
        return;
    }
    RectF bounds;
    if (graphics == nullptr || !IsFiniteGeometry() || !DrawingBounds(graphics, 6.0f, &bounds))
        return;
    Pen outline(Color(kTrackerOutline), 1.0f);
    SolidBrush fill{Color(kTrackerFill)};
    size_t drawn = 0;
    for (const PointF& p : m_points) {
        if (!IsWithin(RectF(p.X, p.Y, 0.0f, 0.0f), bounds) || ++drawn > kMaxDrawnSegments)
            continue;
        const RectF rect(p.X - 4.0f, p.Y - 4.0f, 8.0f, 8.0f);
        graphics->DrawRectangle(&outline, rect);
        graphics->FillRectangle(&fill, RectF(rect.X + 1.0f, rect.Y + 1.0f, rect.Width - 2.0f, rect.Height - 2.0f));
    }
}

BOOL CUIObjectPoly::HitTest(RectF& rect)
{
    if (IsRectMode())
        return CUIObject::HitTest(rect);
    if (m_points.size() < 2 || !IsFiniteGeometry() || !IsFinitePoint(PointF(rect.X, rect.Y)))
        return FALSE;
    const int half = TruncToInt(m_coordinate.m_lineStyle.m_fWidth) / 2 + 1;
    const float band = static_cast<float>(half + 5);
    if (!IsDrawablePenWidth(band))
        return FALSE;
    // Only the segments near the probe can hold it: each is cut to a box
    // around it, which leaves the outline there as it is, and the nearest
    // few are asked, one at a time.
    const PointF probe(rect.X, rect.Y);
    const float reach = HiddenMargin(band);
    const RectF around(probe.X - reach, probe.Y - reach, 2.0f * reach, 2.0f * reach);
    std::vector<std::pair<double, UISegment>> candidates;
    for (size_t i = 1; i < m_points.size(); ++i) {
        PointF a = m_points[i - 1], b = m_points[i];
        if (ClipSegment(&a, &b, around))
            candidates.push_back({DistanceToSegment(probe, a, b), UISegment{a, b}});
    }
    const size_t asked = std::min<size_t>(candidates.size(), 16);
    std::partial_sort(candidates.begin(), candidates.begin() + asked, candidates.end(),
                      [](const auto& l, const auto& r) { return l.first < r.first; });
    Pen pen(Color(255, 0, 0, 0), band);
    for (size_t i = 0; i < asked; ++i) {
        GraphicsPath path;
        path.AddLine(candidates[i].second.start, candidates[i].second.end);
        path.CloseFigure();
        if (path.IsOutlineVisible(probe, &pen))
            return TRUE;
    }
    return FALSE;
}

void CUIObjectPoly::Serialize(CArchive& ar)
{
    CUIObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << static_cast<WORD>(m_nCreateWidth & 0xFFFF) << static_cast<WORD>(m_nCreateHeight & 0xFFFF)
           << static_cast<WORD>(m_nPointLimit & 0xFFFF) << static_cast<WORD>(m_nReserved & 0xFFFF);
    } else {
        WORD width = 0, height = 0, limit = 0, reserved = 0;
        ar >> width >> height >> limit >> reserved;
        m_nCreateWidth = width;
        m_nCreateHeight = height;
        m_nPointLimit = limit;
        m_nReserved = reserved;
    }
}

void CUIObjectPoly::Rotate(float, RectF& rect)
{
    RecalcBounds();
    CUIObject::Rotate(90.0f, rect);
    m_szRotate = SizeF(rect.Width, rect.Height);
}

void CUIObjectPoly::Rotate(float angle)
{
    // About its own centre, points and all.
    RectF rect = GetPosition();
    PointF centre(rect.X + rect.Width / 2.0f, rect.Y + rect.Height / 2.0f);
    Rotate(angle, rect, centre);
    SetPosition(rect);
}

void CUIObjectPoly::Rotate(float angle, RectF& rect, PointF& about)
{
    // A line turns its points; its rectangle follows them.
    RotatePoints(angle, about, rect);
    if (RecalcBounds())
        rect = GetPosition();
    else
        CUIObject::Rotate(angle, rect, about);
}

void CUIObjectPoly::Invert(int horizontal)
{
    const BOOL mode = m_bMovable;
    m_bMovable = TRUE;
    CUIObject::Invert(horizontal);
    m_bMovable = mode;
}

int CUIObjectPoly::GetHandleCount()
{
    if (IsRectMode())
        return CUIObject::GetHandleCount();
    return static_cast<int>(m_nPointLimit) + 1;
}

bool CUIObjectPoly::IsBodyHandle(int handle)
{
    return handle == GetHandleCount() - 1;
}

PointF CUIObjectPoly::GetHandlePoint(int handle)
{
    if (IsRectMode())
        return CUIObject::GetHandlePoint(handle);
    if (IsBodyHandle(handle))
        return PointF(static_cast<REAL>(CUIToolBase::run_last.x), static_cast<REAL>(CUIToolBase::run_last.y));
    if (handle >= 0 && static_cast<size_t>(handle) < m_points.size())
        return m_points[static_cast<size_t>(handle)];
    return PointF(0.0f, 0.0f);
}

RectF CUIObjectPoly::GetHandleRect(int handle)
{
    if (IsRectMode())
        return CUIObject::GetHandleRect(handle);
    if (IsBodyHandle(handle)) {
        const RectF r = GetPosition();
        return RectF(r.X + 1.0f, r.Y + 1.0f, r.Width - 2.0f, r.Height - 2.0f);
    }
    if (handle >= 0 && static_cast<size_t>(handle) < m_points.size()) {
        const PointF& p = m_points[static_cast<size_t>(handle)];
        return RectF(p.X - 4.0f, p.Y - 4.0f, 8.0f, 8.0f);
    }
    // An index without a point yet has no place.
    return RectF(0.0f, 0.0f, 0.0f, 0.0f);
}

HCURSOR CUIObjectPoly::GetHandleCursor(int handle)
{
    if (IsRectMode())
        return CUIObject::GetHandleCursor(handle);
    const bool valid = handle >= 0 && static_cast<long long>(handle) <= static_cast<long long>(m_nPointLimit);
    return ::LoadCursorW(nullptr, valid ? IDC_CROSS : IDC_ARROW);
}

void CUIObjectPoly::MoveTo(const int& handle, const PointF& delta)
{
    if (delta.X == 0.0f && delta.Y == 0.0f)
        return;
    if (IsRectMode()) {
        CUIObject::MoveTo(handle, delta);
        return;
    }
    MoveHandleTo(handle, delta);
}

void CUIObjectPoly::MoveHandleTo(const int& handle, const PointF& delta)
{
    if (IsRectMode()) {
        CUIObject::MoveHandleTo(handle, delta);
        return;
    }
    const bool selecting = CUIToolBase::run_drawshape == DrawShape::Select;
    if (selecting && IsBodyHandle(handle)) {
        for (PointF& p : m_points) {
            p.X += delta.X;
            p.Y += delta.Y;
        }
    } else if (selecting && handle >= 0 && static_cast<size_t>(handle) < m_points.size()) {
        PointF& p = m_points[static_cast<size_t>(handle)];
        p.X += delta.X;
        p.Y += delta.Y;
    } else {
        m_ptFloating.X += delta.X;
        m_ptFloating.Y += delta.Y;
    }
    RecalcBounds();
}

int CUIObjectPoly::GetType()
{
    return static_cast<int>(m_nKind);
}

} // namespace UXK
