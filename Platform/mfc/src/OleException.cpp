#include "mfc/OleException.h"

IMPLEMENT_DYNAMIC(COleException, CException)

COleException::COleException() : m_sc(S_OK) {}

COleException::~COleException() {}

BOOL COleException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    if (pnHelpContext != NULL)
        *pnHelpContext = 0;
    if (lpszError == NULL || nMaxError == 0)
        return FALSE;
    LPWSTR lpBuffer = NULL;
    DWORD n = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                               NULL, (DWORD)m_sc, 0, (LPWSTR)&lpBuffer, 0, NULL);
    if (n == 0 || lpBuffer == NULL)
    {
        _snwprintf(lpszError, nMaxError, L"OLE error 0x%08lX", (unsigned long)m_sc);
        lpszError[nMaxError - 1] = 0;
        return TRUE;
    }
    // Without the line break FormatMessage ends its texts with.
    while (n > 0 && (lpBuffer[n - 1] == L'\r' || lpBuffer[n - 1] == L'\n'))
        lpBuffer[--n] = 0;
    wcsncpy(lpszError, lpBuffer, nMaxError - 1);
    lpszError[nMaxError - 1] = 0;
    ::LocalFree(lpBuffer);
    return TRUE;
}

SCODE PASCAL COleException::Process(const CException* pAnyException)
{
    if (pAnyException == NULL)
        return E_UNEXPECTED;
    if (const COleException* pOle = dynamic_cast<const COleException*>(pAnyException))
        return pOle->m_sc;
    if (dynamic_cast<const CMemoryException*>(pAnyException) != NULL)
        return E_OUTOFMEMORY;
    if (dynamic_cast<const CNotSupportedException*>(pAnyException) != NULL)
        return E_NOTIMPL;
    return E_UNEXPECTED;
}

void AFXAPI AfxThrowOleException(SCODE sc)
{
    COleException* e = new COleException;
    e->m_sc = sc;
    throw e;
}
