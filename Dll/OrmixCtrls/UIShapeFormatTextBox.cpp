#include "UIShapeFormatTextBox.h"

#include "UIArchive.h"

namespace UXK {

CUIShapeFormatTextBox::CUIShapeFormatTextBox()
    : CUIShapeFormat(ShapeFormatType::TextBox, CString(L"ShapeFormatTextBox"), 1)
{
    SetDefaults();
}

CUIShapeFormatTextBox::CUIShapeFormatTextBox(const CString& name, int enabled)
    : CUIShapeFormat(ShapeFormatType::TextBox, name, enabled)
{
    SetDefaults();
}

void CUIShapeFormatTextBox::SetDefaults()
{
    m_nValue1 = 0;
    m_nValue2 = 0;
    m_nValue3 = 0;
    m_fValue4 = 0.0f;
    m_fValue5 = 0.0f;
    m_fValue6 = 0.0f;
    m_fValue7 = 0.0f;
    m_nValue8 = 1;
    m_fValue9 = 0.0f;
}

void CUIShapeFormatTextBox::LoadDefault()
{
    CUIShapeFormat::LoadDefault();
    SetDefaults();
}

void CUIShapeFormatTextBox::Set(const CUIShapeFormatTextBox& other)
{
    *this = other;
}

void CUIShapeFormatTextBox::Serialize(CArchive& ar)
{
    CUIShapeFormat::Serialize(ar);
    if (ar.IsStoring()) {
        ar << static_cast<int32_t>(m_nValue1) << static_cast<int32_t>(m_nValue2)
           << static_cast<int32_t>(m_nValue3);
        ar << m_fValue4 << m_fValue5 << m_fValue6 << m_fValue7;
        ar << static_cast<int32_t>(m_nValue8) << m_fValue9;
    } else {
        ar >> m_nValue1 >> m_nValue2 >> m_nValue3;
        ar >> m_fValue4 >> m_fValue5 >> m_fValue6 >> m_fValue7;
        ar >> m_nValue8 >> m_fValue9;
    }
}

} // namespace UXK
