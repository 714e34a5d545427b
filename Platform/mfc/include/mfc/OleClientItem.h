// COleClientItem: an embedded or linked OLE object held by a container, with
// its own storage in memory. This layer keeps only what a canvas needs:
// creating the object, updating it, offering it for the clipboard and
// closing it.
#pragma once
#include "OleException.h"

class COleDataSource;

class AFX_CORE_API COleClientItem
{
public:
    COleClientItem();
    virtual ~COleClientItem();
    COleClientItem(const COleClientItem&) = delete;
    COleClientItem& operator=(const COleClientItem&) = delete;

    BOOL CreateNewItem(REFCLSID clsid, OLERENDER render = OLERENDER_DRAW, CLIPFORMAT cfFormat = 0,
                       LPFORMATETC lpFormatEtc = NULL);
    BOOL CreateFromFile(LPCTSTR lpszFileName, REFCLSID clsid = GUID_NULL, OLERENDER render = OLERENDER_DRAW,
                        CLIPFORMAT cfFormat = 0, LPFORMATETC lpFormatEtc = NULL);
    BOOL CreateLinkFromFile(LPCTSTR lpszFileName, OLERENDER render = OLERENDER_DRAW, CLIPFORMAT cfFormat = 0,
                            LPFORMATETC lpFormatEtc = NULL);

    // Brings a linked or embedded object up to date (errors are ignored).
    void UpdateLink();
    // Adds the object's own formats ("Embed Source") to a data source.
    void GetClipboardData(COleDataSource* pDataSource, BOOL bIncludeLink = FALSE, LPPOINT lpOffset = NULL,
                          LPSIZE lpSize = NULL);
    // Closes and lets go of the object and its storage.
    void Release(OLECLOSE dwCloseOption = OLECLOSE_NOSAVE);

    BOOL IsEmpty() const { return m_lpObject == NULL; }

    LPOLEOBJECT m_lpObject;

protected:
    BOOL CreateStorage();
    BOOL FinishCreate(HRESULT hr);

    LPLOCKBYTES m_lpLockBytes;
    LPSTORAGE m_lpStorage;
};
