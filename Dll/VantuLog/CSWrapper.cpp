#include "CSWrapper.h"

CCSWrapper::CCSWrapper()
    : m_nEnterCount(0)
{
    ::InitializeCriticalSection(&m_cs);
}

CCSWrapper::~CCSWrapper()
{
    ::DeleteCriticalSection(&m_cs);
}

void CCSWrapper::Enter()
{
    ::EnterCriticalSection(&m_cs);
    ++m_nEnterCount;
}

void CCSWrapper::Leave()
{
    --m_nEnterCount;
    ::LeaveCriticalSection(&m_cs);
}

BOOL CCSWrapper::TryEnter()
{
    if (!::TryEnterCriticalSection(&m_cs))
        return FALSE;
    ++m_nEnterCount;
    return TRUE;
}
