#include "PendingRequestList.h"

void CPendingRequestList::Add(const PendingRequest& request)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_requests.push_back(request);
}

bool CPendingRequestList::RemoveFirst(const Predicate& match, PendingRequest* removed)
{
    std::lock_guard<std::mutex> lock(m_lock);
    for (auto it = m_requests.begin(); it != m_requests.end(); ++it)
    {
        if (match(*it))
        {
            if (removed)
                *removed = *it;
            m_requests.erase(it);
            return true;
        }
    }
    return false;
}

std::vector<PendingRequest> CPendingRequestList::RemoveAll(const Predicate& match)
{
    std::vector<PendingRequest> removed;
    std::lock_guard<std::mutex> lock(m_lock);
    for (auto it = m_requests.begin(); it != m_requests.end();)
    {
        if (match(*it))
        {
            removed.push_back(*it);
            it = m_requests.erase(it);
        }
        else
            ++it;
    }
    return removed;
}

void CPendingRequestList::Clear()
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_requests.clear();
}

std::vector<PendingRequest> CPendingRequestList::Snapshot() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return std::vector<PendingRequest>(m_requests.begin(), m_requests.end());
}

size_t CPendingRequestList::GetCount() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_requests.size();
}

bool CPendingRequestList::IsEmpty() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_requests.empty();
}

CPendingRequestList& GetPendingRequests()
{
    static CPendingRequestList table;
    return table;
}
