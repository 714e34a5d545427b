// CObject, run-time class information and the registry of serial classes.
#include "mfc/Object.h"
#include "mfc/Archive.h"
#include "mfc/Exception.h"
#include <cstdio>

namespace
{
struct ClassRegistry
{
    CRITICAL_SECTION lock;
    AFX_CLASSINIT* pFirst = NULL;  // the class records are constant data: the chain lives here
    ClassRegistry() { ::InitializeCriticalSection(&lock); }
    ~ClassRegistry() { ::DeleteCriticalSection(&lock); }
};

ClassRegistry& Registry()
{
    static ClassRegistry registry;
    return registry;
}
}

// CRuntimeClass

CObject* CRuntimeClass::CreateObject()
{
    if (m_pfnCreateObject == NULL)
        return NULL;
    return (*m_pfnCreateObject)();
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    if (pBaseClass == NULL)
        return FALSE;
    for (const CRuntimeClass* p = this; p != NULL; p = p->GetBaseClass())
        if (p == pBaseClass)
            return TRUE;
    return FALSE;
}

CRuntimeClass* PASCAL CRuntimeClass::FromName(LPCSTR lpszClassName)
{
    if (lpszClassName == NULL)
        return NULL;
    ::EnterCriticalSection(&Registry().lock);
    CRuntimeClass* pFound = NULL;
    for (AFX_CLASSINIT* p = Registry().pFirst; p; p = p->m_pNext)
        if (strcmp(p->m_pClass->m_lpszClassName, lpszClassName) == 0)
        {
            pFound = p->m_pClass;
            break;
        }
    ::LeaveCriticalSection(&Registry().lock);
    return pFound;
}

CRuntimeClass* PASCAL CRuntimeClass::FromName(LPCWSTR lpszClassName)
{
    if (lpszClassName == NULL)
        return NULL;
    std::string name;
    AfxStringConvert(name, lpszClassName, (int)wcslen(lpszClassName));
    return FromName(name.c_str());
}

CObject* PASCAL CRuntimeClass::CreateObject(LPCSTR lpszClassName)
{
    CRuntimeClass* p = FromName(lpszClassName);
    return p ? p->CreateObject() : NULL;
}

CObject* PASCAL CRuntimeClass::CreateObject(LPCWSTR lpszClassName)
{
    CRuntimeClass* p = FromName(lpszClassName);
    return p ? p->CreateObject() : NULL;
}

void CRuntimeClass::Store(CArchive& ar) const
{
    WORD nLen = (WORD)strlen(m_lpszClassName);
    ar << (WORD)m_wSchema << nLen;
    ar.Write(m_lpszClassName, nLen * sizeof(char));
}

CRuntimeClass* PASCAL CRuntimeClass::Load(CArchive& ar, UINT* pwSchemaNum)
{
    WORD wTemp, nLen;
    ar >> wTemp >> nLen;
    if (pwSchemaNum)
        *pwSchemaNum = wTemp;
    char szClassName[64];
    if (nLen >= sizeof(szClassName) || ar.Read(szClassName, nLen) != nLen)
        return NULL;
    szClassName[nLen] = 0;
    return FromName(szClassName);
}

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* pNewClass) : m_pClass(pNewClass), m_pNext(NULL)
{
    ::EnterCriticalSection(&Registry().lock);
    m_pNext = Registry().pFirst;
    Registry().pFirst = this;
    ::LeaveCriticalSection(&Registry().lock);
}

AFX_CLASSINIT::~AFX_CLASSINIT()
{
    // The class's module is going away: its class must not be found by name afterwards.
    ::EnterCriticalSection(&Registry().lock);
    for (AFX_CLASSINIT** pp = &Registry().pFirst; *pp; pp = &(*pp)->m_pNext)
        if (*pp == this)
        {
            *pp = m_pNext;
            break;
        }
    ::LeaveCriticalSection(&Registry().lock);
}

CObject* AFXAPI AfxArchiveReadObject(CArchive& ar, CRuntimeClass* pClassRefRequested)
{
    return ar.ReadObject(pClassRefRequested);
}

// CObject

const CRuntimeClass CObject::classCObject = {
    "CObject", sizeof(CObject), 0xffff, NULL, &CObject::_GetBaseClass, NULL, NULL };

CRuntimeClass* PASCAL CObject::_GetBaseClass() { return NULL; }
CRuntimeClass* PASCAL CObject::GetThisClass() { return _RUNTIME_CLASS(CObject); }
CRuntimeClass* CObject::GetRuntimeClass() const { return _RUNTIME_CLASS(CObject); }

CObject::CObject() {}
CObject::~CObject()
{
    // A loading archive that created this object must not hand it out again.
    CArchive::ObjectDestroyed(this);
}

BOOL CObject::IsSerializable() const
{
    return GetRuntimeClass()->m_wSchema != 0xffff;
}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

void CObject::Serialize(CArchive&) {}
void CObject::AssertValid() const {}

void CObject::Dump(CDumpContext& dc) const
{
    dc << "a " << GetRuntimeClass()->m_lpszClassName << " at " << (const void*)this << "\n";
}

CObject* AFXAPI AfxDynamicDownCast(CRuntimeClass* pClass, CObject* pObject)
{
    if (pObject != NULL && pObject->IsKindOf(pClass))
        return pObject;
    return NULL;
}

// CDumpContext

CDumpContext afxDump;

CDumpContext& CDumpContext::operator<<(LPCWSTR lpsz) { ::OutputDebugStringW(lpsz ? lpsz : L"(NULL)"); return *this; }
CDumpContext& CDumpContext::operator<<(LPCSTR lpsz) { ::OutputDebugStringA(lpsz ? lpsz : "(NULL)"); return *this; }

CDumpContext& CDumpContext::operator<<(const void* lp)
{
    char buf[32];
    _snprintf(buf, sizeof(buf), "$%p", lp);
    return *this << (LPCSTR)buf;
}

CDumpContext& CDumpContext::operator<<(const CObject* pOb)
{
    if (pOb == NULL)
        return *this << "NULL";
    pOb->Dump(*this);
    return *this;
}

CDumpContext& CDumpContext::operator<<(const CObject& ob) { return *this << &ob; }

#define AFX_DUMP_NUMBER(type, fmt) \
    CDumpContext& CDumpContext::operator<<(type n) \
    { \
        char buf[64]; \
        _snprintf(buf, sizeof(buf), fmt, n); \
        return *this << (LPCSTR)buf; \
    }
AFX_DUMP_NUMBER(int, "%d")
AFX_DUMP_NUMBER(unsigned int, "%u")
AFX_DUMP_NUMBER(long, "%ld")
AFX_DUMP_NUMBER(unsigned long, "%lu")
AFX_DUMP_NUMBER(LONGLONG, "%I64d")
AFX_DUMP_NUMBER(ULONGLONG, "%I64u")
AFX_DUMP_NUMBER(double, "%f")
