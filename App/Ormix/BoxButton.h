// The message box's buttons: owner-drawn push buttons with the system
// button-face colour and their text centred on one line; a pressed button's
// text moves one pixel right and down. The skinned button of the control
// library takes this place once it is there.
#pragma once

#include <afxwin.h>

class CBoxButton : public CButton
{
public:
    CBoxButton();
    ~CBoxButton() override;

    // Binds the button to a push button of a dialog and makes it owner-drawn.
    BOOL Bind(UINT id, CWnd* dialog);
    COLORREF SetTextColor(COLORREF colour);
    void DrawItem(LPDRAWITEMSTRUCT item) override;

private:
    COLORREF m_crText;
};
