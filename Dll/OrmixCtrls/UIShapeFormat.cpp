#include "UIShapeFormat.h"

#include "UIArchive.h"

namespace UXK {

CUIShapeFormat::CUIShapeFormat()
    : m_nKind(ShapeFormatType::None), m_bEnabled(TRUE)
{
}

CUIShapeFormat::CUIShapeFormat(ShapeFormatType kind, const CString& name, int enabled)
    : m_nKind(kind), m_strName(name), m_bEnabled(enabled)
{
}

CUIShapeFormat::~CUIShapeFormat()
{
}

void CUIShapeFormat::Set(const CUIShapeFormat& other)
{
    m_nKind = other.m_nKind;
    m_strName = other.m_strName;
    m_bEnabled = other.m_bEnabled;
}

void CUIShapeFormat::LoadDefault()
{
    m_bEnabled = TRUE;
}

void CUIShapeFormat::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<int32_t>(m_nKind);
        ar << m_strName;
        ar << static_cast<int32_t>(m_bEnabled);
    } else {
        int32_t kind = 0, enabled = 0;
        ar >> kind;
        m_nKind = static_cast<ShapeFormatType>(kind);
        ArchiveReadString(ar, m_strName);
        ar >> enabled;
        m_bEnabled = enabled;
    }
}

void CUIShapeFormat::Release()
{
    delete this;
}

} // namespace UXK
