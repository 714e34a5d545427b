// CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>: a hash table walked with POSITION values.
#pragma once
#include "CollHelpers.h"

template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject
{
public:
    typedef KEY BASE_KEY;
    typedef ARG_KEY BASE_ARG_KEY;
    typedef VALUE BASE_VALUE;
    typedef ARG_VALUE BASE_ARG_VALUE;

    class CPair
    {
    public:
        const KEY key;
        VALUE value;
    protected:
        explicit CPair(ARG_KEY keyval) : key(keyval), value() {}
    };

protected:
    class CAssoc : public CPair
    {
    public:
        CAssoc* pNext;
        UINT nHashValue;
        CAssoc(ARG_KEY k, UINT nHash) : CPair(k), pNext(NULL), nHashValue(nHash) {}
    };

public:
    explicit CMap(INT_PTR nBlockSize = 10)
        : m_pHashTable(NULL), m_nHashTableSize(17), m_nCount(0) { (void)nBlockSize; }
    CMap(const CMap& src) : CObject(), m_pHashTable(NULL), m_nHashTableSize(src.m_nHashTableSize), m_nCount(0) { CopyFrom(src); }
    CMap& operator=(const CMap& src)
    {
        if (this != &src)
        {
            RemoveAll();
            m_nHashTableSize = src.m_nHashTableSize;
            CopyFrom(src);
        }
        return *this;
    }
    virtual ~CMap() { RemoveAll(); }

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    BOOL Lookup(ARG_KEY key, VALUE& rValue) const
    {
        UINT nBucket, nHash;
        CAssoc* pAssoc = GetAssocAt(key, nBucket, nHash);
        if (pAssoc == NULL)
            return FALSE;
        rValue = pAssoc->value;
        return TRUE;
    }
    const CPair* PLookup(ARG_KEY key) const
    {
        UINT nBucket, nHash;
        return GetAssocAt(key, nBucket, nHash);
    }
    CPair* PLookup(ARG_KEY key)
    {
        UINT nBucket, nHash;
        return GetAssocAt(key, nBucket, nHash);
    }

    VALUE& operator[](ARG_KEY key)
    {
        UINT nBucket, nHash;
        CAssoc* pAssoc = GetAssocAt(key, nBucket, nHash);
        if (pAssoc == NULL)
        {
            if (m_pHashTable == NULL)
                InitHashTable(m_nHashTableSize);
            pAssoc = new CAssoc(key, nHash);
            pAssoc->pNext = m_pHashTable[nBucket];
            m_pHashTable[nBucket] = pAssoc;
            ++m_nCount;
        }
        return pAssoc->value;
    }
    void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }

    BOOL RemoveKey(ARG_KEY key)
    {
        if (m_pHashTable == NULL)
            return FALSE;
        UINT nHash = HashKey<ARG_KEY>(key);
        CAssoc** ppPrev = &m_pHashTable[nHash % m_nHashTableSize];
        for (CAssoc* pAssoc = *ppPrev; pAssoc; pAssoc = pAssoc->pNext)
        {
            if (pAssoc->nHashValue == nHash && CompareElements(&pAssoc->key, &key))
            {
                *ppPrev = pAssoc->pNext;
                delete pAssoc;
                --m_nCount;
                return TRUE;
            }
            ppPrev = &pAssoc->pNext;
        }
        return FALSE;
    }
    void RemoveAll()
    {
        if (m_pHashTable)
        {
            for (UINT i = 0; i < m_nHashTableSize; ++i)
            {
                CAssoc* p = m_pHashTable[i];
                while (p)
                {
                    CAssoc* pNext = p->pNext;
                    delete p;
                    p = pNext;
                }
            }
            delete[] m_pHashTable;
        }
        m_pHashTable = NULL;
        m_nCount = 0;
    }

    POSITION GetStartPosition() const { return m_nCount == 0 ? NULL : BEFORE_START_POSITION; }
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const
    {
        CAssoc* pAssoc = NextAssoc((CAssoc*)rNextPosition);
        rKey = pAssoc->key;
        rValue = pAssoc->value;
        rNextPosition = (POSITION)FollowingAssoc(pAssoc);
    }
    const CPair* PGetFirstAssoc() const { return m_nCount ? NextAssoc((CAssoc*)BEFORE_START_POSITION) : NULL; }
    CPair* PGetFirstAssoc() { return m_nCount ? NextAssoc((CAssoc*)BEFORE_START_POSITION) : NULL; }
    const CPair* PGetNextAssoc(const CPair* pAssocRet) const { return FollowingAssoc((CAssoc*)pAssocRet); }
    CPair* PGetNextAssoc(const CPair* pAssocRet) { return FollowingAssoc((CAssoc*)pAssocRet); }

    UINT GetHashTableSize() const { return m_nHashTableSize; }
    void InitHashTable(UINT nHashSize, BOOL bAllocNow = TRUE)
    {
        if (m_nCount != 0 || nHashSize == 0)
            return;  // the table size only changes while the map is empty
        delete[] m_pHashTable;
        m_pHashTable = NULL;
        if (bAllocNow)
        {
            m_pHashTable = new CAssoc*[nHashSize];
            memset(m_pHashTable, 0, sizeof(CAssoc*) * nHashSize);
        }
        m_nHashTableSize = nHashSize;
    }

    virtual void Serialize(CArchive& ar) override
    {
        CObject::Serialize(ar);
        if (ar.IsStoring())
        {
            ar.WriteCount((DWORD_PTR)m_nCount);
            if (m_nCount == 0)
                return;
            for (UINT i = 0; i < m_nHashTableSize; ++i)
                for (CAssoc* p = m_pHashTable[i]; p; p = p->pNext)
                {
                    KEY* pKey = const_cast<KEY*>(&p->key);
                    SerializeElements<KEY>(ar, pKey, 1);
                    SerializeElements<VALUE>(ar, &p->value, 1);
                }
        }
        else
        {
            DWORD_PTR nNewCount = ar.ReadCount();
            while (nNewCount--)
            {
                KEY newKey{};
                VALUE newValue{};
                SerializeElements<KEY>(ar, &newKey, 1);
                SerializeElements<VALUE>(ar, &newValue, 1);
                SetAt(newKey, newValue);
            }
        }
    }

protected:
    CAssoc* GetAssocAt(ARG_KEY key, UINT& nBucket, UINT& nHash) const
    {
        nHash = HashKey<ARG_KEY>(key);
        nBucket = nHash % m_nHashTableSize;
        if (m_pHashTable == NULL)
            return NULL;
        for (CAssoc* p = m_pHashTable[nBucket]; p; p = p->pNext)
            if (p->nHashValue == nHash && CompareElements(&p->key, &key))
                return p;
        return NULL;
    }
    CAssoc* NextAssoc(CAssoc* pAssoc) const
    {
        if (pAssoc == NULL)
            AfxThrowInvalidArgException();
        if (pAssoc == (CAssoc*)BEFORE_START_POSITION)
        {
            for (UINT i = 0; m_pHashTable && i < m_nHashTableSize; ++i)
                if (m_pHashTable[i])
                    return m_pHashTable[i];
            AfxThrowInvalidArgException();
        }
        return pAssoc;
    }
    CAssoc* FollowingAssoc(CAssoc* pAssoc) const
    {
        if (pAssoc->pNext)
            return pAssoc->pNext;
        for (UINT i = pAssoc->nHashValue % m_nHashTableSize + 1; i < m_nHashTableSize; ++i)
            if (m_pHashTable[i])
                return m_pHashTable[i];
        return NULL;
    }
    void CopyFrom(const CMap& src)
    {
        for (const CPair* p = src.PGetFirstAssoc(); p; p = src.PGetNextAssoc(p))
            SetAt(p->key, p->value);
    }

    CAssoc** m_pHashTable;
    UINT m_nHashTableSize;
    INT_PTR m_nCount;
};
