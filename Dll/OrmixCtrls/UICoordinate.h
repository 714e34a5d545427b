// An object's rectangle and its eight style records.
#pragma once

#include "UIGdiplus.h"
#include "UIShapeFormatFill.h"
#include "UIShapeFormatLineColor.h"
#include "UIShapeFormatLineStyle.h"
#include "UIShapeFormatPosition.h"
#include "UIShapeFormatScale.h"
#include "UIShapeFormatShadow.h"
#include "UIShapeFormatText.h"
#include "UIShapeFormatTextBox.h"

namespace UXK {

class ORMIXCTRLS_API CUICoordinate {
public:
    CUICoordinate();
    CUICoordinate(const CUICoordinate& other) = default;
    CUICoordinate& operator=(const CUICoordinate& other) = default;

    virtual ~CUICoordinate();
    // The string "Coordinate", then the eight records in field order.
    virtual void Serialize(CArchive& ar);

    // Rectangle: the Position record's point plus its offset, with the Scale
    // record's size. SetPosition leaves the offset as it is.
    Gdiplus::RectF GetPosition() const;
    void SetPosition(Gdiplus::RectF rect);

    // The embedded record of a kind; null for a value that names no record.
    CUIShapeFormat* GetShapeFormat(ShapeFormatType kind);
    void EnableShapeFormat(ShapeFormatType kind, int enable);
    void LoadDefault(ShapeFormatType kind);
    void LoadDefaultAll();

    CUIShapeFormatText GetShapeFormatText() const { return m_text; }
    CUIShapeFormatFill GetShapeFormatFill() const { return m_fill; }
    CUIShapeFormatLineColor GetShapeFormatLineColor() const { return m_lineColor; }
    CUIShapeFormatLineStyle GetShapeFormatLineStyle() const { return m_lineStyle; }
    CUIShapeFormatShadow GetShpaeFormatShadow() const { return m_shadow; }
    CUIShapeFormatScale GetShapeFormatScale() const { return m_scale; }
    CUIShapeFormatPosition GetShapeFormatPosition() const { return m_position; }
    void SetShapeFormatText(CUIShapeFormatText record) { m_text = record; }
    void SetShapeFormatFill(CUIShapeFormatFill record) { m_fill = record; }
    void SetShapeFormatLineColor(CUIShapeFormatLineColor record) { m_lineColor = record; }
    void SetShapeFormatLineStyle(CUIShapeFormatLineStyle record) { m_lineStyle = record; }
    void SetShpaeFormatShadow(CUIShapeFormatShadow record) { m_shadow = record; }
    void SetShapeFormatScale(CUIShapeFormatScale record) { m_scale = record; }
    void SetShapeFormatPosition(CUIShapeFormatPosition record) { m_position = record; }

    // Text record
    CString GetText() const;
    void SetText(const CString& text);           // an empty text is ignored
    float GetTextFontSize() const;
    void SetTextFontSize(float size);
    CString GetTextFontName();                   // stores "Arial" first when empty
    void SetTextFontName(const CString& name);   // an empty name is ignored
    Gdiplus::ARGB GetTextColor() const;
    void SetTextColor(Gdiplus::ARGB color);
    Gdiplus::ARGB GetTextBackColor() const;
    void SetTextBackColor(Gdiplus::ARGB color);
    int GetTextAlignment() const;
    void SetTextAlignment(int alignment);
    int GetTextUnit() const;
    void SetTextUnit(int unit);
    int GetTextFontStyle() const;
    void SetTextFontStyle(int style);
    int GetTextRenderHint() const;
    void SetTextRenderHint(int hint);

    // Fill record
    int GetFillShapeMode() const;
    void SetFillShapeMode(int mode);
    Gdiplus::ARGB GetFillColor() const;
    void SetFillColor(Gdiplus::ARGB color);
    float GetFillAlpha() const;
    void SetFillAlpha(float alpha);
    float GetFillBlight() const;
    void SetFillBlight(float blight);
    int GetFillGradientType() const;
    void SetFillGradientType(int type);
    DWORD GetFillGradientDirection() const;
    void SetFillGradientDirection(DWORD direction);
    Gdiplus::ARGB GetFillForeColor() const;
    void SetFillForeColor(Gdiplus::ARGB color);
    Gdiplus::ARGB GetFillBackColor() const;
    void SetFillBackColor(Gdiplus::ARGB color);

    // Line colour record
    int GetLineShapeMode() const;
    void SetLineShapeMode(int mode);
    Gdiplus::ARGB GetLineColor() const;
    void SetLineColor(Gdiplus::ARGB color);
    float GetLineAlpha() const;
    void SetLineAlpha(float alpha);
    float GetLineBlight() const;
    void SetLineBlight(float blight);
    Gdiplus::ARGB GetLineGradientColor() const;
    void SetLineGradientColor(Gdiplus::ARGB color);
    int GetLineGradientType() const;
    void SetLineGradientType(int type);
    DWORD GetLineGradientDirection() const;
    void SetLineGradientDirection(DWORD direction);

    // Line style record
    float GetLineWidth() const;
    void SetLineWidth(float width);
    int GetLineAlignment() const;
    void SetLineAlignment(int alignment);
    int GetLineDashStyle() const;
    void SetLineDashStyle(int style);
    int GetLineDashCap() const;
    void SetLineDashCap(int cap);
    int GetLineJoin() const;
    void SetLineJoin(int join);
    int GetLineStartCap() const;
    void SetLineStartCap(int cap);
    int GetLineEndCap() const;
    void SetLineEndCap(int cap);
    void GetLineDashValue(float* v1, float* v2, float* v3, float* v4) const;
    void SetLineDashValue(float v1, float v2, float v3, float v4);
    int GetLineCapType() const;
    void SetLineCapType(int type);
    void GetLineStartArrow(float* width, float* height, int* filled) const;
    void SetLineStartArrow(float width, float height, int filled);
    void GetLineEndArrow(float* width, float* height, int* filled) const;
    void SetLineEndArrow(float width, float height, int filled);

    // Scale record
    Gdiplus::SizeF GetSize() const;
    void SetSize(Gdiplus::SizeF size);
    Gdiplus::SizeF GetScale() const;
    void SetScale(Gdiplus::SizeF scale);
    float GetRotateAngle() const;
    void SetRotateAngle(float angle);
    int GetRatio() const;
    void SetRatio(int ratio);

    // Position record
    Gdiplus::PointF GetPositionPoint() const;
    void SetPositionPoint(Gdiplus::PointF point);
    Gdiplus::PointF GetPositionOffset() const;
    void SetPositionOffset(Gdiplus::PointF offset);   // each component truncated toward zero

    CUIShapeFormatText m_text;
    CUIShapeFormatFill m_fill;
    CUIShapeFormatLineColor m_lineColor;
    CUIShapeFormatLineStyle m_lineStyle;
    CUIShapeFormatShadow m_shadow;
    CUIShapeFormatScale m_scale;
    CUIShapeFormatPosition m_position;
    CUIShapeFormatTextBox m_textBox;
};

} // namespace UXK
