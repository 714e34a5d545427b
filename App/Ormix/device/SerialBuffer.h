#pragma once
// The bytes a serial port delivered that no complete frame has taken yet.
// Frames are found in the stream: a frame may arrive split over several
// reads, two may come in one read, and noise may come before one.

#include <afx.h>
#include <string>

#include "CSWrapper.h"

class CSerialBuffer
{
public:
    CSerialBuffer();

    // Appends count bytes; the caller holds m_cs.
    void AddData(const BYTE* data, UINT count);
    // Empties the buffer under m_cs.
    void Flush();
    size_t GetLength() const { return m_data.size(); }

    // Appends a chunk read from the port. A chunk that itself begins a frame
    // (the family id and 0x02 in byte 7) while the buffer still holds the
    // first part of another means that part's rest was lost: it is dropped
    // and counted in dropped. A chunk too short to show byte 7 is no proof:
    // a frame's rest may begin with the family's bytes, so the question waits
    // for the bytes that follow it. The caller holds m_cs.
    void AddChunk(const BYTE* data, UINT count, BYTE hi, BYTE lo, size_t& dropped);

    // Takes the first complete frame that begins with the family id (hi, lo)
    // and carries 0x02 in byte 7; bytes before it that begin no frame are
    // dropped and counted in dropped. FALSE while no complete frame is there
    // (a frame's first part stays for the rest). The caller holds m_cs.
    BOOL TakeFrame(BYTE hi, BYTE lo, BYTE out[64], size_t& dropped);

    // Milliseconds since bytes were last added (0 when empty).
    DWORD GetIdleMs() const;

    CCSWrapper m_cs;
    std::string m_data;
    LONG m_nFlag;
    size_t m_nPosition;
    size_t m_nUnread;

private:
    // Decides a possible frame start once 8 bytes from it are in.
    void ResolvePossibleStart(BYTE lo, size_t& dropped);

    ULONGLONG m_ullLastAdd;
    // Where a short chunk that may begin a new frame was appended; npos when
    // there is none to decide.
    size_t m_nPossibleStart;
};
