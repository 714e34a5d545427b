// The value label under a band's knob: an upper box with the band's
// frequency (and, for an EQ band, gain and Q) and a lower box that says
// "Bypass" for a bypassed EQ band. Drawn in states 0 and 1 only.
#pragma once

#include "BandValues.h"
#include "DrawKey.h"
#include "KeptPicture.h"
#include "UIObjectButtonRect.h"

namespace UXK {

class CUIObjectButtonState : public CUIObjectButtonRect {
public:
    // The rectangular button on (pos, size); name "ButtonBand%d" and text
    // "%d" with index + 1; 100 Hz, 6 dB, Q 1.4 and no bypass state (-1).
    CUIObjectButtonState(int index, Gdiplus::PointF& pos, Gdiplus::SizeF& size, DrawShape shape);

    void Init(DrawShape kind, Gdiplus::RectF& rect) override;
    BOOL HitTest(Gdiplus::RectF& rect) override;
    int HitTest(Gdiplus::PointF& point, int mode) override;
    void RelayEvent(CUICanvas* canvas, UINT message, WPARAM wParam, LPARAM lParam) override;
    // Follows its band's knob sideways only.
    void MoveTo(const int& handle, const Gdiplus::PointF& delta) override;
    void Release() override;
    ~CUIObjectButtonState() override;

    // The label as its state's painters draw it, from the picture kept of its
    // last drawing while nothing it shows has changed.
    void Draw(Gdiplus::Graphics* graphics) override;
    void DrawNormal(Gdiplus::Graphics* graphics) override;
    void DrawDown(Gdiplus::Graphics* graphics) override;
    void DrawDisabled(Gdiplus::Graphics* graphics) override;
    void DrawOver(Gdiplus::Graphics* graphics) override;
    void DrawFocus(Gdiplus::Graphics* graphics) override;

    void ExchangeValues(float& frequency, float& gain, float& q, BOOL store)
    {
        m_values.Exchange(frequency, gain, q, store);
    }
    int GetBypass() const { return m_nBypass; }
    void SetBypass(int bypass) { m_nBypass = bypass; }

    // The texts of the two boxes; down selects the blank-flagged forms of state 1.
    CString FormatValueText(BOOL down) const;
    CString FormatStateText() const;
    // Everything its painters read, into a picture's key.
    void AddLook(DrawKey& key);

    int m_nIndex;
    Gdiplus::PointF m_ptPosition;
    Gdiplus::SizeF m_szSize;
    BandValues m_values;
    int m_nBypass;   // 1 bypassed, 0 active, -1 not an EQ band's label

private:
    void DrawPanel(Gdiplus::Graphics* graphics, BOOL down);
    CKeptPicture m_picture;
};

} // namespace UXK
