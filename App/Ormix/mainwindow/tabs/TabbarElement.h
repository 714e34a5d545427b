// CTabbarElement: one entry of the main window's tab list - the page window a
// client tab shows, the tab's handle, the page id and the tab's texts.
#pragma once

#include <afxwin.h>

#include "TabCtrl.h"

class CTabbarElement
{
public:
    CTabbarElement();
    CTabbarElement(const CTabbarElement& other);
    CTabbarElement& operator=(const CTabbarElement& other);
    virtual ~CTabbarElement();

    // The id and the three texts; the window and the tab are never stored.
    virtual void Serialize(CArchive& ar);

    CWnd* m_pWnd;  // not owned
    HTAB m_hTab;
    int m_nId;
    CString m_strAlias;
    CString m_strText;
    CString m_strTitle;
};
