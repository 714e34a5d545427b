#include "UIShapeFormatLineColor.h"

#include "UIArchive.h"

namespace UXK {

CUIShapeFormatLineColor::CUIShapeFormatLineColor()
    : CUIShapeFormat(ShapeFormatType::LineColor, CString(L"ShapeFormatLineColor"), 1)
{
    SetDefaults();
}

CUIShapeFormatLineColor::CUIShapeFormatLineColor(const CString& name, int enabled)
    : CUIShapeFormat(ShapeFormatType::LineColor, name, enabled)
{
    SetDefaults();
}

void CUIShapeFormatLineColor::SetDefaults()
{
    m_nShapeMode = 1;
    m_crColor = 0x800000FF;
    m_fAlpha = 128.0f;
    m_fBlight = 128.0f;
    m_crGradientColor = 0x80FFFF00;
    m_nGradientType = 0;
    m_dwGradientDirection = 1;
}

void CUIShapeFormatLineColor::LoadDefault()
{
    CUIShapeFormat::LoadDefault();
    SetDefaults();
}

void CUIShapeFormatLineColor::Set(const CUIShapeFormatLineColor& other)
{
    *this = other;
}

void CUIShapeFormatLineColor::Serialize(CArchive& ar)
{
    CUIShapeFormat::Serialize(ar);
    if (ar.IsStoring()) {
        ar << static_cast<int32_t>(m_nShapeMode) << m_crColor;
        ar << m_fAlpha << m_fBlight;
        ar << m_crGradientColor << static_cast<int32_t>(m_nGradientType) << m_dwGradientDirection;
    } else {
        ar >> m_nShapeMode >> m_crColor;
        ar >> m_fAlpha >> m_fBlight;
        ar >> m_crGradientColor >> m_nGradientType >> m_dwGradientDirection;
    }
}

} // namespace UXK
