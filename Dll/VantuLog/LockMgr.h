// Scoped lock over a lockable object with Enter() and Leave() (CCSWrapper).
#pragma once

#include <windows.h>

template <class T>
class CLockMgr
{
public:
    CLockMgr(T& lockObject, BOOL bLock)
        : m_pLockObject(&lockObject), m_bLocked(bLock)
    {
        if (m_bLocked)
            m_pLockObject->Enter();
    }

    virtual ~CLockMgr()
    {
        if (m_bLocked)
            m_pLockObject->Leave();
    }

    // A copy would leave the section a second time.
    CLockMgr(const CLockMgr&) = delete;
    CLockMgr& operator=(const CLockMgr&) = delete;

private:
    T* m_pLockObject;
    BOOL m_bLocked;
};
