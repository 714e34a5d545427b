// The borderless popups' common frame: a dialog shown as a layered window with
// a rounded region, painted off-screen into one premultiplied 32-bit bitmap
// (black surface, accent ring, accent title) that is put on the screen in one
// step, moved by dragging any point of its own surface, and run modal with the
// canvases' raw mouse input taken away.
//
// Modeless popups can be closed by their owner while one of their own handlers
// is still on the stack (a handler that pumps messages between frames runs the
// owner's close handling inside it). A handler holds a CBusy for its duration;
// the owner asks CanDeleteNow before deleting, and otherwise hides the popup
// and marks it. When the last CBusy of a marked popup ends, the popup posts its
// close message to its owner once more, so the owner deletes it then: a popup
// never deletes itself.
#pragma once

#include <afxwin.h>
#include <afxext.h>
#include <gdiplus.h>

#include "UINotifyHandler.h"

class CLayeredPopup : public CDialogEx, public UXK::CUINotifyHandler
{
public:
    CLayeredPopup(UINT templateId, CWnd* parent, BYTE alpha = 255);
    ~CLayeredPopup() override;

    INT_PTR DoModal() override;

    // The accent colour of titles, outlines and highlights, and the corner size
    // of the rounded region.
    static Gdiplus::Color Accent();
    // The accent as texts take it: the same hue, opaque and lighter, so that a
    // title or a label reads (4.5:1 and more) on the popups' dark surfaces.
    static Gdiplus::Color TextAccent();
    enum { CORNER = 28 };

    void OnDragEnter(CWnd* window, UINT flags, const CPoint& point) override;
    void OnDrag(CWnd* window, UINT flags, const CPoint& point) override;
    void OnDragLeave(CWnd* window, UINT flags, const CPoint& point) override;

    // Held by a handler while it runs (see above).
    class CBusy
    {
    public:
        explicit CBusy(CLayeredPopup& popup);
        ~CBusy();
        CBusy(const CBusy&) = delete;
        CBusy& operator=(const CBusy&) = delete;

    private:
        CLayeredPopup& m_popup;
    };
    bool IsBusy() const { return m_nBusy > 0; }

    // For the owner: true when the popup may be destroyed and deleted now;
    // otherwise the popup is hidden and asks again, by posting closeMessage
    // (wParam closeParam) to the owner, when its last handler returns.
    bool CanDeleteNow(UINT closeMessage, WPARAM closeParam);
    bool IsDeletePending() const { return m_bDeletePending; }

    BYTE m_nAlpha;
    CString m_strTitle;

protected:
    // Layered with the constant alpha, sized to width x height and cut to the
    // rounded region of that corner size; show: also shown.
    void SetUpLayered(int width, int height, bool show, int corner = CORNER);

    // Paints the whole surface into the off-screen bitmap. The default: black,
    // the accent ring and the title centred on top in the accent colour.
    virtual void PaintSurface(Gdiplus::Graphics& g, int width, int height);
    // The ring between the rounded rectangle over the surface and the one
    // inside it by the given insets (left, top, right, bottom).
    void PaintAccentRing(Gdiplus::Graphics& g, int width, int height, int corner = CORNER,
                         const RECT& inset = {2, 3, 2, 2});
    void PaintTitle(Gdiplus::Graphics& g, int width, float top, float size);

    // The window that receives the delete request: the owner, else the parent.
    HWND OwnerWindow() const;
    // Where a child window lies in this popup's client area.
    CRect ChildRect(const CWnd& child) const;
    // The top of a column of controls, columnHeight high, that should start at
    // wanted: moved up as far as it must to end inside frame, a little above its
    // bottom (an empty frame leaves it where it should start).
    static int ColumnTop(int wanted, int columnHeight, const CRect& frame);

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void LeaveBusy();

    int m_nBusy;
    bool m_bDeletePending;
    UINT m_nCloseMessage;
    WPARAM m_nCloseParam;
};
