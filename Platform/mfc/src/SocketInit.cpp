// AfxSocketInit: one WSAStartup per program, balanced by one WSACleanup at its end.
#include <winsock2.h>
#include "AfxState.h"
#include "mfc/SocketInit.h"

namespace
{
struct SocketSession
{
    bool started = false;
    ~SocketSession()
    {
        if (started)
            ::WSACleanup();
    }
};
SocketSession g_sockets;
}  // namespace

BOOL AFXAPI AfxSocketInit(WSADATA* lpwsaData)
{
    WSADATA data = {};
    if (!g_sockets.started)
    {
        if (::WSAStartup(MAKEWORD(2, 2), &data) != 0)
            return FALSE;
        if (LOBYTE(data.wVersion) != 2 || HIBYTE(data.wVersion) != 2)
        {
            ::WSACleanup();
            return FALSE;
        }
        g_sockets.started = true;
    }
    if (lpwsaData != NULL)
        *lpwsaData = data;
    return TRUE;
}
