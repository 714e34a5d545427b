// A drawable object with a visual state and one painter per state.
#pragma once

#include "UIObject.h"

namespace UXK {

class ORMIXCTRLS_API CUIObjectButton : public CUIObject {
public:
    CUIObjectButton(const Gdiplus::RectF& rect, DrawShape kind);
    CUIObjectButton();
    CUIObjectButton(const CUIObjectButton& other) = default;
    CUIObjectButton& operator=(const CUIObjectButton& other) = default;

    void Init(DrawShape kind, Gdiplus::RectF& rect) override;
    // Elliptic: any part of the probe, widened by half the line width plus
    // one, inside the ellipse inscribed in the button.
    BOOL HitTest(Gdiplus::RectF& rect) override;
    int HitTest(Gdiplus::PointF& point, int mode) override;
    void Serialize(CArchive& ar) override;
    // Turns the state into painter flags and calls the painters they select.
    void Draw(Gdiplus::Graphics* graphics) override;
    void Release() override;
    ~CUIObjectButton() override;

    // Painters, empty here; the main program's buttons draw in them.
    virtual void DrawNormal(Gdiplus::Graphics* graphics);
    virtual void DrawDown(Gdiplus::Graphics* graphics);
    virtual void DrawDisabled(Gdiplus::Graphics* graphics);
    virtual void DrawOver(Gdiplus::Graphics* graphics);
    virtual void DrawFocus(Gdiplus::Graphics* graphics);
    virtual void DrawChecked(Gdiplus::Graphics* graphics, int param);

    UINT GetButtonStyle() const { return m_nButtonStyle; }
    void SetButtonStyle(UINT style) { m_nButtonStyle = style; }
    UINT GetRadioGroup() const { return m_nRadioGroup; }
    void SetRadioGroup(UINT group) { m_nRadioGroup = group; }
    UINT GetButtonState() const { return m_nButtonState; }
    void SetButtonState(UINT state) { m_nButtonState = state; }
    BOOL GetChecked() const { return m_bChecked; }
    void SetChecked(BOOL checked) { m_bChecked = checked; }
    BOOL GetTracking() const { return m_bTracking; }
    void SetTracking(BOOL tracking) { m_bTracking = tracking; }
    CString& GetTooltip() { return m_strTooltip; }
    void SetTooltip(const CString& tooltip) { m_strTooltip = tooltip; }
    BOOL GetOver() const { return m_bOver; }
    void SetOver(BOOL over) { m_bOver = over; }
    BOOL GetBorder() const { return m_bBorder; }
    void SetBorder(BOOL border) { m_bBorder = border; }
    UINT GetDrawStyle() const { return m_nDrawStyle; }
    void SetDrawStyle(UINT style) { m_nDrawStyle = style; }

    UINT m_nButtonStyle;
    UINT m_nRadioGroup;
    UINT m_nButtonState;    // 0 normal, 1 down, 2 disabled, 3 over, 4 focus, 5 checked
    BOOL m_bChecked;        // also the painter flag of DrawChecked
    BOOL m_bTracking;
    CString m_strTooltip;
    BOOL m_bDrawNormal;
    BOOL m_bDrawDown;
    BOOL m_bDrawDisabled;
    BOOL m_bDrawSpare;      // no painter reads it; Draw never changes it
    BOOL m_bOver;
    BOOL m_bDrawFocus;
    BOOL m_bBorder;
    UINT m_nDrawStyle;

protected:
    // The button fields as Init leaves them (every painter flag set when
    // allPainters is TRUE).
    void ResetButtonFields(BOOL allPainters);
    // The painter flags from the button state, the state's one flag set; a
    // state above 5 keeps the flags as they were.
    void TakePainterFlags();
};

} // namespace UXK
