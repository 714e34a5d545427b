// A block canvas whose charts take the mouse and the keys through raw input,
// registered for itself whenever it gains the focus: the button-up, move and
// right-button messages, which raw input brings as well, are dropped. The
// crossover and limiter canvases.
#pragma once

#include <vector>

#include "UIBlockCanvas.h"
#include "UINotifyHandlerEx.h"

namespace UXK {

class CUIRawChartCanvas : public CUIBlockCanvas {
protected:
    // The charts a raw-input record reaches, in order (none while they are not made).
    virtual std::vector<CUINotifyHandlerEx*> RawInputCharts() const = 0;
    // The position the charts get with a record.
    virtual LPARAM RawInputPosition() = 0;
    // Whether moves and buttons carry the raw-input code as their flags (else 0).
    virtual bool RawInputCodeAsFlags() const = 0;
    // Runs on gaining the focus, after the registration and before the log line.
    virtual void OnFocusRegistered() {}

    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRawInput(UINT nInputcode, HRAWINPUT hRawInput);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    DECLARE_MESSAGE_MAP()
};

} // namespace UXK
