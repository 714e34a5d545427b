#include "UIShapeFormatFill.h"

#include "UIArchive.h"

namespace UXK {

CUIShapeFormatFill::CUIShapeFormatFill()
    : CUIShapeFormat(ShapeFormatType::Fill, CString(L"ShapeFormatFill"), 1)
{
    SetDefaults();
}

CUIShapeFormatFill::CUIShapeFormatFill(const CString& name, int enabled)
    : CUIShapeFormat(ShapeFormatType::Fill, name, enabled)
{
    SetDefaults();
}

void CUIShapeFormatFill::SetDefaults()
{
    m_nShapeMode = 1;
    m_crColor = 0x800000FF;
    m_fAlpha = 128.0f;
    m_fBlight = 128.0f;
    m_crGradientColor = 0x80FFFF00;
    m_nGradientType = 0;
    m_dwGradientDirection = 1;
    m_strImageFile.Empty();
    m_nHatchStyle = 53;
    const DWORD alpha = static_cast<DWORD>(TruncToInt(m_fAlpha)) << 24;
    m_crForeColor = alpha | 0xFF6767;
    m_crBackColor = alpha;
}

void CUIShapeFormatFill::LoadDefault()
{
    CUIShapeFormat::LoadDefault();
    SetDefaults();
}

void CUIShapeFormatFill::Set(const CUIShapeFormatFill& other)
{
    *this = other;
}

void CUIShapeFormatFill::Serialize(CArchive& ar)
{
    CUIShapeFormat::Serialize(ar);
    if (ar.IsStoring()) {
        ar << static_cast<int32_t>(m_nShapeMode) << m_crColor;
        ar << m_fAlpha << m_fBlight;
        ar << m_crGradientColor << static_cast<int32_t>(m_nGradientType) << m_dwGradientDirection;
        ar << m_strImageFile;
        ar << static_cast<int32_t>(m_nHatchStyle) << m_crForeColor << m_crBackColor;
    } else {
        ar >> m_nShapeMode >> m_crColor;
        ar >> m_fAlpha >> m_fBlight;
        ar >> m_crGradientColor >> m_nGradientType >> m_dwGradientDirection;
        ArchiveReadString(ar, m_strImageFile);
        ar >> m_nHatchStyle >> m_crForeColor >> m_crBackColor;
    }
}

} // namespace UXK
