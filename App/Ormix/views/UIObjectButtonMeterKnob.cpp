#include "UIObjectButtonMeterKnob.h"

#include "ButtonPainting.h"
#include "UIGeometry.h"

using namespace Gdiplus;

namespace UXK {

CUIObjectButtonMeterKnob::CUIObjectButtonMeterKnob(int index, PointF& position, SizeF& size, DrawShape shape,
                                                   const wchar_t* namePattern, UINT pictureId)
    : CUIObjectButtonEllipse(RectF(position.X, position.Y, size.Width, size.Height), shape),
      m_image(NULL),
      m_index(index),
      m_position(position),
      m_size(size),
      m_pictureId(pictureId)
{
    CString text;
    text.Format(namePattern, index + 1);
    SetShapeName(text);
    text.Format(L"%d", index + 1);
    SetText(text);
}

CUIObjectButtonMeterKnob::~CUIObjectButtonMeterKnob()
{
    delete m_image;
}

void CUIObjectButtonMeterKnob::Init(DrawShape shape, RectF& rect)
{
    // The object model's Init names an object after its kind; the knob keeps its own name.
    const CString name = GetShapeName();
    CUIObjectButtonEllipse::Init(shape, rect);
    SetShapeName(name);
    SetPosition(rect);
    SetTextFontSize(16.0f);
    delete m_image;
    m_image = NULL;
    m_picture.DeleteObject();
    // A missing picture leaves the knob drawing only its shaded states.
    if (!m_picture.LoadImage(m_pictureId, L"JPG", NULL, 0))
        return;
    m_image = Bitmap::FromHBITMAP(static_cast<HBITMAP>(m_picture.GetSafeHandle()), NULL);
    if (m_image != NULL && m_image->GetLastStatus() != Ok) {
        delete m_image;
        m_image = NULL;
    }
}

BOOL CUIObjectButtonMeterKnob::HitTest(RectF& rect)
{
    return EllipseHitTest(rect, GetPosition(), GetLineWidth());
}

int CUIObjectButtonMeterKnob::HitTest(PointF& point, int mode)
{
    return CUIObjectButton::HitTest(point, mode);
}

void CUIObjectButtonMeterKnob::RelayEvent(CUICanvas*, UINT, WPARAM, LPARAM)
{
}

void CUIObjectButtonMeterKnob::MoveTo(const int& handle, const PointF& delta)
{
    if (NormalizeHandle(handle) != m_index)
        return;
    RectF r = GetPosition();
    r.X += delta.X;
    r.Y += delta.Y;
    SetPosition(r);
}

void CUIObjectButtonMeterKnob::Release()
{
    delete m_image;
    m_image = NULL;
    delete this;
}

Rect CUIObjectButtonMeterKnob::PictureRect(const RectF& p)
{
    const int left = static_cast<int>(p.X);
    const int top = static_cast<int>(p.Y);
    return Rect(left, top, static_cast<int>(p.X + p.Width) - left, static_cast<int>(p.Y + p.Height) - top);
}

void CUIObjectButtonMeterKnob::DrawPicture(Graphics* graphics)
{
    if (m_image == NULL)
        return;
    ImageAttributes identity;
    const Rect target = PictureRect(GetPosition());
    graphics->DrawImage(m_image, target, 0, 0, static_cast<INT>(m_image->GetWidth()),
                        static_cast<INT>(m_image->GetHeight()), UnitPixel, &identity);
}

void CUIObjectButtonMeterKnob::DrawShaded(Graphics* graphics)
{
    const RectF r = GetPosition();
    FillGradientEllipse(graphics, r, GetFillColor(), GetFillBackColor());
    DrawCentredText(graphics, *this, r);
}

void CUIObjectButtonMeterKnob::DrawNormal(Graphics* graphics) { DrawPicture(graphics); }
void CUIObjectButtonMeterKnob::DrawDown(Graphics* graphics) { DrawPicture(graphics); }
void CUIObjectButtonMeterKnob::DrawDisabled(Graphics* graphics) { DrawShaded(graphics); }
void CUIObjectButtonMeterKnob::DrawOver(Graphics* graphics) { DrawShaded(graphics); }
void CUIObjectButtonMeterKnob::DrawFocus(Graphics* graphics) { DrawShaded(graphics); }

} // namespace UXK
