// CArchive: buffered binary serialisation over a CFile, in the framework's record format
// (little-endian scalars, counted strings, objects by class name with back references).
#pragma once
#include "AfxCore.h"
#include "Object.h"
#include "String.h"
#include "File.h"
#include "Geometry.h"
#include <unordered_map>
#include <vector>

class AFX_CORE_API CArchive
{
public:
    enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = NULL);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    BOOL IsByteSwapping() const { return FALSE; }
    BOOL IsBufferEmpty() const { return m_nBufCur == m_nBufMax; }
    CFile* GetFile() const { return m_pFile; }

    // The schema of the class being loaded (once per object, then -1).
    UINT GetObjectSchema();
    void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nMax);
    void Flush();
    void Close();
    void Abort();

    // Text lines (carriage return and line feed).
    void WriteString(LPCTSTR lpsz);
    LPTSTR ReadString(LPTSTR lpsz, UINT nMax);
    BOOL ReadString(CString& rString);

    // Objects and classes. A read that fails deletes every object it created
    // (nothing else can reach them); objects nest at most nMaxObjectDepth
    // deep, far beyond what any real file needs and well within the stack.
    enum { nMaxObjectDepth = 1024 };
    CObject* ReadObject(const CRuntimeClass* pClass);
    void WriteObject(const CObject* pOb);
    CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = NULL, UINT* pSchema = NULL, DWORD* pObTag = NULL);
    void WriteClass(const CRuntimeClass* pClassRef);
    void SerializeClass(const CRuntimeClass* pClassRef);
    // Element counts of collections: a WORD, or 0xFFFF and a DWORD (or more) beyond.
    DWORD_PTR ReadCount();
    void WriteCount(DWORD_PTR dwCount);

    CArchive& operator<<(bool b) { return operator<<((BYTE)(b ? 1 : 0)); }
    CArchive& operator<<(char ch) { return operator<<((BYTE)ch); }
    CArchive& operator<<(signed char ch) { return operator<<((BYTE)ch); }
    CArchive& operator<<(BYTE by) { WriteValue(by); return *this; }
    CArchive& operator<<(short w) { WriteValue(w); return *this; }
    CArchive& operator<<(WORD w) { WriteValue(w); return *this; }
    CArchive& operator<<(wchar_t ch) { WriteValue((WORD)ch); return *this; }
    CArchive& operator<<(int i) { WriteValue(i); return *this; }
    CArchive& operator<<(UINT u) { WriteValue(u); return *this; }
    CArchive& operator<<(LONG l) { WriteValue(l); return *this; }
    CArchive& operator<<(DWORD dw) { WriteValue(dw); return *this; }
    CArchive& operator<<(LONGLONG n) { WriteValue(n); return *this; }
    CArchive& operator<<(ULONGLONG n) { WriteValue(n); return *this; }
    CArchive& operator<<(float f) { WriteValue(f); return *this; }
    CArchive& operator<<(double d) { WriteValue(d); return *this; }
    CArchive& operator<<(const CStringW& str);
    CArchive& operator<<(const CStringA& str);
    CArchive& operator<<(LPCWSTR psz) { return operator<<(CStringW(psz)); }
    CArchive& operator<<(LPCSTR psz) { return operator<<(CStringA(psz)); }
    CArchive& operator<<(const CObject* pOb) { WriteObject(pOb); return *this; }
    CArchive& operator<<(SIZE size) { return *this << size.cx << size.cy; }
    CArchive& operator<<(POINT point) { return *this << point.x << point.y; }
    CArchive& operator<<(const RECT& rect) { return *this << rect.left << rect.top << rect.right << rect.bottom; }

    CArchive& operator>>(bool& b) { BYTE by; operator>>(by); b = by != 0; return *this; }
    CArchive& operator>>(char& ch) { ReadValue(ch); return *this; }
    CArchive& operator>>(signed char& ch) { ReadValue(ch); return *this; }
    CArchive& operator>>(BYTE& by) { ReadValue(by); return *this; }
    CArchive& operator>>(short& w) { ReadValue(w); return *this; }
    CArchive& operator>>(WORD& w) { ReadValue(w); return *this; }
    CArchive& operator>>(wchar_t& ch) { WORD w; ReadValue(w); ch = (wchar_t)w; return *this; }
    CArchive& operator>>(int& i) { ReadValue(i); return *this; }
    CArchive& operator>>(UINT& u) { ReadValue(u); return *this; }
    CArchive& operator>>(LONG& l) { ReadValue(l); return *this; }
    CArchive& operator>>(DWORD& dw) { ReadValue(dw); return *this; }
    CArchive& operator>>(LONGLONG& n) { ReadValue(n); return *this; }
    CArchive& operator>>(ULONGLONG& n) { ReadValue(n); return *this; }
    CArchive& operator>>(float& f) { ReadValue(f); return *this; }
    CArchive& operator>>(double& d) { ReadValue(d); return *this; }
    CArchive& operator>>(CStringW& str);
    CArchive& operator>>(CStringA& str);
    CArchive& operator>>(CObject*& pOb) { pOb = ReadObject(NULL); return *this; }
    CArchive& operator>>(const CObject*& pOb) { pOb = ReadObject(NULL); return *this; }
    CArchive& operator>>(SIZE& size) { return *this >> size.cx >> size.cy; }
    CArchive& operator>>(POINT& point) { return *this >> point.x >> point.y; }
    CArchive& operator>>(RECT& rect) { return *this >> rect.left >> rect.top >> rect.right >> rect.bottom; }

    // The counted-string form: returns the length in characters and the character size (1 or 2).
    static void PASCAL WriteStringLength(CArchive& ar, ULONGLONG nLength, BOOL bUnicode);
    static ULONGLONG PASCAL ReadStringLength(CArchive& ar, int& nCharSize);

    CString m_strFileName;

protected:
    template<typename V> void WriteValue(const V& v) { Write(&v, (UINT)sizeof(V)); }
    template<typename V> void ReadValue(V& v) { ReadExact(&v, (UINT)sizeof(V)); }
    void ReadExact(void* lpBuf, UINT nCount);  // throws CArchiveException endOfFile when short
    void FillBuffer();
    void FlushBuffer();
    void CheckCount();
    template<typename C> void ReadChars(std::basic_string<C>& out, ULONGLONG nLength);

    CFile* m_pFile;
    UINT m_nMode;
    BOOL m_bUserBuf;
    BOOL m_bClosed;
    std::vector<BYTE> m_buffer;
    UINT m_nBufCur;
    UINT m_nBufMax;
    UINT m_nObjectSchema;

    // Object and class references of the archive: index 0 is NULL.
    UINT m_nMapCount;
    std::unordered_map<const void*, DWORD> m_storeMap;
    struct LoadEntry { void* p; bool bClass; UINT nSchema; };
    std::vector<LoadEntry> m_loadArray;

    // Objects this loading archive created, by their index in the load
    // table; an object destroyed while the archive lives leaves the table.
    std::unordered_map<const CObject*, size_t> m_loadedObjects;
    UINT m_nObjectDepth;
    CArchive* m_pNextLoading;  // the thread's other loading archives
    void DeleteLoadedFrom(size_t nFirst);
    void ForgetObject(const CObject* pOb);
    static void PASCAL ObjectDestroyed(const CObject* pOb);
    friend class CObject;
};
