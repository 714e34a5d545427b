#include "mfc/OleInsertDialog.h"

COleInsertDialog::COleInsertDialog(DWORD dwFlags, CWnd* pParentWnd)
{
    ZeroMemory(&m_io, sizeof(m_io));
    ZeroMemory(m_szFileName, sizeof(m_szFileName));
    m_hWndParent = pParentWnd != NULL ? pParentWnd->GetSafeHwnd() : NULL;
    m_io.cbStruct = sizeof(m_io);
    m_io.dwFlags = dwFlags;
    m_io.lpszFile = m_szFileName;
    m_io.cchFile = MAX_PATH;
}

COleInsertDialog::~COleInsertDialog() {}

INT_PTR COleInsertDialog::DoModal()
{
    m_io.hWndOwner = m_hWndParent != NULL ? m_hWndParent : ::GetActiveWindow();
    const UINT result = ::OleUIInsertObjectW(&m_io);
    return result == OLEUI_OK ? IDOK : IDCANCEL;
}

UINT COleInsertDialog::GetSelectionType() const
{
    if (m_io.dwFlags & IOF_SELECTCREATEFROMFILE)
        return (m_io.dwFlags & IOF_CHECKLINK) ? linkToFile : insertFromFile;
    return createNewItem;
}

CString COleInsertDialog::GetPathName() const
{
    return CString(m_szFileName);
}

BOOL COleInsertDialog::CreateItem(COleClientItem* pItem)
{
    if (pItem == NULL)
        return FALSE;
    switch (GetSelectionType())
    {
    case linkToFile:
        return pItem->CreateLinkFromFile(m_szFileName);
    case insertFromFile:
        return pItem->CreateFromFile(m_szFileName);
    default:
        return pItem->CreateNewItem(m_io.clsid);
    }
}
