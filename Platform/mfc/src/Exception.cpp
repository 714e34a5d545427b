// The framework's exception classes and the functions that throw them.
#include "mfc/Exception.h"

namespace
{
BOOL CopyMessage(const CString& text, LPTSTR lpszError, UINT nMaxError)
{
    if (lpszError == NULL || nMaxError == 0)
        return FALSE;
    lstrcpynW(lpszError, text, (int)nMaxError);
    return TRUE;
}

CString NameOrUnknown(const CString& strFileName)
{
    return strFileName.IsEmpty() ? CString(L"an unnamed file") : strFileName;
}
}

// CException

IMPLEMENT_DYNAMIC(CException, CObject)

CException::CException() : m_bAutoDelete(TRUE) {}
CException::CException(BOOL bAutoDelete) : m_bAutoDelete(bAutoDelete) {}
CException::~CException() {}

void CException::Delete()
{
    if (m_bAutoDelete > 0)
        delete this;
}

BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    if (pnHelpContext)
        *pnHelpContext = 0;
    if (lpszError && nMaxError)
        *lpszError = 0;
    return FALSE;
}

int CException::ReportError(UINT nType, UINT nMessageID)
{
    TCHAR szMessage[512];
    CString text;
    if (GetErrorMessage(szMessage, _countof(szMessage)))
        text = szMessage;
    else if (nMessageID == 0 || !text.LoadString(nMessageID))
        text = L"An unsupported operation was attempted.";
    return ::MessageBoxW(::GetActiveWindow(), text, NULL, nType);
}

// CSimpleException and its kinds

IMPLEMENT_DYNAMIC(CSimpleException, CException)

CSimpleException::CSimpleException() {}
CSimpleException::CSimpleException(BOOL bAutoDelete) : CException(bAutoDelete) {}
CSimpleException::CSimpleException(LPCTSTR lpszMessage, BOOL bAutoDelete)
    : CException(bAutoDelete), m_strMessage(lpszMessage) {}

BOOL CSimpleException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    if (pnHelpContext)
        *pnHelpContext = 0;
    if (m_strMessage.IsEmpty())
        return CException::GetErrorMessage(lpszError, nMaxError, NULL);
    return CopyMessage(m_strMessage, lpszError, nMaxError);
}

#define AFX_SIMPLE_EXCEPTION(class_name, text) \
    IMPLEMENT_DYNAMIC(class_name, CSimpleException) \
    class_name::class_name() : CSimpleException(L##text, TRUE) {} \
    class_name::class_name(BOOL bAutoDelete) : CSimpleException(L##text, bAutoDelete) {}

AFX_SIMPLE_EXCEPTION(CMemoryException, "Out of memory.")
AFX_SIMPLE_EXCEPTION(CNotSupportedException, "An unsupported operation was attempted.")
AFX_SIMPLE_EXCEPTION(CInvalidArgException, "An invalid argument was encountered.")
AFX_SIMPLE_EXCEPTION(CResourceException, "A required resource was unavailable.")
AFX_SIMPLE_EXCEPTION(CUserException, "The operation was stopped.")

void AFXAPI AfxThrowInvalidArgException() { throw new CInvalidArgException(); }
void AFXAPI AfxThrowMemoryException() { throw new CMemoryException(); }
void AFXAPI AfxThrowNotSupportedException() { throw new CNotSupportedException(); }
void AFXAPI AfxThrowResourceException() { throw new CResourceException(); }
void AFXAPI AfxThrowUserException() { throw new CUserException(); }

// CFileException

IMPLEMENT_DYNAMIC(CFileException, CException)

CFileException::CFileException(int cause, LONG lOsError, LPCTSTR lpszArchiveName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszArchiveName) {}
CFileException::~CFileException() {}

int PASCAL CFileException::OsErrorToException(LONG lOsError)
{
    switch ((DWORD)lOsError)
    {
    case NO_ERROR: return none;
    case ERROR_FILE_NOT_FOUND: return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_FILENAME_EXCED_RANGE:
        return badPath;
    case ERROR_TOO_MANY_OPEN_FILES: return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
    case ERROR_CANNOT_MAKE:
        return accessDenied;
    case ERROR_INVALID_HANDLE:
    case ERROR_INVALID_ACCESS:
        return invalidFile;
    case ERROR_CURRENT_DIRECTORY: return removeCurrentDir;
    case ERROR_NO_MORE_FILES: return directoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK:
        return badSeek;
    case ERROR_NOT_READY:
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE:
        return hardIO;
    case ERROR_SHARING_VIOLATION: return sharingViolation;
    case ERROR_LOCK_VIOLATION: return lockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return diskFull;
    case ERROR_HANDLE_EOF: return endOfFile;
    default: return genericException;
    }
}

int PASCAL CFileException::ErrnoToException(int nErrno)
{
    switch (nErrno)
    {
    case 0: return none;
    case 2: return fileNotFound;      // ENOENT
    case 13: return accessDenied;     // EACCES
    case 24: return tooManyOpenFiles; // EMFILE
    case 28: return diskFull;         // ENOSPC
    case 29: return badSeek;          // ESPIPE
    case 9: return invalidFile;       // EBADF
    default: return genericException;
    }
}

void PASCAL CFileException::ThrowOsError(LONG lOsError, LPCTSTR lpszFileName)
{
    if (lOsError != 0)
        AfxThrowFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

void PASCAL CFileException::ThrowErrno(int nErrno, LPCTSTR lpszFileName)
{
    if (nErrno != 0)
        AfxThrowFileException(ErrnoToException(nErrno), _doserrno, lpszFileName);
}

BOOL CFileException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    if (pnHelpContext)
        *pnHelpContext = 0;
    CString name = NameOrUnknown(m_strFileName);
    CString text;
    switch (m_cause)
    {
    case none: text = L"No error occurred."; break;
    case fileNotFound: text.Format(L"%s was not found.", name.GetString()); break;
    case badPath: text.Format(L"%s contains an invalid path.", name.GetString()); break;
    case tooManyOpenFiles: text.Format(L"%s could not be opened because there are too many open files.", name.GetString()); break;
    case accessDenied: text.Format(L"Access to %s was denied.", name.GetString()); break;
    case invalidFile: text.Format(L"An incorrect file handle was associated with %s.", name.GetString()); break;
    case removeCurrentDir: text.Format(L"%s could not be removed because it is the current directory.", name.GetString()); break;
    case directoryFull: text.Format(L"%s could not be created because the directory is full.", name.GetString()); break;
    case badSeek: text.Format(L"Seek failed on %s.", name.GetString()); break;
    case hardIO: text.Format(L"A hardware I/O error was reported while accessing %s.", name.GetString()); break;
    case sharingViolation: text.Format(L"A sharing violation occurred while accessing %s.", name.GetString()); break;
    case lockViolation: text.Format(L"A locking violation occurred while accessing %s.", name.GetString()); break;
    case diskFull: text.Format(L"The disk is full while accessing %s.", name.GetString()); break;
    case endOfFile: text.Format(L"An attempt was made to access %s past its end.", name.GetString()); break;
    default: text.Format(L"An unexpected error occurred while accessing %s.", name.GetString()); break;
    }
    return CopyMessage(text, lpszError, nMaxError);
}

void AFXAPI AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName)
{
    throw new CFileException(cause, lOsError, lpszFileName);
}

// CArchiveException

IMPLEMENT_DYNAMIC(CArchiveException, CException)

CArchiveException::CArchiveException(int cause, LPCTSTR lpszArchiveName)
    : m_cause(cause), m_strFileName(lpszArchiveName) {}
CArchiveException::~CArchiveException() {}

BOOL CArchiveException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    if (pnHelpContext)
        *pnHelpContext = 0;
    CString name = NameOrUnknown(m_strFileName);
    CString text;
    switch (m_cause)
    {
    case none: text = L"No error occurred."; break;
    case readOnly: text.Format(L"Tried to write to %s, which was opened for loading.", name.GetString()); break;
    case endOfFile: text.Format(L"Unexpected end of file while reading %s.", name.GetString()); break;
    case writeOnly: text.Format(L"Tried to read from %s, which was opened for storing.", name.GetString()); break;
    case badIndex: text.Format(L"%s has an invalid format.", name.GetString()); break;
    case badClass: text.Format(L"%s contains an unexpected object.", name.GetString()); break;
    case badSchema: text.Format(L"%s contains an incorrect schema.", name.GetString()); break;
    case bufferFull: text.Format(L"The buffer of %s is full.", name.GetString()); break;
    default: text.Format(L"An unexpected error occurred while accessing %s.", name.GetString()); break;
    }
    return CopyMessage(text, lpszError, nMaxError);
}

void AFXAPI AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName)
{
    throw new CArchiveException(cause, lpszArchiveName);
}
