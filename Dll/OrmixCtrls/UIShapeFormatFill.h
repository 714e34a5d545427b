// Fill record: how the inside of a shape is painted.
#pragma once

#include "UIShapeFormat.h"

namespace UXK {

class ORMIXCTRLS_API CUIShapeFormatFill : public CUIShapeFormat {
public:
    CUIShapeFormatFill();
    CUIShapeFormatFill(const CString& name, int enabled);
    CUIShapeFormatFill(const CUIShapeFormatFill& other) = default;
    CUIShapeFormatFill& operator=(const CUIShapeFormatFill& other) = default;

    using CUIShapeFormat::Set;
    void LoadDefault() override;
    void Serialize(CArchive& ar) override;
    virtual void Set(const CUIShapeFormatFill& other);

    void Init() { LoadDefault(); }

    // 1, 2 solid; 3 linear gradient; 4 tiled image texture; 5 image texture
    // at the image's own bounds; 6 stretched image; anything else no fill.
    int m_nShapeMode;
    DWORD m_crColor;            // ARGB
    float m_fAlpha;             // 0 to 255
    float m_fBlight;
    DWORD m_crGradientColor;    // ARGB
    int m_nGradientType;
    DWORD m_dwGradientDirection;
    CString m_strImageFile;
    int m_nHatchStyle;          // Gdiplus::HatchStyle
    DWORD m_crForeColor;        // ARGB
    DWORD m_crBackColor;        // ARGB

private:
    void SetDefaults();
};

} // namespace UXK
