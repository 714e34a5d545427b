#pragma once
// Replies pushed out of a full receive queue: counted by the queue, told in
// the log at most once a second with the number lost since the last line,
// so that a flood that overfills a queue does not flood the log as well.

#include <afx.h>

class CReceiveDropLog
{
public:
    explicit CReceiveDropLog(const wchar_t* queueName);

    // dropped replies were just pushed out; call without the queue's lock.
    void Note(LONG dropped);

private:
    const wchar_t* m_queueName;
    volatile LONG m_nUnreported;
    volatile LONGLONG m_lastReport;
};
