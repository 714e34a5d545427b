// The limiter's static transfer curve: input level across, output level up,
// -60 to +40 dB. The output follows the input up to the threshold and stays
// flat above it; a round knob on the diagonal sets the threshold (-20 to +20
// dB in whole dB) by drag, wheel or keypad. Changes are posted to the owner
// like the faders' (wParam the chart's id, lParam the threshold as an int).
#pragma once

#include <deque>

#include "UIObjectChartMeter.h"

namespace UXK {

class CUIObjectButtonBand;

class CUIObjectChartLimiter : public CUIObjectChartMeter {
public:
    CUIObjectChartLimiter(Gdiplus::RectF& rect, DrawShape shape, int id, CWnd* owner);
    ~CUIObjectChartLimiter() override;

    void SetLayout(DrawShape shape, Gdiplus::RectF& rect, Gdiplus::PointF& labelOffset, Gdiplus::SizeF& labelSize,
                   float steps, float subdivisions) override;
    Gdiplus::RectF ScaleFor(const Gdiplus::RectF& rect, const Gdiplus::PointF& labelOffset,
                            const Gdiplus::SizeF& labelSize) const override;
    void BuildGrid() override;
    // Draw in two layers (CanvasPicture): the scale (grid, border, labels),
    // kept while ScaleKey stays, and the parts (the curve's fill and the knob).
    void DrawScale(Gdiplus::Graphics* graphics) override;
    void DrawParts(Gdiplus::Graphics* graphics) override;
    uint64_t ScaleKey() const;
    // The point (v, v) of the diagonal.
    Gdiplus::PointF ValueToPoint(float value) override;
    // The input level under x (the columns only).
    float PointToValue(float x, float y) override;

    // Clamped to the range, the knob placed on it, then rounded to whole dB.
    void SetValue(float threshold);
    // The value under the knob's centre, unrounded (the stored one without a knob).
    float GetValue();
    void CreateKnob();
    CUIObjectButtonBand* GetKnob() const { return m_knob; }
    const std::deque<ScaleLine>& GetRows() const { return m_rows; }
    const std::deque<ScaleLine>& GetColumns() const { return m_columns; }
    // The filled area under the curve, as drawn (empty without rows or knob).
    void GetFillPolygon(Gdiplus::PointF (&points)[4]) const;

    void OnLButtonDown(CWnd* window, UINT message, UINT flags, LPARAM lParam) override;
    void OnLButtonDblClk(CWnd* window, UINT message, UINT flags, LPARAM lParam) override;
    void OnMouseWheel(CWnd* window, UINT message, UINT flags, LPARAM lParam) override;
    void OnDragEnter(CWnd* window, UINT flags, const CPoint& point) override;
    void OnDrag(CWnd* window, UINT flags, const CPoint& point) override;
    void OnDragLeave(CWnd* window, UINT flags, const CPoint& point) override;

protected:
    void CreateParts() override;
    void ReleaseParts() override;

private:
    // Posts to the window the handler was given, or to the owner.
    void PostTo(CWnd* window, UINT message, LPARAM lParam);
    bool KnobHit(CWnd* window, const POINT& screenOrClient, bool isScreen) const;

    CUIObjectButtonBand* m_knob;
    Gdiplus::GraphicsPath m_rowPath;
    Gdiplus::GraphicsPath m_columnPath;
    Gdiplus::GraphicsPath m_borderPath;
    std::deque<ScaleLine> m_columns;   // left to right
    std::deque<ScaleLine> m_rows;      // bottom to top
    unsigned m_gridGeneration = 0;
};

} // namespace UXK
