// A counted critical section; taken through CLockMgr<CCSWrapper>.
#pragma once

#include <windows.h>
#include "VantuLogExport.h"

class VANTULOG_API CCSWrapper
{
public:
    CCSWrapper();
    virtual ~CCSWrapper();

    void Enter();
    void Leave();
    // Enters only when no other thread holds it; TRUE when entered.
    BOOL TryEnter();

    // Current number of entries (the owner may have entered more than once);
    // for inspection only, never for decisions.
    LONG GetEnterCount() const { return m_nEnterCount; }

private:
    CCSWrapper(const CCSWrapper&) = delete;
    CCSWrapper& operator=(const CCSWrapper&) = delete;

    CRITICAL_SECTION m_cs;
    LONG m_nEnterCount;
};
