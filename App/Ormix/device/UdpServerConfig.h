#pragma once
// The local end of the program's UDP socket: the settings "UdpServerPort"
// (default 30360) and "UdpServerIp" (or the address found at start-up when
// "UdpServerIPAutoDetect" is on). The application stores them at start-up,
// before the device manager starts; the UDP transport reads them when it is
// made.

#include <afx.h>

enum { UDP_SERVER_DEFAULT_PORT = 30360 };

void SetUdpServerConfig(USHORT port, const CString& address);
USHORT GetUdpServerPort();
CString GetUdpServerAddress();
