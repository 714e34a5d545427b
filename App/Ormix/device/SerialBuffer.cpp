#include "SerialBuffer.h"

#include <cstring>

#include "LockMgr.h"

CSerialBuffer::CSerialBuffer() : m_nFlag(1), m_nPosition(0), m_nUnread(0), m_ullLastAdd(0)
{
}

void CSerialBuffer::AddData(const BYTE* data, UINT count)
{
    if (data == NULL || count == 0)
        return;
    m_data.append(reinterpret_cast<const char*>(data), count);
    m_nUnread += count;
    m_ullLastAdd = ::GetTickCount64();
}

void CSerialBuffer::Flush()
{
    CLockMgr<CCSWrapper> lock(m_cs, TRUE);
    m_data.clear();
    m_nPosition = 0;
    m_nUnread = 0;
}

void CSerialBuffer::AddChunk(const BYTE* data, UINT count, BYTE hi, BYTE lo, size_t& dropped)
{
    if (data == NULL || count == 0)
        return;
    const BOOL beginsFrame = data[0] == hi && (count < 2 || data[1] == lo) && (count < 8 || data[7] == 0x02);
    if (beginsFrame && !m_data.empty())
    {
        dropped += m_data.size();
        m_data.clear();
    }
    AddData(data, count);
}

DWORD CSerialBuffer::GetIdleMs() const
{
    if (m_data.empty())
        return 0;
    return static_cast<DWORD>(::GetTickCount64() - m_ullLastAdd);
}

BOOL CSerialBuffer::TakeFrame(BYTE hi, BYTE lo, BYTE out[64], size_t& dropped)
{
    for (;;)
    {
        const size_t n = m_data.size();
        size_t start = 0;
        while (start < n)
        {
            const BYTE b0 = static_cast<BYTE>(m_data[start]);
            if (b0 == hi && (start + 1 >= n || static_cast<BYTE>(m_data[start + 1]) == lo))
                break;
            ++start;
        }
        if (start > 0)
        {
            m_data.erase(0, start);
            dropped += start;
        }
        const size_t left = m_data.size();
        if (left >= 8 && static_cast<BYTE>(m_data[7]) != 0x02)
        {
            // The family id by chance, not a frame: look further on.
            m_data.erase(0, 1);
            ++dropped;
            continue;
        }
        if (left < 64)
        {
            m_nUnread = left;
            return FALSE;
        }
        std::memcpy(out, m_data.data(), 64);
        m_data.erase(0, 64);
        m_nUnread = m_data.size();
        return TRUE;
    }
}
