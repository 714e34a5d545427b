// The vertical one-knob fader of the bass, treble, level and mixer canvases:
// a tick scale with an upright picture knob that is dragged, stepped with the
// wheel or set on the keypad, and a value box above the scale. Every change
// is posted to the owner (UWM_VALUE_CHANGING while it moves, UWM_VALUE_CHANGED
// when committed) with the chart's index in wParam.
#pragma once

#include "UIObjectChartMeter.h"

namespace UXK {

class CUIObjectButtonMeterKnob;

class CUIObjectChartSeroMeter : public CUIObjectChartMeter {
public:
    CUIObjectChartSeroMeter(Gdiplus::RectF& rect, DrawShape shape, int index, float value, float minimum,
                            float maximum, int format, CWnd* owner);
    ~CUIObjectChartSeroMeter() override;

    void DrawScale(Gdiplus::Graphics* graphics) override;

    virtual void SetValue(float value);
    virtual float GetValue();
    // A value the device holds: shown as it is, also beyond the scale (the
    // knob then stands at the scale's end), until the user sets another.
    void ShowHeldValue(float value);
    // What the chart shows: the held value beyond the scale, else its value.
    float GetShownValue() const override;
    void CreateKnob();
    // The knob's rectangle when it stands at p.
    virtual Gdiplus::RectF KnobRect(const Gdiplus::PointF& p) const;
    CUIObjectButtonMeterKnob* GetKnob() const { return m_knob; }
    // The area a double click opens the keypad in.
    virtual Gdiplus::RectF EntryBox() const;
    // The step of one wheel notch with the modifiers given.
    virtual float WheelStep(bool shift, bool ctrl) const;

    void OnLButtonDown(CWnd* window, UINT message, UINT flags, LPARAM lParam) override;
    void OnLButtonUp(CWnd* window, UINT message, UINT flags, LPARAM lParam) override;
    void OnLButtonDblClk(CWnd* window, UINT message, UINT flags, LPARAM lParam) override;
    void OnMouseWheel(CWnd* window, UINT message, UINT flags, LPARAM lParam) override;
    void OnDragEnter(CWnd* window, UINT flags, const CPoint& point) override;
    void OnDrag(CWnd* window, UINT flags, const CPoint& point) override;
    void OnDragLeave(CWnd* window, UINT flags, const CPoint& point) override;

protected:
    void CreateParts() override;
    void ReleaseParts() override;
    void DrawParts(Gdiplus::Graphics* graphics) override;
    // The text of the knob and the chart after SetValue, and of the value box.
    virtual CString KnobText(float value) const;
    virtual CString BoxText(float value) const;
    // The keypad: the value it shows, its mask, the value a typed number
    // stands for, and the name the log line gives.
    virtual float EntryShown();
    virtual CString EntryMask() const;
    virtual float EntryToValue(float typed) const;
    virtual const wchar_t* EntryLogName() const;
    // The keypad's caption: the block the chart sets, from its name ("Level(dB)"
    // gives "Level"), as the other charts' keypads name theirs.
    virtual CString EntryCaption() const;
    // The chart's name without its unit; fallback when that leaves nothing.
    CString BlockName(const wchar_t* fallback) const;
    // Places the knob at the value and updates the texts.
    void PlaceKnob();
    // A new knob standing at p, and its text pattern (taking the index).
    virtual CUIObjectButtonMeterKnob* MakeKnob(Gdiplus::PointF& p);
    virtual const wchar_t* KnobTextPattern() const;
    // Whether a press at that client point selects the knob.
    virtual bool SelectsOnPress(const CPoint& client) const;

    CUIObjectButtonMeterKnob* m_knob;
    // A held value beyond the scale; NaN while the value shown is on it.
    float m_beyond;
};

} // namespace UXK
