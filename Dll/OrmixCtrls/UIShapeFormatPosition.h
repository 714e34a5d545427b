// Position record: the object's point and a whole-number offset to it.
#pragma once

#include "UIShapeFormat.h"

namespace UXK {

class ORMIXCTRLS_API CUIShapeFormatPosition : public CUIShapeFormat {
public:
    CUIShapeFormatPosition();
    CUIShapeFormatPosition(const CString& name, int enabled);
    CUIShapeFormatPosition(const CUIShapeFormatPosition& other) = default;
    CUIShapeFormatPosition& operator=(const CUIShapeFormatPosition& other) = default;

    using CUIShapeFormat::Set;
    void LoadDefault() override;
    void Serialize(CArchive& ar) override;
    virtual void Set(const CUIShapeFormatPosition& other);

    void Init() { LoadDefault(); }

    float m_fX;
    float m_fY;
    int m_nOffsetX;
    int m_nOffsetY;

private:
    void SetDefaults();
};

} // namespace UXK
