// Base of the interaction tools: the registry of tools found by kind, the
// running gesture shared by all tools and canvases, and the factory that
// makes an object of a kind (which the group record also reads children
// with).
//
// The objects need only the statics and CreateUIObject, defined in
// UIToolBase.cpp with FindTool and MoveControl. The constructors, the mouse
// operations and FocusRect work on the canvas window and are defined beside
// the tools that derive from this class.
#pragma once

#include <deque>

#include "UIGdiplus.h"
#include "UITypes.h"

namespace UXK {

class CUIObject;
class CUICanvas;

class ORMIXCTRLS_API CUIToolBase {
public:
    // Stores the kind and registers the tool at the end of the registry.
    explicit CUIToolBase(DrawShape kind);
    // Copies copy the kind and register nothing.
    CUIToolBase(const CUIToolBase& other);
    CUIToolBase& operator=(const CUIToolBase& other);

    virtual void OnLButtonDown(CUICanvas* canvas, UINT flags, const CPoint& point);
    virtual void OnLButtonUp(CUICanvas* canvas, UINT flags, const CPoint& point);
    virtual void OnMouseMove(CUICanvas* canvas, UINT flags, const CPoint& point);
    virtual void OnLButtonDblClk(CUICanvas* canvas, UINT flags, const CPoint& point);
    virtual void OnRButtonDown(CUICanvas* canvas, UINT flags, const CPoint& point);

    // The first registered tool of a kind; null when there is none.
    static CUIToolBase* FindTool(DrawShape kind);
    // A new object of a kind, appended nowhere: 2 polyline, 3 rectangle,
    // 4 ellipse, 13 text object, 14 symbol, 18 list, any other kind a line
    // carrying that kind. Null when it cannot be allocated.
    static CUIObject* CreateUIObject(Gdiplus::RectF rect, DrawShape kind);

    // Draws the rectangle spanned by two document points as an XOR focus
    // rectangle on the canvas; drawing it twice removes it.
    static void FocusRect(CUICanvas* canvas, CPoint a, CPoint b);
    // Puts the point on the horizontal, vertical or 45-degree line through
    // the origin that lies nearest.
    static void MoveControl(const CPoint& origin, CPoint& point);
    // Clamps a point outside the rectangle into it.
    static void MoveControl(const CRect& rect, CPoint& point);

    DrawShape m_nKind;

    static std::deque<CUIToolBase*> m_tools;
    static DrawShape run_drawshape;
    static int run_handle;
    static CPoint run_down;
    static CPoint run_last;
    static CRect run_h_rect;
};

} // namespace UXK
