// Line colour record: the colour of outlines and lines.
#pragma once

#include "UIShapeFormat.h"

namespace UXK {

class ORMIXCTRLS_API CUIShapeFormatLineColor : public CUIShapeFormat {
public:
    CUIShapeFormatLineColor();
    CUIShapeFormatLineColor(const CString& name, int enabled);
    CUIShapeFormatLineColor(const CUIShapeFormatLineColor& other) = default;
    CUIShapeFormatLineColor& operator=(const CUIShapeFormatLineColor& other) = default;

    using CUIShapeFormat::Set;
    void LoadDefault() override;
    void Serialize(CArchive& ar) override;
    virtual void Set(const CUIShapeFormatLineColor& other);

    void Init() { LoadDefault(); }

    // 1 opaque colour; 2 colour with the record's alpha; anything else no line.
    int m_nShapeMode;
    DWORD m_crColor;            // ARGB
    float m_fAlpha;             // 0 to 255
    float m_fBlight;
    DWORD m_crGradientColor;    // ARGB
    int m_nGradientType;
    DWORD m_dwGradientDirection;

private:
    void SetDefaults();
};

} // namespace UXK
