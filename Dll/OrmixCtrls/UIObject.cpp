#include "UIObject.h"

#include "UIArchive.h"
#include "UIGeometry.h"
#include "TextTraceGdiplus.h"
#include "UIShapePaint.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

using namespace Gdiplus;

namespace UXK {

namespace {
const ARGB kTrackerOutline = 0xFF000000;
const ARGB kTrackerFill = 0xFF87CEEB;   // sky blue

// Left and top edges inclusive, right and bottom exclusive.
bool RectHolds(const RectF& rect, float x, float y)
{
    return x >= rect.X && x < rect.X + rect.Width && y >= rect.Y && y < rect.Y + rect.Height;
}
} // namespace

RectF RotateRectAbout(float angle, const RectF& rect, const PointF& about)
{
    double s = 0.0, c = 1.0;
    TurnSinCos(angle, &s, &c);
    const double xs[4] = {rect.X, rect.X + rect.Width, rect.X + rect.Width, rect.X};
    const double ys[4] = {rect.Y, rect.Y, rect.Y + rect.Height, rect.Y + rect.Height};
    double left = 0, top = 0, right = 0, bottom = 0;
    for (int i = 0; i < 4; ++i) {
        const double dx = xs[i] - about.X;
        const double dy = ys[i] - about.Y;
        const double x = about.X + dx * c - dy * s;
        const double y = about.Y + dx * s + dy * c;
        if (i == 0) {
            left = right = x;
            top = bottom = y;
        } else {
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return RectF(static_cast<REAL>(left), static_cast<REAL>(top),
                 static_cast<REAL>(right - left), static_cast<REAL>(bottom - top));
}

CUIObject::CUIObject(const RectF& rect, DrawShape kind)
    : CUIObject()
{
    m_nKind = kind;
    m_strName.Format(L"%s", GetDrawShapeName(kind));
    SetPosition(RectF(rect.X, rect.Y, rect.Width, rect.Height));
}

CUIObject::CUIObject()
    : m_pDocument(nullptr),
      m_pCanvas(nullptr),
      m_nKind(DrawShape::Unknown),
      m_bMovable(TRUE),
      m_bEditing(FALSE),
      m_bRecord(TRUE),
      m_bRemoved(FALSE)
{
}

CUIObject::~CUIObject()
{
}

void CUIObject::Init(DrawShape kind, RectF& rect)
{
    m_nKind = kind;
    m_strName.Format(L"%s", GetDrawShapeName(kind));
    SetPosition(rect);
    m_bMovable = TRUE;
}

void CUIObject::GetRoundRectPath(GraphicsPath* path, RectF rect, int diameter)
{
    if (path == nullptr)
        return;
    int d = std::min(diameter, static_cast<int>(kMaxCanvasExtent));
    if (static_cast<double>(d) > rect.Width)
        d = TruncToInt(rect.Width);
    if (static_cast<double>(d) > rect.Height)
        d = TruncToInt(rect.Height);
    path->Reset();
    REAL size = static_cast<REAL>(d);
    REAL width = rect.Width;
    REAL height = rect.Height;
    path->AddArc(rect.X, rect.Y, size, size, 180.0f, 90.0f);
    // A diameter of 20 gets arcs one larger on a rectangle one smaller, as in
    // the free GetRoundRectPath.
    if (d == 20) {
        size = 21.0f;
        width -= 1.0f;
        height -= 1.0f;
    }
    const REAL right = rect.X + width - static_cast<REAL>(d) - 1.0f;
    const REAL bottom = rect.Y + height - static_cast<REAL>(d) - 1.0f;
    path->AddArc(right, rect.Y, size, size, 270.0f, 90.0f);
    path->AddArc(right, bottom, size, size, 0.0f, 90.0f);
    path->AddArc(rect.X, bottom, size, size, 90.0f, 90.0f);
    path->CloseFigure();
}

void CUIObject::ShowCoordinateDialog(CUICanvas*)
{
}

void CUIObject::ShowPreferenceDialog(CUICanvas*)
{
    // A placeholder: the system shows no preference dialog of its own.
    ::MessageBoxW(::GetActiveWindow(), L"ShowPreferenceDialog", L"Ormix", MB_OK);
}

int CUIObject::ControlHandle(const int&, RectF&)
{
    return 0;
}

BOOL CUIObject::HitTest(RectF& rect)
{
    const RectF own = GetPosition();
    return RectHolds(own, rect.X, rect.Y) && RectHolds(own, rect.X + rect.Width, rect.Y + rect.Height);
}

int CUIObject::HitTest(PointF& point, int mode)
{
    if (mode == 0) {
        RectF probe(point.X - 1.0f, point.Y - 1.0f, 2.0f, 2.0f);
        return HitTest(probe) ? GetHandleCount() - 1 : -1;
    }
    for (int handle = 0; handle < GetHandleCount(); ++handle) {
        if (RectHolds(GetHandleRect(handle), point.X, point.Y))
            return handle;
    }
    return -1;
}

void CUIObject::RelayEvent(CUICanvas*, UINT, WPARAM, LPARAM)
{
}

void CUIObject::ResetColor()
{
    m_coordinate.LoadDefault(ShapeFormatType::Fill);
    m_coordinate.LoadDefault(ShapeFormatType::LineColor);
}

void CUIObject::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<int32_t>(m_nKind);
        ar << m_strName;
        ar << static_cast<int32_t>(m_bRecord);
    } else {
        int32_t kind = 0, record = 0;
        ar >> kind;
        // Only the kinds of the name table may be given to an object.
        if (!IsObjectShape(kind))
            AfxThrowArchiveException(CArchiveException::badIndex);
        m_nKind = static_cast<DrawShape>(kind);
        ArchiveReadString(ar, m_strName);
        ar >> record;
        m_bRecord = record;
    }
    m_coordinate.Serialize(ar);
}

void CUIObject::Draw(Graphics* graphics)
{
    const CUIShapeFormatText& text = m_coordinate.m_text;
    if (graphics == nullptr || !text.m_bEnabled || text.m_strText.IsEmpty())
        return;
    const RectF rect = GetPosition();
    if (!IsFiniteRect(rect) || !IsFiniteValue(text.m_fFontSize))
        return;

    const GraphicsState state = graphics->Save();
    const CString fontName = m_coordinate.GetTextFontName();
    Font font(fontName, text.m_fFontSize, text.m_nFontStyle, static_cast<Unit>(text.m_nUnit));
    SolidBrush brush(Color(text.m_crColor));
    graphics->SetTextRenderingHint(static_cast<TextRenderingHint>(text.m_nRenderHint));

    // Measured without a layout limit; a text wider than the object is not
    // drawn, nor one in a font taller than any canvas (its glyph outlines
    // overflow the stack as the curves of a huge ellipse do) or out of sight.
    RectF bounds;
    const int length = text.m_strText.GetLength();
    const REAL height = font.GetLastStatus() == Ok ? font.GetHeight(graphics) : 0.0f;
    if (IsFiniteValue(height) && height > 0.0f && height <= kMaxCanvasExtent &&
        graphics->MeasureString(text.m_strText, length, &font, PointF(0.0f, 0.0f), &bounds) == Ok &&
        !(bounds.Width > rect.Width)) {
        const PointF origin(rect.X + rect.Width / 2.0f - bounds.Width / 2.0f,
                            rect.Y + rect.Height / 2.0f - bounds.Height / 2.0f);
        if (IsVisibleOn(graphics, RectF(origin.X, origin.Y, bounds.Width, bounds.Height), 0.0f))
            texttrace::DrawString(*graphics, text.m_strText, length, &font, origin, &brush, &rect);
    }
    graphics->Restore(state);
}

void CUIObject::DrawType(Graphics*)
{
}

void CUIObject::DrawDragImage(Graphics*, PointF)
{
}

void CUIObject::DrawTracker(Graphics* graphics)
{
    if (graphics == nullptr || !IsFiniteRect(GetPosition()))
        return;
    Pen outline(Color(kTrackerOutline), 1.0f);
    SolidBrush fill{Color(kTrackerFill)};
    for (int handle = 0; handle < GetHandleCount(); ++handle) {
        if (handle > 7)
            break;
        const RectF rect = GetHandleRect(handle);
        if (!IsVisibleOn(graphics, rect, 1.0f))
            continue;
        const RectF inner(rect.X + 1.0f, rect.Y + 1.0f, rect.Width - 2.0f, rect.Height - 2.0f);
        if (handle < 4) {
            graphics->DrawEllipse(&outline, rect);
            graphics->FillEllipse(&fill, inner);
        } else {
            graphics->DrawRectangle(&outline, rect);
            graphics->FillRectangle(&fill, inner);
        }
    }
}

void CUIObject::Rotate(float angle, RectF& rect, PointF& about)
{
    rect = RotateRectAbout(angle, rect, about);
}

void CUIObject::Rotate(float angle, RectF& rect)
{
    const PointF centre(rect.X + rect.Width / 2.0f, rect.Y + rect.Height / 2.0f);
    rect = RotateRectAbout(angle, rect, centre);
}

void CUIObject::Rotate(float angle)
{
    RectF rect = GetPosition();
    Rotate(angle, rect);
    SetPosition(rect);
}

RectF CUIObject::RotateRect(float angle, const RectF& rect)
{
    RectF copy = rect;
    Rotate(angle, copy);
    return copy;
}

PointF CUIObject::RotatePoint(float angle, const PointF& point, const RectF& rect)
{
    if (!RectHolds(rect, point.X, point.Y))
        return PointF(0.0f, 0.0f);
    // A point inside turns with the rectangle about its centre.
    const double radians = static_cast<double>(angle) * 3.14159265358979323846 / 180.0;
    const double cx = rect.X + rect.Width / 2.0;
    const double cy = rect.Y + rect.Height / 2.0;
    const double dx = point.X - cx;
    const double dy = point.Y - cy;
    return PointF(static_cast<REAL>(cx + dx * std::cos(radians) - dy * std::sin(radians)),
                  static_cast<REAL>(cy + dx * std::sin(radians) + dy * std::cos(radians)));
}

void CUIObject::Invert(int horizontal)
{
    // Mirrors the rectangle onto its other edge: the same area, with the
    // sign of the width (or height) flipped, as the handles expect.
    RectF rect = GetPosition();
    if (horizontal) {
        rect.X += rect.Width;
        rect.Width = -rect.Width;
    } else {
        rect.Y += rect.Height;
        rect.Height = -rect.Height;
    }
    SetPosition(rect);
}

int CUIObject::GetHandleCount()
{
    return 9;
}

PointF CUIObject::GetHandlePoint(int handle)
{
    const RectF r = GetPosition();
    switch (NormalizeHandle(handle)) {
    case 0: return PointF(r.X, r.Y);
    case 1: return PointF(r.X + r.Width, r.Y);
    case 2: return PointF(r.X + r.Width, r.Y + r.Height);
    case 3: return PointF(r.X, r.Y + r.Height);
    case 4: return PointF(r.X + r.Width / 2.0f, r.Y);
    case 5: return PointF(r.X + r.Width, r.Y + r.Height / 2.0f);
    case 6: return PointF(r.X + r.Width / 2.0f, r.Y + r.Height);
    case 7: return PointF(r.X, r.Y + r.Height / 2.0f);
    case 8: return PointF(r.X + r.Width / 2.0f, r.Y + r.Height / 2.0f);
    default: return PointF(0.0f, 0.0f);
    }
}

RectF CUIObject::GetHandleRect(int handle)
{
    if (handle == GetHandleCount() - 1) {
        const RectF r = GetPosition();
        return RectF(r.X + 1.0f, r.Y + 1.0f, r.Width - 2.0f, r.Height - 2.0f);
    }
    const PointF p = GetHandlePoint(handle);
    return RectF(p.X - 4.0f, p.Y - 4.0f, 8.0f, 8.0f);
}

HCURSOR CUIObject::GetHandleCursor(int handle)
{
    LPCWSTR id = IDC_CROSS;
    switch (NormalizeHandle(handle)) {
    case 0: case 2: id = IDC_SIZENWSE; break;
    case 1: case 3: id = IDC_SIZENESW; break;
    case 4: case 6: id = IDC_SIZENS; break;
    case 5: case 7: id = IDC_SIZEWE; break;
    default: break;
    }
    return ::LoadCursorW(nullptr, id);
}

int CUIObject::NormalizeHandle(const int& handle)
{
    int h = handle;
    if (h < 0 || h > 8)
        return h;
    const RectF r = GetPosition();
    if (r.Width < 0.0f) {
        static const int mirrorX[9] = {1, 0, 3, 2, 4, 7, 6, 5, 8};
        h = mirrorX[h];
    }
    if (r.Height < 0.0f) {
        static const int mirrorY[9] = {3, 2, 1, 0, 6, 5, 4, 7, 8};
        h = mirrorY[h];
    }
    return h;
}

void CUIObject::MoveTo(const int& handle, const PointF& delta)
{
    if ((delta.X == 0.0f && delta.Y == 0.0f) || !m_bMovable)
        return;
    const RectF before = GetPosition();
    MoveHandleTo(handle, delta);
    if (handle == 8) {
        // Moving the body keeps fractional positions.
        SetPosition(RectF(before.X + delta.X, before.Y + delta.Y, before.Width, before.Height));
    }
}

void CUIObject::FocusMoveTo(const int&, const PointF&)
{
}

void CUIObject::MoveHandleTo(const int& handle, const PointF& delta)
{
    const RectF r = GetPosition();
    // Whole numbers: edges rounded, the delta truncated (64-bit sums, so no
    // overflow whatever the values).
    long long left = RoundToInt(r.X);
    long long top = RoundToInt(r.Y);
    long long right = RoundToInt(r.X + r.Width);
    long long bottom = RoundToInt(r.Y + r.Height);
    const long long dx = TruncToInt(delta.X);
    const long long dy = TruncToInt(delta.Y);
    switch (handle) {
    case 0: left += dx; top += dy; break;
    case 1: top += dy; right += dx; break;
    case 2: right += dx; bottom += dy; break;
    case 3: left += dx; bottom += dy; break;
    case 4: top += dy; break;
    case 5: right += dx; break;
    case 6: bottom += dy; break;
    case 7: left += dx; break;
    default: break;
    }
    SetPosition(RectF(static_cast<REAL>(left), static_cast<REAL>(top),
                      static_cast<REAL>(right - left), static_cast<REAL>(bottom - top)));
}

void CUIObject::GetItemRect(RectF* out)
{
    if (out != nullptr)
        *out = GetPosition();
}

int CUIObject::GetType()
{
    return -1;
}

void CUIObject::Release()
{
    delete this;
}

BOOL CUIObject::IsEmptyArea() const
{
    const RectF r = GetPosition();
    return !(r.Width > FLT_EPSILON) || !(r.Height > FLT_EPSILON);
}

void CUIObject::OffsetPosition(float dx, float dy)
{
    m_coordinate.m_position.m_fX += dx;
    m_coordinate.m_position.m_fY += dy;
}

} // namespace UXK
