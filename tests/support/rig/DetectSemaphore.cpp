#include "DetectSemaphore.h"

#include <afx.h>

#include "AppServices.h"

void NameDetectSemaphore(const wchar_t* tag)
{
    CString name;
    name.Format(L"DeviceInfo_Semaphore_DeviceDetect-%s-%lu", tag, static_cast<unsigned long>(::GetCurrentProcessId()));
    SetDetectSemaphoreName(name);
}
