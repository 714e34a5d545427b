// An object that holds an OLE client item on a canvas.
#pragma once

#include "UIObject.h"

class COleClientItem;
class CDC;

namespace UXK {

class ORMIXCTRLS_API CUIObjectOle : public CUIObject {
public:
    CUIObjectOle(const Gdiplus::RectF& rect, DrawShape kind);
    CUIObjectOle();
    CUIObjectOle(const CUIObjectOle& other) = default;
    CUIObjectOle& operator=(const CUIObjectOle& other) = default;

    void ShowPreferenceDialog(CUICanvas* canvas) override;
    void Serialize(CArchive& ar) override;
    void MoveTo(const int& handle, const Gdiplus::PointF& delta) override;

    using CUIObject::Draw;
    virtual void Draw(CDC* dc);

    // Carried in the record, not interpreted.
    int m_nValue1;
    int m_nValue2;
    COleClientItem* m_pClientItem;   // not owned

    static BOOL c_bShowItems;
};

} // namespace UXK
