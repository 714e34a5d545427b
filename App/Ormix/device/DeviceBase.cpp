#include "DeviceBase.h"

#include <algorithm>

#include "DeviceHandler.h"
#include "Loggable.h"
#include "VantuUtil.h"

CDeviceBase::CDeviceBase(CDeviceHandler* owner) : m_pOwner(owner)
{
}

CDeviceBase::~CDeviceBase()
{
}

BOOL CDeviceBase::Write()
{
    if (m_pOwner == NULL)
        return FALSE;
    CDevicePacket request;
    if (!m_pOwner->PopSend(request, TRUE))
        return FALSE;
    return WritePacket(request);
}

void CDeviceBase::LogError(LPCWSTR what, DWORD error)
{
    CString text = GetErrorMessage(error, 0);
    CLoggable::AddLogLine(4, 0, L"%s failed with error : %s\n", what, (LPCWSTR)text);
}

BOOL CDeviceBase::OnOtherEvent(DWORD /*result*/)
{
    return TRUE;
}

std::vector<int> CDeviceBase::GetAwaited()
{
    std::lock_guard<std::mutex> lock(m_awaitedLock);
    return m_awaited;
}

size_t CDeviceBase::GetAwaitedCount()
{
    std::lock_guard<std::mutex> lock(m_awaitedLock);
    return m_awaited.size();
}

void CDeviceBase::AddAwaited(int instance)
{
    std::lock_guard<std::mutex> lock(m_awaitedLock);
    if (std::find(m_awaited.begin(), m_awaited.end(), instance) == m_awaited.end())
        m_awaited.push_back(instance);
}

void CDeviceBase::RemoveAwaitedOnce(int instance)
{
    std::lock_guard<std::mutex> lock(m_awaitedLock);
    auto it = std::find(m_awaited.begin(), m_awaited.end(), instance);
    if (it != m_awaited.end())
        m_awaited.erase(it);
}

std::vector<int> CDeviceBase::TakeAwaited()
{
    std::lock_guard<std::mutex> lock(m_awaitedLock);
    std::vector<int> taken;
    taken.swap(m_awaited);
    return taken;
}
