// CList<TYPE, ARG_TYPE>: a doubly linked list walked with POSITION values.
#pragma once
#include "CollHelpers.h"

template<class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject
{
public:
    typedef TYPE BASE_TYPE;
    typedef ARG_TYPE BASE_ARG_TYPE;

protected:
    struct CNode
    {
        CNode* pNext;
        CNode* pPrev;
        TYPE data;
        explicit CNode(ARG_TYPE d) : pNext(NULL), pPrev(NULL), data(d) {}
        CNode() : pNext(NULL), pPrev(NULL), data() {}
    };

public:
    explicit CList(INT_PTR nBlockSize = 10) : m_pNodeHead(NULL), m_pNodeTail(NULL), m_nCount(0) { (void)nBlockSize; }
    CList(const CList& src) : CObject(), m_pNodeHead(NULL), m_pNodeTail(NULL), m_nCount(0) { AddTail(&src); }
    CList& operator=(const CList& src)
    {
        if (this != &src)
        {
            RemoveAll();
            AddTail(&src);
        }
        return *this;
    }
    virtual ~CList() { RemoveAll(); }

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    TYPE& GetHead() { return CheckNode(m_pNodeHead)->data; }
    const TYPE& GetHead() const { return CheckNode(m_pNodeHead)->data; }
    TYPE& GetTail() { return CheckNode(m_pNodeTail)->data; }
    const TYPE& GetTail() const { return CheckNode(m_pNodeTail)->data; }

    TYPE RemoveHead()
    {
        CNode* pOld = CheckNode(m_pNodeHead);
        TYPE value(std::move(pOld->data));
        RemoveAt((POSITION)pOld);
        return value;
    }
    TYPE RemoveTail()
    {
        CNode* pOld = CheckNode(m_pNodeTail);
        TYPE value(std::move(pOld->data));
        RemoveAt((POSITION)pOld);
        return value;
    }

    POSITION AddHead(ARG_TYPE newElement)
    {
        CNode* pNew = new CNode(newElement);
        Link(pNew, NULL, m_pNodeHead);
        return (POSITION)pNew;
    }
    POSITION AddTail(ARG_TYPE newElement)
    {
        CNode* pNew = new CNode(newElement);
        Link(pNew, m_pNodeTail, NULL);
        return (POSITION)pNew;
    }
    void AddHead(const CList* pNewList)
    {
        if (!pNewList)
            AfxThrowInvalidArgException();
        CList copy(*pNewList);
        for (POSITION pos = copy.GetTailPosition(); pos;)
            AddHead(copy.GetPrev(pos));
    }
    void AddTail(const CList* pNewList)
    {
        if (!pNewList)
            AfxThrowInvalidArgException();
        if (pNewList == this)
        {
            CList copy(*pNewList);
            AddTail(&copy);
            return;
        }
        for (POSITION pos = pNewList->GetHeadPosition(); pos;)
            AddTail(pNewList->GetNext(pos));
    }

    void RemoveAll()
    {
        CNode* p = m_pNodeHead;
        while (p)
        {
            CNode* pNext = p->pNext;
            delete p;
            p = pNext;
        }
        m_pNodeHead = m_pNodeTail = NULL;
        m_nCount = 0;
    }

    POSITION GetHeadPosition() const { return (POSITION)m_pNodeHead; }
    POSITION GetTailPosition() const { return (POSITION)m_pNodeTail; }
    TYPE& GetNext(POSITION& rPosition)
    {
        CNode* p = CheckNode((CNode*)rPosition);
        rPosition = (POSITION)p->pNext;
        return p->data;
    }
    const TYPE& GetNext(POSITION& rPosition) const
    {
        CNode* p = CheckNode((CNode*)rPosition);
        rPosition = (POSITION)p->pNext;
        return p->data;
    }
    TYPE& GetPrev(POSITION& rPosition)
    {
        CNode* p = CheckNode((CNode*)rPosition);
        rPosition = (POSITION)p->pPrev;
        return p->data;
    }
    const TYPE& GetPrev(POSITION& rPosition) const
    {
        CNode* p = CheckNode((CNode*)rPosition);
        rPosition = (POSITION)p->pPrev;
        return p->data;
    }
    TYPE& GetAt(POSITION position) { return CheckNode((CNode*)position)->data; }
    const TYPE& GetAt(POSITION position) const { return CheckNode((CNode*)position)->data; }
    void SetAt(POSITION pos, ARG_TYPE newElement) { CheckNode((CNode*)pos)->data = newElement; }
    void RemoveAt(POSITION position)
    {
        CNode* pOld = CheckNode((CNode*)position);
        if (pOld->pPrev)
            pOld->pPrev->pNext = pOld->pNext;
        else
            m_pNodeHead = pOld->pNext;
        if (pOld->pNext)
            pOld->pNext->pPrev = pOld->pPrev;
        else
            m_pNodeTail = pOld->pPrev;
        --m_nCount;
        delete pOld;
    }

    POSITION InsertBefore(POSITION position, ARG_TYPE newElement)
    {
        if (position == NULL)
            return AddHead(newElement);
        CNode* pOld = CheckNode((CNode*)position);
        CNode* pNew = new CNode(newElement);
        Link(pNew, pOld->pPrev, pOld);
        return (POSITION)pNew;
    }
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement)
    {
        if (position == NULL)
            return AddTail(newElement);
        CNode* pOld = CheckNode((CNode*)position);
        CNode* pNew = new CNode(newElement);
        Link(pNew, pOld, pOld->pNext);
        return (POSITION)pNew;
    }

    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = NULL) const
    {
        CNode* p = startAfter ? CheckNode((CNode*)startAfter)->pNext : m_pNodeHead;
        for (; p; p = p->pNext)
            if (CompareElements<TYPE>(&p->data, &searchValue))
                return (POSITION)p;
        return NULL;
    }
    POSITION FindIndex(INT_PTR nIndex) const
    {
        if (nIndex < 0 || nIndex >= m_nCount)
            return NULL;
        CNode* p = m_pNodeHead;
        while (nIndex--)
            p = p->pNext;
        return (POSITION)p;
    }

    virtual void Serialize(CArchive& ar) override
    {
        CObject::Serialize(ar);
        if (ar.IsStoring())
        {
            ar.WriteCount((DWORD_PTR)m_nCount);
            for (CNode* p = m_pNodeHead; p; p = p->pNext)
                SerializeElements<TYPE>(ar, &p->data, 1);
        }
        else
        {
            DWORD_PTR nNewCount = ar.ReadCount();
            while (nNewCount--)
            {
                CNode* pNew = new CNode();
                try
                {
                    SerializeElements<TYPE>(ar, &pNew->data, 1);
                }
                catch (...)
                {
                    delete pNew;
                    throw;
                }
                Link(pNew, m_pNodeTail, NULL);
            }
        }
    }

protected:
    static CNode* CheckNode(CNode* p)
    {
        if (p == NULL || p == (CNode*)BEFORE_START_POSITION)
            AfxThrowInvalidArgException();
        return p;
    }
    void Link(CNode* pNew, CNode* pPrev, CNode* pNext)
    {
        pNew->pPrev = pPrev;
        pNew->pNext = pNext;
        if (pPrev)
            pPrev->pNext = pNew;
        else
            m_pNodeHead = pNew;
        if (pNext)
            pNext->pPrev = pNew;
        else
            m_pNodeTail = pNew;
        ++m_nCount;
    }

    CNode* m_pNodeHead;
    CNode* m_pNodeTail;
    INT_PTR m_nCount;
};
