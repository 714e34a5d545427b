#include "UICoordinate.h"

#include "UIArchive.h"

using namespace Gdiplus;

namespace UXK {

CUICoordinate::CUICoordinate()
{
    LoadDefaultAll();
}

CUICoordinate::~CUICoordinate()
{
}

void CUICoordinate::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << CString(L"Coordinate");
    } else {
        // The leading name is read and not compared with anything.
        CString head;
        ArchiveReadString(ar, head);
    }
    m_text.Serialize(ar);
    m_fill.Serialize(ar);
    m_lineColor.Serialize(ar);
    m_lineStyle.Serialize(ar);
    m_shadow.Serialize(ar);
    m_scale.Serialize(ar);
    m_position.Serialize(ar);
    m_textBox.Serialize(ar);
}

RectF CUICoordinate::GetPosition() const
{
    return RectF(m_position.m_fX + static_cast<REAL>(m_position.m_nOffsetX),
                 m_position.m_fY + static_cast<REAL>(m_position.m_nOffsetY),
                 m_scale.m_fWidth, m_scale.m_fHeight);
}

void CUICoordinate::SetPosition(RectF rect)
{
    m_position.m_fX = rect.X;
    m_position.m_fY = rect.Y;
    m_scale.m_fWidth = rect.Width;
    m_scale.m_fHeight = rect.Height;
}

CUIShapeFormat* CUICoordinate::GetShapeFormat(ShapeFormatType kind)
{
    switch (kind) {
    case ShapeFormatType::Text: return &m_text;
    case ShapeFormatType::Fill: return &m_fill;
    case ShapeFormatType::LineColor: return &m_lineColor;
    case ShapeFormatType::LineStyle: return &m_lineStyle;
    case ShapeFormatType::Shadow: return &m_shadow;
    case ShapeFormatType::Scale: return &m_scale;
    case ShapeFormatType::Position: return &m_position;
    case ShapeFormatType::TextBox: return &m_textBox;
    default: return nullptr;
    }
}

void CUICoordinate::EnableShapeFormat(ShapeFormatType, int)
{
    // A record's enabled flag is changed through the record itself.
}

void CUICoordinate::LoadDefault(ShapeFormatType kind)
{
    if (CUIShapeFormat* record = GetShapeFormat(kind))
        record->LoadDefault();
}

void CUICoordinate::LoadDefaultAll()
{
    m_text.LoadDefault();
    m_fill.LoadDefault();
    m_lineColor.LoadDefault();
    m_lineStyle.LoadDefault();
    m_shadow.LoadDefault();
    m_scale.LoadDefault();
    m_position.LoadDefault();
    m_textBox.LoadDefault();
}

// Text record
CString CUICoordinate::GetText() const { return m_text.m_strText; }
void CUICoordinate::SetText(const CString& text)
{
    if (!text.IsEmpty())
        m_text.m_strText = text;
}
float CUICoordinate::GetTextFontSize() const { return m_text.m_fFontSize; }
void CUICoordinate::SetTextFontSize(float size) { m_text.m_fFontSize = size; }
CString CUICoordinate::GetTextFontName()
{
    if (m_text.m_strFontName.IsEmpty())
        m_text.m_strFontName = L"Arial";
    return m_text.m_strFontName;
}
void CUICoordinate::SetTextFontName(const CString& name)
{
    if (!name.IsEmpty())
        m_text.m_strFontName = name;
}
ARGB CUICoordinate::GetTextColor() const { return m_text.m_crColor; }
void CUICoordinate::SetTextColor(ARGB color) { m_text.m_crColor = color; }
ARGB CUICoordinate::GetTextBackColor() const { return m_text.m_crBackColor; }
void CUICoordinate::SetTextBackColor(ARGB color) { m_text.m_crBackColor = color; }
int CUICoordinate::GetTextAlignment() const { return m_text.m_nAlignment; }
void CUICoordinate::SetTextAlignment(int alignment) { m_text.m_nAlignment = alignment; }
int CUICoordinate::GetTextUnit() const { return m_text.m_nUnit; }
void CUICoordinate::SetTextUnit(int unit) { m_text.m_nUnit = unit; }
int CUICoordinate::GetTextFontStyle() const { return m_text.m_nFontStyle; }
void CUICoordinate::SetTextFontStyle(int style) { m_text.m_nFontStyle = style; }
int CUICoordinate::GetTextRenderHint() const { return m_text.m_nRenderHint; }
void CUICoordinate::SetTextRenderHint(int hint) { m_text.m_nRenderHint = hint; }

// Fill record
int CUICoordinate::GetFillShapeMode() const { return m_fill.m_nShapeMode; }
void CUICoordinate::SetFillShapeMode(int mode) { m_fill.m_nShapeMode = mode; }
ARGB CUICoordinate::GetFillColor() const { return m_fill.m_crColor; }
void CUICoordinate::SetFillColor(ARGB color) { m_fill.m_crColor = color; }
float CUICoordinate::GetFillAlpha() const { return m_fill.m_fAlpha; }
void CUICoordinate::SetFillAlpha(float alpha) { m_fill.m_fAlpha = alpha; }
float CUICoordinate::GetFillBlight() const { return m_fill.m_fBlight; }
void CUICoordinate::SetFillBlight(float blight) { m_fill.m_fBlight = blight; }
int CUICoordinate::GetFillGradientType() const { return m_fill.m_nGradientType; }
void CUICoordinate::SetFillGradientType(int type) { m_fill.m_nGradientType = type; }
DWORD CUICoordinate::GetFillGradientDirection() const { return m_fill.m_dwGradientDirection; }
void CUICoordinate::SetFillGradientDirection(DWORD direction) { m_fill.m_dwGradientDirection = direction; }
ARGB CUICoordinate::GetFillForeColor() const { return m_fill.m_crForeColor; }
void CUICoordinate::SetFillForeColor(ARGB color) { m_fill.m_crForeColor = color; }
ARGB CUICoordinate::GetFillBackColor() const { return m_fill.m_crBackColor; }
void CUICoordinate::SetFillBackColor(ARGB color) { m_fill.m_crBackColor = color; }

// Line colour record
int CUICoordinate::GetLineShapeMode() const { return m_lineColor.m_nShapeMode; }
void CUICoordinate::SetLineShapeMode(int mode) { m_lineColor.m_nShapeMode = mode; }
ARGB CUICoordinate::GetLineColor() const { return m_lineColor.m_crColor; }
void CUICoordinate::SetLineColor(ARGB color) { m_lineColor.m_crColor = color; }
float CUICoordinate::GetLineAlpha() const { return m_lineColor.m_fAlpha; }
void CUICoordinate::SetLineAlpha(float alpha) { m_lineColor.m_fAlpha = alpha; }
float CUICoordinate::GetLineBlight() const { return m_lineColor.m_fBlight; }
void CUICoordinate::SetLineBlight(float blight) { m_lineColor.m_fBlight = blight; }
ARGB CUICoordinate::GetLineGradientColor() const { return m_lineColor.m_crGradientColor; }
void CUICoordinate::SetLineGradientColor(ARGB color) { m_lineColor.m_crGradientColor = color; }
int CUICoordinate::GetLineGradientType() const { return m_lineColor.m_nGradientType; }
void CUICoordinate::SetLineGradientType(int type) { m_lineColor.m_nGradientType = type; }
DWORD CUICoordinate::GetLineGradientDirection() const { return m_lineColor.m_dwGradientDirection; }
void CUICoordinate::SetLineGradientDirection(DWORD direction) { m_lineColor.m_dwGradientDirection = direction; }

// Line style record
float CUICoordinate::GetLineWidth() const { return m_lineStyle.m_fWidth; }
void CUICoordinate::SetLineWidth(float width) { m_lineStyle.m_fWidth = width; }
int CUICoordinate::GetLineAlignment() const { return m_lineStyle.m_nAlignment; }
void CUICoordinate::SetLineAlignment(int alignment) { m_lineStyle.m_nAlignment = alignment; }
int CUICoordinate::GetLineDashStyle() const { return m_lineStyle.m_nDashStyle; }
void CUICoordinate::SetLineDashStyle(int style) { m_lineStyle.m_nDashStyle = style; }
int CUICoordinate::GetLineDashCap() const { return m_lineStyle.m_nDashCap; }
void CUICoordinate::SetLineDashCap(int cap) { m_lineStyle.m_nDashCap = cap; }
int CUICoordinate::GetLineJoin() const { return m_lineStyle.m_nJoin; }
void CUICoordinate::SetLineJoin(int join) { m_lineStyle.m_nJoin = join; }
int CUICoordinate::GetLineStartCap() const { return m_lineStyle.m_nStartCap; }
void CUICoordinate::SetLineStartCap(int cap) { m_lineStyle.m_nStartCap = cap; }
int CUICoordinate::GetLineEndCap() const { return m_lineStyle.m_nEndCap; }
void CUICoordinate::SetLineEndCap(int cap) { m_lineStyle.m_nEndCap = cap; }
void CUICoordinate::GetLineDashValue(float* v1, float* v2, float* v3, float* v4) const
{
    if (v1) *v1 = m_lineStyle.m_fDashValue[0];
    if (v2) *v2 = m_lineStyle.m_fDashValue[1];
    if (v3) *v3 = m_lineStyle.m_fDashValue[2];
    if (v4) *v4 = m_lineStyle.m_fDashValue[3];
}
void CUICoordinate::SetLineDashValue(float v1, float v2, float v3, float v4)
{
    m_lineStyle.m_fDashValue[0] = v1;
    m_lineStyle.m_fDashValue[1] = v2;
    m_lineStyle.m_fDashValue[2] = v3;
    m_lineStyle.m_fDashValue[3] = v4;
}
int CUICoordinate::GetLineCapType() const { return m_lineStyle.m_nCapType; }
void CUICoordinate::SetLineCapType(int type) { m_lineStyle.m_nCapType = type; }
void CUICoordinate::GetLineStartArrow(float* width, float* height, int* filled) const
{
    if (width) *width = m_lineStyle.m_fStartArrowWidth;
    if (height) *height = m_lineStyle.m_fStartArrowHeight;
    if (filled) *filled = m_lineStyle.m_nStartArrowFilled;
}
void CUICoordinate::SetLineStartArrow(float width, float height, int filled)
{
    m_lineStyle.m_fStartArrowWidth = width;
    m_lineStyle.m_fStartArrowHeight = height;
    m_lineStyle.m_nStartArrowFilled = filled;
}
void CUICoordinate::GetLineEndArrow(float* width, float* height, int* filled) const
{
    if (width) *width = m_lineStyle.m_fEndArrowWidth;
    if (height) *height = m_lineStyle.m_fEndArrowHeight;
    if (filled) *filled = m_lineStyle.m_nEndArrowFilled;
}
void CUICoordinate::SetLineEndArrow(float width, float height, int filled)
{
    m_lineStyle.m_fEndArrowWidth = width;
    m_lineStyle.m_fEndArrowHeight = height;
    m_lineStyle.m_nEndArrowFilled = filled;
}

// Scale record
SizeF CUICoordinate::GetSize() const { return SizeF(m_scale.m_fWidth, m_scale.m_fHeight); }
void CUICoordinate::SetSize(SizeF size)
{
    m_scale.m_fWidth = size.Width;
    m_scale.m_fHeight = size.Height;
}
SizeF CUICoordinate::GetScale() const { return SizeF(m_scale.m_fScaleWidth, m_scale.m_fScaleHeight); }
void CUICoordinate::SetScale(SizeF scale)
{
    m_scale.m_fScaleWidth = scale.Width;
    m_scale.m_fScaleHeight = scale.Height;
}
float CUICoordinate::GetRotateAngle() const { return m_scale.m_fRotateAngle; }
void CUICoordinate::SetRotateAngle(float angle) { m_scale.m_fRotateAngle = angle; }
int CUICoordinate::GetRatio() const { return m_scale.m_nRatio; }
void CUICoordinate::SetRatio(int ratio) { m_scale.m_nRatio = ratio; }

// Position record
PointF CUICoordinate::GetPositionPoint() const { return PointF(m_position.m_fX, m_position.m_fY); }
void CUICoordinate::SetPositionPoint(PointF point)
{
    m_position.m_fX = point.X;
    m_position.m_fY = point.Y;
}
PointF CUICoordinate::GetPositionOffset() const
{
    return PointF(static_cast<REAL>(m_position.m_nOffsetX), static_cast<REAL>(m_position.m_nOffsetY));
}
void CUICoordinate::SetPositionOffset(PointF offset)
{
    m_position.m_nOffsetX = TruncToInt(offset.X);
    m_position.m_nOffsetY = TruncToInt(offset.Y);
}

} // namespace UXK
