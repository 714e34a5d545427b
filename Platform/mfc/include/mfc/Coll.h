// The non-template collections (pointer, object, string and number lists, arrays and maps).
// They are the templates with fixed element types, plus run-time class information; the object
// collections serialise their elements as objects.
#pragma once
#include "Array.h"
#include "List.h"
#include "Map.h"

#define AFX_DECLARE_COLLECTION(class_name, base_class) \
    class AFX_CORE_API class_name : public base_class \
    { \
        DECLARE_SERIAL(class_name) \
    public: \
        class_name(); \
        explicit class_name(INT_PTR nBlockSize); \
        class_name(const class_name& src); \
        class_name& operator=(const class_name& src); \
        virtual ~class_name(); \
        virtual void Serialize(CArchive& ar) override; \
    };

typedef CArray<void*, void*> AfxPtrArrayBase;
typedef CArray<CObject*, CObject*> AfxObArrayBase;
typedef CArray<BYTE, BYTE> AfxByteArrayBase;
typedef CArray<WORD, WORD> AfxWordArrayBase;
typedef CArray<DWORD, DWORD> AfxDWordArrayBase;
typedef CArray<UINT, UINT> AfxUIntArrayBase;
typedef CArray<CString, LPCTSTR> AfxStringArrayBase;
typedef CList<void*, void*> AfxPtrListBase;
typedef CList<CObject*, CObject*> AfxObListBase;
typedef CList<CString, LPCTSTR> AfxStringListBase;
typedef CMap<void*, void*, void*, void*> AfxMapPtrToPtrBase;
typedef CMap<void*, void*, WORD, WORD> AfxMapPtrToWordBase;
typedef CMap<WORD, WORD, void*, void*> AfxMapWordToPtrBase;
typedef CMap<WORD, WORD, CObject*, CObject*> AfxMapWordToObBase;
typedef CMap<CString, LPCTSTR, void*, void*> AfxMapStringToPtrBase;
typedef CMap<CString, LPCTSTR, CObject*, CObject*> AfxMapStringToObBase;
typedef CMap<CString, LPCTSTR, CString, LPCTSTR> AfxMapStringToStringBase;

AFX_DECLARE_COLLECTION(CPtrArray, AfxPtrArrayBase)
AFX_DECLARE_COLLECTION(CObArray, AfxObArrayBase)
AFX_DECLARE_COLLECTION(CByteArray, AfxByteArrayBase)
AFX_DECLARE_COLLECTION(CWordArray, AfxWordArrayBase)
AFX_DECLARE_COLLECTION(CDWordArray, AfxDWordArrayBase)
AFX_DECLARE_COLLECTION(CUIntArray, AfxUIntArrayBase)
AFX_DECLARE_COLLECTION(CStringArray, AfxStringArrayBase)
AFX_DECLARE_COLLECTION(CPtrList, AfxPtrListBase)
AFX_DECLARE_COLLECTION(CObList, AfxObListBase)
AFX_DECLARE_COLLECTION(CStringList, AfxStringListBase)
AFX_DECLARE_COLLECTION(CMapPtrToPtr, AfxMapPtrToPtrBase)
AFX_DECLARE_COLLECTION(CMapPtrToWord, AfxMapPtrToWordBase)
AFX_DECLARE_COLLECTION(CMapWordToPtr, AfxMapWordToPtrBase)
AFX_DECLARE_COLLECTION(CMapWordToOb, AfxMapWordToObBase)
AFX_DECLARE_COLLECTION(CMapStringToPtr, AfxMapStringToPtrBase)
AFX_DECLARE_COLLECTION(CMapStringToOb, AfxMapStringToObBase)
AFX_DECLARE_COLLECTION(CMapStringToString, AfxMapStringToStringBase)
