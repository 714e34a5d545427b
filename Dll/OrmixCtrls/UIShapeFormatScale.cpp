#include "UIShapeFormatScale.h"

#include "UIArchive.h"

namespace UXK {

CUIShapeFormatScale::CUIShapeFormatScale()
    : CUIShapeFormat(ShapeFormatType::Scale, CString(L"ShapeFormatScale"), 1)
{
    SetDefaults();
}

CUIShapeFormatScale::CUIShapeFormatScale(const CString& name, int enabled)
    : CUIShapeFormat(ShapeFormatType::Scale, name, enabled)
{
    SetDefaults();
}

void CUIShapeFormatScale::SetDefaults()
{
    m_fWidth = 1.0f;
    m_fHeight = 1.0f;
    m_fScaleWidth = 1.0f;
    m_fScaleHeight = 1.0f;
    m_fRotateAngle = 45.0f;
    m_nRatio = 0;
}

void CUIShapeFormatScale::LoadDefault()
{
    CUIShapeFormat::LoadDefault();
    SetDefaults();
}

void CUIShapeFormatScale::Set(const CUIShapeFormatScale& other)
{
    *this = other;
}

void CUIShapeFormatScale::Serialize(CArchive& ar)
{
    CUIShapeFormat::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_fWidth << m_fHeight << m_fScaleWidth << m_fScaleHeight << m_fRotateAngle;
        ar << static_cast<int32_t>(m_nRatio);
    } else {
        ar >> m_fWidth >> m_fHeight >> m_fScaleWidth >> m_fScaleHeight >> m_fRotateAngle;
        ar >> m_nRatio;
    }
}

} // namespace UXK
