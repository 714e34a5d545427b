#include "UIShapeFormatText.h"

#include "UIArchive.h"

namespace UXK {

CUIShapeFormatText::CUIShapeFormatText()
    : CUIShapeFormat(ShapeFormatType::Text, CString(L"ShapeFormatText"), 1)
{
    SetDefaults();
}

CUIShapeFormatText::CUIShapeFormatText(const CString& name, int enabled)
    : CUIShapeFormat(ShapeFormatType::Text, name, enabled)
{
    SetDefaults();
}

void CUIShapeFormatText::SetDefaults()
{
    m_strText = L"Text";
    m_fFontSize = 22.0f;
    m_strFontName = L"Arial";
    m_crColor = 0x80FFFFFF;
    m_crBackColor = 0xFF000000;
    m_nAlignment = 1;   // StringAlignmentCenter
    m_nUnit = 2;        // UnitPixel
    m_nFontStyle = 0;   // FontStyleRegular
    m_nRenderHint = 4;  // TextRenderingHintAntiAlias
}

void CUIShapeFormatText::LoadDefault()
{
    CUIShapeFormat::LoadDefault();
    SetDefaults();
}

void CUIShapeFormatText::Set(const CUIShapeFormatText& other)
{
    *this = other;
}

void CUIShapeFormatText::Serialize(CArchive& ar)
{
    CUIShapeFormat::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_strText;
        ar << m_fFontSize;
        ar << m_strFontName;
        ar << m_crColor << m_crBackColor;
        ar << static_cast<int32_t>(m_nAlignment) << static_cast<int32_t>(m_nUnit)
           << static_cast<int32_t>(m_nFontStyle) << static_cast<int32_t>(m_nRenderHint);
    } else {
        ArchiveReadString(ar, m_strText);
        ar >> m_fFontSize;
        ArchiveReadString(ar, m_strFontName);
        ar >> m_crColor >> m_crBackColor;
        ar >> m_nAlignment >> m_nUnit >> m_nFontStyle >> m_nRenderHint;
    }
}

} // namespace UXK
