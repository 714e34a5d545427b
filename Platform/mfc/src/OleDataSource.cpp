// COleDataSource: a small IDataObject over a list of cached media.
#include "mfc/OleDataSource.h"
#include <shlobj.h>

namespace {
COleDataSource* g_pClipboardSource = NULL;

// A copy of a cached medium for a receiver, who releases it.
HRESULT CopyMedium(const STGMEDIUM& from, CLIPFORMAT cf, STGMEDIUM* to)
{
    ZeroMemory(to, sizeof(*to));
    to->tymed = from.tymed;
    switch (from.tymed)
    {
    case TYMED_HGLOBAL:
    {
        // OleDuplicateData fails on an empty block; an empty block is copied as one.
        const SIZE_T size = ::GlobalSize(from.hGlobal);
        HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, size);
        if (h == NULL)
            return E_OUTOFMEMORY;
        if (size > 0)
        {
            void* src = ::GlobalLock(from.hGlobal);
            void* dst = ::GlobalLock(h);
            if (src == NULL || dst == NULL)
            {
                if (src) ::GlobalUnlock(from.hGlobal);
                if (dst) ::GlobalUnlock(h);
                ::GlobalFree(h);
                return E_OUTOFMEMORY;
            }
            memcpy(dst, src, size);
            ::GlobalUnlock(from.hGlobal);
            ::GlobalUnlock(h);
        }
        to->hGlobal = h;
        return S_OK;
    }
    case TYMED_ISTREAM:
        to->pstm = from.pstm;
        if (to->pstm) to->pstm->AddRef();
        return S_OK;
    case TYMED_ISTORAGE:
        to->pstg = from.pstg;
        if (to->pstg) to->pstg->AddRef();
        return S_OK;
    default:
    {
        HANDLE h = ::OleDuplicateData(from.hGlobal, cf, 0);
        if (h == NULL)
            return E_OUTOFMEMORY;
        to->hGlobal = (HGLOBAL)h;
        return S_OK;
    }
    }
}
} // namespace

COleDataSource::COleDataSource() : m_nRefs(1) {}

COleDataSource::~COleDataSource()
{
    if (g_pClipboardSource == this)
        g_pClipboardSource = NULL;
    Empty();
}

void COleDataSource::Empty()
{
    for (Entry& entry : m_entries)
        ::ReleaseStgMedium(&entry.medium);
    m_entries.clear();
}

void COleDataSource::CacheData(CLIPFORMAT cfFormat, LPSTGMEDIUM lpStgMedium, LPFORMATETC lpFormatEtc)
{
    if (lpStgMedium == NULL)
        AfxThrowInvalidArgException();
    Entry entry;
    if (lpFormatEtc != NULL)
        entry.format = *lpFormatEtc;
    else
    {
        entry.format.ptd = NULL;
        entry.format.dwAspect = DVASPECT_CONTENT;
        entry.format.lindex = -1;
        entry.format.tymed = lpStgMedium->tymed;
    }
    entry.format.cfFormat = cfFormat;
    entry.medium = *lpStgMedium;
    // A format cached again replaces the earlier medium.
    for (Entry& old : m_entries)
    {
        if (old.format.cfFormat == cfFormat && old.format.tymed == entry.format.tymed && old.format.dwAspect == entry.format.dwAspect)
        {
            ::ReleaseStgMedium(&old.medium);
            old = entry;
            return;
        }
    }
    m_entries.push_back(entry);
}

void COleDataSource::CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, LPFORMATETC lpFormatEtc)
{
    STGMEDIUM medium = {};
    medium.tymed = TYMED_HGLOBAL;
    medium.hGlobal = hGlobal;
    medium.pUnkForRelease = NULL;
    CacheData(cfFormat, &medium, lpFormatEtc);
}

void COleDataSource::SetClipboard()
{
    const HRESULT hr = ::OleSetClipboard(this);
    if (SUCCEEDED(hr))
        g_pClipboardSource = this;
    Release();
    if (FAILED(hr))
        AfxThrowOleException(hr);
}

void PASCAL COleDataSource::FlushClipboard()
{
    ::OleFlushClipboard();
}

COleDataSource* PASCAL COleDataSource::GetClipboardOwner()
{
    if (g_pClipboardSource != NULL && ::OleIsCurrentClipboard(g_pClipboardSource) == S_OK)
        return g_pClipboardSource;
    return NULL;
}

const COleDataSource::Entry* COleDataSource::Find(const FORMATETC* pFormat) const
{
    if (pFormat == NULL)
        return NULL;
    for (const Entry& entry : m_entries)
    {
        if (entry.format.cfFormat == pFormat->cfFormat && (entry.format.tymed & pFormat->tymed) != 0
            && entry.format.dwAspect == pFormat->dwAspect)
            return &entry;
    }
    return NULL;
}

STDMETHODIMP COleDataSource::QueryInterface(REFIID riid, void** ppv)
{
    if (ppv == NULL)
        return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDataObject))
    {
        *ppv = static_cast<IDataObject*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = NULL;
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) COleDataSource::AddRef()
{
    return (ULONG)::InterlockedIncrement(&m_nRefs);
}

STDMETHODIMP_(ULONG) COleDataSource::Release()
{
    const LONG n = ::InterlockedDecrement(&m_nRefs);
    if (n == 0)
        delete this;
    return (ULONG)n;
}

STDMETHODIMP COleDataSource::GetData(FORMATETC* pFormat, STGMEDIUM* pMedium)
{
    if (pFormat == NULL || pMedium == NULL)
        return E_INVALIDARG;
    const Entry* entry = Find(pFormat);
    if (entry == NULL)
        return DV_E_FORMATETC;
    return CopyMedium(entry->medium, entry->format.cfFormat, pMedium);
}

STDMETHODIMP COleDataSource::GetDataHere(FORMATETC*, STGMEDIUM*)
{
    return E_NOTIMPL;
}

STDMETHODIMP COleDataSource::QueryGetData(FORMATETC* pFormat)
{
    return Find(pFormat) != NULL ? S_OK : DV_E_FORMATETC;
}

STDMETHODIMP COleDataSource::GetCanonicalFormatEtc(FORMATETC*, FORMATETC* pOut)
{
    if (pOut != NULL)
        pOut->ptd = NULL;
    return DATA_S_SAMEFORMATETC;
}

STDMETHODIMP COleDataSource::SetData(FORMATETC*, STGMEDIUM*, BOOL)
{
    return E_NOTIMPL;
}

STDMETHODIMP COleDataSource::EnumFormatEtc(DWORD dwDirection, IEnumFORMATETC** ppEnum)
{
    if (ppEnum == NULL)
        return E_POINTER;
    *ppEnum = NULL;
    if (dwDirection != DATADIR_GET)
        return E_NOTIMPL;
    std::vector<FORMATETC> formats;
    for (const Entry& entry : m_entries)
        formats.push_back(entry.format);
    return ::SHCreateStdEnumFmtEtc((UINT)formats.size(), formats.empty() ? NULL : formats.data(), ppEnum);
}

STDMETHODIMP COleDataSource::DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*)
{
    return OLE_E_ADVISENOTSUPPORTED;
}

STDMETHODIMP COleDataSource::DUnadvise(DWORD)
{
    return OLE_E_ADVISENOTSUPPORTED;
}

STDMETHODIMP COleDataSource::EnumDAdvise(IEnumSTATDATA**)
{
    return OLE_E_ADVISENOTSUPPORTED;
}
