// CSharedFile: the memory file's block is global memory, locked while the file uses it.
#include "mfc/SharedFile.h"

IMPLEMENT_DYNAMIC(CSharedFile, CMemFile)

CSharedFile::CSharedFile(UINT nAllocFlags, UINT nGrowBytes)
    : CMemFile(nGrowBytes), m_nAllocFlags(nAllocFlags), m_hGlobalMemory(NULL), m_bAllowGrow(TRUE)
{
}

CSharedFile::~CSharedFile()
{
    if (m_lpBuffer != NULL && m_bAutoDelete)
        Free(m_lpBuffer);
    m_lpBuffer = NULL;
}

BYTE* CSharedFile::Alloc(SIZE_T nBytes)
{
    HGLOBAL hMem = ::GlobalAlloc(m_nAllocFlags, nBytes);
    if (hMem == NULL)
        return NULL;
    BYTE* p = (BYTE*)::GlobalLock(hMem);
    if (p == NULL)
    {
        ::GlobalFree(hMem);
        return NULL;
    }
    m_hGlobalMemory = hMem;
    return p;
}

BYTE* CSharedFile::Realloc(BYTE*, SIZE_T nBytes)
{
    if (!m_bAllowGrow || m_hGlobalMemory == NULL)
        return NULL;
    ::GlobalUnlock(m_hGlobalMemory);
    HGLOBAL hNew = ::GlobalReAlloc(m_hGlobalMemory, nBytes, m_nAllocFlags & ~GMEM_DDESHARE);
    if (hNew == NULL)
    {
        // The old block stays the file's, locked again.
        ::GlobalLock(m_hGlobalMemory);
        return NULL;
    }
    m_hGlobalMemory = hNew;
    return (BYTE*)::GlobalLock(hNew);
}

void CSharedFile::Free(BYTE*)
{
    if (m_hGlobalMemory != NULL)
    {
        ::GlobalUnlock(m_hGlobalMemory);
        ::GlobalFree(m_hGlobalMemory);
        m_hGlobalMemory = NULL;
    }
}

HGLOBAL CSharedFile::Detach()
{
    HGLOBAL hMem = m_hGlobalMemory;
    const SIZE_T nLength = m_nFileSize;
    if (hMem != NULL)
    {
        ::GlobalUnlock(hMem);
        if (nLength > 0 && nLength < ::GlobalSize(hMem))
        {
            HGLOBAL hShrunk = ::GlobalReAlloc(hMem, nLength, GMEM_MOVEABLE);
            if (hShrunk != NULL)
                hMem = hShrunk;
        }
    }
    else
    {
        hMem = ::GlobalAlloc(m_nAllocFlags, 0);
    }
    m_hGlobalMemory = NULL;
    m_lpBuffer = NULL;
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
    return hMem;
}

void CSharedFile::SetHandle(HGLOBAL hGlobalMemory, BOOL bAllowGrow)
{
    if (m_lpBuffer != NULL && m_bAutoDelete)
        Free(m_lpBuffer);
    m_lpBuffer = NULL;
    m_hGlobalMemory = hGlobalMemory;
    m_bAllowGrow = bAllowGrow;
    m_nPosition = 0;
    m_nBufferSize = m_nFileSize = 0;
    if (hGlobalMemory != NULL)
    {
        m_lpBuffer = (BYTE*)::GlobalLock(hGlobalMemory);
        m_nBufferSize = m_nFileSize = m_lpBuffer != NULL ? ::GlobalSize(hGlobalMemory) : 0;
    }
    m_bAutoDelete = TRUE;
}
