// Text box record: nine values, kept, copied and serialised; no painter reads them.
#pragma once

#include "UIShapeFormat.h"

namespace UXK {

class ORMIXCTRLS_API CUIShapeFormatTextBox : public CUIShapeFormat {
public:
    CUIShapeFormatTextBox();
    CUIShapeFormatTextBox(const CString& name, int enabled);
    CUIShapeFormatTextBox(const CUIShapeFormatTextBox& other) = default;
    CUIShapeFormatTextBox& operator=(const CUIShapeFormatTextBox& other) = default;

    using CUIShapeFormat::Set;
    void LoadDefault() override;
    void Serialize(CArchive& ar) override;
    virtual void Set(const CUIShapeFormatTextBox& other);

    void Init() { LoadDefault(); }

    int m_nValue1;
    int m_nValue2;
    int m_nValue3;
    float m_fValue4;
    float m_fValue5;
    float m_fValue6;
    float m_fValue7;
    int m_nValue8;
    float m_fValue9;

private:
    void SetDefaults();
};

} // namespace UXK
