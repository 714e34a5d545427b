#include "PeerSerialEndpoint.h"

#include <cstdio>

namespace peer {

CPeerSerialEndpoint::CPeerSerialEndpoint(Handler onFrame, SentHook onSent)
    : CPeerEndpoint(std::move(onSent)), m_onFrame(std::move(onFrame))
{
}

CPeerSerialEndpoint::~CPeerSerialEndpoint()
{
    Close();
}

static std::string SystemError(const char* what)
{
    char text[96];
    std::snprintf(text, sizeof text, "%s failed (%lu)", what, GetLastError());
    return text;
}

bool CPeerSerialEndpoint::Open(const std::string& portName, std::string& error)
{
    std::wstring path = L"\\\\.\\";
    for (char c : portName)
        path += static_cast<wchar_t>(static_cast<unsigned char>(c));
    m_port = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                         FILE_FLAG_OVERLAPPED, nullptr);
    if (m_port == INVALID_HANDLE_VALUE) {
        error = SystemError("CreateFile") + " for " + portName;
        return false;
    }
    SetupComm(m_port, 4096, 4096);
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    GetCommState(m_port, &dcb);
    dcb.BaudRate = CBR_115200;
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fBinary = TRUE;
    dcb.fParity = FALSE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fRtsControl = RTS_CONTROL_ENABLE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fErrorChar = FALSE;
    dcb.fNull = FALSE;
    dcb.fAbortOnError = FALSE;
    if (!SetCommState(m_port, &dcb)) {
        error = SystemError("SetCommState") + " for " + portName;
        Close();
        return false;
    }
    // Reads return at once with what has arrived.
    COMMTIMEOUTS t{};
    t.ReadIntervalTimeout = MAXDWORD;
    t.WriteTotalTimeoutConstant = 5000;
    SetCommTimeouts(m_port, &t);
    SetCommMask(m_port, EV_RXCHAR);
    PurgeComm(m_port, PURGE_RXABORT | PURGE_RXCLEAR | PURGE_TXABORT | PURGE_TXCLEAR);

    m_commOv.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    m_readOv.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    m_writeOv.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!m_commOv.hEvent || !m_readOv.hEvent || !m_writeOv.hEvent) {
        error = SystemError("CreateEvent");
        Close();
        return false;
    }
    if (!StartThread()) {
        error = "the endpoint thread did not start";
        Close();
        return false;
    }
    return true;
}

void CPeerSerialEndpoint::Close()
{
    StopThread();
    if (m_port != INVALID_HANDLE_VALUE) {
        if (m_waitPending) {
            // An empty mask ends the pending comm-event wait; the record must not be freed
            // while the system may still write to it.
            SetCommMask(m_port, 0);
            CancelIoEx(m_port, &m_commOv);
            DWORD n;
            GetOverlappedResult(m_port, &m_commOv, &n, TRUE);
            m_waitPending = false;
        }
        CloseHandle(m_port);
        m_port = INVALID_HANDLE_VALUE;
    }
    for (OVERLAPPED* ov : {&m_commOv, &m_readOv, &m_writeOv}) {
        if (ov->hEvent)
            CloseHandle(ov->hEvent);
        *ov = OVERLAPPED{};
    }
}

void CPeerSerialEndpoint::AddHeader(std::uint16_t header)
{
    std::lock_guard<std::mutex> lock(m_finderLock);
    m_headers.push_back(header);
    m_finder.SetHeaders(m_headers);
}

std::size_t CPeerSerialEndpoint::NoiseBytes() const
{
    std::lock_guard<std::mutex> lock(m_finderLock);
    return m_finder.NoiseBytes();
}

void CPeerSerialEndpoint::BeforeWait()
{
    if (m_waitPending)
        return;
    m_mask = 0;
    ResetEvent(m_commOv.hEvent);
    if (WaitCommEvent(m_port, &m_mask, &m_commOv)) {
        SetEvent(m_commOv.hEvent);  // done at once: wake straight away and drain
    } else if (GetLastError() == ERROR_IO_PENDING) {
        m_waitPending = true;
    }
    // Any other failure leaves the poll to find the bytes.
}

void CPeerSerialEndpoint::OnWake(bool signalled)
{
    if (signalled && m_waitPending) {
        DWORD n;
        GetOverlappedResult(m_port, &m_commOv, &n, FALSE);
        m_waitPending = false;
    }
    if (signalled)
        ResetEvent(m_commOv.hEvent);
    Drain();
}

void CPeerSerialEndpoint::Drain()
{
    std::uint8_t chunk[4096];
    std::vector<Frame> frames;
    {
        std::lock_guard<std::mutex> lock(m_finderLock);
        for (int pass = 0; pass < 256; ++pass) {
            // Only what is waiting: a read of an empty queue would stay pending here even
            // with the "return at once" time-outs.
            DWORD errors = 0;
            COMSTAT status{};
            if (!ClearCommError(m_port, &errors, &status) || status.cbInQue == 0)
                break;
            const DWORD want = status.cbInQue < sizeof chunk ? status.cbInQue : sizeof chunk;
            DWORD got = 0;
            ResetEvent(m_readOv.hEvent);
            if (!ReadFile(m_port, chunk, want, &got, &m_readOv)) {
                if (GetLastError() != ERROR_IO_PENDING)
                    break;
                if (WaitForSingleObject(m_readOv.hEvent, 1000) != WAIT_OBJECT_0)
                    CancelIoEx(m_port, &m_readOv);
                GetOverlappedResult(m_port, &m_readOv, &got, TRUE);
            }
            if (got == 0)
                break;
            m_finder.Feed(chunk, got, NowMs());
        }
        Frame f;
        while (m_finder.Next(f))
            frames.push_back(f);
    }
    for (const Frame& f : frames)
        Schedule(m_onFrame(f));
}

bool CPeerSerialEndpoint::Emit(const Outgoing& out)
{
    if (m_port == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    ResetEvent(m_writeOv.hEvent);
    if (!WriteFile(m_port, out.bytes.data(), static_cast<DWORD>(out.bytes.size()), &written,
                   &m_writeOv)) {
        if (GetLastError() != ERROR_IO_PENDING)
            return false;
        if (WaitForSingleObject(m_writeOv.hEvent, 5000) != WAIT_OBJECT_0) {
            CancelIoEx(m_port, &m_writeOv);
            GetOverlappedResult(m_port, &m_writeOv, &written, TRUE);
            return false;
        }
        GetOverlappedResult(m_port, &m_writeOv, &written, FALSE);
    }
    return written == out.bytes.size();
}

}  // namespace peer
