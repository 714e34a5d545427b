// What the one-knob fader charts and the level meter share: the value range
// and format, the layout rectangles, the tick ladder and the mapping between
// values and positions, the owner that receives the posts, and the object
// model's answers for a chart that holds no child objects of its own.
#pragma once

#include <deque>

#include "ScaleLine.h"
#include "UINotifyHandlerEx.h"
#include "UIObjectChartBase.h"

namespace UXK {

class CUIObjectChartMeter : public CUIObjectChartBase, public CUINotifyHandlerEx {
public:
    CUIObjectChartMeter(Gdiplus::RectF& rect, DrawShape shape, int index, float value, float minimum,
                        float maximum, int format, CWnd* owner);
    ~CUIObjectChartMeter() override;

    void Draw(Gdiplus::Graphics* graphics) override;
    // Handles name child objects; the knob is no child, so a fresh chart has none.
    int GetHandleCount() override;
    Gdiplus::PointF GetHandlePoint(int handle) override;
    Gdiplus::RectF GetHandleRect(int handle) override;
    HCURSOR GetHandleCursor(int handle) override;
    int NormalizeHandle(const int& handle) override;
    void MoveTo(const int& handle, const Gdiplus::PointF& delta) override;
    void FocusMoveTo(const int& handle, const Gdiplus::PointF& delta) override;
    void MoveHandleTo(const int& handle, const Gdiplus::PointF& delta) override;
    // Releases the knob or bar, then deletes the chart.
    void Release() override;
    using CUIObjectList::DrawDragImage;
    void DrawDragImage(Gdiplus::Graphics* graphics, POINT point) override;

    virtual void SetLayout(DrawShape shape, Gdiplus::RectF& rect, Gdiplus::PointF& labelOffset,
                           Gdiplus::SizeF& labelSize, float steps, float subdivisions);
    virtual void DrawScale(Gdiplus::Graphics* graphics) = 0;
    // The tick area of a layout rectangle.
    virtual Gdiplus::RectF ScaleFor(const Gdiplus::RectF& rect, const Gdiplus::PointF& labelOffset,
                                    const Gdiplus::SizeF& labelSize) const;
    // The ladder, bottom (or left) line first.
    virtual void BuildGrid();
    virtual Gdiplus::PointF ValueToPoint(float value);
    virtual float PointToValue(float x, float y);

    // The range; a changed range re-applies the value.
    void SetRange(float minimum, float maximum);
    float GetMinimum() const { return m_minimum; }
    float GetMaximum() const { return m_maximum; }
    float GetStoredValue() const { return m_value; }
    // The value the chart shows (a fader may show one beyond its scale).
    virtual float GetShownValue() const { return m_value; }
    int GetIndex() const { return m_index; }
    void SetIndex(int index) { m_index = index; }
    int GetFormat() const { return m_format; }
    const std::deque<ScaleLine>& GetScaleLines() const { return m_scaleLines; }
    const Gdiplus::RectF& GetFrame() const { return m_frame; }
    const Gdiplus::RectF& GetScale() const { return m_scale; }
    CWnd* GetOwner() const { return m_owner; }

    // A value from the image or a device that is NaN or infinite: the
    // previous value when that is finite, else the minimum.
    static float Sanitise(float value, float previous, float minimum);
    // The value clamped to the range (after sanitising).
    float Clamp(float value) const;
    // Truncated toward zero into an int, saturating: the lParam of the posts.
    static LPARAM ValueParam(float value);
    // "%d" of floor(value + 0.5), or the decimal form when the format is 4.
    static CString WholeOrDecimal(float value, int format, const wchar_t* decimalForm);

protected:
    // The knob or bar of the chart; called by SetLayout after the grid.
    virtual void CreateParts() = 0;
    virtual void ReleaseParts() = 0;
    virtual void DrawParts(Gdiplus::Graphics* graphics) = 0;
    void Post(UINT message, LPARAM lParam);
    void Invalidate();
    // Lines y = top .. bottom (vertical) or x = left .. right, count + 1 of them.
    void BuildLadder(bool horizontal, int labelStep);
    bool HasLadder() const { return m_scaleLines.size() >= 2; }
    void StrokeTicks(Gdiplus::Graphics* graphics);
    // Draws text in Arial of the chart's size; returns the measured box.
    Gdiplus::RectF Measure(Gdiplus::Graphics* graphics, const CString& text);
    // owner: the box the text belongs in, when it has one.
    void DrawText(Gdiplus::Graphics* graphics, const CString& text, float x, float y, Gdiplus::ARGB color,
                  const Gdiplus::RectF* owner = nullptr);
    // A filled value box outlined in white.
    void DrawValueBox(Gdiplus::Graphics* graphics, const Gdiplus::RectF& box);

    CWnd* m_owner;
    int m_index;
    float m_value;
    float m_minimum;
    float m_maximum;
    int m_format;
    Gdiplus::RectF m_frame;
    Gdiplus::RectF m_scale;
    Gdiplus::PointF m_labelOffset;
    Gdiplus::SizeF m_labelSize;
    float m_steps;
    float m_subdivisions;
    Gdiplus::ARGB m_textColor;
    Gdiplus::ARGB m_lineColor;
    float m_fontSize;
    Gdiplus::GraphicsPath m_tickPath;
    std::deque<ScaleLine> m_scaleLines;
};

} // namespace UXK
