// The device list chart's answers to the mouse and the keyboard: selection,
// placing a device from the tray, moving placed tiles, dropping them on the
// tray, Esc, double click and the context menu.
#include "UIObjectChartDeviceListEx.h"

#include <algorithm>
#include <set>

#include "AppServices.h"
#include "DSPDeviceAgent.h"
#include "DeviceViewRouting.h"
#include "GroupTileMap.h"
#include "Loggable.h"
#include "ModelRules.h"
#include "ViewMessages.h"

using namespace Gdiplus;

namespace UXK {

namespace {
const wchar_t kGroupSubmenuText[] = L"Add Group (Individual)";
const int kGroupSubmenuPosition = 6;

void TrackAtCursor(HMENU menu, HWND owner)
{
    POINT at = {};
    ::GetCursorPos(&at);
    ::TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, owner, NULL);
}

CUIObjectChartDeviceListEx::MenuTracker g_tracker = TrackAtCursor;

bool Holds(const RectF& r, float x, float y)
{
    return x >= r.X && x < r.X + r.Width && y >= r.Y && y < r.Y + r.Height;
}

bool Holds(const RectF& r, const CPoint& p)
{
    return Holds(r, static_cast<float>(p.x), static_cast<float>(p.y));
}

CPoint PointOf(LPARAM lParam)
{
    return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
}

struct TileFacts
{
    CDeviceInstanceEx device;
    int channel = 0;
    int dbIndex = 0;
};

TileFacts Read(CUIObjectButtonDevice* tile)
{
    TileFacts facts;
    tile->GetDeviceInstance(facts.device, facts.channel, facts.dbIndex);
    return facts;
}
} // namespace

void CUIObjectChartDeviceListEx::SetMenuTracker(MenuTracker tracker)
{
    g_tracker = tracker != NULL ? tracker : TrackAtCursor;
}

BOOL CUIObjectChartDeviceListEx::IsEligible(CUIObjectButtonDevice* tile) const
{
    const TileFacts facts = Read(tile);
    if (IsSpeakerFamily(facts.device.DeviceName) && !tile->IsVisible())
        return FALSE;
    return FindTileInGroup(CurrentAlias(), tile) != 0;
}

CUIObjectButtonDevice* CUIObjectChartDeviceListEx::HitPlacedTile(const CPoint& point) const
{
    for (CUIObjectButtonDevice* tile : m_placedTiles)
        if (IsEligible(tile) && Holds(tile->GetPosition(), point))
            return tile;
    return NULL;
}

CUIObjectButtonDevice* CUIObjectChartDeviceListEx::HitTrayTile(const CPoint& point) const
{
    // The tray is drawn scrolled; the last tile holding the point wins.
    CUIObjectButtonDevice* hit = NULL;
    for (CUIObjectButtonDevice* tile : m_trayTiles)
        if (Holds(tile->GetPosition(), point.x - m_offset.X, point.y - m_offset.Y))
            hit = tile;
    return hit;
}

void CUIObjectChartDeviceListEx::AddToSelection(CUIObjectButtonDevice* tile)
{
    if (tile == NULL || tile->GetBorder() == 0
        || std::find(m_selection.begin(), m_selection.end(), tile) != m_selection.end())
        return;
    m_selection.push_back(tile);
    m_selectionRects.push_back(tile->GetPosition());
}

void CUIObjectChartDeviceListEx::RemoveFromSelection(CUIObjectButtonDevice* tile)
{
    const int instance = TileInstance(tile);
    for (size_t i = m_selection.size(); i-- > 0;) {
        if (m_selection[i] == tile || TileInstance(m_selection[i]) == instance) {
            m_selection.erase(m_selection.begin() + static_cast<std::ptrdiff_t>(i));
            m_selectionRects.erase(m_selectionRects.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void CUIObjectChartDeviceListEx::HighlightTrayTile(const CDeviceInstanceEx& device, int)
{
    for (CUIObjectButtonDevice* tile : m_trayTiles)
        tile->SetBorder(0);
    for (CUIObjectButtonDevice* tile : m_trayTiles)
        if (TileInstance(tile) == device.Instance)
            tile->SetBorder(1);
}

void CUIObjectChartDeviceListEx::PickTile(CUIObjectButtonDevice* tile)
{
    const TileFacts facts = Read(tile);
    HighlightTrayTile(facts.device, facts.channel);
    if (m_agent != NULL) {
        m_agent->m_nSelectedInstance = facts.device.Instance;
        m_agent->m_nSelectedChannel = facts.channel;
    }
}

void CUIObjectChartDeviceListEx::SelectDevice(int instance, int channel, int dbIndex)
{
    std::vector<CUIObjectButtonDevice*> matching;
    for (CUIObjectButtonDevice* tile : m_placedTiles) {
        const TileFacts facts = Read(tile);
        if (facts.device.Instance != instance || !tile->IsVisible() || facts.channel != channel) {
            tile->SetBorder(0);
            RemoveFromSelection(tile);
        } else {
            matching.push_back(tile);
        }
    }
    for (CUIObjectButtonDevice* tile : m_trayTiles)
        tile->SetBorder(0);
    if (matching.empty()) {
        if (dbIndex != -1 && m_agent != NULL)
            GetMainWindowViews()->SetMainPageDevice(m_agent->FindDeviceInstance(instance), channel, dbIndex);
    } else {
        for (CUIObjectButtonDevice* tile : matching) {
            const TileFacts facts = Read(tile);
            PickTile(tile);
            tile->SetBorder(1);
            AddToSelection(tile);
            UpdateDeviceTiles(facts.device, facts.channel);
            if (m_owner != NULL && m_owner->GetSafeHwnd() != NULL)
                m_owner->PostMessage(UWM_VALUE_CHANGING, static_cast<WPARAM>(facts.device.Instance),
                                     MAKELONG(facts.channel, facts.dbIndex));
        }
        if (m_owner != NULL && m_owner->GetSafeHwnd() != NULL)
            m_owner->Invalidate(TRUE);
    }
    m_dragMode = 0;
    m_dragTile = NULL;
}

void CUIObjectChartDeviceListEx::ReleaseCursor()
{
    ::ClipCursor(NULL);
}

void CUIObjectChartDeviceListEx::ConfineCursor(CWnd* window)
{
    if (window == NULL || window->GetSafeHwnd() == NULL)
        return;
    const RectF& r = m_chartRect;
    CRect area(static_cast<int>(r.X), static_cast<int>(r.Y), static_cast<int>(r.X + r.Width),
               static_cast<int>(r.Y + r.Height) - 48);
    window->ClientToScreen(&area);
    ::ClipCursor(&area);
}

void CUIObjectChartDeviceListEx::InvalidateTile(CWnd* window, CUIObjectButtonDevice* tile, BOOL erase)
{
    if (window == NULL || window->GetSafeHwnd() == NULL)
        return;
    const RectF p = tile->GetPosition();
    CRect area(static_cast<int>(p.X) - 2, static_cast<int>(p.Y) - 2, static_cast<int>(p.X + p.Width) + 3,
               static_cast<int>(p.Y + p.Height) + 3);
    window->InvalidateRect(&area, erase);
}

void CUIObjectChartDeviceListEx::DiscardAddTiles()
{
    // Tiles of a tray drag that no commit took over are the chart's to delete.
    for (CUIObjectButtonDevice* tile : m_addTiles)
        if (std::find(m_placedTiles.begin(), m_placedTiles.end(), tile) == m_placedTiles.end())
            tile->Release();
    m_addTiles.clear();
}

void CUIObjectChartDeviceListEx::OnLButtonDown(CWnd* window, UINT message, UINT flags, LPARAM lParam)
{
    CUINotifyHandler::OnLButtonDown(window, message, flags, lParam);
    ReleaseCursor();
    DiscardAddTiles();
    m_dragMode = 0;
    m_dragTile = NULL;
}

void CUIObjectChartDeviceListEx::OnDragEnter(CWnd* window, UINT flags, const CPoint& p)
{
    CLoggable::AddLogLine(5, 0, L"CUIObjectChartDeviceListEx::OnDragEnter ");
    CDeviceInstanceEx none;
    none.Instance = -1;
    UpdateDeviceTiles(none, 0);
    if (m_dragMode != 0) {
        ReleaseCursor();
        return;
    }
    if (Holds(m_trayRect, p)) {
        m_dragMode = 1;
        CUIObjectButtonDevice* tray = HitTrayTile(p);
        if (tray != NULL) {
            const TileFacts facts = Read(tray);
            const bool placed = std::any_of(m_placedTiles.begin(), m_placedTiles.end(), [&](CUIObjectButtonDevice* t) {
                return TileInstance(t) == facts.device.Instance;
            });
            if (!placed)
                ::AddChannelTilesByFamily(facts.device, 0);
        }
        ConfineCursor(window);
        return;
    }
    if (Holds(m_workRect, p) && (flags & MK_LBUTTON) != 0) {
        CUIObjectButtonDevice* tile = HitPlacedTile(p);
        if (tile != NULL) {
            m_dragTile = tile;
            m_dragTileRect = tile->GetPosition();
            AddToSelection(tile);
            m_dragMode = 2;
            m_moveStart.clear();
            for (CUIObjectButtonDevice* placed : m_placedTiles)
                m_moveStart.push_back(std::make_pair(placed, placed->GetPosition()));
            CLoggable::AddLogLine(5, 0, L"CUIObjectChartDeviceListEx::OnDragEnter (%f, %f, %f, %f) (%d, %d)",
                                  m_dragTileRect.X, m_dragTileRect.Y, m_dragTileRect.Width, m_dragTileRect.Height, p.x,
                                  p.y);
        }
        ConfineCursor(window);
        return;
    }
    ReleaseCursor();
}

void CUIObjectChartDeviceListEx::MoveOneTile(CWnd* window, CUIObjectButtonDevice* tile, const CPoint& d)
{
    InvalidateTile(window, tile, TRUE);
    const int handle = 0;
    tile->MoveTo(handle, PointF(static_cast<REAL>(d.x), static_cast<REAL>(d.y)));
    tile->SetPosition(ClampIntoWork(tile->GetPosition()));
    InvalidateTile(window, tile, FALSE);
    ::Sleep(0);
    StoreTilePlace(tile);
}

void CUIObjectChartDeviceListEx::MoveDeviceTiles(CWnd* window, CUIObjectButtonDevice* tile, const CPoint& d, UINT flags)
{
    const TileFacts moved = Read(tile);
    MoveOneTile(window, tile, d);
    if (moved.device.Instance == -1)
        return;
    for (CUIObjectButtonDevice* other : m_placedTiles) {
        const TileFacts facts = Read(other);
        if (other == tile || facts.device.Instance != moved.device.Instance || facts.channel == moved.channel)
            continue;
        if (GetAdminMode()) {
            if ((flags & MK_CONTROL) != 0)
                continue;       // one channel tile moves alone
        } else if (IsSpeakerFamily(facts.device.DeviceName) ? other->IsVisible() : !other->IsVisible()) {
            continue;
        }
        MoveOneTile(window, other, d);
    }
}

void CUIObjectChartDeviceListEx::OnDrag(CWnd* window, UINT flags, const CPoint& q)
{
    const CPoint d(q.x - m_ptLast.x, q.y - m_ptLast.y);
    if (m_dragMode == 1) {
        for (CUIObjectButtonDevice* tile : m_addTiles) {
            InvalidateTile(window, tile, TRUE);
            const int handle = 0;
            tile->MoveTo(handle, PointF(static_cast<REAL>(d.x), static_cast<REAL>(d.y)));
            InvalidateTile(window, tile, FALSE);
        }
        return;
    }
    if (m_dragMode != 2 || m_placedTiles.empty() || m_dragTile == NULL || (flags & MK_LBUTTON) == 0
        || FindTileInGroup(CurrentAlias(), m_dragTile) == 2)
        return;
    const int dragInstance = TileInstance(m_dragTile);
    const bool selected = m_dragTile->GetBorder() == 1;
    const bool deviceSelected = std::any_of(m_selection.begin(), m_selection.end(), [&](CUIObjectButtonDevice* t) {
        return TileInstance(t) == dragInstance;
    });
    if (!selected && !deviceSelected) {
        MoveDeviceTiles(window, m_dragTile, d, flags);
        return;
    }
    std::set<int> done;
    const std::vector<CUIObjectButtonDevice*> selection = m_selection;
    for (CUIObjectButtonDevice* tile : selection)
        if (done.insert(TileInstance(tile)).second)
            MoveDeviceTiles(window, tile, d, flags);
}

void CUIObjectChartDeviceListEx::OnDragLeave(CWnd* window, UINT, const CPoint& q)
{
    if (m_dragMode == 1 && Holds(m_workRect, q)) {
        CommitTiles(window, &m_addTiles, &m_placedTiles);
    } else if (m_dragMode == 2 && m_dragTile != NULL) {
        const RectF& t = m_trayRect;
        if (Holds(RectF(t.X, t.Y, t.Width + 1800, t.Height + 200), q)) {
            // Instances first: a removal deletes tiles that later ones would name.
            std::vector<int> devices;
            if (m_dragTile->GetBorder() == 1)
                for (CUIObjectButtonDevice* tile : m_selection)
                    devices.push_back(TileInstance(tile));
            devices.push_back(TileInstance(m_dragTile));
            std::set<int> done;
            for (int instance : devices)
                if (done.insert(instance).second)
                    RemoveDevicePlacement(instance);
        }
    }
    DiscardAddTiles();
    m_dragTile = NULL;
    m_moveStart.clear();
    if (window != NULL && window->GetSafeHwnd() != NULL)
        window->Invalidate(TRUE);
    ReleaseCursor();
    m_dragMode = 0;
}

void CUIObjectChartDeviceListEx::RemoveDevicePlacement(int instance)
{
    const std::vector<std::string> emptied = RemoveDeviceFromGroups(instance);
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (!emptied.empty()) {
        if (agent != NULL)
            for (const std::string& alias : emptied)
                agent->RemoveGroupMember(alias, "", -1);
        if (HasMainWindowViews()) {
            GetMainWindowViews()->CloseGroupTabs(emptied);
            GetMainWindowViews()->SwitchTabSet(0);
        }
    }
    if (agent != NULL)
        agent->SetRectActive(instance, 0);
    // Nothing of the chart may name the tiles once they are gone.
    for (size_t i = m_selection.size(); i-- > 0;)
        if (TileInstance(m_selection[i]) == instance) {
            m_selection.erase(m_selection.begin() + static_cast<std::ptrdiff_t>(i));
            m_selectionRects.erase(m_selectionRects.begin() + static_cast<std::ptrdiff_t>(i));
        }
    m_moveStart.erase(std::remove_if(m_moveStart.begin(), m_moveStart.end(),
                                     [instance](const std::pair<CUIObjectButtonDevice*, RectF>& e) {
                                         return TileInstance(e.first) == instance;
                                     }),
                      m_moveStart.end());
    for (DeviceTileDeque::iterator it = m_placedTiles.begin(); it != m_placedTiles.end();) {
        if (TileInstance(*it) != instance) {
            ++it;
            continue;
        }
        CDeviceListTile* tile = static_cast<CDeviceListTile*>(*it);
        if (tile == m_dragTile)
            m_dragTile = NULL;
        m_addTiles.erase(std::remove(m_addTiles.begin(), m_addTiles.end(), *it), m_addTiles.end());
        // A page or canvas may still hold it as a group member: it is retired
        // (names no device any more) and deleted with the chart.
        tile->Retire();
        m_retiredTiles.push_back(tile);
        it = m_placedTiles.erase(it);
    }
}

void CUIObjectChartDeviceListEx::OnLButtonUp(CWnd* window, UINT message, UINT flags, LPARAM lParam)
{
    CUINotifyHandler::OnLButtonUp(window, message, flags, lParam);
    ReleaseCursor();
    const CPoint q = PointOf(lParam);
    if (m_nDragState != DragDragging && m_nDragState != DragEnded) {
        if (Holds(m_workRect, q)) {
            CUIObjectButtonDevice* hit = HitPlacedTile(q);
            if (hit != NULL && (flags & MK_CONTROL) == 0) {
                for (CUIObjectButtonDevice* tile : m_placedTiles)
                    if (IsEligible(tile)) {
                        tile->SetBorder(0);
                        RemoveFromSelection(tile);
                    }
            }
            if (hit != NULL) {
                const TileFacts facts = Read(hit);
                PickTile(hit);
                hit->SetBorder(hit->GetBorder() ? 0 : 1);
                if (hit->GetBorder())
                    AddToSelection(hit);
                else
                    RemoveFromSelection(hit);
                UpdateDeviceTiles(facts.device, facts.channel);
                if (m_owner != NULL && m_owner->GetSafeHwnd() != NULL)
                    m_owner->PostMessage(UWM_VALUE_CHANGING, static_cast<WPARAM>(facts.device.Instance),
                                         MAKELONG(facts.channel, facts.dbIndex));
            }
            if (window != NULL && window->GetSafeHwnd() != NULL)
                window->Invalidate(TRUE);
        } else if (Holds(m_trayRect, q)) {
            CUIObjectButtonDevice* tray = HitTrayTile(q);
            if (tray != NULL) {
                const TileFacts facts = Read(tray);
                if (!IsGroupSelected()) {
                    SelectDevice(facts.device.Instance, GetInputChannel(facts.device.DeviceName), -1);
                } else {
                    int channel = 0;
                    if (FindGroupMemberChannel(CurrentAlias(), facts.device.Instance, &channel) == 2)
                        SelectDevice(facts.device.Instance, channel, -1);
                }
            }
        }
    }
    // A release that ended no drag leaves no tiles of a tray drag behind.
    DiscardAddTiles();
    m_dragMode = 0;
    m_dragTile = NULL;
}

void CUIObjectChartDeviceListEx::OnLButtonDblClk(CWnd* window, UINT message, UINT flags, LPARAM lParam)
{
    CUINotifyHandler::OnLButtonDblClk(window, message, flags, lParam);
    const CPoint q = PointOf(lParam);
    if (!Holds(m_workRect, q) || m_placedTiles.empty() || m_agent == NULL)
        return;
    const DeviceTileDeque placed = m_placedTiles;
    for (CUIObjectButtonDevice* tile : placed) {
        if (!IsEligible(tile) || !Holds(tile->GetPosition(), q))
            continue;
        const TileFacts facts = Read(tile);
        m_agent->SwitchTabWindowEx(facts.device, facts.channel, facts.dbIndex);
    }
}

void CUIObjectChartDeviceListEx::OnMouseWheel(CWnd*, UINT, UINT, LPARAM) {}

void CUIObjectChartDeviceListEx::OnRButtonUp(CWnd* window, UINT message, UINT flags, LPARAM lParam)
{
    CUINotifyHandler::OnRButtonUp(window, message, flags, lParam);
    ReleaseCursor();
    const CPoint q = PointOf(lParam);
    if (m_nDragState == DragDragging || m_nDragState == DragEnded || !Holds(m_workRect, q))
        return;
    for (CUIObjectButtonDevice* tile : m_placedTiles) {
        if (tile->GetBorder() == 0 || !Holds(tile->GetPosition(), q))
            continue;
        for (UINT position : {0u, 2u, 3u, 4u, 5u})
            m_menu.EnableMenuItem(position, MF_BYPOSITION | MF_ENABLED);
        const bool pasteable = GetMainWindowViews()->GetCopyPasteItemCount() != 0;
        m_menu.EnableMenuItem(1, MF_BYPOSITION | (pasteable ? MF_ENABLED : (MF_GRAYED | MF_DISABLED)));
        UpdateGroupSubmenu();
        g_tracker(m_menu.GetSafeHmenu(), m_owner != NULL ? m_owner->GetSafeHwnd() : NULL);
        return;
    }
}

void CUIObjectChartDeviceListEx::BuildMenus()
{
    if (m_menu.GetSafeHmenu() != NULL)
        return;
    m_menu.CreatePopupMenu();
    m_groupMenu.CreatePopupMenu();
    const wchar_t* texts[] = {L"Copy", L"Paste", L"DSP Read", L"DSP Write", L"Send Signal", L"Edit Label"};
    for (UINT id = 0; id < 6; ++id) {
        m_menu.AppendMenu(MF_STRING, id, texts[id]);
        m_menu.EnableMenuItem(id, MF_BYPOSITION | MF_ENABLED);
    }
}

BOOL CUIObjectChartDeviceListEx::IsGroupSubmenuCurrent(CMenu& menu, LPCWSTR text)
{
    const int count = static_cast<int>(menu.GetMenuItemCount());
    for (int i = 0; i < count; ++i) {
        CString entry;
        menu.GetMenuString(static_cast<UINT>(i), entry, MF_BYPOSITION);
        if (entry != text)
            continue;
        HMENU sub = ::GetSubMenu(menu.GetSafeHmenu(), i);
        const int entries = sub != NULL ? ::GetMenuItemCount(sub) : 0;
        if (entries <= 0)
            return FALSE;
        for (int k = 0; k < entries; ++k) {
            wchar_t buffer[256] = {};
            ::GetMenuStringW(sub, static_cast<UINT>(k), buffer, 256, MF_BYPOSITION);
            const bool known = std::any_of(m_groupTabs.begin(), m_groupTabs.end(), [&](GroupTabHandle tab) {
                return GetMainWindowViews()->GetTabText(tab) == buffer;
            });
            if (!known)
                return FALSE;
        }
        return TRUE;
    }
    return FALSE;
}

void CUIObjectChartDeviceListEx::UpdateGroupSubmenu()
{
    if (!HasMainWindowViews())
        return;
    IMainWindowViews* views = GetMainWindowViews();
    const bool hasEntry = static_cast<int>(m_menu.GetMenuItemCount()) > kGroupSubmenuPosition;
    if (CurrentAlias().Find(GetGroupKeyword()) >= 0) {
        if (hasEntry && IsGroupSubmenuCurrent(m_menu, kGroupSubmenuText))
            m_menu.RemoveMenu(kGroupSubmenuPosition, MF_BYPOSITION);
        return;
    }
    m_groupTabs.clear();
    views->GetGroupTabs(m_groupTabs);
    if (hasEntry && IsGroupSubmenuCurrent(m_menu, kGroupSubmenuText)
        && m_groupMenu.GetMenuItemCount() == m_groupTabs.size())
        return;
    if (m_groupTabs.empty()) {
        if (hasEntry)
            m_menu.RemoveMenu(kGroupSubmenuPosition, MF_BYPOSITION);
        return;
    }
    for (int i = static_cast<int>(m_groupMenu.GetMenuItemCount()); i-- > 0;)
        m_groupMenu.RemoveMenu(static_cast<UINT>(i), MF_BYPOSITION);
    if (hasEntry)
        m_menu.RemoveMenu(kGroupSubmenuPosition, MF_BYPOSITION);
    for (size_t i = 0; i < m_groupTabs.size(); ++i)
        m_groupMenu.AppendMenu(MF_STRING, kGroupCommandFirst + i, views->GetTabText(m_groupTabs[i]));
    m_menu.AppendMenu(MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(m_groupMenu.GetSafeHmenu()), kGroupSubmenuText);
}

void CUIObjectChartDeviceListEx::OnKeyDown(CWnd* window, UINT, UINT, LPARAM lParam)
{
    if (m_dragMode != 2 || LOWORD(lParam) != VK_ESCAPE || m_selection.empty())
        return;
    // The move in progress is undone: every tile it touched goes back to
    // where the move found it, on screen and in the device instances (a
    // rectangle taken at selection time may predate earlier, finished moves).
    for (const std::pair<CUIObjectButtonDevice*, RectF>& start : m_moveStart) {
        start.first->SetPosition(start.second);
        StoreTilePlace(start.first);
    }
    m_moveStart.clear();
    m_selection.clear();
    m_selectionRects.clear();
    m_dragMode = 0;
    if (window != NULL && window->GetSafeHwnd() != NULL)
        window->Invalidate(TRUE);
}

} // namespace UXK
