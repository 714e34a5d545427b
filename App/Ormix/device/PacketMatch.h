#pragma once
// Comparisons of queued frames shared by the device manager's queues, the
// workers' queues and the table of pending requests.

#include <afx.h>
#include <string>

#include "DevicePacket.h"

// The packet's IPv4 address as "%d.%d.%d.%d".
std::string GetPacketAddressText(const CDevicePacket& packet);

// Both packets go to the same device: the same transport kind and, by kind,
// the same port name (serial), USB device index (USB) or address and port.
BOOL IsSameDestination(const CDevicePacket& a, const CDevicePacket& b);

// A queued frame that newer makes stale: the same destination, header word,
// letter, code, index, channel and request tag. Only parameter writes ('W'
// with tag 0) are ever superseded, so stores, reads, read-all pages and
// handshake requests always stay.
BOOL IsSupersededBy(const CDevicePacket& queued, const CDevicePacket& newer);

// The frame begins with one of the known families' header words. Byte 7 is
// not looked at: only the serial framing needs it to find frames in a stream.
BOOL IsFamilyFrame(const BYTE* frame);
