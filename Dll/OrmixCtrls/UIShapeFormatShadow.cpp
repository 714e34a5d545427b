#include "UIShapeFormatShadow.h"

#include "UIArchive.h"

namespace UXK {

CUIShapeFormatShadow::CUIShapeFormatShadow()
    : CUIShapeFormat(ShapeFormatType::Shadow, CString(L"ShapeFormatShadow"), 1)
{
    SetDefaults();
}

CUIShapeFormatShadow::CUIShapeFormatShadow(const CString& name, int enabled)
    : CUIShapeFormat(ShapeFormatType::Shadow, name, enabled)
{
    SetDefaults();
}

void CUIShapeFormatShadow::SetDefaults()
{
    static const float defaults[7] = {128.0f, 1.0f, 45.0f, 0.0f, 0.0f, 10.0f, 10.0f};
    m_crColor = 0x80202020;
    for (int i = 0; i < 7; ++i)
        m_fValue[i] = defaults[i];
}

void CUIShapeFormatShadow::LoadDefault()
{
    CUIShapeFormat::LoadDefault();
    SetDefaults();
}

void CUIShapeFormatShadow::Set(const CUIShapeFormatShadow& other)
{
    *this = other;
}

void CUIShapeFormatShadow::Serialize(CArchive& ar)
{
    CUIShapeFormat::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_crColor;
        for (float value : m_fValue)
            ar << value;
    } else {
        ar >> m_crColor;
        for (float& value : m_fValue)
            ar >> value;
    }
}

} // namespace UXK
