// The round, numbered knob of one band of a crossover, EQ or limiter chart.
// The owning chart hit-tests it, sets its state (0 normal, 1 the band being
// worked on) and moves it; the knob handles no input itself.
#pragma once

#include "KeptPicture.h"
#include "UIObjectButtonEllipse.h"

namespace UXK {

class CUIObjectButtonBand : public CUIObjectButtonEllipse {
public:
    // The elliptic button on (pos, size); name "ButtonBand%d" and text "%d"
    // with index + 1. The chart then calls Init with the knob's real rectangle.
    CUIObjectButtonBand(int index, Gdiplus::PointF& pos, Gdiplus::SizeF& size, DrawShape shape);

    void Init(DrawShape kind, Gdiplus::RectF& rect) override;
    // Elliptic test of the probe, widened in place by half the line width + 1.
    BOOL HitTest(Gdiplus::RectF& rect) override;
    int HitTest(Gdiplus::PointF& point, int mode) override;
    void RelayEvent(CUICanvas* canvas, UINT message, WPARAM wParam, LPARAM lParam) override;
    // Moves by delta when the handle names this band; any other handle is
    // another band's, and this knob stays.
    void MoveTo(const int& handle, const Gdiplus::PointF& delta) override;
    void Release() override;
    ~CUIObjectButtonBand() override;

    // The knob as its state's painters draw it, from the picture kept of its
    // last drawing while nothing it shows has changed.
    void Draw(Gdiplus::Graphics* graphics) override;
    void DrawNormal(Gdiplus::Graphics* graphics) override;
    void DrawDown(Gdiplus::Graphics* graphics) override;
    void DrawDisabled(Gdiplus::Graphics* graphics) override;
    void DrawOver(Gdiplus::Graphics* graphics) override;
    void DrawFocus(Gdiplus::Graphics* graphics) override;

    int GetIndex() const { return m_nIndex; }
    // Whether a knob drawn after this one reaches over its number: the chart
    // then draws this one without it, as a number half hidden under another
    // knob reads as a wrong one ("16" under "17" showed "1").
    bool IsNumberCoveredBy(CUIObjectButtonBand& later);
    void ShowNumber(bool shown) { m_bNumberShown = shown; }

    int m_nIndex;
    Gdiplus::PointF m_ptPosition;
    Gdiplus::SizeF m_szSize;

private:
    bool m_bNumberShown = true;
    CKeptPicture m_picture;
    // The knob's disc on the rectangle, outlined and filled with the opaque fill colour.
    void DrawDisc(Gdiplus::Graphics* graphics, const Gdiplus::RectF& disc, Gdiplus::ARGB outline, float width);
    // The gradient disc of states 2 to 4.
    void DrawGradient(Gdiplus::Graphics* graphics);
    // The number centred on the knob, left out when wider than the knob.
    void DrawNumber(Gdiplus::Graphics* graphics);
};

} // namespace UXK
