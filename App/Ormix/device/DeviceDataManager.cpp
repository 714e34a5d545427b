#include "DeviceDataManager.h"

#include "Loggable.h"

CDeviceDataManager::CDeviceDataManager(CDSPDeviceAgent* owner, int instance)
    : m_owner(owner)
    , m_instance(instance)
    , m_address(L"1.2.3.4")
    , m_uuid(GUID())
{
}

CDeviceDataManager::~CDeviceDataManager()
{
}

void CDeviceDataManager::Serialize(CArchive& ar)
{
    m_image.Serialize(ar);
}

void CDeviceDataManager::SerializeChannel(CArchive& ar, UINT ch)
{
    m_image.SerializeChannel(ar, ch);
}

void CDeviceDataManager::Initialize(const std::string& family)
{
    try
    {
        m_image.ResetDefaults(family);
    }
    catch (CException* e)
    {
        wchar_t message[1024] = { 0 };
        e->GetErrorMessage(message, 1024);
        CString kind(L"CException");
        CRuntimeClass* runtimeClass = e->GetRuntimeClass();
        if (runtimeClass && runtimeClass->m_lpszClassName)
            kind = CString(runtimeClass->m_lpszClassName);
        CLoggable::AddLogLine(5, 0, L"[예외] Unknown %s exception in CDeviceDataManager::Initialize - %s",
                              static_cast<LPCWSTR>(kind), message);
        e->Delete();
    }
}
