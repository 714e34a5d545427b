// Text record: the label text and how it is drawn.
#pragma once

#include "UIShapeFormat.h"

namespace UXK {

class ORMIXCTRLS_API CUIShapeFormatText : public CUIShapeFormat {
public:
    CUIShapeFormatText();
    CUIShapeFormatText(const CString& name, int enabled);
    CUIShapeFormatText(const CUIShapeFormatText& other) = default;
    CUIShapeFormatText& operator=(const CUIShapeFormatText& other) = default;

    using CUIShapeFormat::Set;
    void LoadDefault() override;
    void Serialize(CArchive& ar) override;
    virtual void Set(const CUIShapeFormatText& other);

    void Init() { LoadDefault(); }

    CString m_strText;
    float m_fFontSize;
    CString m_strFontName;
    DWORD m_crColor;        // ARGB
    DWORD m_crBackColor;    // ARGB
    int m_nAlignment;       // Gdiplus::StringAlignment
    int m_nUnit;            // Gdiplus::Unit
    int m_nFontStyle;       // Gdiplus::FontStyle bits
    int m_nRenderHint;      // Gdiplus::TextRenderingHint

private:
    void SetDefaults();
};

} // namespace UXK
