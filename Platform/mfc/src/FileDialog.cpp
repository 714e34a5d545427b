// CFileDialog over the common open and save dialogs.
#include "AfxState.h"
#include "afxdlgs.h"

IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)
IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)

CCommonDialog::CCommonDialog(CWnd* pParentWnd) : CDialog((UINT)0, pParentWnd) {}
CCommonDialog::~CCommonDialog() {}

namespace
{
// Room for several selected files.
const size_t kFileBufferChars = 64 * 1024;
}

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd, DWORD, BOOL)
    : CCommonDialog(pParentWnd), m_bOpenFileDialog(bOpenFileDialog), m_fileBuffer(kFileBufferChars, 0)
{
    memset(&m_ofn, 0, sizeof(m_ofn));
    m_szFileTitle[0] = 0;
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.lpstrFile = m_fileBuffer.data();
    m_ofn.nMaxFile = (DWORD)m_fileBuffer.size();
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = _countof(m_szFileTitle);
    m_ofn.Flags = dwFlags | OFN_EXPLORER | OFN_ENABLESIZING;
    if (lpszDefExt != NULL)
    {
        m_strDefExt = lpszDefExt;
        m_ofn.lpstrDefExt = m_strDefExt;
    }
    if (lpszFileName != NULL)
        lstrcpynW(m_fileBuffer.data(), lpszFileName, (int)m_fileBuffer.size());
    if (lpszFilter != NULL)
    {
        // "Text|pattern|Text|pattern||": the separators become the zeros the dialog expects.
        m_strFilter = lpszFilter;
        m_strFilter += L'|';
        m_strFilter += L'|';
        LPWSTR p = m_strFilter.GetBuffer();
        for (int i = 0; i < m_strFilter.GetLength(); ++i)
            if (p[i] == L'|')
                p[i] = 0;
        m_ofn.lpstrFilter = m_strFilter;
    }
}

CFileDialog::~CFileDialog() {}

INT_PTR CFileDialog::DoModal()
{
    m_ofn.hwndOwner = PreModal();
    if (m_ofn.lpstrFile != m_fileBuffer.data())
        m_ofn.lpstrFile = m_fileBuffer.data();
    m_ofn.nMaxFile = (DWORD)m_fileBuffer.size();
    m_fileBuffer.back() = 0;
    BOOL bResult = m_bOpenFileDialog ? ::GetOpenFileNameW(&m_ofn) : ::GetSaveFileNameW(&m_ofn);
    PostModal();
    return bResult ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const
{
    if ((m_ofn.Flags & OFN_ALLOWMULTISELECT) && m_ofn.nFileOffset > 0 && m_ofn.lpstrFile[m_ofn.nFileOffset - 1] == 0)
    {
        // Several files: the first one's path.
        POSITION pos = GetStartPosition();
        return GetNextPathName(pos);
    }
    return CString(m_ofn.lpstrFile);
}

CString CFileDialog::GetFileName() const
{
    CString strPath = GetPathName();
    int n = std::max(strPath.ReverseFind(L'\\'), strPath.ReverseFind(L'/'));
    return strPath.Mid(n + 1);
}

CString CFileDialog::GetFileExt() const
{
    CString strName = GetFileName();
    int nDot = strName.ReverseFind(L'.');
    return nDot >= 0 ? strName.Mid(nDot + 1) : CString();
}

CString CFileDialog::GetFileTitle() const
{
    CString strName = GetFileName();
    int nDot = strName.ReverseFind(L'.');
    return nDot > 0 ? strName.Left(nDot) : strName;
}

CString CFileDialog::GetFolderPath() const
{
    CString strPath = GetPathName();
    int n = std::max(strPath.ReverseFind(L'\\'), strPath.ReverseFind(L'/'));
    return n >= 0 ? strPath.Left(n) : CString();
}

POSITION CFileDialog::GetStartPosition() const
{
    return m_ofn.lpstrFile[0] ? (POSITION)m_ofn.lpstrFile : NULL;
}

CString CFileDialog::GetNextPathName(POSITION& pos) const
{
    LPCWSTR lpsz = (LPCWSTR)pos;
    if (lpsz == NULL)
        return CString();
    if (lpsz == m_ofn.lpstrFile)
    {
        // Single file: the buffer holds the full path; several: the folder, then the names.
        if (!(m_ofn.Flags & OFN_ALLOWMULTISELECT) || m_ofn.nFileOffset == 0 || lpsz[m_ofn.nFileOffset - 1] != 0)
        {
            pos = NULL;
            return CString(lpsz);
        }
        lpsz += m_ofn.nFileOffset;
    }
    CString strFolder(m_ofn.lpstrFile);
    CString strName(lpsz);
    lpsz += strName.GetLength() + 1;
    pos = (*lpsz != 0) ? (POSITION)lpsz : NULL;
    if (!strFolder.IsEmpty() && strFolder.Right(1) != L"\\")
        strFolder += L'\\';
    return strFolder + strName;
}
