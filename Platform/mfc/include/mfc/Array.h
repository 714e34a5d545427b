// CArray<TYPE, ARG_TYPE>: a growable array. Indexes outside the array throw CInvalidArgException*.
#pragma once
#include "CollHelpers.h"

template<class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject
{
public:
    typedef TYPE BASE_TYPE;
    typedef ARG_TYPE BASE_ARG_TYPE;

    CArray() : m_pData(NULL), m_nSize(0), m_nMaxSize(0), m_nGrowBy(0) {}
    CArray(const CArray& src) : CObject(), m_pData(NULL), m_nSize(0), m_nMaxSize(0), m_nGrowBy(src.m_nGrowBy) { Copy(src); }
    CArray& operator=(const CArray& src) { if (this != &src) Copy(src); return *this; }
    virtual ~CArray() { RemoveAll(); }

    INT_PTR GetSize() const { return m_nSize; }
    INT_PTR GetCount() const { return m_nSize; }
    BOOL IsEmpty() const { return m_nSize == 0; }
    INT_PTR GetUpperBound() const { return m_nSize - 1; }

    void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1)
    {
        if (nNewSize < 0)
            AfxThrowInvalidArgException();
        if (nGrowBy >= 0)
            m_nGrowBy = nGrowBy;
        if (nNewSize == 0)
        {
            RemoveAll();
            return;
        }
        if (nNewSize > m_nMaxSize)
        {
            INT_PTR nGrow = m_nGrowBy;
            if (nGrow == 0)
            {
                nGrow = m_nSize / 8;
                nGrow = nGrow < 4 ? 4 : (nGrow > 1024 ? 1024 : nGrow);
            }
            INT_PTR nNewMax = m_nMaxSize + nGrow;
            if (nNewMax < nNewSize)
                nNewMax = nNewSize;
            Reallocate(nNewMax);
        }
        if (nNewSize > m_nSize)
            ConstructElements<TYPE>(m_pData + m_nSize, nNewSize - m_nSize);
        else if (nNewSize < m_nSize)
            DestructElements<TYPE>(m_pData + nNewSize, m_nSize - nNewSize);
        m_nSize = nNewSize;
    }

    void FreeExtra()
    {
        if (m_nSize != m_nMaxSize)
        {
            if (m_nSize == 0)
                RemoveAll();
            else
                Reallocate(m_nSize);
        }
    }
    void RemoveAll()
    {
        if (m_pData)
        {
            DestructElements<TYPE>(m_pData, m_nSize);
            ::operator delete((void*)m_pData);
        }
        m_pData = NULL;
        m_nSize = m_nMaxSize = 0;
    }

    const TYPE& GetAt(INT_PTR nIndex) const { CheckIndex(nIndex); return m_pData[nIndex]; }
    TYPE& GetAt(INT_PTR nIndex) { CheckIndex(nIndex); return m_pData[nIndex]; }
    void SetAt(INT_PTR nIndex, ARG_TYPE newElement) { CheckIndex(nIndex); m_pData[nIndex] = newElement; }
    const TYPE& ElementAt(INT_PTR nIndex) const { CheckIndex(nIndex); return m_pData[nIndex]; }
    TYPE& ElementAt(INT_PTR nIndex) { CheckIndex(nIndex); return m_pData[nIndex]; }
    const TYPE* GetData() const { return m_pData; }
    TYPE* GetData() { return m_pData; }

    void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement)
    {
        if (nIndex < 0)
            AfxThrowInvalidArgException();
        if (nIndex >= m_nSize)
        {
            TYPE copy(newElement);  // the element may live in this array
            SetSize(nIndex + 1, -1);
            m_pData[nIndex] = copy;
        }
        else
            m_pData[nIndex] = newElement;
    }
    INT_PTR Add(ARG_TYPE newElement)
    {
        INT_PTR nIndex = m_nSize;
        SetAtGrow(nIndex, newElement);
        return nIndex;
    }
    INT_PTR Append(const CArray& src)
    {
        if (this == &src)
            AfxThrowInvalidArgException();
        INT_PTR nOldSize = m_nSize;
        SetSize(m_nSize + src.m_nSize);
        CopyElements<TYPE>(m_pData + nOldSize, src.m_pData, src.m_nSize);
        return nOldSize;
    }
    void Copy(const CArray& src)
    {
        if (this != &src)
        {
            SetSize(src.m_nSize);
            CopyElements<TYPE>(m_pData, src.m_pData, src.m_nSize);
        }
    }

    const TYPE& operator[](INT_PTR nIndex) const { return GetAt(nIndex); }
    TYPE& operator[](INT_PTR nIndex) { return ElementAt(nIndex); }

    void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1)
    {
        if (nIndex < 0 || nCount <= 0)
        {
            if (nIndex < 0 || nCount < 0)
                AfxThrowInvalidArgException();
            return;
        }
        TYPE copy(newElement);
        if (nIndex >= m_nSize)
            SetSize(nIndex + nCount, -1);
        else
        {
            INT_PTR nOldSize = m_nSize;
            SetSize(m_nSize + nCount, -1);
            for (INT_PTR i = nOldSize - 1; i >= nIndex; --i)
                m_pData[i + nCount] = std::move(m_pData[i]);
        }
        for (INT_PTR i = 0; i < nCount; ++i)
            m_pData[nIndex + i] = copy;
    }
    void InsertAt(INT_PTR nStartIndex, const CArray* pNewArray)
    {
        if (pNewArray == NULL || nStartIndex < 0)
            AfxThrowInvalidArgException();
        if (pNewArray->GetSize() > 0)
        {
            CArray copy(*pNewArray);
            InsertAt(nStartIndex, copy.GetAt(0), copy.GetSize());
            for (INT_PTR i = 0; i < copy.GetSize(); ++i)
                SetAt(nStartIndex + i, copy.GetAt(i));
        }
    }
    void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1)
    {
        if (nIndex < 0 || nCount < 0 || nIndex + nCount > m_nSize)
            AfxThrowInvalidArgException();
        if (nCount == 0)
            return;
        for (INT_PTR i = nIndex; i + nCount < m_nSize; ++i)
            m_pData[i] = std::move(m_pData[i + nCount]);
        DestructElements<TYPE>(m_pData + m_nSize - nCount, nCount);
        m_nSize -= nCount;
    }

    virtual void Serialize(CArchive& ar) override
    {
        CObject::Serialize(ar);
        if (ar.IsStoring())
            ar.WriteCount((DWORD_PTR)m_nSize);
        else
        {
            DWORD_PTR nOldSize = ar.ReadCount();
            SetSize(0);
            // Grow as the elements arrive, so a damaged count cannot claim memory first.
            const INT_PTR nStep = 65536;
            for (INT_PTR i = 0; i < (INT_PTR)nOldSize; i += nStep)
            {
                INT_PTR n = (INT_PTR)nOldSize - i < nStep ? (INT_PTR)nOldSize - i : nStep;
                SetSize(i + n, -1);
                SerializeElements<TYPE>(ar, m_pData + i, n);
            }
            return;
        }
        SerializeElements<TYPE>(ar, m_pData, m_nSize);
    }

protected:
    void CheckIndex(INT_PTR nIndex) const
    {
        if (nIndex < 0 || nIndex >= m_nSize)
            AfxThrowInvalidArgException();
    }
    void Reallocate(INT_PTR nNewMax)
    {
        TYPE* pNew = (TYPE*)::operator new((size_t)nNewMax * sizeof(TYPE));
        for (INT_PTR i = 0; i < m_nSize; ++i)
        {
            ::new ((void*)(pNew + i)) TYPE(std::move(m_pData[i]));
            m_pData[i].~TYPE();
        }
        ::operator delete((void*)m_pData);
        m_pData = pNew;
        m_nMaxSize = nNewMax;
    }

    TYPE* m_pData;
    INT_PTR m_nSize;
    INT_PTR m_nMaxSize;
    INT_PTR m_nGrowBy;
};
