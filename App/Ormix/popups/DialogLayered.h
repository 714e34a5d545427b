// The program's message box: a modal, borderless, layered window with rounded
// corners, a title and a message over the picture of its kind ("Information",
// "1Button Information", "3Button Information", "Warning", "Error"), with one,
// two or three buttons. DoModal answers 1 (OK, All, Enter), 2 (Cancel, Close,
// Escape), 5 (Channel) or -1 when the window could not be made.
#pragma once

#include <afxwin.h>
#include <gdiplus.h>

#include "EnBitmap.h"
#include "xSkinButton.h"
#include "LayeredPopup.h"

class CDialogLayered : public CLayeredPopup
{
public:
    CDialogLayered(LPCWSTR kind, LPCWSTR message, BYTE alpha, CWnd* parent);
    ~CDialogLayered() override;

    // The box as the program's services show it (SetLayeredMessageBoxHandler):
    // its parent is the given window's top-level window when that belongs to
    // the calling thread, else the main window when the call comes on its
    // thread, else none.
    static INT_PTR ShowBox(LPCWSTR kind, LPCWSTR message, BYTE alpha, CWnd* parent);
    // The owner ShowBox chooses for a box asked for with that parent.
    static HWND ChooseOwner(CWnd* parent);

    // The picture resource of a kind (case ignored); 0 for a kind outside the five.
    static UINT PictureOfKind(const CString& kind);

    // A box that comes of itself, not from the user's own click, takes no mouse
    // button made within ms of its showing (nor one made before it): such a click
    // was aimed at what stood there before the box.
    void IgnoreEarlyMouse(DWORD ms) { m_nMouseGuardMs = ms; }
    // Whether a message is a mouse button made at messageTime that a box shown at
    // shownTick with that guard drops.
    static bool IsEarlyMouse(UINT message, DWORD messageTime, DWORD shownTick, DWORD guardMs);
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CEnBitmap m_bmpBack;
    Gdiplus::Bitmap* m_pImage;
    BOOL m_bInitialized;
    CString m_strKind;
    CString m_strMessage;
    CxSkinButton m_btnOk;
    CxSkinButton m_btnCancel;
    CxSkinButton m_btnChannel;
    DWORD m_nMouseGuardMs;
    DWORD m_dwShownTick;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg int OnCreate(LPCREATESTRUCT create);
    void PaintSurface(Gdiplus::Graphics& g, int width, int height) override;
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnClickedOk();
    afx_msg void OnClickedCancel();
    afx_msg void OnClickedChannel();
    DECLARE_MESSAGE_MAP()

private:
    void LayOutButtons(int width, int height);
};
