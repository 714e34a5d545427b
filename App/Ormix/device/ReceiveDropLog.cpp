#include "ReceiveDropLog.h"

#include "Loggable.h"

namespace
{
const ULONGLONG REPORT_PERIOD_MS = 1000;
}

CReceiveDropLog::CReceiveDropLog(const wchar_t* queueName)
    : m_queueName(queueName),
      m_nUnreported(0),
      m_lastReport(0)
{
}

void CReceiveDropLog::Note(LONG dropped)
{
    if (dropped <= 0)
        return;
    ::InterlockedExchangeAdd(&m_nUnreported, dropped);
    const LONGLONG now = static_cast<LONGLONG>(::GetTickCount64());
    const LONGLONG last = m_lastReport;
    if (last != 0 && now - last < static_cast<LONGLONG>(REPORT_PERIOD_MS))
        return;
    // One thread reports the period's drops.
    if (::InterlockedCompareExchange64(&m_lastReport, now, last) != last)
        return;
    const LONG count = ::InterlockedExchange(&m_nUnreported, 0);
    if (count > 0)
        CLoggable::AddLogLine(4, 0, L"%s: receive queue full, %ld replies dropped (the oldest first)", m_queueName,
                              static_cast<long>(count));
}
