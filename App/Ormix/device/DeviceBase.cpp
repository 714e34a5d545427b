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
    std::vector<int> out;
    for (const Awaited& a : m_awaited)
        out.push_back(a.instance);
    return out;
}

size_t CDeviceBase::GetAwaitedCount()
{
    std::lock_guard<std::mutex> lock(m_awaitedLock);
    return m_awaited.size();
}

void CDeviceBase::AddAwaited(int instance)
{
    std::lock_guard<std::mutex> lock(m_awaitedLock);
    for (const Awaited& a : m_awaited)
        if (a.instance == instance)
            return;
    m_awaited.push_back(Awaited{instance, ::GetTickCount64()});
}

void CDeviceBase::RemoveAwaitedOnce(int instance)
{
    std::lock_guard<std::mutex> lock(m_awaitedLock);
    auto it = std::find_if(m_awaited.begin(), m_awaited.end(), [instance](const Awaited& a) { return a.instance == instance; });
    if (it != m_awaited.end())
        m_awaited.erase(it);
}

std::vector<int> CDeviceBase::TakeAwaited()
{
    std::lock_guard<std::mutex> lock(m_awaitedLock);
    std::vector<int> taken;
    for (const Awaited& a : m_awaited)
        taken.push_back(a.instance);
    m_awaited.clear();
    return taken;
}

std::vector<int> CDeviceBase::TakeOverdue(ULONGLONG now, ULONGLONG timeoutMs)
{
    std::lock_guard<std::mutex> lock(m_awaitedLock);
    std::vector<int> taken;
    for (auto it = m_awaited.begin(); it != m_awaited.end();)
    {
        if (now >= it->since + timeoutMs)
        {
            taken.push_back(it->instance);
            it = m_awaited.erase(it);
        }
        else
            ++it;
    }
    return taken;
}

ULONGLONG CDeviceBase::NextOverdue(ULONGLONG timeoutMs)
{
    std::lock_guard<std::mutex> lock(m_awaitedLock);
    ULONGLONG next = 0;
    for (const Awaited& a : m_awaited)
        if (next == 0 || a.since + timeoutMs < next)
            next = a.since + timeoutMs;
    return next;
}
