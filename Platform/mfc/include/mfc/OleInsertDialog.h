// COleInsertDialog: the system's insert-object dialog (oledlg), and the item
// it creates for the chosen class or file.
#pragma once
#include "Wnd.h"
#include "OleClientItem.h"
#include <oledlg.h>

class AFX_CORE_API COleInsertDialog
{
public:
    enum Selection { createNewItem = 0, insertFromFile = 1, linkToFile = 2 };

    explicit COleInsertDialog(DWORD dwFlags = IOF_SELECTCREATENEW, CWnd* pParentWnd = NULL);
    virtual ~COleInsertDialog();
    COleInsertDialog(const COleInsertDialog&) = delete;
    COleInsertDialog& operator=(const COleInsertDialog&) = delete;

    // IDOK when the user chose a class or a file, IDCANCEL otherwise.
    virtual INT_PTR DoModal();
    UINT GetSelectionType() const;
    CString GetPathName() const;
    REFCLSID GetClassID() const { return m_io.clsid; }
    // Creates the chosen object in the item; FALSE when that fails.
    BOOL CreateItem(COleClientItem* pItem);

    OLEUIINSERTOBJECTW m_io;

protected:
    WCHAR m_szFileName[MAX_PATH];
    HWND m_hWndParent;
};
