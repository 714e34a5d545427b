// CSharedFile: a memory file in a block of global memory, the form the
// clipboard and OLE data transfer take.
#pragma once
#include "File.h"

class AFX_CORE_API CSharedFile : public CMemFile
{
    DECLARE_DYNAMIC(CSharedFile)
public:
    explicit CSharedFile(UINT nAllocFlags = GMEM_DDESHARE | GMEM_MOVEABLE, UINT nGrowBytes = 4096);
    virtual ~CSharedFile();

    // Hands the block to the caller, cut to the file's length so that it
    // holds exactly what was written; the file is empty afterwards. A file
    // that never got a block hands over an empty block.
    HGLOBAL Detach();
    // Takes a block as the file's contents (its whole size).
    void SetHandle(HGLOBAL hGlobalMemory, BOOL bAllowGrow = TRUE);

protected:
    virtual BYTE* Alloc(SIZE_T nBytes) override;
    virtual BYTE* Realloc(BYTE* lpMem, SIZE_T nBytes) override;
    virtual void Free(BYTE* lpMem) override;

    UINT m_nAllocFlags;
    HGLOBAL m_hGlobalMemory;
    BOOL m_bAllowGrow;
};
