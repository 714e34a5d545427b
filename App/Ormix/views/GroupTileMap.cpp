#include "GroupTileMap.h"

#include <algorithm>

#include "AppServices.h"
#include "DeviceInstanceEx.h"
#include "UIObjectButtonDevice.h"

namespace {
// Key order walk with ordinal comparison, as the table's users expect;
// never adds an entry.
GroupTileMap::iterator FindEntry(const wchar_t* alias)
{
    GroupTileMap& map = GetGroupTileMap();
    if (alias == NULL)
        return map.end();
    for (GroupTileMap::iterator it = map.begin(); it != map.end(); ++it)
        if (wcscmp(static_cast<LPCWSTR>(it->first), alias) == 0)
            return it;
    return map.end();
}

std::string Narrow(const CString& text)
{
    std::vector<char> buffer(static_cast<size_t>(text.GetLength()) * 2 + 1, 0);
    if (WideToAnsi(buffer.data(), text, static_cast<int>(buffer.size()), CP_THREAD_ACP) == NULL)
        return std::string();
    return std::string(buffer.data());
}
} // namespace

GroupTileMap& GetGroupTileMap()
{
    static GroupTileMap map;
    return map;
}

int TileInstance(UXK::CUIObjectButtonDevice* tile)
{
    if (tile == NULL)
        return -1;
    CDeviceInstanceEx device;
    int channel = 0;
    int dbIndex = 0;
    tile->GetDeviceInstance(device, channel, dbIndex);
    return device.Instance;
}

DeviceTileList LookupGroupTiles(const CString& alias)
{
    GroupTileMap::iterator it = FindEntry(alias);
    return it == GetGroupTileMap().end() ? DeviceTileList() : it->second;
}

int FindTileInGroup(const wchar_t* alias, UXK::CUIObjectButtonDevice* tile)
{
    GroupTileMap::iterator it = FindEntry(alias);
    if (it == GetGroupTileMap().end())
        return 1;
    return std::find(it->second.begin(), it->second.end(), tile) != it->second.end() ? 2 : 0;
}

int FindGroupMemberChannel(const wchar_t* alias, int instance, int* channel)
{
    GroupTileMap::iterator it = FindEntry(alias);
    if (it == GetGroupTileMap().end())
        return 1;
    std::vector<int> channels;
    for (UXK::CUIObjectButtonDevice* tile : it->second) {
        if (tile == NULL)
            continue;
        CDeviceInstanceEx device;
        int ch = 0;
        int dbIndex = 0;
        tile->GetDeviceInstance(device, ch, dbIndex);
        if (device.Instance == instance)
            channels.push_back(ch);
    }
    if (channels.empty())
        return 0;
    std::sort(channels.begin(), channels.end(), ChannelLess);
    if (channel != NULL)
        *channel = channels.front();
    return 2;
}

bool ChannelLess(int a, int b)
{
    return a < b;
}

bool TileInstanceLess(UXK::CUIObjectButtonDevice* a, UXK::CUIObjectButtonDevice* b)
{
    return TileInstance(a) < TileInstance(b);
}

void MergeGroupTiles(const CString& alias, DeviceTileList& tiles)
{
    DeviceTileList& members = GetGroupTileMap()[alias];
    DeviceTileList added;
    for (UXK::CUIObjectButtonDevice* tile : tiles) {
        if (std::find(members.begin(), members.end(), tile) != members.end()
            || std::find(added.begin(), added.end(), tile) != added.end())
            continue;
        members.push_back(tile);
        added.push_back(tile);
    }
    std::sort(members.begin(), members.end(), TileInstanceLess);
    tiles = added;
}

std::vector<std::string> RemoveDeviceFromGroups(int instance)
{
    std::vector<std::string> emptied;
    GroupTileMap& map = GetGroupTileMap();
    for (GroupTileMap::iterator it = map.begin(); it != map.end();) {
        DeviceTileList& members = it->second;
        members.erase(std::remove_if(members.begin(), members.end(),
                                     [instance](UXK::CUIObjectButtonDevice* t) { return TileInstance(t) == instance; }),
                      members.end());
        if (members.empty()) {
            emptied.push_back(Narrow(it->first));
            it = map.erase(it);
        } else {
            ++it;
        }
    }
    return emptied;
}

BOOL RemoveTileFromGroup(const CString& alias, UXK::CUIObjectButtonDevice* tile)
{
    GroupTileMap::iterator it = FindEntry(alias);
    if (it == GetGroupTileMap().end())
        return FALSE;
    DeviceTileList& members = it->second;
    members.erase(std::remove(members.begin(), members.end(), tile), members.end());
    if (!members.empty())
        return FALSE;
    GetGroupTileMap().erase(it);
    return TRUE;
}
