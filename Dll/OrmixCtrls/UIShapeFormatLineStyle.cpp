#include "UIShapeFormatLineStyle.h"

#include "UIArchive.h"

namespace UXK {

CUIShapeFormatLineStyle::CUIShapeFormatLineStyle()
    : CUIShapeFormat(ShapeFormatType::LineStyle, CString(L"ShapeFormatLineStyle"), 1)
{
    SetDefaults();
}

CUIShapeFormatLineStyle::CUIShapeFormatLineStyle(const CString& name, int enabled)
    : CUIShapeFormat(ShapeFormatType::LineStyle, name, enabled)
{
    SetDefaults();
}

void CUIShapeFormatLineStyle::SetDefaults()
{
    m_fWidth = 2.0f;
    m_nAlignment = 0;   // PenAlignmentCenter
    m_nDashStyle = 0;   // DashStyleSolid
    m_nDashCap = 2;     // DashCapRound
    m_nJoin = 2;        // LineJoinRound
    m_nStartCap = 18;   // LineCapRoundAnchor
    m_nEndCap = 18;
    m_fDashValue[0] = 1.0f;
    m_fDashValue[1] = 2.0f;
    m_fDashValue[2] = 1.0f;
    m_fDashValue[3] = 2.0f;
    m_nCapType = 0;
    m_nFurther[0] = 1;
    m_nFurther[1] = 3;
    m_fStartArrowWidth = 0.0f;
    m_fStartArrowHeight = 0.0f;
    m_nStartArrowFilled = 1;
    m_fEndArrowWidth = 10.0f;
    m_fEndArrowHeight = 10.0f;
    m_nEndArrowFilled = 1;
}

void CUIShapeFormatLineStyle::LoadDefault()
{
    CUIShapeFormat::LoadDefault();
    SetDefaults();
}

void CUIShapeFormatLineStyle::Set(const CUIShapeFormatLineStyle& other)
{
    *this = other;
}

void CUIShapeFormatLineStyle::Serialize(CArchive& ar)
{
    CUIShapeFormat::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_fWidth;
        ar << static_cast<int32_t>(m_nDashStyle) << static_cast<int32_t>(m_nDashCap)
           << static_cast<int32_t>(m_nJoin) << static_cast<int32_t>(m_nStartCap)
           << static_cast<int32_t>(m_nEndCap);
        for (float value : m_fDashValue)
            ar << value;
        ar << static_cast<int32_t>(m_nCapType) << static_cast<int32_t>(m_nFurther[0])
           << static_cast<int32_t>(m_nFurther[1]);
        ar << m_fStartArrowWidth << m_fStartArrowHeight << static_cast<int32_t>(m_nStartArrowFilled);
        ar << m_fEndArrowWidth << m_fEndArrowHeight << static_cast<int32_t>(m_nEndArrowFilled);
    } else {
        ar >> m_fWidth;
        ar >> m_nDashStyle >> m_nDashCap >> m_nJoin >> m_nStartCap >> m_nEndCap;
        for (float& value : m_fDashValue)
            ar >> value;
        ar >> m_nCapType >> m_nFurther[0] >> m_nFurther[1];
        ar >> m_fStartArrowWidth >> m_fStartArrowHeight >> m_nStartArrowFilled;
        ar >> m_fEndArrowWidth >> m_fEndArrowHeight >> m_nEndArrowFilled;
    }
}

} // namespace UXK
