// CArchive and refused object streams: nesting deeper than any real file is
// refused before it overflows the stack, and a refused read frees every
// object it made, whoever owns whom, so a loop of refusals does not grow.
#include <afx.h>
#include <afxcoll.h>
#include "../support/memory/CommittedMemory.h"
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace
{
int g_alive = 0;

// A list that counts its instances; it does not own its elements (as the
// framework's lists do not).
class CCountedList : public CObList
{
    DECLARE_SERIAL(CCountedList)
public:
    CCountedList() { ++g_alive; }
    ~CCountedList() override { --g_alive; }
};
IMPLEMENT_SERIAL(CCountedList, CObList, 0)

// A node that owns the node it reads and deletes it in its destructor.
class COwningNode : public CObject
{
    DECLARE_SERIAL(COwningNode)
public:
    COwningNode() { ++g_alive; }
    ~COwningNode() override
    {
        --g_alive;
        delete m_pChild;
    }
    int m_n = 0;
    CObject* m_pChild = nullptr;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_n << m_pChild;
        else
            ar >> m_n >> m_pChild;
    }
};
IMPLEMENT_SERIAL(COwningNode, CObject, 1)

std::vector<BYTE> Store(CObject* pOb)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << pOb;
        ar.Close();
    }
    std::vector<BYTE> out((size_t)file.GetLength());
    file.SeekToBegin();
    file.Read(out.data(), (UINT)out.size());
    return out;
}

// Deletes a loaded object and, for a list, what it holds (each once): the
// elements of a loaded list are the caller's.
void DeleteLoaded(CObject* pOb)
{
    std::set<CObject*> pending = { pOb };
    std::set<CObject*> done;
    while (!pending.empty())
    {
        CObject* p = *pending.begin();
        pending.erase(pending.begin());
        if (p == nullptr || !done.insert(p).second)
            continue;
        if (CCountedList* pList = dynamic_cast<CCountedList*>(p))
            while (!pList->IsEmpty())
                pending.insert(pList->RemoveHead());
    }
    for (CObject* p : done)
        delete p;
}

// Reads one object from the bytes; the archive exception's cause, or -1
// when it loaded (the object is then deleted).
int LoadCause(const std::vector<BYTE>& bytes)
{
    CMemFile file;
    if (!bytes.empty())
        file.Write(bytes.data(), (UINT)bytes.size());
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    try
    {
        CObject* pOb = nullptr;
        ar >> pOb;
        DeleteLoaded(pOb);
        return -1;
    }
    catch (CArchiveException* e)
    {
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
}

// `depth` lists each holding the next, written by hand (storing them would
// recurse as deep as reading them).
std::vector<BYTE> NestedLists(int depth)
{
    const char name[] = "CCountedList";
    std::vector<BYTE> bytes = { 0xFF, 0xFF, 0x00, 0x00, (BYTE)(sizeof(name) - 1), 0x00 };
    bytes.insert(bytes.end(), name, name + sizeof(name) - 1);
    for (int i = 1; i < depth; ++i)
    {
        const BYTE more[] = { 0x01, 0x00, 0x01, 0x80 };  // one element: an object of class 1
        bytes.insert(bytes.end(), more, more + 4);
    }
    bytes.push_back(0x00);  // the innermost list is empty
    bytes.push_back(0x00);
    return bytes;
}
}

TEST(CArchiveRefusal, NestingBeyondTheBoundIsRefusedAndFreed)
{
    struct Case { int depth; int cause; } cases[] = {
        { 1, -1 },
        { 64, -1 },
        { CArchive::nMaxObjectDepth, -1 },
        { CArchive::nMaxObjectDepth + 1, CArchiveException::badSchema },
        { 30000, CArchiveException::badSchema },
    };
    for (const Case& c : cases)
    {
        g_alive = 0;
        EXPECT_EQ(c.cause, LoadCause(NestedLists(c.depth))) << c.depth;
        EXPECT_EQ(0, g_alive) << c.depth;
    }
}

TEST(CArchiveRefusal, ARefusedReadFreesWhatItMadeWithoutFreeingTwice)
{
    // A list of three nodes, the third owning a fourth: each cut of the
    // stream is refused and leaves nothing alive, and no node is deleted
    // twice (the owner deletes its child itself).
    CCountedList list;
    COwningNode a, b, c, d;
    c.m_pChild = &d;
    list.AddTail(&a);
    list.AddTail(&b);
    list.AddTail(&c);
    list.AddTail(&a);  // a back reference: stored once
    const std::vector<BYTE> whole = Store(&list);
    c.m_pChild = nullptr;
    list.RemoveAll();

    g_alive = 0;
    EXPECT_EQ(-1, LoadCause(whole));
    EXPECT_EQ(0, g_alive);
    for (size_t cut = 0; cut < whole.size(); ++cut)
    {
        g_alive = 0;
        // Cut inside a class name the class is unknown; elsewhere the data ends.
        const int cause = LoadCause(std::vector<BYTE>(whole.begin(), whole.begin() + cut));
        EXPECT_TRUE(cause == CArchiveException::endOfFile || cause == CArchiveException::badClass) << cut;
        EXPECT_EQ(0, g_alive) << cut;
    }
    g_alive = 0;
}

TEST(CArchiveRefusal, ALoopOfRefusedStreamsKeepsCommittedMemoryFlat)
{
    // A list of nodes cut short before its end: before the archive freed
    // what a refused read made, each refusal kept every node read so far.
    CCountedList list;
    COwningNode nodes[8];
    for (COwningNode& node : nodes)
        list.AddTail(&node);
    std::vector<BYTE> bytes = Store(&list);
    list.RemoveAll();
    bytes.resize(bytes.size() - 3);

    g_alive = 0;
    for (int i = 0; i < 500; ++i)
        LoadCause(bytes);
    const SIZE_T start = TestMemory::CommittedBytes();
    for (int i = 0; i < 20000; ++i)
        ASSERT_EQ(CArchiveException::endOfFile, LoadCause(bytes)) << i;
    const SIZE_T end = TestMemory::CommittedBytes();
    EXPECT_EQ(0, g_alive);
    const SIZE_T grown = end > start ? end - start : 0;
    EXPECT_LT(grown, SIZE_T(1024 * 1024)) << "committed " << start << " bytes at start, " << end << " at end";
    g_alive = 0;
}
