#include "UIShapeFormatPosition.h"

#include "UIArchive.h"

namespace UXK {

CUIShapeFormatPosition::CUIShapeFormatPosition()
    : CUIShapeFormat(ShapeFormatType::Position, CString(L"ShapeFormatPosition"), 1)
{
    SetDefaults();
}

CUIShapeFormatPosition::CUIShapeFormatPosition(const CString& name, int enabled)
    : CUIShapeFormat(ShapeFormatType::Position, name, enabled)
{
    SetDefaults();
}

void CUIShapeFormatPosition::SetDefaults()
{
    m_fX = 0.0f;
    m_fY = 0.0f;
    m_nOffsetX = 0;
    m_nOffsetY = 0;
}

void CUIShapeFormatPosition::LoadDefault()
{
    CUIShapeFormat::LoadDefault();
    SetDefaults();
}

void CUIShapeFormatPosition::Set(const CUIShapeFormatPosition& other)
{
    *this = other;
}

void CUIShapeFormatPosition::Serialize(CArchive& ar)
{
    CUIShapeFormat::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_fX << m_fY;
        ar << static_cast<int32_t>(m_nOffsetX) << static_cast<int32_t>(m_nOffsetY);
    } else {
        ar >> m_fX >> m_fY;
        ar >> m_nOffsetX >> m_nOffsetY;
    }
}

} // namespace UXK
