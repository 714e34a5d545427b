// Shadow record: kept, copied and serialised; no painter reads it.
#pragma once

#include "UIShapeFormat.h"

namespace UXK {

class ORMIXCTRLS_API CUIShapeFormatShadow : public CUIShapeFormat {
public:
    CUIShapeFormatShadow();
    CUIShapeFormatShadow(const CString& name, int enabled);
    CUIShapeFormatShadow(const CUIShapeFormatShadow& other) = default;
    CUIShapeFormatShadow& operator=(const CUIShapeFormatShadow& other) = default;

    using CUIShapeFormat::Set;
    void LoadDefault() override;
    void Serialize(CArchive& ar) override;
    virtual void Set(const CUIShapeFormatShadow& other);

    void Init() { LoadDefault(); }

    DWORD m_crColor;        // ARGB
    float m_fValue[7];

private:
    void SetDefaults();
};

} // namespace UXK
