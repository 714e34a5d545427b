// The one process-wide table from a group page's alias to its member tiles.
// The table holds borrowed pointers: the device list chart owns every tile
// and takes a device's tiles out of every entry before it deletes them.
// UI thread only, no lock.
#pragma once

#include <afx.h>

#include <string>
#include <vector>

#include "DeviceViewHooks.h"

namespace UXK {
class CUIObjectButtonDevice;
}

typedef DeviceGroupTileMap GroupTileMap;

GroupTileMap& GetGroupTileMap();

// A copy of the members under alias; empty, and the table left as it is,
// when there is no entry for alias.
DeviceTileList LookupGroupTiles(const CString& alias);
// 2 the entry of alias holds tile, 0 it does not, 1 there is no such entry.
int FindTileInGroup(const wchar_t* alias, UXK::CUIObjectButtonDevice* tile);
// 2 with the smallest channel of that device among the entry's members, 0 the
// entry has none of the device (channel untouched), 1 there is no such entry.
int FindGroupMemberChannel(const wchar_t* alias, int instance, int* channel);

bool ChannelLess(int a, int b);
bool TileInstanceLess(UXK::CUIObjectButtonDevice* a, UXK::CUIObjectButtonDevice* b);

// Adds to the entry of alias the tiles it does not hold yet and sorts the
// entry by device; tiles is left holding only the newly added ones.
void MergeGroupTiles(const CString& alias, DeviceTileList& tiles);
// Takes every tile of the device out of every entry; the aliases of the
// entries left empty are erased and returned as narrow text (thread ANSI
// code page).
std::vector<std::string> RemoveDeviceFromGroups(int instance);
// Takes every occurrence of tile out of the entry of alias; TRUE when the
// entry is then empty and was erased.
BOOL RemoveTileFromGroup(const CString& alias, UXK::CUIObjectButtonDevice* tile);

// The device, channel and data-block index of a tile (-1 instance for none).
int TileInstance(UXK::CUIObjectButtonDevice* tile);
