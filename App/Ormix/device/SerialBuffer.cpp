#include "SerialBuffer.h"

#include <cstring>

#include "LockMgr.h"

CSerialBuffer::CSerialBuffer()
    : m_nFlag(1), m_nPosition(0), m_nUnread(0), m_ullLastAdd(0), m_nPossibleStart(std::string::npos)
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
    m_nPossibleStart = std::string::npos;
}

void CSerialBuffer::AddChunk(const BYTE* data, UINT count, BYTE hi, BYTE lo, size_t& dropped)
{
    if (data == NULL || count == 0)
        return;
    // An emptied buffer has nothing left to decide.
    if (m_data.empty() || m_nPossibleStart > m_data.size())
        m_nPossibleStart = std::string::npos;
    if (!m_data.empty() && data[0] == hi)
    {
        if (count >= 8)
        {
            if (data[1] == lo && data[7] == 0x02)
            {
                dropped += m_data.size();
                m_data.clear();
                m_nPossibleStart = std::string::npos;
            }
        }
        else if (m_nPossibleStart == std::string::npos)
        {
            m_nPossibleStart = m_data.size();
        }
    }
    AddData(data, count);
    ResolvePossibleStart(lo, dropped);
}

void CSerialBuffer::ResolvePossibleStart(BYTE lo, size_t& dropped)
{
    if (m_nPossibleStart == std::string::npos || m_nPossibleStart > m_data.size())
    {
        m_nPossibleStart = std::string::npos;
        return;
    }
    const size_t at = m_nPossibleStart;
    if (m_data.size() < at + 8)
        return;
    m_nPossibleStart = std::string::npos;
    if (static_cast<BYTE>(m_data[at + 1]) == lo && static_cast<BYTE>(m_data[at + 7]) == 0x02)
    {
        dropped += at;
        m_data.erase(0, at);
    }
}

DWORD CSerialBuffer::GetIdleMs() const
{
    if (m_data.empty())
        return 0;
    return static_cast<DWORD>(::GetTickCount64() - m_ullLastAdd);
}

BOOL CSerialBuffer::TakeFrame(BYTE hi, BYTE lo, BYTE out[64], size_t& dropped)
{
    if (m_nPossibleStart != std::string::npos && m_nPossibleStart > m_data.size())
        m_nPossibleStart = std::string::npos;
    // Which bytes belong to the frame is open until the possible start is
    // decided; a whole frame from the front holds it as one of its values.
    if (m_nPossibleStart != std::string::npos)
    {
        if (m_data.size() < 64)
        {
            m_nUnread = m_data.size();
            return FALSE;
        }
        m_nPossibleStart = std::string::npos;
    }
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
