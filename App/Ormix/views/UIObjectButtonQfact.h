// The Q-factor bar under an EQ band: a black strip as wide as the plot with
// the band's Q drawn as a bell that narrows as Q grows, an edge handle at
// each foot of the bell, a centre line at the band's frequency and the Q as
// text. Dragging an edge handle (the chart calls MoveTo) changes Q.
#pragma once

#include "BandValues.h"
#include "UIObjectButtonRect.h"

namespace UXK {

class CUIObjectButtonQfact : public CUIObjectButtonRect {
public:
    // The rectangular button on (pos, size); name "ButtonBand%d" and text
    // "%d" with index + 1. The chart sets the values with ExchangeValues.
    CUIObjectButtonQfact(int index, Gdiplus::PointF& pos, Gdiplus::SizeF& size, DrawShape shape);

    void Init(DrawShape kind, Gdiplus::RectF& rect) override;
    BOOL HitTest(Gdiplus::RectF& rect) override;
    // Mode 0: 2 on the bar, else -1. Other modes: the handle under the point
    // (1 left of the bell, 0 within it, 2 right of it), -1 off the bar.
    int HitTest(Gdiplus::PointF& point, int mode) override;
    int GetHandleCount() override;
    Gdiplus::PointF GetHandlePoint(int handle) override;
    Gdiplus::RectF GetHandleRect(int handle) override;
    HCURSOR GetHandleCursor(int handle) override;
    int NormalizeHandle(const int& handle) override;
    // Handle 2 dragged right (or 1 dragged left) raises Q by 20 per bar
    // width; Q is then kept within 0.1 - 20.
    void MoveTo(const int& handle, const Gdiplus::PointF& delta) override;
    void Release() override;
    ~CUIObjectButtonQfact() override;

    void DrawNormal(Gdiplus::Graphics* graphics) override;
    void DrawDown(Gdiplus::Graphics* graphics) override;
    void DrawDisabled(Gdiplus::Graphics* graphics) override;
    void DrawOver(Gdiplus::Graphics* graphics) override;
    void DrawFocus(Gdiplus::Graphics* graphics) override;
    // The normal painter in its two parts: the black box with its frame (the
    // same for every band), then the bell, lines and Q text over it.
    void DrawBox(Gdiplus::Graphics* graphics);
    void DrawBell(Gdiplus::Graphics* graphics);
    // The box grown by 1 px on every side: all either part draws on.
    Gdiplus::RectF OuterRect() const;

    void ExchangeValues(float& frequency, float& gain, float& q, BOOL store)
    {
        m_values.Exchange(frequency, gain, q, store);
    }
    // The Q as drawn: one decimal.
    CString FormatQText() const;

    int m_nIndex;
    Gdiplus::PointF m_ptCentre;   // the band's point; the bell is centred on its x
    Gdiplus::SizeF m_szSize;
    BandValues m_values;

private:
    // Half the distance between the edge handles.
    float HalfWidth() const;
    float MiddleY() const;
    float CentreX() const;
    static void BeginPainting(Gdiplus::Graphics* graphics);
};

} // namespace UXK
