// COleDataSource: data offered for OLE transfer (the clipboard), held as
// cached media by format. It is itself the IDataObject the clipboard takes.
#pragma once
#include "OleException.h"
#include <vector>

class AFX_CORE_API COleDataSource : public IDataObject
{
public:
    COleDataSource();
    virtual ~COleDataSource();

    // The source takes the medium (it frees it with ReleaseStgMedium).
    void CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, LPFORMATETC lpFormatEtc = NULL);
    void CacheData(CLIPFORMAT cfFormat, LPSTGMEDIUM lpStgMedium, LPFORMATETC lpFormatEtc = NULL);
    void Empty();

    // Puts the source on the clipboard, which owns it from then on: the
    // caller must not use or delete it afterwards (also when this throws
    // the COleException of the failed call).
    void SetClipboard();
    static void PASCAL FlushClipboard();
    static COleDataSource* PASCAL GetClipboardOwner();

    // IUnknown and IDataObject.
    STDMETHOD(QueryInterface)(REFIID riid, void** ppv) override;
    STDMETHOD_(ULONG, AddRef)() override;
    STDMETHOD_(ULONG, Release)() override;
    STDMETHOD(GetData)(FORMATETC* pFormat, STGMEDIUM* pMedium) override;
    STDMETHOD(GetDataHere)(FORMATETC* pFormat, STGMEDIUM* pMedium) override;
    STDMETHOD(QueryGetData)(FORMATETC* pFormat) override;
    STDMETHOD(GetCanonicalFormatEtc)(FORMATETC* pIn, FORMATETC* pOut) override;
    STDMETHOD(SetData)(FORMATETC* pFormat, STGMEDIUM* pMedium, BOOL fRelease) override;
    STDMETHOD(EnumFormatEtc)(DWORD dwDirection, IEnumFORMATETC** ppEnum) override;
    STDMETHOD(DAdvise)(FORMATETC* pFormat, DWORD advf, IAdviseSink* pSink, DWORD* pdwConnection) override;
    STDMETHOD(DUnadvise)(DWORD dwConnection) override;
    STDMETHOD(EnumDAdvise)(IEnumSTATDATA** ppEnum) override;

private:
    struct Entry
    {
        FORMATETC format;
        STGMEDIUM medium;
    };
    const Entry* Find(const FORMATETC* pFormat) const;

    LONG m_nRefs;
    std::vector<Entry> m_entries;
};
