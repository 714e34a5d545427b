#include "DeviceException.h"

#include "Loggable.h"

void LogDeviceException(CException* e, LPCWSTR where)
{
    if (e == NULL)
        return;
    wchar_t text[1025] = L"";
    e->GetErrorMessage(text, 1024);
    text[1024] = L'\0';
    CString className(L"CException");
    CRuntimeClass* rc = e->GetRuntimeClass();
    if (rc != NULL && rc->m_lpszClassName != NULL)
        className = CString(rc->m_lpszClassName);
    CString format;
    format.Format(L"[예외] Unknown %%s exception in %s - %%s", where);
    CLoggable::AddLogLine(5, 0, (LPCWSTR)format, (LPCWSTR)className, text);
    e->Delete();
}
