// The non-template collections: constructors, run-time classes and serialisation.
#include "mfc/Coll.h"

#define AFX_COLLECTION_COMMON(class_name, base_class, block_arg) \
    IMPLEMENT_SERIAL(class_name, CObject, 0) \
    class_name::class_name() {} \
    class_name::class_name(INT_PTR nBlockSize) : base_class block_arg { (void)nBlockSize; } \
    class_name::class_name(const class_name& src) : base_class(src) {} \
    class_name& class_name::operator=(const class_name& src) { base_class::operator=(src); return *this; } \
    class_name::~class_name() {}

#define AFX_ARRAY_BLOCK ()
#define AFX_LIST_BLOCK (nBlockSize)

// Collections of plain values and strings keep the templates' element form.
#define AFX_VALUE_COLLECTION(class_name, base_class, block_arg) \
    AFX_COLLECTION_COMMON(class_name, base_class, block_arg) \
    void class_name::Serialize(CArchive& ar) { base_class::Serialize(ar); }

// Raw pointers have no archive form.
#define AFX_POINTER_COLLECTION(class_name, base_class, block_arg) \
    AFX_COLLECTION_COMMON(class_name, base_class, block_arg) \
    void class_name::Serialize(CArchive&) { AfxThrowNotSupportedException(); }

AFX_VALUE_COLLECTION(CByteArray, AfxByteArrayBase, AFX_ARRAY_BLOCK)
AFX_VALUE_COLLECTION(CWordArray, AfxWordArrayBase, AFX_ARRAY_BLOCK)
AFX_VALUE_COLLECTION(CDWordArray, AfxDWordArrayBase, AFX_ARRAY_BLOCK)
AFX_VALUE_COLLECTION(CUIntArray, AfxUIntArrayBase, AFX_ARRAY_BLOCK)
AFX_VALUE_COLLECTION(CStringArray, AfxStringArrayBase, AFX_ARRAY_BLOCK)
AFX_VALUE_COLLECTION(CStringList, AfxStringListBase, AFX_LIST_BLOCK)
AFX_VALUE_COLLECTION(CMapStringToString, AfxMapStringToStringBase, AFX_LIST_BLOCK)
AFX_POINTER_COLLECTION(CPtrArray, AfxPtrArrayBase, AFX_ARRAY_BLOCK)
AFX_POINTER_COLLECTION(CPtrList, AfxPtrListBase, AFX_LIST_BLOCK)
AFX_POINTER_COLLECTION(CMapPtrToPtr, AfxMapPtrToPtrBase, AFX_LIST_BLOCK)
AFX_POINTER_COLLECTION(CMapPtrToWord, AfxMapPtrToWordBase, AFX_LIST_BLOCK)
AFX_POINTER_COLLECTION(CMapWordToPtr, AfxMapWordToPtrBase, AFX_LIST_BLOCK)
AFX_POINTER_COLLECTION(CMapStringToPtr, AfxMapStringToPtrBase, AFX_LIST_BLOCK)

// Collections of objects write each element as an object record.
AFX_COLLECTION_COMMON(CObArray, AfxObArrayBase, AFX_ARRAY_BLOCK)
void CObArray::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar.WriteCount((DWORD_PTR)GetSize());
        for (INT_PTR i = 0; i < GetSize(); ++i)
            ar << GetAt(i);
    }
    else
    {
        DWORD_PTR nCount = ar.ReadCount();
        RemoveAll();
        while (nCount--)
        {
            CObject* pOb;
            ar >> pOb;
            Add(pOb);
        }
    }
}

AFX_COLLECTION_COMMON(CObList, AfxObListBase, AFX_LIST_BLOCK)
void CObList::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar.WriteCount((DWORD_PTR)GetCount());
        for (POSITION pos = GetHeadPosition(); pos;)
            ar << GetNext(pos);
    }
    else
    {
        DWORD_PTR nCount = ar.ReadCount();
        while (nCount--)
        {
            CObject* pOb;
            ar >> pOb;
            AddTail(pOb);
        }
    }
}

namespace
{
// The maps of keys to objects store a count, then each key followed by its object.
template <class Key, class Map>
void SerializeKeyedObjects(Map& map, CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar.WriteCount((DWORD_PTR)map.GetCount());
        for (POSITION pos = map.GetStartPosition(); pos;)
        {
            Key key;
            CObject* pOb;
            map.GetNextAssoc(pos, key, pOb);
            ar << key;
            ar << pOb;
        }
    }
    else
    {
        DWORD_PTR nCount = ar.ReadCount();
        while (nCount--)
        {
            Key key;
            CObject* pOb;
            ar >> key;
            ar >> pOb;
            map.SetAt(key, pOb);
        }
    }
}
}  // namespace

AFX_COLLECTION_COMMON(CMapStringToOb, AfxMapStringToObBase, AFX_LIST_BLOCK)
void CMapStringToOb::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    SerializeKeyedObjects<CString>(*this, ar);
}

AFX_COLLECTION_COMMON(CMapWordToOb, AfxMapWordToObBase, AFX_LIST_BLOCK)
void CMapWordToOb::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    SerializeKeyedObjects<WORD>(*this, ar);
}
