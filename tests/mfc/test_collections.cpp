// Collections and run-time class information.
#include <afxtempl.h>
#include <afxmt.h>
#include <gtest/gtest.h>
#include <set>

namespace
{
class CBaseThing : public CObject
{
    DECLARE_DYNCREATE(CBaseThing)
};
IMPLEMENT_DYNCREATE(CBaseThing, CObject)

class CDerivedThing : public CBaseThing
{
    DECLARE_SERIAL(CDerivedThing)
};
IMPLEMENT_SERIAL(CDerivedThing, CBaseThing, 1)
}

TEST(CObject, RunTimeClassInformation)
{
    CDerivedThing d;
    EXPECT_STREQ("CDerivedThing", d.GetRuntimeClass()->m_lpszClassName);
    EXPECT_TRUE(d.IsKindOf(RUNTIME_CLASS(CBaseThing)));
    EXPECT_TRUE(d.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(CBaseThing().IsKindOf(RUNTIME_CLASS(CDerivedThing)));
    EXPECT_EQ(&d, DYNAMIC_DOWNCAST(CBaseThing, &d));
    CBaseThing b;
    EXPECT_EQ(nullptr, DYNAMIC_DOWNCAST(CDerivedThing, &b));
    EXPECT_TRUE(d.IsSerializable());
    EXPECT_FALSE(b.IsSerializable());

    // Serial classes are found by name; the exception classes of the layer carry their names.
    CObject* p = CRuntimeClass::CreateObject("CDerivedThing");
    ASSERT_NE(nullptr, p);
    EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CDerivedThing)));
    delete p;
    EXPECT_EQ(nullptr, CRuntimeClass::FromName("CNoSuchThing"));
    CFileException fe;
    EXPECT_STREQ("CFileException", fe.GetRuntimeClass()->m_lpszClassName);
    EXPECT_TRUE(fe.IsKindOf(RUNTIME_CLASS(CException)));
}

TEST(CArray, GrowInsertRemoveAndBounds)
{
    CArray<CString, const CString&> a;
    EXPECT_TRUE(a.IsEmpty());
    a.Add(L"b");
    a.InsertAt(0, L"a");
    a.InsertAt(5, L"z");  // beyond the end: the gap is filled with empty elements
    ASSERT_EQ(6, a.GetSize());
    EXPECT_STREQ(L"a", a[0]);
    EXPECT_STREQ(L"", a[3]);
    EXPECT_STREQ(L"z", a[5]);
    a.RemoveAt(2, 3);
    ASSERT_EQ(3, a.GetSize());
    EXPECT_STREQ(L"z", a[2]);
    a.Add(a[0]);  // an element of the array itself, while the array grows
    EXPECT_STREQ(L"a", a[3]);
    a.SetAtGrow(6, L"g");
    EXPECT_EQ(7, a.GetSize());
    EXPECT_THROW(a.GetAt(7), CInvalidArgException*);
    try { a.RemoveAt(5, 5); FAIL(); } catch (CInvalidArgException* e) { e->Delete(); }
    try { a.GetAt(-1); FAIL(); } catch (CInvalidArgException* e) { e->Delete(); }
    CArray<CString, const CString&> copy;
    copy.Copy(a);
    EXPECT_EQ(7, copy.GetSize());
    a.RemoveAll();
    EXPECT_EQ(0, a.GetSize());
    EXPECT_STREQ(L"g", copy[6]);
}

TEST(CList, PositionsAndFind)
{
    CList<int, int> list;
    for (int i = 1; i <= 5; ++i)
        list.AddTail(i);
    list.AddHead(0);
    EXPECT_EQ(6, list.GetCount());
    POSITION pos = list.Find(3);
    ASSERT_NE(nullptr, pos);
    list.InsertAfter(pos, 33);
    list.InsertBefore(pos, 22);
    list.RemoveAt(list.Find(5));
    std::vector<int> seen;
    for (POSITION p = list.GetHeadPosition(); p;)
        seen.push_back(list.GetNext(p));
    EXPECT_EQ((std::vector<int>{ 0, 1, 2, 22, 3, 33, 4 }), seen);
    EXPECT_EQ(0, list.RemoveHead());
    EXPECT_EQ(4, list.RemoveTail());
    EXPECT_EQ(nullptr, list.FindIndex(5));
    EXPECT_EQ(33, list.GetAt(list.FindIndex(4)));

    CTypedPtrList<CPtrList, CString*> ptrs;
    CString x(L"x");
    ptrs.AddTail(&x);
    EXPECT_EQ(&x, ptrs.GetHead());
    CTypedPtrList<CObList, CObject*> obs;
    CDerivedThing thing;
    obs.AddTail(&thing);
    EXPECT_EQ(&thing, obs.GetTail());
    EXPECT_EQ(1, obs.GetCount());
}

TEST(CMap, LookupRemoveAndIteration)
{
    CMap<CString, LPCTSTR, int, int> map;
    for (int i = 0; i < 100; ++i)
    {
        CString key;
        key.Format(L"k%d", i);
        map[key] = i;
    }
    map.SetAt(L"k7", 700);
    EXPECT_EQ(100, map.GetCount());
    int value = 0;
    EXPECT_TRUE(map.Lookup(L"k7", value));
    EXPECT_EQ(700, value);
    EXPECT_FALSE(map.Lookup(L"missing", value));
    EXPECT_TRUE(map.RemoveKey(L"k8"));
    EXPECT_FALSE(map.RemoveKey(L"k8"));
    std::set<CString> keys;
    for (POSITION pos = map.GetStartPosition(); pos;)
    {
        CString key;
        int v;
        map.GetNextAssoc(pos, key, v);
        keys.insert(key);
    }
    EXPECT_EQ(99u, keys.size());
    EXPECT_EQ(0u, keys.count(L"k8"));

    CMapStringToPtr ptrs;
    ptrs.SetAt(L"a", &value);
    void* p = nullptr;
    EXPECT_TRUE(ptrs.Lookup(L"a", p));
    EXPECT_EQ(&value, p);
    CTypedPtrMap<CMapStringToPtr, CString, int*> typed;
    typed.SetAt(L"b", &value);
    int* pi = nullptr;
    EXPECT_TRUE(typed.Lookup(L"b", pi));
    EXPECT_EQ(&value, pi);
    CMap<int, int, CString, LPCTSTR> byInt;
    byInt[-5] = L"minus";
    EXPECT_STREQ(L"minus", byInt[-5]);
}

TEST(SyncObjects, LocksAndEvents)
{
    CCriticalSection cs;
    {
        CSingleLock lock(&cs, TRUE);
        EXPECT_TRUE(lock.IsLocked());
    }
    CEvent ev(FALSE, TRUE);
    CSingleLock wait(&ev);
    EXPECT_FALSE(wait.Lock(0));
    ev.SetEvent();
    EXPECT_TRUE(wait.Lock(0));
    CSemaphore sem(1, 1);
    CSingleLock s1(&sem);
    EXPECT_TRUE(s1.Lock(0));
    CSingleLock s2(&sem);
    EXPECT_FALSE(s2.Lock(0));
    s1.Unlock();
    EXPECT_TRUE(s2.Lock(0));
    CMutex mutex(FALSE, L"OrmixMfcTestMutex");
    CSingleLock m(&mutex, TRUE);
    EXPECT_TRUE(m.IsLocked());
}
