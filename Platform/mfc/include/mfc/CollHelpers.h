// Element helpers of the collection templates: construction, comparison, hashing, serialisation.
#pragma once
#include "AfxCore.h"
#include "String.h"
#include "Archive.h"
#include <type_traits>

struct __POSITION {};
typedef __POSITION* POSITION;
#define BEFORE_START_POSITION ((POSITION)-1L)

template<class TYPE> inline void AFXAPI ConstructElements(TYPE* pElements, INT_PTR nCount)
{
    for (; nCount-- > 0; ++pElements)
        ::new ((void*)pElements) TYPE();
}

template<class TYPE> inline void AFXAPI DestructElements(TYPE* pElements, INT_PTR nCount)
{
    for (; nCount-- > 0; ++pElements)
        pElements->~TYPE();
}

template<class TYPE> inline void AFXAPI CopyElements(TYPE* pDest, const TYPE* pSrc, INT_PTR nCount)
{
    while (nCount-- > 0)
        *pDest++ = *pSrc++;
}

template<class TYPE, class ARG_TYPE> inline BOOL AFXAPI CompareElements(const TYPE* pElement1, const ARG_TYPE* pElement2)
{
    return *pElement1 == *pElement2;
}

template<typename V> struct AfxIsStringType : std::false_type {};
template<typename C> struct AfxIsStringType<CStringT<C>> : std::true_type {};

// Strings as their counted form, plain data bit for bit, anything else through its operators.
template<class TYPE> inline void AFXAPI SerializeElements(CArchive& ar, TYPE* pElements, INT_PTR nCount)
{
    if (nCount <= 0)
        return;
    if constexpr (AfxIsStringType<TYPE>::value || !std::is_trivially_copyable<TYPE>::value)
    {
        for (INT_PTR i = 0; i < nCount; ++i)
        {
            if (ar.IsStoring())
                ar << pElements[i];
            else
                ar >> pElements[i];
        }
    }
    else
    {
        // In chunks, so that a count read from a damaged archive cannot overflow the byte size.
        const INT_PTR nChunk = (INT_PTR)(0x10000000 / sizeof(TYPE)) + 1;
        for (INT_PTR i = 0; i < nCount; i += nChunk)
        {
            INT_PTR n = nCount - i < nChunk ? nCount - i : nChunk;
            if (ar.IsStoring())
                ar.Write(pElements + i, (UINT)(n * sizeof(TYPE)));
            else
            {
                UINT nBytes = (UINT)(n * sizeof(TYPE));
                if (ar.Read(pElements + i, nBytes) != nBytes)
                    AfxThrowArchiveException(CArchiveException::endOfFile);
            }
        }
    }
}

// Hash values of map keys: numbers and pointers through the minimal standard generator step,
// strings with the multiply-by-33 rule, so the iteration order of a map is stable from run to run
// for the same keys inserted in the same order.
template<class ARG_KEY> inline UINT AFXAPI HashKey(ARG_KEY key)
{
    long long value = (long long)(DWORD_PTR)key;
    long nValue = (long)(value ^ (value >> 32));
    ldiv_t hashVal = ldiv(nValue, 127773);
    hashVal.rem = 16807 * hashVal.rem - 2836 * hashVal.quot;
    if (hashVal.rem < 0)
        hashVal.rem += 2147483647;
    return (UINT)hashVal.rem;
}

template<> inline UINT AFXAPI HashKey<LPCWSTR>(LPCWSTR key)
{
    UINT nHash = 0;
    if (key)
        while (*key)
            nHash = (nHash << 5) + nHash + (UINT)*key++;
    return nHash;
}
template<> inline UINT AFXAPI HashKey<LPCSTR>(LPCSTR key)
{
    UINT nHash = 0;
    if (key)
        while (*key)
            nHash = (nHash << 5) + nHash + (UINT)(BYTE)*key++;
    return nHash;
}
template<> inline UINT AFXAPI HashKey<LPWSTR>(LPWSTR key) { return HashKey<LPCWSTR>(key); }
template<> inline UINT AFXAPI HashKey<LPSTR>(LPSTR key) { return HashKey<LPCSTR>(key); }
template<> inline UINT AFXAPI HashKey<const CStringW&>(const CStringW& key) { return HashKey<LPCWSTR>(key.GetString()); }
template<> inline UINT AFXAPI HashKey<const CStringA&>(const CStringA& key) { return HashKey<LPCSTR>(key.GetString()); }
template<> inline UINT AFXAPI HashKey<CStringW>(CStringW key) { return HashKey<LPCWSTR>(key.GetString()); }
template<> inline UINT AFXAPI HashKey<CStringA>(CStringA key) { return HashKey<LPCSTR>(key.GetString()); }
template<> inline UINT AFXAPI HashKey<float>(float key) { UINT u; memcpy(&u, &key, sizeof(u)); return HashKey<UINT>(u); }
template<> inline UINT AFXAPI HashKey<double>(double key) { ULONGLONG u; memcpy(&u, &key, sizeof(u)); return HashKey<ULONGLONG>(u); }
