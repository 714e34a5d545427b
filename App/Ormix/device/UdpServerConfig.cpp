#include "UdpServerConfig.h"

#include <mutex>

namespace
{
// Leaf lock: held only for the copy.
std::mutex g_configLock;
USHORT g_port = UDP_SERVER_DEFAULT_PORT;
CString g_address;
}  // namespace

void SetUdpServerConfig(USHORT port, const CString& address)
{
    std::lock_guard<std::mutex> lock(g_configLock);
    g_port = port;
    g_address = address;
}

USHORT GetUdpServerPort()
{
    std::lock_guard<std::mutex> lock(g_configLock);
    return g_port;
}

CString GetUdpServerAddress()
{
    std::lock_guard<std::mutex> lock(g_configLock);
    return g_address;
}
