// Scale record: the object's size, a scale, a rotate angle and a ratio.
#pragma once

#include "UIShapeFormat.h"

namespace UXK {

class ORMIXCTRLS_API CUIShapeFormatScale : public CUIShapeFormat {
public:
    CUIShapeFormatScale();
    CUIShapeFormatScale(const CString& name, int enabled);
    CUIShapeFormatScale(const CUIShapeFormatScale& other) = default;
    CUIShapeFormatScale& operator=(const CUIShapeFormatScale& other) = default;

    using CUIShapeFormat::Set;
    void LoadDefault() override;
    void Serialize(CArchive& ar) override;
    virtual void Set(const CUIShapeFormatScale& other);

    void Init() { LoadDefault(); }

    float m_fWidth;         // size
    float m_fHeight;
    float m_fScaleWidth;
    float m_fScaleHeight;
    float m_fRotateAngle;
    int m_nRatio;

private:
    void SetDefaults();
};

} // namespace UXK
