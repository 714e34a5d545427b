#include "UIObjectButtonQfact.h"

#include <cmath>
#include <vector>

#include "AppServices.h"
#include "BandObjectPainting.h"
#include "MonotoneSpline.h"

using namespace Gdiplus;

namespace UXK {

namespace {
const float kQMin = 0.1f;
const float kQMax = 20.0f;
const int kHandles = 3;

// Q within the bar's range; NaN as the lowest.
float ClampBarQ(float q)
{
    q = std::fabs(q);
    if (!(q >= kQMin))
        return kQMin;
    return q > kQMax ? kQMax : q;
}

bool Holds(const RectF& r, const PointF& p)
{
    return r.X <= p.X && p.X < r.X + r.Width && r.Y <= p.Y && p.Y < r.Y + r.Height;
}

// A path-gradient fill of the bell: dark blue at its centre, lighter at its rim.
void FillBell(Graphics* graphics, GraphicsPath& path)
{
    PathGradientBrush brush(&path);
    if (brush.GetLastStatus() != Ok)
        return;
    brush.SetCenterColor(Color(0xFF0000C0));
    Color surround(0xFF5A5AFF);
    INT count = 1;
    brush.SetSurroundColors(&surround, &count);
    brush.SetGammaCorrection(TRUE);
    graphics->FillPath(&brush, &path);
}
} // namespace

CUIObjectButtonQfact::CUIObjectButtonQfact(int index, PointF& pos, SizeF& size, DrawShape shape)
    : CUIObjectButtonRect(RectF(pos, size), shape), m_nIndex(index), m_ptCentre(pos), m_szSize(size),
      m_values{0.0f, 0.0f, 0.0f}
{
    NameBandObject(*this, index);
}

CUIObjectButtonQfact::~CUIObjectButtonQfact()
{
}

void CUIObjectButtonQfact::Init(DrawShape kind, RectF& rect)
{
    InitBandPanel(*this, kind, rect);
}

BOOL CUIObjectButtonQfact::HitTest(RectF& rect)
{
    return RoundRectHitTest(rect, GetPosition(), GetLineWidth());
}

int CUIObjectButtonQfact::HitTest(PointF& point, int mode)
{
    if (mode == 0) {
        RectF probe(point.X - 1.0f, point.Y - 1.0f, 2.0f, 2.0f);
        return HitTest(probe) ? GetHandleCount() - 1 : -1;
    }
    for (int handle = 0; handle < kHandles; ++handle) {
        if (Holds(GetHandleRect(handle), point))
            return handle;
    }
    return -1;
}

int CUIObjectButtonQfact::GetHandleCount()
{
    return kHandles;
}

// The geometry uses Q within the bar's range, so a Q of 0 handed in by
// ExchangeValues never puts a handle at infinity.
float CUIObjectButtonQfact::HalfWidth() const
{
    const RectF r = GetPosition();
    const float d = std::fabs(r.Width / (20.0f * ClampBarQ(m_values.q)));
    return std::isfinite(d) ? d : 0.0f;
}

float CUIObjectButtonQfact::MiddleY() const
{
    const RectF r = GetPosition();
    return r.Y + r.Height / 2.0f;
}

float CUIObjectButtonQfact::CentreX() const
{
    return std::isfinite(m_ptCentre.X) ? m_ptCentre.X : GetPosition().X;
}

PointF CUIObjectButtonQfact::GetHandlePoint(int handle)
{
    const float cx = CentreX(), d = HalfWidth(), mid = MiddleY();
    switch (handle) {
    case 0:
        return PointF(cx, mid);
    case 1:
        return PointF(cx - d, mid);
    case 2:
        return PointF(cx + d, mid);
    default:
        return PointF(0.0f, 0.0f);
    }
}

RectF CUIObjectButtonQfact::GetHandleRect(int handle)
{
    const RectF r = GetPosition();
    const float x1 = GetHandlePoint(1).X, x2 = GetHandlePoint(2).X;
    switch (handle) {
    case 0:
        return RectF(x1, r.Y, x2 - x1, r.Height);
    case 1:
        return RectF(r.X, r.Y, x1 - r.X, r.Height);
    case 2:
        return RectF(x2, r.Y, r.X + r.Width - x2, r.Height);
    default:
        return r;
    }
}

HCURSOR CUIObjectButtonQfact::GetHandleCursor(int handle)
{
    return NormalizeHandle(handle) == handle && handle >= 0 ? ::LoadCursorW(nullptr, IDC_ARROW) : nullptr;
}

int CUIObjectButtonQfact::NormalizeHandle(const int& handle)
{
    return handle >= 0 && handle < kHandles ? handle : -1;
}

void CUIObjectButtonQfact::MoveTo(const int& handle, const PointF& delta)
{
    const float width = GetPosition().Width;
    float q = m_values.q;
    // A bar without width has no scale to drag along.
    if (width != 0.0f && std::isfinite(width) && std::isfinite(delta.X)) {
        if (handle == 2)
            q += delta.X * 20.0f / width;
        else if (handle == 1)
            q -= delta.X * 20.0f / width;
    }
    m_values.q = ClampBarQ(q);
}

void CUIObjectButtonQfact::Release()
{
    delete this;
}

CString CUIObjectButtonQfact::FormatQText() const
{
    CString text;
    text.Format(L"%3.1f", static_cast<double>(RoundTo(m_values.q, 1)));
    return text;
}

void CUIObjectButtonQfact::DrawNormal(Graphics* graphics)
{
    DrawBox(graphics);
    DrawBell(graphics);
}

void CUIObjectButtonQfact::BeginPainting(Graphics* graphics)
{
    graphics->SetSmoothingMode(SmoothingModeAntiAlias);
    graphics->SetCompositingQuality(CompositingQualityDefault);
    graphics->SetSmoothingMode(SmoothingModeHighQuality);
}

RectF CUIObjectButtonQfact::OuterRect() const
{
    const RectF r = GetPosition();
    return RectF(r.X - 1.0f, r.Y - 1.0f, r.Width + 2.0f, r.Height + 2.0f);
}

void CUIObjectButtonQfact::DrawBox(Graphics* graphics)
{
    if (graphics == nullptr)
        return;
    const GraphicsContainer container = graphics->BeginContainer();
    BeginPainting(graphics);
    const RectF r = GetPosition();
    SetFillAlpha(255.0f);
    SetFillColor(0xFF000000);
    GraphicsPath box;
    box.AddRectangle(r);
    box.CloseFigure();
    graphics->SetClip(OuterRect());
    Pen pen(Color(0xFFEBEBEB), 1.5f);
    graphics->DrawPath(&pen, &box);
    SolidBrush black(Color(0xFF000000));
    graphics->FillPath(&black, &box);
    graphics->ResetClip();
    graphics->EndContainer(container);
}

void CUIObjectButtonQfact::DrawBell(Graphics* graphics)
{
    if (graphics == nullptr)
        return;
    const GraphicsContainer container = graphics->BeginContainer();
    BeginPainting(graphics);
    const RectF r = GetPosition();
    const float mid = MiddleY(), cx = CentreX();
    const PointF p1 = GetHandlePoint(1), p2 = GetHandlePoint(2);
    const RectF outer = OuterRect();

    // The bell: left foot, top, right foot through the monotone spline, closed
    // along the foot line, and its mirror image below the middle line.
    const std::vector<Point> feet = {Point(TruncToInt(p1.X), TruncToInt(p1.Y)),
                                     Point(TruncToInt(cx), TruncToInt(r.Y + 1.0f)),
                                     Point(TruncToInt(p2.X), TruncToInt(p2.Y))};
    std::vector<Point> curve;
    MonotoneSpline(feet, curve);
    SetFillColor(0xFF0000C0);
    m_coordinate.m_fill.m_crGradientColor = 0xFF5A5AFF;
    if (curve.size() >= 2) {
        GraphicsPath bell;
        for (size_t i = 0; i + 1 < curve.size(); ++i)
            bell.AddLine(curve[i], curve[i + 1]);
        bell.AddLine(curve.back(), curve.front());
        graphics->SetClip(RectF(r.X + 1.0f, r.Y - 1.0f, r.Width - 2.0f, r.Height + 2.0f));
        FillBell(graphics, bell);
        Matrix mirror(1.0f, 0.0f, 0.0f, -1.0f, 0.0f, 2.0f * mid - 1.0f);
        bell.Transform(&mirror);
        FillBell(graphics, bell);
        graphics->ResetClip();
    }

    // Centre line and the two edge ticks.
    graphics->SetClip(outer);
    Pen blue(Color(0xFF5A5AFF), 1.5f);
    graphics->DrawLine(&blue, PointF(cx, r.Y + 1.0f), PointF(cx, r.Y + r.Height - 1.0f));
    graphics->DrawLine(&blue, PointF(p1.X, mid - 18.0f), PointF(p1.X, mid + 18.0f));
    graphics->DrawLine(&blue, PointF(p2.X + 1.0f, mid - 18.0f), PointF(p2.X + 1.0f, mid + 18.0f));

    SetTextColor(0xFFFFFFFF);
    SetTextFontSize(20.0f);
    DrawTextCentred(graphics, FormatQText(), *this, 20.0f, 0xFFFFFFFF, RectF(cx, mid, 0.0f, 0.0f));
    graphics->ResetClip();
    graphics->EndContainer(container);
}

void CUIObjectButtonQfact::DrawDown(Graphics*) {}
void CUIObjectButtonQfact::DrawDisabled(Graphics*) {}
void CUIObjectButtonQfact::DrawOver(Graphics*) {}
void CUIObjectButtonQfact::DrawFocus(Graphics*) {}

} // namespace UXK
