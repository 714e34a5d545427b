// COleCurrency: a CURRENCY value (64-bit integer, four decimals) with a status.
#pragma once
#include <windows.h>
#include <oleauto.h>

class COleCurrency
{
public:
    enum CurrencyStatus { valid = 0, invalid = 1, null = 2 };

    COleCurrency() : m_status(valid) { m_cur.int64 = 0; }
    COleCurrency(CURRENCY cySrc) : m_cur(cySrc), m_status(valid) {}
    COleCurrency(long nUnits, long nFractionalUnits) : m_status(valid) { SetCurrency(nUnits, nFractionalUnits); }

    CurrencyStatus GetStatus() const { return m_status; }
    void SetStatus(CurrencyStatus status) { m_status = status; }

    // nFractionalUnits are ten-thousandths of a unit.
    void SetCurrency(long nUnits, long nFractionalUnits)
    {
        m_cur.int64 = (LONGLONG)nUnits * 10000 + nFractionalUnits;
        m_status = valid;
    }

    const COleCurrency& operator=(CURRENCY cySrc)
    {
        m_cur = cySrc;
        m_status = valid;
        return *this;
    }

    operator CURRENCY() const { return m_cur; }

    CURRENCY m_cur;
    CurrencyStatus m_status;
};
