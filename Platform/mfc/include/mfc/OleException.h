// COleException: a failed OLE call, carrying its status code.
#pragma once
#include "Exception.h"
#include <ole2.h>

class AFX_CORE_API COleException : public CException
{
    DECLARE_DYNAMIC(COleException)
public:
    COleException();
    virtual ~COleException();
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const override;

    static SCODE PASCAL Process(const CException* pAnyException);

    SCODE m_sc;
};

AFX_CORE_API void AFXAPI AfxThrowOleException(SCODE sc);
