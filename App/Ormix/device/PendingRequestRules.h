#pragma once
// How the transports keep the table of pending requests: every request they
// write is recorded, every reply removes the request it answers.

#include <afx.h>
#include <string>

#include "DevicePacket.h"

enum PendingSide
{
    PENDING_SERIAL,     // destination: the port name
    PENDING_UDP,        // destination: the dotted IPv4 address
};

// The destination text of a packet on that side.
std::string GetPendingDestination(const CDevicePacket& packet, PendingSide side);

// Records a written request. A record of the same destination, header word,
// letter, code, channel and tag is replaced (byte 4 is not compared); an
// identify probe ('R' 0x86) is always appended. A set not-reading flag
// suppresses one append and is cleared.
void RecordPendingRequest(int instance, const CDevicePacket& request, PendingSide side,
                          volatile LONG* notReadingFlag);

// Removes at most one record that the reply answers. Identify replies remove
// nothing; 'W' replies (and on UDP 'S' replies) must also carry the
// recorded value bytes. TRUE when a record was removed (a copy of it in
// removed, when given).
struct PendingRequest;
BOOL RemoveAnsweredRequest(const CDevicePacket& reply, PendingSide side, PendingRequest* removed = NULL);
