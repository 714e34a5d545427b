// The main window's launcher of the copy/paste popup: built on the stack with
// the selected tiles, run modally over the main window and let go.
#include "OrmixDlg.h"

#include "OrmixFormCopyPaste.h"

INT_PTR COrmixDlg::ShowCopyPastePopup(const std::vector<UXK::CUIObjectButtonDevice*>& tiles, BOOL copyMode,
                                      LPCWSTR title)
{
    COrmixFormCopyPaste popup(tiles, copyMode, title, this);
    return popup.DoModal();
}
