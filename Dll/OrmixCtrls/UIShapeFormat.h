// Base of the eight style records that every drawable object carries.
#pragma once

#include "UITypes.h"

namespace UXK {

class ORMIXCTRLS_API CUIShapeFormat {
public:
    CUIShapeFormat();
    CUIShapeFormat(ShapeFormatType kind, const CString& name, int enabled);
    CUIShapeFormat(const CUIShapeFormat& other) = default;
    CUIShapeFormat& operator=(const CUIShapeFormat& other) = default;

    virtual ~CUIShapeFormat();
    // Copies kind, name and enabled flag.
    virtual void Set(const CUIShapeFormat& other);
    // Enabled again, every field of the kind at its default; kind and name kept.
    virtual void LoadDefault();
    // The record head: kind (int32), name (string), enabled flag (int32).
    virtual void Serialize(CArchive& ar);
    // Destroys a record that was created with new.
    virtual void Release();

    void Init() { LoadDefault(); }

    ShapeFormatType GetKind() const { return m_nKind; }
    const CString& GetName() const { return m_strName; }
    BOOL IsEnabled() const { return m_bEnabled; }
    void SetEnabled(BOOL enabled) { m_bEnabled = enabled; }

    ShapeFormatType m_nKind;
    CString m_strName;
    BOOL m_bEnabled;
};

} // namespace UXK
