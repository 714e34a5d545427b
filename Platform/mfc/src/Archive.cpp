// CArchive: buffered reading and writing of the framework's record format.
#include "mfc/Archive.h"
#include <climits>

namespace
{
// Tags of object and class references.
const WORD wNullTag = 0;
const WORD wNewClassTag = 0xFFFF;
const WORD wClassTag = 0x8000;
const DWORD dwBigClassTag = 0x80000000;
const WORD wBigObjectTag = 0x7FFF;
const UINT nMaxMapCount = 0x3FFFFFFE;

// The loading archives of this thread, newest first: an object destroyed on
// the thread is looked up in their tables.
thread_local CArchive* t_pLoading = NULL;
}

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void* lpBuf)
    : m_pFile(pFile), m_nMode(nMode), m_bUserBuf(lpBuf != NULL), m_bClosed(FALSE),
      m_nBufCur(0), m_nBufMax(0), m_nObjectSchema((UINT)-1), m_nMapCount(1), m_nObjectDepth(0),
      m_pNextLoading(NULL)
{
    if (pFile == NULL)
        AfxThrowInvalidArgException();
    if (nBufSize < 128)
        nBufSize = 128;
    m_buffer.resize((size_t)nBufSize);
    m_strFileName = pFile->GetFilePath();
    if (IsLoading())
    {
        m_loadArray.push_back(LoadEntry{ NULL, false, 0 });
        m_pNextLoading = t_pLoading;
        t_pLoading = this;
    }
}

CArchive::~CArchive()
{
    if (IsLoading())
    {
        for (CArchive** pp = &t_pLoading; *pp; pp = &(*pp)->m_pNextLoading)
            if (*pp == this)
            {
                *pp = m_pNextLoading;
                break;
            }
    }
    if (m_pFile != NULL && !m_bClosed && !(m_nMode & bNoFlushOnDelete))
    {
        // A destructor must not throw: a failure to write here is lost, as Close() would report it.
        try
        {
            Close();
        }
        catch (CException* e)
        {
            e->Delete();
        }
    }
}

UINT CArchive::GetObjectSchema()
{
    UINT nResult = m_nObjectSchema;
    m_nObjectSchema = (UINT)-1;
    return nResult;
}

void CArchive::FlushBuffer()
{
    if (m_nBufCur > 0)
    {
        UINT n = m_nBufCur;
        m_nBufCur = 0;
        m_pFile->Write(m_buffer.data(), n);
    }
}

void CArchive::FillBuffer()
{
    m_nBufCur = 0;
    m_nBufMax = m_pFile->Read(m_buffer.data(), (UINT)m_buffer.size());
}

void CArchive::Write(const void* lpBuf, UINT nMax)
{
    if (nMax == 0)
        return;
    if (IsLoading())
        AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
    if (m_bClosed)
        AfxThrowArchiveException(CArchiveException::genericException, m_strFileName);
    const BYTE* p = (const BYTE*)lpBuf;
    UINT nSpace = (UINT)m_buffer.size() - m_nBufCur;
    if (nMax <= nSpace)
    {
        memcpy(m_buffer.data() + m_nBufCur, p, nMax);
        m_nBufCur += nMax;
        return;
    }
    FlushBuffer();
    if (nMax >= m_buffer.size())
        m_pFile->Write(p, nMax);
    else
    {
        memcpy(m_buffer.data(), p, nMax);
        m_nBufCur = nMax;
    }
}

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    if (nMax == 0)
        return 0;
    if (IsStoring())
        AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
    if (m_bClosed)
        AfxThrowArchiveException(CArchiveException::genericException, m_strFileName);
    BYTE* p = (BYTE*)lpBuf;
    UINT nRead = 0;
    while (nRead < nMax)
    {
        if (m_nBufCur == m_nBufMax)
        {
            UINT nLeft = nMax - nRead;
            if (nLeft >= m_buffer.size())
            {
                // Large reads go straight to the file.
                UINT n = m_pFile->Read(p + nRead, nLeft);
                nRead += n;
                if (n == 0)
                    break;
                continue;
            }
            FillBuffer();
            if (m_nBufMax == 0)
                break;
        }
        UINT n = m_nBufMax - m_nBufCur;
        if (n > nMax - nRead)
            n = nMax - nRead;
        memcpy(p + nRead, m_buffer.data() + m_nBufCur, n);
        m_nBufCur += n;
        nRead += n;
    }
    return nRead;
}

void CArchive::ReadExact(void* lpBuf, UINT nCount)
{
    if (Read(lpBuf, nCount) != nCount)
        AfxThrowArchiveException(CArchiveException::endOfFile, m_strFileName);
}

void CArchive::Flush()
{
    if (IsStoring())
    {
        FlushBuffer();
        m_pFile->Flush();
    }
    else if (m_nBufMax != m_nBufCur)
    {
        // Hand the unread part back to the file, so that its position follows what was read.
        LONGLONG nUnread = (LONGLONG)(m_nBufMax - m_nBufCur);
        m_nBufCur = m_nBufMax = 0;
        m_pFile->Seek(-nUnread, CFile::current);
    }
}

void CArchive::Close()
{
    if (m_bClosed)
        return;
    if (IsStoring())
        FlushBuffer();
    else
        Flush();
    m_bClosed = TRUE;
    m_pFile = NULL;
}

void CArchive::Abort()
{
    m_bClosed = TRUE;
    m_pFile = NULL;
}

// Text lines

void CArchive::WriteString(LPCTSTR lpsz)
{
    if (lpsz)
        Write(lpsz, (UINT)(wcslen(lpsz) * sizeof(TCHAR)));
}

LPTSTR CArchive::ReadString(LPTSTR lpsz, UINT nMax)
{
    if (lpsz == NULL || nMax == 0)
        AfxThrowInvalidArgException();
    UINT n = 0;
    WCHAR ch = 0;
    while (n < nMax - 1)
    {
        if (Read(&ch, sizeof(ch)) != sizeof(ch))
        {
            if (n == 0)
                return NULL;
            break;
        }
        if (ch == L'\n')
            break;
        if (ch != L'\r')
            lpsz[n++] = ch;
    }
    lpsz[n] = 0;
    return lpsz;
}

BOOL CArchive::ReadString(CString& rString)
{
    rString.Empty();
    WCHAR ch = 0;
    BOOL bAny = FALSE;
    while (Read(&ch, sizeof(ch)) == sizeof(ch))
    {
        bAny = TRUE;
        if (ch == L'\n')
            break;
        if (ch != L'\r')
            rString += ch;
    }
    return bAny;
}

// Counts and strings

DWORD_PTR CArchive::ReadCount()
{
    WORD wCount;
    *this >> wCount;
    if (wCount != 0xFFFF)
        return wCount;
    DWORD dwCount;
    *this >> dwCount;
    if (dwCount != 0xFFFFFFFF)
        return dwCount;
    ULONGLONG qwCount;
    *this >> qwCount;
    return (DWORD_PTR)qwCount;
}

void CArchive::WriteCount(DWORD_PTR dwCount)
{
    if (dwCount < 0xFFFF)
        *this << (WORD)dwCount;
    else
    {
        *this << (WORD)0xFFFF;
        if (dwCount < 0xFFFFFFFF)
            *this << (DWORD)dwCount;
        else
        {
            *this << (DWORD)0xFFFFFFFF;
            *this << (ULONGLONG)dwCount;
        }
    }
}

void PASCAL CArchive::WriteStringLength(CArchive& ar, ULONGLONG nLength, BOOL bUnicode)
{
    if (bUnicode)
    {
        // The mark of a UTF-16 string: a byte 0xFF followed by the word 0xFFFE.
        ar << (BYTE)0xFF;
        ar << (WORD)0xFFFE;
    }
    if (nLength < 255)
        ar << (BYTE)nLength;
    else
    {
        ar << (BYTE)0xFF;
        if (nLength < 0xFFFE)
            ar << (WORD)nLength;
        else
        {
            ar << (WORD)0xFFFF;
            if (nLength < 0xFFFFFFFF)
                ar << (DWORD)nLength;
            else
            {
                ar << (DWORD)0xFFFFFFFF;
                ar << (ULONGLONG)nLength;
            }
        }
    }
}

ULONGLONG PASCAL CArchive::ReadStringLength(CArchive& ar, int& nCharSize)
{
    nCharSize = 1;
    BYTE bLength;
    ar >> bLength;
    if (bLength < 0xFF)
        return bLength;
    WORD wLength;
    ar >> wLength;
    if (wLength == 0xFFFE)
    {
        nCharSize = 2;
        ar >> bLength;
        if (bLength < 0xFF)
            return bLength;
        ar >> wLength;
    }
    if (wLength < 0xFFFF)
        return wLength;
    DWORD dwLength;
    ar >> dwLength;
    if (dwLength < 0xFFFFFFFF)
        return dwLength;
    ULONGLONG qwLength;
    ar >> qwLength;
    return qwLength;
}

template<typename C> void CArchive::ReadChars(std::basic_string<C>& out, ULONGLONG nLength)
{
    out.clear();
    if (nLength > (ULONGLONG)INT_MAX)
        AfxThrowArchiveException(CArchiveException::genericException, m_strFileName);
    // The length comes from the file: memory grows only as characters actually arrive.
    const size_t nChunk = 32768;
    size_t nDone = 0;
    while (nDone < (size_t)nLength)
    {
        size_t n = (size_t)nLength - nDone < nChunk ? (size_t)nLength - nDone : nChunk;
        out.resize(nDone + n);
        ReadExact(&out[nDone], (UINT)(n * sizeof(C)));
        nDone += n;
    }
}

CArchive& CArchive::operator<<(const CStringW& str)
{
    WriteStringLength(*this, (ULONGLONG)str.GetLength(), TRUE);
    Write(str.GetString(), (UINT)(str.GetLength() * sizeof(wchar_t)));
    return *this;
}

CArchive& CArchive::operator<<(const CStringA& str)
{
    WriteStringLength(*this, (ULONGLONG)str.GetLength(), FALSE);
    Write(str.GetString(), (UINT)str.GetLength());
    return *this;
}

CArchive& CArchive::operator>>(CStringW& str)
{
    int nCharSize;
    ULONGLONG nLength = ReadStringLength(*this, nCharSize);
    if (nCharSize == 2)
    {
        std::wstring text;
        ReadChars(text, nLength);
        str = CStringW(text);
    }
    else
    {
        std::string text;
        ReadChars(text, nLength);
        str = CStringW(text.c_str(), (int)text.size());
    }
    return *this;
}

CArchive& CArchive::operator>>(CStringA& str)
{
    int nCharSize;
    ULONGLONG nLength = ReadStringLength(*this, nCharSize);
    if (nCharSize == 2)
    {
        std::wstring text;
        ReadChars(text, nLength);
        str = CStringA(text.c_str(), (int)text.size());
    }
    else
    {
        std::string text;
        ReadChars(text, nLength);
        str = CStringA(text);
    }
    return *this;
}

// Objects and classes

void CArchive::CheckCount()
{
    if (m_nMapCount >= nMaxMapCount)
        AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
}

void CArchive::WriteClass(const CRuntimeClass* pClassRef)
{
    if (pClassRef == NULL)
        AfxThrowInvalidArgException();
    if (IsLoading())
        AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
    if ((pClassRef->m_wSchema & ~VERSIONABLE_SCHEMA) == 0xFFFF)
        AfxThrowNotSupportedException();  // the class was not declared serial
    auto it = m_storeMap.find(pClassRef);
    if (it != m_storeMap.end())
    {
        DWORD nClassIndex = it->second;
        if (nClassIndex < wBigObjectTag)
            *this << (WORD)(wClassTag | nClassIndex);
        else
        {
            *this << wBigObjectTag;
            *this << (DWORD)(dwBigClassTag | nClassIndex);
        }
        return;
    }
    *this << wNewClassTag;
    pClassRef->Store(*this);
    CheckCount();
    m_storeMap[pClassRef] = m_nMapCount++;
}

void CArchive::WriteObject(const CObject* pOb)
{
    if (IsLoading())
        AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
    if (pOb == NULL)
    {
        *this << wNullTag;
        return;
    }
    auto it = m_storeMap.find(pOb);
    if (it != m_storeMap.end())
    {
        DWORD nObIndex = it->second;
        if (nObIndex < wBigObjectTag)
            *this << (WORD)nObIndex;
        else
        {
            *this << wBigObjectTag;
            *this << nObIndex;
        }
        return;
    }
    WriteClass(pOb->GetRuntimeClass());
    CheckCount();
    m_storeMap[pOb] = m_nMapCount++;
    const_cast<CObject*>(pOb)->Serialize(*this);
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema, DWORD* pObTag)
{
    if (IsStoring())
        AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
    if (pClassRefRequested != NULL && (pClassRefRequested->m_wSchema & ~VERSIONABLE_SCHEMA) == 0xFFFF)
        AfxThrowNotSupportedException();

    WORD wTag;
    *this >> wTag;
    DWORD obTag;
    if (wTag == wBigObjectTag)
        *this >> obTag;
    else
        obTag = ((DWORD)(wTag & wClassTag) << 16) | (wTag & ~wClassTag);

    if (!(obTag & dwBigClassTag))
    {
        // A reference to an object, not a class.
        if (pObTag == NULL)
            AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        *pObTag = obTag;
        return NULL;
    }

    CRuntimeClass* pClassRef;
    UINT nSchema;
    if (wTag == wNewClassTag)
    {
        pClassRef = CRuntimeClass::Load(*this, &nSchema);
        if (pClassRef == NULL)
            AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
        if ((pClassRef->m_wSchema & ~VERSIONABLE_SCHEMA) != nSchema && !(pClassRef->m_wSchema & VERSIONABLE_SCHEMA))
            AfxThrowArchiveException(CArchiveException::badSchema, m_strFileName);
        CheckCount();
        m_loadArray.push_back(LoadEntry{ pClassRef, true, nSchema });
        ++m_nMapCount;
    }
    else
    {
        DWORD nClassIndex = obTag & ~dwBigClassTag;
        if (nClassIndex == 0 || nClassIndex >= m_loadArray.size() || !m_loadArray[nClassIndex].bClass)
            AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        pClassRef = (CRuntimeClass*)m_loadArray[nClassIndex].p;
        nSchema = m_loadArray[nClassIndex].nSchema;
    }

    if (pClassRefRequested != NULL && !pClassRef->IsDerivedFrom(pClassRefRequested))
        AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);

    if (pSchema)
        *pSchema = nSchema;
    else
        m_nObjectSchema = nSchema;
    if (pObTag)
        *pObTag = obTag;
    return pClassRef;
}

void CArchive::SerializeClass(const CRuntimeClass* pClassRef)
{
    if (IsStoring())
        WriteClass(pClassRef);
    else
        ReadClass(pClassRef);
}

void CArchive::ForgetObject(const CObject* pOb)
{
    auto it = m_loadedObjects.find(pOb);
    if (it == m_loadedObjects.end())
        return;
    // A later reference to it reads as NULL, never as a freed object.
    m_loadArray[it->second].p = NULL;
    m_loadedObjects.erase(it);
}

void PASCAL CArchive::ObjectDestroyed(const CObject* pOb)
{
    for (CArchive* p = t_pLoading; p != NULL; p = p->m_pNextLoading)
        p->ForgetObject(pOb);
}

void CArchive::DeleteLoadedFrom(size_t nFirst)
{
    // Oldest first: an object that owns those it read deletes them itself,
    // and they leave the table as they go.
    for (size_t i = nFirst; i < m_loadArray.size(); ++i)
    {
        LoadEntry& entry = m_loadArray[i];
        if (entry.bClass || entry.p == NULL)
            continue;
        CObject* pOb = (CObject*)entry.p;
        ForgetObject(pOb);
        delete pOb;
    }
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested)
{
    UINT nSchema = 0;
    DWORD obTag = 0;
    CRuntimeClass* pClassRef = ReadClass(pClassRefRequested, &nSchema, &obTag);
    if (pClassRef == NULL)
    {
        if (obTag >= m_loadArray.size() || m_loadArray[obTag].bClass)
            AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        CObject* pOb = (CObject*)m_loadArray[obTag].p;
        if (pOb != NULL && pClassRefRequested != NULL && !pOb->IsKindOf(pClassRefRequested))
            AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
        return pOb;
    }

    // Each nested object costs stack: a stream of endlessly nested objects
    // is refused before it overflows it.
    if (m_nObjectDepth >= nMaxObjectDepth)
        AfxThrowArchiveException(CArchiveException::badSchema, m_strFileName);
    CheckCount();
    CObject* pOb = pClassRef->CreateObject();
    if (pOb == NULL)
        AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
    const size_t nFirst = m_loadArray.size();
    try
    {
        m_loadArray.push_back(LoadEntry{ pOb, false, 0 });
        m_loadedObjects[pOb] = nFirst;
    }
    catch (...)
    {
        m_loadArray.resize(nFirst);
        delete pOb;
        throw;
    }
    ++m_nMapCount;
    UINT nSchemaSave = m_nObjectSchema;
    m_nObjectSchema = nSchema;
    ++m_nObjectDepth;
    try
    {
        pOb->Serialize(*this);
    }
    catch (...)
    {
        // Refused: nothing but this archive knows the objects this read made.
        --m_nObjectDepth;
        m_nObjectSchema = nSchemaSave;
        DeleteLoadedFrom(nFirst);
        throw;
    }
    --m_nObjectDepth;
    m_nObjectSchema = nSchemaSave;
    return pOb;
}
