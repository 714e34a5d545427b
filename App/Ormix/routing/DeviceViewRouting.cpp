#include "DeviceViewRouting.h"

#include <vector>

#include "AppServices.h"
#include "DSPDataBase.h"
#include "DSPDeviceAgent.h"
#include "DeviceDataManager.h"
#include "DeviceInstanceEx.h"
#include "ModelRules.h"

namespace
{
// The host, only while the main window exists.
IDeviceViewHost* MainHost()
{
    return GetMainDlg() != NULL ? GetDeviceViewHost() : NULL;
}

struct TileInfo
{
    CDeviceInstanceEx device;
    int channel = 0;
    int kind = 0;
};

TileInfo ReadTile(UXK::CUIObjectButtonDevice* tile)
{
    TileInfo info;
    GetTileDeviceInstance(tile, info.device, info.channel, info.kind);
    return info;
}

BOOL IsCompatibleKind(int kind, int reference)
{
    return kind == reference || (kind == 2 && reference == 5) || (kind == 5 && reference == 2);
}

// Steps 2 and 3 of both checks: every tile against the reference kind.
BOOL CheckTiles(const DeviceTileList& tiles, size_t count, int reference, CString& message, int& reason)
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    std::vector<CString> incompatible;
    for (size_t i = 0; i < count; ++i)
    {
        const TileInfo tile = ReadTile(tiles[i]);
        const int kind = GetChannelPageKind(tile.device.DeviceName, tile.channel);
        const CString model(tile.device.DeviceType.c_str());
        if (IsCompatibleKind(kind, reference))
        {
            if (agent != NULL)
            {
                const int transport = agent->GetTransportKind(tile.device.Instance);
                if (transport == TRANSPORT_SERIAL || transport == TRANSPORT_TCP || transport == TRANSPORT_USB)
                {
                    message = model;
                    reason = 1;
                    return FALSE;
                }
            }
        }
        else
        {
            CString line;
            line.Format(L"%s_%d Channel", (LPCWSTR)model, tile.channel);
            incompatible.push_back(line);
        }
    }
    if (incompatible.empty())
    {
        message = L"";
        return TRUE;
    }
    for (const CString& line : incompatible)
        message += line + L"\n";
    reason = 0;
    return FALSE;
}

// Whether a channel is an output channel by the family's naming rule, and
// its channel block.
BOOL NameBlock(const std::string& family, int channel, int& block)
{
    switch (ClassifyModel(family))
    {
    case FAMILY_ZYR_QT:
    case FAMILY_ZYR_QV:
    case FAMILY_ACTIVE_SPEAKER:
        block = channel;
        return IsOutputChannel(family, channel);
    case FAMILY_XE_XU7X9:
        if (channel >= 2 && channel <= 5)
        {
            block = channel - 2;
            return TRUE;
        }
        block = channel;
        return FALSE;
    case FAMILY_DIGITAL_AMP:
        block = channel;
        return TRUE;
    default:
        if (channel >= 4 && channel <= 7)
        {
            block = channel % 4;
            return TRUE;
        }
        block = channel;
        return FALSE;
    }
}
}  // namespace

// ---------------------------------------------------------------------------
// Grouping checks

BOOL ValidateGroupAddition(const DeviceGroupTileMap& groups, const DeviceTileList& tiles, CString alias,
                           CString& message, int& reason)
{
    auto group = groups.find(alias);
    if (group == groups.end() || group->second.empty())
    {
        // No group to compare with: nothing may join it.
        CString list;
        for (UXK::CUIObjectButtonDevice* tile : tiles)
        {
            const TileInfo info = ReadTile(tile);
            CString line;
            line.Format(L"%s_%d Channel", (LPCWSTR)CString(info.device.DeviceType.c_str()), info.channel);
            list += line + L"\n";
        }
        message += list;
        reason = 0;
        return FALSE;
    }
    const TileInfo last = ReadTile(group->second.back());
    const int reference = GetChannelPageKind(last.device.DeviceName, last.channel);
    return CheckTiles(tiles, tiles.size(), reference, message, reason);
}

BOOL ValidateGrouping(const DeviceTileList& tiles, CString& message, int& reason)
{
    if (tiles.size() < 2)
    {
        message = L"";
        return TRUE;
    }
    const TileInfo last = ReadTile(tiles.back());
    const int reference = GetChannelPageKind(last.device.DeviceName, last.channel);
    return CheckTiles(tiles, tiles.size() - 1, reference, message, reason);
}

BOOL AreGroupMembersSameFamily(const DeviceTileList& tiles)
{
    if (tiles.size() < 2)
        return TRUE;
    const std::string family = ReadTile(tiles.front()).device.DeviceName;
    for (size_t i = 1; i < tiles.size(); ++i)
    {
        if (ReadTile(tiles[i]).device.DeviceName != family)
            return FALSE;
    }
    return TRUE;
}

// ---------------------------------------------------------------------------
// Members of the selected group tab

int GetSelectedGroupMember(CDeviceInstanceEx& device, int& channel, int& kind, int position)
{
    if (MainHost() == NULL)
        return -1;
    const DeviceTileList tiles = GetGroupTiles(GetCurrentTabAlias());
    if (position < 1 || position > static_cast<int>(tiles.size()))
        return -1;
    GetTileDeviceInstance(tiles[static_cast<size_t>(position - 1)], device, channel, kind);
    return GetChannelPageKind(device.DeviceName, channel);
}

void GetSelectedGroupLastMember(CDeviceInstanceEx& device, int& channel, int& side)
{
    if (MainHost() == NULL || GetDeviceAgent() == NULL)
        return;
    const DeviceTileList tiles = GetGroupTiles(GetCurrentTabAlias());
    if (tiles.empty())
        return;
    int kind = 0;
    GetTileDeviceInstance(tiles.back(), device, channel, kind);
    SplitChannel(device.DeviceName, channel, side);
}

std::string GetSelectedGroupUdpAddress(CDeviceInstanceEx& device, int& channel, int& kind)
{
    if (MainHost() == NULL)
        return std::string();
    const DeviceTileList tiles = GetGroupTiles(GetCurrentTabAlias());
    if (tiles.empty())
        return std::string();
    GetTileDeviceInstance(tiles.front(), device, channel, kind);
    return device.ConnectionState == CDeviceInstanceEx::CONNECTION_UDP ? device.Udp.Address : std::string();
}

// ---------------------------------------------------------------------------
// Channel names

void GetChannelName(CString& out, const CDeviceInstanceEx& device, int channel)
{
    IDeviceViewHost* host = GetDeviceViewHost();
    out.Empty();
    if (host == NULL)
        return;
    int block = channel;
    if (NameBlock(device.DeviceName, channel, block))
        out = host->GetChannelLabelText(device, block);
    else
        out = host->GetChannelNameText(device, block);
}

void GetTileChannelName(CString& out, const CDeviceInstanceEx& device, int channel)
{
    const WORD family = ClassifyModel(device.DeviceName);
    if ((family == FAMILY_XE_XU7X9 && channel >= 6) || (family == FAMILY_XE_XU9X9 && channel >= 8))
    {
        out.Empty();
        return;
    }
    GetChannelName(out, device, channel);
}

void GetChannelDisplayNameAnsi(CString& out, const CDeviceInstanceEx& device, int channel)
{
    CString name;
    GetChannelName(name, device, channel);
    const int wideLength = name.GetLength() + 1;
    std::vector<char> narrow(static_cast<size_t>(wideLength) * 2 + 1, '\0');
    std::vector<wchar_t> back(static_cast<size_t>(wideLength) + 1, L'\0');
    if (WideToAnsi(narrow.data(), name, static_cast<int>(narrow.size()), CP_THREAD_ACP) == NULL ||
        AnsiToWide(back.data(), narrow.data(), static_cast<int>(back.size()), CP_THREAD_ACP) == NULL)
    {
        out = name;
        return;
    }
    out = back.data();
}

BOOL LookupChannelName(const std::string& family, CDeviceDataManager* manager, int& channel, CString& name)
{
    name.Empty();
    if (manager == NULL)
        return FALSE;
    CDSPDataBase* image = manager->GetDSPDataBase();
    int block = channel;
    if (NameBlock(family, channel, block))
    {
        channel = block;
        if (block >= 0)
            name = image->GetOutputName(static_cast<UINT>(block));
        return TRUE;
    }
    if (block >= 0)
        name = image->GetInputName(static_cast<UINT>(block));
    return FALSE;
}

// ---------------------------------------------------------------------------
// Page and menu routing

void OnPageSelectedByFamily(const std::string& family, int page)
{
    IDeviceViewHost* host = MainHost();
    if (host == NULL)
        return;
    if (IsSpeakerFamily(family))
        host->OnPageSelectedSpeaker(page);
    else
        host->OnPageSelected(page);
}

void OnMenuButtonByFamily(const std::string& family, int button)
{
    IDeviceViewHost* host = MainHost();
    if (host == NULL)
        return;
    if (IsSpeakerFamily(family))
        host->OnMenuButtonSpeaker(button);
    else
        host->OnMenuButton(button);
}

void ShowChannelPagesByFamily(const CDeviceInstanceEx& device, int channel)
{
    IDeviceViewHost* host = MainHost();
    if (host == NULL)
        return;
    const std::string& family = device.DeviceName;
    if (IsSpeakerFamily(family))
    {
        host->ShowSpeakerChannelPages(0, device, channel, 0);
        return;
    }
    switch (ClassifyModel(family))
    {
    case FAMILY_XE_XU7X9:
        if (channel >= 2 && channel <= 5)
            host->ShowChannelPages(1, device, channel - 2, 0);
        else
            host->ShowChannelPages(0, device, channel, 0);
        break;
    case FAMILY_DIGITAL_AMP:
        host->ShowChannelPages(1, device, channel, 0);
        break;
    default:
        if (channel >= 4 && channel <= 7)
            host->ShowChannelPages(1, device, channel % 4, 0);
        else
            host->ShowChannelPages(0, device, channel, 0);
        break;
    }
}

void LoadOutputMenuPage()
{
    IDeviceViewHost* host = MainHost();
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (host == NULL || agent == NULL)
        return;
    const CDeviceInstanceEx selected = agent->FindDeviceInstance(agent->m_nSelectedInstance);
    if (selected.DeviceName == "DigitalAmp" && !IsGroupSelected())
        host->LoadMenuPage(25);
    else
        host->LoadMenuPage(16);
}

void RouteToPages(const std::string& family, int channel, int side, UINT message, WPARAM wParam, LPARAM lParam)
{
    IDeviceViewHost* host = MainHost();
    if (host == NULL)
        return;
    std::vector<LPCWSTR> pages;
    if (!IsSpeakerFamily(family))
    {
        if (side == 0)
            pages = {L"Input / Level", L"Geq", L"Input Peq"};
        else
            pages = {L"Output / Level", L"Crossover", L"Limiter", L"Output Peq"};
    }
    else if (GetAdminMode())
    {
        if (IsOutputChannel(family, channel))
            pages = {L"Crossover", L"Output Peq"};
        else
            pages = {L"Input Peq"};
    }
    else
    {
        pages = {L"Input Peq"};
    }
    for (LPCWSTR name : pages)
    {
        HWND page = host->GetPageWindow(name);
        if (page != NULL)
            ::SendMessageW(page, message, wParam, lParam);
    }
}

void ShowDelayPopupByFamily(COrmixDlg* mainWindow, const CDeviceInstanceEx& device, int channel, int side,
                            CString title)
{
    IDeviceViewHost* host = GetDeviceViewHost();
    if (mainWindow == NULL || host == NULL)
        return;
    switch (ClassifyModel(device.DeviceName))
    {
    case FAMILY_ACTIVE_SPEAKER:
        host->ShowDelayPopupActiveSpeaker(device, channel, side, title);
        break;
    case FAMILY_ZYR_QV:
    case FAMILY_ZYR_QT:
        host->ShowDelayPopupQT7658(device, channel, side, title);
        break;
    default:
        break;
    }
}

BOOL IsSpeakerDelayCommand(const std::string& family, int page, int button, int expectedPage)
{
    return IsSpeakerFamily(family) && page == expectedPage && button == 3;
}

// ---------------------------------------------------------------------------
// Device list

void AddChannelTilesByFamily(const CDeviceInstanceEx& device, int arg)
{
    IDeviceViewHost* host = MainHost();
    if (host == NULL)
        return;
    switch (ClassifyModel(device.DeviceName))
    {
    case FAMILY_ZYR_QT:
        host->AddChannelTiles(TILE_LAYOUT_QT, device, arg);
        break;
    case FAMILY_ACTIVE_SPEAKER:
    case FAMILY_ZYR_QV:
        host->AddChannelTiles(TILE_LAYOUT_QV, device, arg);
        break;
    case FAMILY_XE_XU7X9:
        host->AddChannelTiles(TILE_LAYOUT_2X4, device, arg);
        break;
    default:
        host->AddChannelTiles(TILE_LAYOUT_DEFAULT, device, arg);
        break;
    }
}

BOOL IsChannelTileShown(const CDeviceInstanceEx& device, int channel)
{
    const std::string& family = device.DeviceName;
    if (!IsSpeakerFamily(family) || GetAdminMode())
        return device.IsRectActive();
    return device.IsRectActive() && !IsOutputChannel(family, channel);
}

void LoadModelBitmaps(const std::string& family, const std::string& modelCode)
{
    IDeviceViewHost* host = MainHost();
    if (host == NULL)
        return;
    UINT normal = 224;
    UINT disconnected = 225;
    switch (ClassifyModel(family))
    {
    case FAMILY_ZYR_QT:
        normal = 226;
        disconnected = 227;
        break;
    case FAMILY_ZYR_QV:
        normal = 228;
        disconnected = 229;
        break;
    case FAMILY_ACTIVE_SPEAKER:
        if (modelCode == "WJ6677TK" || modelCode == "WF6677TK")
        {
            normal = 232;
            disconnected = 233;
        }
        else
        {
            normal = 230;
            disconnected = 231;
        }
        break;
    default:
        break;
    }
    host->AddModelBitmap(CString(family.c_str()), normal, disconnected);
}
