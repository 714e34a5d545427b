// Line style record: pen width, dashes, joins, caps and arrows.
#pragma once

#include "UIShapeFormat.h"

namespace UXK {

class ORMIXCTRLS_API CUIShapeFormatLineStyle : public CUIShapeFormat {
public:
    CUIShapeFormatLineStyle();
    CUIShapeFormatLineStyle(const CString& name, int enabled);
    CUIShapeFormatLineStyle(const CUIShapeFormatLineStyle& other) = default;
    CUIShapeFormatLineStyle& operator=(const CUIShapeFormatLineStyle& other) = default;

    using CUIShapeFormat::Set;
    void LoadDefault() override;
    // The alignment is not part of the record: loading keeps the one held.
    void Serialize(CArchive& ar) override;
    virtual void Set(const CUIShapeFormatLineStyle& other);

    void Init() { LoadDefault(); }

    float m_fWidth;
    int m_nAlignment;       // Gdiplus::PenAlignment
    int m_nDashStyle;       // Gdiplus::DashStyle
    int m_nDashCap;         // Gdiplus::DashCap
    int m_nJoin;            // Gdiplus::LineJoin
    int m_nStartCap;        // Gdiplus::LineCap
    int m_nEndCap;          // Gdiplus::LineCap
    float m_fDashValue[4];
    int m_nCapType;
    int m_nFurther[2];
    float m_fStartArrowWidth;
    float m_fStartArrowHeight;
    int m_nStartArrowFilled;
    float m_fEndArrowWidth;
    float m_fEndArrowHeight;
    int m_nEndArrowFilled;

private:
    void SetDefaults();
};

} // namespace UXK
