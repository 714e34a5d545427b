// Base of everything that lies on a canvas.
#pragma once

#include "UICoordinate.h"

namespace UXK {

class CUIDocument;
class CUICanvas;

class ORMIXCTRLS_API CUIObject {
public:
    CUIObject(const Gdiplus::RectF& rect, DrawShape kind);
    CUIObject();
    CUIObject(const CUIObject& other) = default;
    CUIObject& operator=(const CUIObject& other) = default;

    // The virtual operations keep this order: the main program overrides them.
    virtual void Init(DrawShape kind, Gdiplus::RectF& rect);
    virtual void GetRoundRectPath(Gdiplus::GraphicsPath* path, Gdiplus::RectF rect, int diameter);
    virtual void ShowCoordinateDialog(CUICanvas* canvas);
    virtual void ShowPreferenceDialog(CUICanvas* canvas);
    virtual int ControlHandle(const int& handle, Gdiplus::RectF& rect);
    virtual BOOL HitTest(Gdiplus::RectF& rect);
    virtual int HitTest(Gdiplus::PointF& point, int mode);
    virtual void RelayEvent(CUICanvas* canvas, UINT message, WPARAM wParam, LPARAM lParam);
    virtual void ResetColor();
    virtual void Serialize(CArchive& ar);
    virtual void Draw(Gdiplus::Graphics* graphics);
    virtual void DrawType(Gdiplus::Graphics* graphics);
    virtual void DrawDragImage(Gdiplus::Graphics* graphics, Gdiplus::PointF point);
    virtual void DrawTracker(Gdiplus::Graphics* graphics);
    virtual void Rotate(float angle, Gdiplus::RectF& rect, Gdiplus::PointF& about);
    virtual void Rotate(float angle, Gdiplus::RectF& rect);
    virtual void Rotate(float angle);
    virtual Gdiplus::RectF RotateRect(float angle, const Gdiplus::RectF& rect);
    virtual Gdiplus::PointF RotatePoint(float angle, const Gdiplus::PointF& point, const Gdiplus::RectF& rect);
    virtual void Invert(int horizontal);
    virtual int GetHandleCount();
    virtual Gdiplus::PointF GetHandlePoint(int handle);
    virtual Gdiplus::RectF GetHandleRect(int handle);
    virtual HCURSOR GetHandleCursor(int handle);
    virtual int NormalizeHandle(const int& handle);
    virtual void MoveTo(const int& handle, const Gdiplus::PointF& delta);
    virtual void FocusMoveTo(const int& handle, const Gdiplus::PointF& delta);
    virtual void MoveHandleTo(const int& handle, const Gdiplus::PointF& delta);
    virtual void GetItemRect(Gdiplus::RectF* out);
    virtual int GetType();
    // Destroys the object (created with new) through its virtual destructor.
    virtual void Release();
    virtual ~CUIObject();

    CUIDocument* GetDocument() const { return m_pDocument; }
    void SetDocument(CUIDocument* document) { m_pDocument = document; }
    CUICanvas* GetCanvas() const { return m_pCanvas; }
    void SetCanvas(CUICanvas* canvas) { m_pCanvas = canvas; }
    CString& GetShapeName() { return m_strName; }
    void SetShapeName(const CString& name) { m_strName = name; }

    // TRUE when the width or the height is not greater than the float epsilon.
    BOOL IsEmptyArea() const;

    Gdiplus::RectF GetPosition() const { return m_coordinate.GetPosition(); }
    void SetPosition(Gdiplus::RectF rect) { m_coordinate.SetPosition(rect); }
    CUICoordinate& GetCoordinate() { return m_coordinate; }
    CUIShapeFormat* GetShapeFormat(ShapeFormatType kind) { return m_coordinate.GetShapeFormat(kind); }
    void LoadDefault(ShapeFormatType kind) { m_coordinate.LoadDefault(kind); }
    void LoadDefaultAll() { m_coordinate.LoadDefaultAll(); }

    // Style accessors, forwarded to the coordinate.
    CString GetText() const { return m_coordinate.GetText(); }
    void SetText(const CString& text) { m_coordinate.SetText(text); }
    float GetTextFontSize() const { return m_coordinate.GetTextFontSize(); }
    void SetTextFontSize(float size) { m_coordinate.SetTextFontSize(size); }
    CString GetTextFontName() { return m_coordinate.GetTextFontName(); }
    void SetTextFontName(const CString& name) { m_coordinate.SetTextFontName(name); }
    Gdiplus::ARGB GetTextColor() const { return m_coordinate.GetTextColor(); }
    void SetTextColor(Gdiplus::ARGB color) { m_coordinate.SetTextColor(color); }
    Gdiplus::ARGB GetTextBackColor() const { return m_coordinate.GetTextBackColor(); }
    void SetTextBackColor(Gdiplus::ARGB color) { m_coordinate.SetTextBackColor(color); }
    int GetTextAlignment() const { return m_coordinate.GetTextAlignment(); }
    void SetTextAlignment(int alignment) { m_coordinate.SetTextAlignment(alignment); }
    int GetTextUnit() const { return m_coordinate.GetTextUnit(); }
    void SetTextUnit(int unit) { m_coordinate.SetTextUnit(unit); }
    int GetTextFontStyle() const { return m_coordinate.GetTextFontStyle(); }
    void SetTextFontStyle(int style) { m_coordinate.SetTextFontStyle(style); }
    int GetTextRenderHint() const { return m_coordinate.GetTextRenderHint(); }
    void SetTextRenderHint(int hint) { m_coordinate.SetTextRenderHint(hint); }

    int GetFillShapeMode() const { return m_coordinate.GetFillShapeMode(); }
    void SetFillShapeMode(int mode) { m_coordinate.SetFillShapeMode(mode); }
    Gdiplus::ARGB GetFillColor() const { return m_coordinate.GetFillColor(); }
    void SetFillColor(Gdiplus::ARGB color) { m_coordinate.SetFillColor(color); }
    float GetFillAlpha() const { return m_coordinate.GetFillAlpha(); }
    void SetFillAlpha(float alpha) { m_coordinate.SetFillAlpha(alpha); }
    float GetFillBlight() const { return m_coordinate.GetFillBlight(); }
    void SetFillBlight(float blight) { m_coordinate.SetFillBlight(blight); }
    int GetFillGradientType() const { return m_coordinate.GetFillGradientType(); }
    void SetFillGradientType(int type) { m_coordinate.SetFillGradientType(type); }
    DWORD GetFillGradientDirection() const { return m_coordinate.GetFillGradientDirection(); }
    void SetFillGradientDirection(DWORD direction) { m_coordinate.SetFillGradientDirection(direction); }
    Gdiplus::ARGB GetFillForeColor() const { return m_coordinate.GetFillForeColor(); }
    void SetFillForeColor(Gdiplus::ARGB color) { m_coordinate.SetFillForeColor(color); }
    Gdiplus::ARGB GetFillBackColor() const { return m_coordinate.GetFillBackColor(); }
    void SetFillBackColor(Gdiplus::ARGB color) { m_coordinate.SetFillBackColor(color); }

    int GetLineShapeMode() const { return m_coordinate.GetLineShapeMode(); }
    void SetLineShapeMode(int mode) { m_coordinate.SetLineShapeMode(mode); }
    Gdiplus::ARGB GetLineColor() const { return m_coordinate.GetLineColor(); }
    void SetLineColor(Gdiplus::ARGB color) { m_coordinate.SetLineColor(color); }
    float GetLineAlpha() const { return m_coordinate.GetLineAlpha(); }
    void SetLineAlpha(float alpha) { m_coordinate.SetLineAlpha(alpha); }
    float GetLineBlight() const { return m_coordinate.GetLineBlight(); }
    void SetLineBlight(float blight) { m_coordinate.SetLineBlight(blight); }
    Gdiplus::ARGB GetLineGradientColor() const { return m_coordinate.GetLineGradientColor(); }
    void SetLineGradientColor(Gdiplus::ARGB color) { m_coordinate.SetLineGradientColor(color); }
    int GetLineGradientType() const { return m_coordinate.GetLineGradientType(); }
    void SetLineGradientType(int type) { m_coordinate.SetLineGradientType(type); }
    DWORD GetLineGradientDirection() const { return m_coordinate.GetLineGradientDirection(); }
    void SetLineGradientDirection(DWORD direction) { m_coordinate.SetLineGradientDirection(direction); }

    float GetLineWidth() const { return m_coordinate.GetLineWidth(); }
    void SetLineWidth(float width) { m_coordinate.SetLineWidth(width); }
    int GetLineAlignment() const { return m_coordinate.GetLineAlignment(); }
    void SetLineAlignment(int alignment) { m_coordinate.SetLineAlignment(alignment); }
    int GetLineDashStyle() const { return m_coordinate.GetLineDashStyle(); }
    void SetLineDashStyle(int style) { m_coordinate.SetLineDashStyle(style); }
    int GetLineDashCap() const { return m_coordinate.GetLineDashCap(); }
    void SetLineDashCap(int cap) { m_coordinate.SetLineDashCap(cap); }
    int GetLineJoin() const { return m_coordinate.GetLineJoin(); }
    void SetLineJoin(int join) { m_coordinate.SetLineJoin(join); }
    int GetLineStartCap() const { return m_coordinate.GetLineStartCap(); }
    void SetLineStartCap(int cap) { m_coordinate.SetLineStartCap(cap); }
    int GetLineEndCap() const { return m_coordinate.GetLineEndCap(); }
    void SetLineEndCap(int cap) { m_coordinate.SetLineEndCap(cap); }
    void GetLineDashValue(float* v1, float* v2, float* v3, float* v4) const { m_coordinate.GetLineDashValue(v1, v2, v3, v4); }
    void SetLineDashValue(float v1, float v2, float v3, float v4) { m_coordinate.SetLineDashValue(v1, v2, v3, v4); }
    int GetLineCapType() const { return m_coordinate.GetLineCapType(); }
    void SetLineCapType(int type) { m_coordinate.SetLineCapType(type); }
    void GetLineStartArrow(float* width, float* height, int* filled) const { m_coordinate.GetLineStartArrow(width, height, filled); }
    void SetLineStartArrow(float width, float height, int filled) { m_coordinate.SetLineStartArrow(width, height, filled); }
    void GetLineEndArrow(float* width, float* height, int* filled) const { m_coordinate.GetLineEndArrow(width, height, filled); }
    void SetLineEndArrow(float width, float height, int filled) { m_coordinate.SetLineEndArrow(width, height, filled); }

    Gdiplus::SizeF GetSize() const { return m_coordinate.GetSize(); }
    void SetSize(Gdiplus::SizeF size) { m_coordinate.SetSize(size); }
    Gdiplus::SizeF GetScale() const { return m_coordinate.GetScale(); }
    void SetScale(Gdiplus::SizeF scale) { m_coordinate.SetScale(scale); }
    float GetRotateAngle() const { return m_coordinate.GetRotateAngle(); }
    void SetRotateAngle(float angle) { m_coordinate.SetRotateAngle(angle); }
    int GetRatio() const { return m_coordinate.GetRatio(); }
    void SetRatio(int ratio) { m_coordinate.SetRatio(ratio); }

    Gdiplus::PointF GetPositionPoint() const { return m_coordinate.GetPositionPoint(); }
    void SetPositionPoint(Gdiplus::PointF point) { m_coordinate.SetPositionPoint(point); }
    Gdiplus::PointF GetPositionOffset() const { return m_coordinate.GetPositionOffset(); }
    void SetPositionOffset(Gdiplus::PointF offset) { m_coordinate.SetPositionOffset(offset); }

    // Moves the object's rectangle by (dx, dy) exactly, offset untouched.
    void OffsetPosition(float dx, float dy);

    CUIDocument* m_pDocument;
    CUICanvas* m_pCanvas;
    CString m_strName;
    DrawShape m_nKind;
    BOOL m_bMovable;    // when 0, MoveTo does nothing
    BOOL m_bEditing;    // set while the in-place editor edits the text
    BOOL m_bRecord;     // carried in the record
    BOOL m_bRemoved;    // taken out of the document without being destroyed
    CUICoordinate m_coordinate;
};

// The axis-aligned bounds of rect rotated by angle degrees (clockwise on a
// y-down surface) about a point.
ORMIXCTRLS_API Gdiplus::RectF RotateRectAbout(float angle, const Gdiplus::RectF& rect, const Gdiplus::PointF& about);

} // namespace UXK
