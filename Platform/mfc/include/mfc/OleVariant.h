// COleVariant: a VARIANT that owns what it holds (strings as BSTR), copied by value.
#pragma once
#include <windows.h>
#include <oleauto.h>
#include "String.h"

class COleVariant : public tagVARIANT
{
public:
    COleVariant() { ::VariantInit(this); }
    COleVariant(const VARIANT& varSrc) { ::VariantInit(this); ::VariantCopy(this, const_cast<VARIANT*>(&varSrc)); }
    COleVariant(const COleVariant& varSrc) { ::VariantInit(this); ::VariantCopy(this, const_cast<COleVariant*>(&varSrc)); }
    COleVariant(LPCTSTR lpszSrc) { ::VariantInit(this); SetString(lpszSrc); }
    COleVariant(const CString& strSrc) { ::VariantInit(this); SetString(strSrc); }
    COleVariant(long lSrc, VARTYPE vtSrc = VT_I4)
    {
        ::VariantInit(this);
        vt = VT_I4;
        lVal = lSrc;
        if (vtSrc != VT_I4)
            ::VariantChangeType(this, this, 0, vtSrc);
    }
    COleVariant(short nSrc, VARTYPE vtSrc = VT_I2) : COleVariant((long)nSrc, vtSrc) {}
    COleVariant(double dblSrc) { ::VariantInit(this); vt = VT_R8; dblVal = dblSrc; }
    ~COleVariant() { ::VariantClear(this); }

    const COleVariant& operator=(const VARIANT& varSrc)
    {
        if (static_cast<const VARIANT*>(this) != &varSrc)
            ::VariantCopy(this, const_cast<VARIANT*>(&varSrc));
        return *this;
    }
    const COleVariant& operator=(const COleVariant& varSrc) { return operator=(static_cast<const VARIANT&>(varSrc)); }
    const COleVariant& operator=(LPCTSTR lpszSrc) { Clear(); SetString(lpszSrc); return *this; }
    const COleVariant& operator=(const CString& strSrc) { Clear(); SetString(strSrc); return *this; }
    const COleVariant& operator=(long lSrc) { Clear(); vt = VT_I4; lVal = lSrc; return *this; }

    // Same type and same value; two strings compare by their characters.
    BOOL operator==(const VARIANT& varSrc) const
    {
        if (vt != varSrc.vt)
            return FALSE;
        switch (vt)
        {
        case VT_EMPTY:
        case VT_NULL: return TRUE;
        case VT_BSTR:
        {
            const UINT n = ::SysStringLen(bstrVal);
            return n == ::SysStringLen(varSrc.bstrVal) && (n == 0 || wmemcmp(bstrVal, varSrc.bstrVal, n) == 0);
        }
        case VT_BOOL: return boolVal == varSrc.boolVal;
        case VT_I1:
        case VT_UI1: return bVal == varSrc.bVal;
        case VT_I2:
        case VT_UI2: return iVal == varSrc.iVal;
        case VT_I4:
        case VT_UI4:
        case VT_INT:
        case VT_UINT: return lVal == varSrc.lVal;
        case VT_R4: return fltVal == varSrc.fltVal;
        case VT_R8: return dblVal == varSrc.dblVal;
        default: return memcmp(static_cast<const VARIANT*>(this), &varSrc, sizeof(VARIANT)) == 0;
        }
    }
    BOOL operator!=(const VARIANT& varSrc) const { return !operator==(varSrc); }

    operator LPVARIANT() { return this; }
    operator const VARIANT*() const { return this; }

    void Clear() { ::VariantClear(this); }
    void ChangeType(VARTYPE vartype, LPVARIANT pSrc = NULL)
    {
        if (pSrc == NULL)
            pSrc = this;
        ::VariantChangeType(this, pSrc, 0, vartype);
    }

private:
    void SetString(LPCTSTR psz)
    {
        vt = VT_BSTR;
        bstrVal = ::SysAllocString(psz != NULL ? psz : L"");
    }
};
