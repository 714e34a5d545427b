#include "mfc/OleClientItem.h"
#include "mfc/OleDataSource.h"

COleClientItem::COleClientItem() : m_lpObject(NULL), m_lpLockBytes(NULL), m_lpStorage(NULL) {}

COleClientItem::~COleClientItem()
{
    Release();
}

BOOL COleClientItem::CreateStorage()
{
    if (m_lpStorage != NULL)
        return TRUE;
    if (FAILED(::CreateILockBytesOnHGlobal(NULL, TRUE, &m_lpLockBytes)))
        return FALSE;
    if (FAILED(::StgCreateDocfileOnILockBytes(m_lpLockBytes, STGM_SHARE_EXCLUSIVE | STGM_CREATE | STGM_READWRITE, 0,
                                              &m_lpStorage)))
    {
        m_lpLockBytes->Release();
        m_lpLockBytes = NULL;
        return FALSE;
    }
    return TRUE;
}

BOOL COleClientItem::FinishCreate(HRESULT hr)
{
    if (FAILED(hr) || m_lpObject == NULL)
    {
        Release();
        return FALSE;
    }
    ::OleSetContainedObject(m_lpObject, TRUE);
    return TRUE;
}

BOOL COleClientItem::CreateNewItem(REFCLSID clsid, OLERENDER render, CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc)
{
    Release();
    if (!CreateStorage())
        return FALSE;
    FORMATETC format = {};
    if (lpFormatEtc == NULL && cfFormat != 0)
    {
        format.cfFormat = cfFormat;
        format.dwAspect = DVASPECT_CONTENT;
        format.lindex = -1;
        format.tymed = TYMED_NULL;
        lpFormatEtc = &format;
    }
    const HRESULT hr = ::OleCreate(clsid, IID_IOleObject, render, lpFormatEtc, NULL, m_lpStorage, (void**)&m_lpObject);
    return FinishCreate(hr);
}

BOOL COleClientItem::CreateFromFile(LPCTSTR lpszFileName, REFCLSID clsid, OLERENDER render, CLIPFORMAT,
                                    LPFORMATETC lpFormatEtc)
{
    Release();
    if (lpszFileName == NULL || !CreateStorage())
        return FALSE;
    const HRESULT hr = ::OleCreateFromFile(clsid, lpszFileName, IID_IOleObject, render, lpFormatEtc, NULL, m_lpStorage,
                                           (void**)&m_lpObject);
    return FinishCreate(hr);
}

BOOL COleClientItem::CreateLinkFromFile(LPCTSTR lpszFileName, OLERENDER render, CLIPFORMAT, LPFORMATETC lpFormatEtc)
{
    Release();
    if (lpszFileName == NULL || !CreateStorage())
        return FALSE;
    const HRESULT hr = ::OleCreateLinkToFile(lpszFileName, IID_IOleObject, render, lpFormatEtc, NULL, m_lpStorage,
                                             (void**)&m_lpObject);
    return FinishCreate(hr);
}

void COleClientItem::UpdateLink()
{
    if (m_lpObject != NULL)
        m_lpObject->Update();
}

void COleClientItem::GetClipboardData(COleDataSource* pDataSource, BOOL, LPPOINT, LPSIZE)
{
    if (pDataSource == NULL || m_lpObject == NULL)
        return;
    IPersistStorage* pPersist = NULL;
    if (FAILED(m_lpObject->QueryInterface(IID_IPersistStorage, (void**)&pPersist)) || pPersist == NULL)
        return;
    LPLOCKBYTES lpLockBytes = NULL;
    LPSTORAGE lpStorage = NULL;
    HRESULT hr = ::CreateILockBytesOnHGlobal(NULL, TRUE, &lpLockBytes);
    if (SUCCEEDED(hr))
        hr = ::StgCreateDocfileOnILockBytes(lpLockBytes, STGM_SHARE_EXCLUSIVE | STGM_CREATE | STGM_READWRITE, 0,
                                            &lpStorage);
    if (SUCCEEDED(hr))
        hr = ::OleSave(pPersist, lpStorage, FALSE);
    pPersist->SaveCompleted(NULL);
    pPersist->Release();
    if (lpLockBytes != NULL)
        lpLockBytes->Release();
    if (FAILED(hr))
    {
        if (lpStorage != NULL)
            lpStorage->Release();
        return;
    }
    STGMEDIUM medium = {};
    medium.tymed = TYMED_ISTORAGE;
    medium.pstg = lpStorage;
    FORMATETC format = {};
    format.cfFormat = (CLIPFORMAT)::RegisterClipboardFormatW(L"Embed Source");
    format.dwAspect = DVASPECT_CONTENT;
    format.lindex = -1;
    format.tymed = TYMED_ISTORAGE;
    pDataSource->CacheData(format.cfFormat, &medium, &format);
}

void COleClientItem::Release(OLECLOSE dwCloseOption)
{
    if (m_lpObject != NULL)
    {
        m_lpObject->Close(dwCloseOption);
        m_lpObject->Release();
        m_lpObject = NULL;
    }
    if (m_lpStorage != NULL)
    {
        m_lpStorage->Release();
        m_lpStorage = NULL;
    }
    if (m_lpLockBytes != NULL)
    {
        m_lpLockBytes->Release();
        m_lpLockBytes = NULL;
    }
}
