// The device list of the Main page: the tray along the bottom with one tile
// per configured device, and the work area above it where the user places a
// device's channel tiles, selects, moves and groups them. The tiles' places
// live in the device instances (Rect), written through the device manager at
// every placement, move and removal, and saved with the device files.
#pragma once

#include <afxwin.h>

#include <deque>
#include <vector>

#include "DeviceInstanceEx.h"
#include "DeviceListTile.h"
#include "MainWindowViews.h"
#include "UINotifyHandler.h"
#include "UIObject.h"

class CDSPDeviceAgent;

namespace UXK {

typedef std::deque<CUIObjectButtonDevice*> DeviceTileDeque;

class CUIObjectChartDeviceListEx : public CUIObject, public CUINotifyHandler {
public:
    // Command ids of the context menu; the group submenu's entries follow
    // from kGroupCommandFirst in the order of m_groupTabs.
    enum {
        kCommandCopy = 0,
        kCommandPaste,
        kCommandDspRead,
        kCommandDspWrite,
        kCommandSendSignal,
        kCommandEditLabel,
        kGroupCommandFirst = 0xF101,
    };

    CUIObjectChartDeviceListEx(Gdiplus::RectF& rect, DrawShape shape, CDSPDeviceAgent* agent, CWnd* owner);
    ~CUIObjectChartDeviceListEx() override;

    BOOL HitTest(Gdiplus::RectF& rect) override;
    int HitTest(Gdiplus::PointF& point, int mode) override;
    void Serialize(CArchive& ar) override;
    void Draw(Gdiplus::Graphics* graphics) override;
    int GetHandleCount() override;
    Gdiplus::PointF GetHandlePoint(int handle) override;
    Gdiplus::RectF GetHandleRect(int handle) override;
    HCURSOR GetHandleCursor(int handle) override;
    int NormalizeHandle(const int& handle) override;
    void MoveTo(const int& handle, const Gdiplus::PointF& delta) override;
    void FocusMoveTo(const int& handle, const Gdiplus::PointF& delta) override;
    void MoveHandleTo(const int& handle, const Gdiplus::PointF& delta) override;
    void Release() override;

    virtual void InitChart(DrawShape shape, Gdiplus::RectF& rect, Gdiplus::PointF& origin);
    virtual void DrawBackground(Gdiplus::Graphics* graphics);
    virtual void DrawGroupView(Gdiplus::Graphics* graphics);

    // Gesture handlers (client points packed as a mouse message's lParam).
    void OnLButtonDown(CWnd* window, UINT message, UINT flags, LPARAM lParam) override;
    void OnLButtonUp(CWnd* window, UINT message, UINT flags, LPARAM lParam) override;
    void OnLButtonDblClk(CWnd* window, UINT message, UINT flags, LPARAM lParam) override;
    void OnRButtonUp(CWnd* window, UINT message, UINT flags, LPARAM lParam) override;
    void OnMouseWheel(CWnd* window, UINT message, UINT flags, LPARAM lParam) override;
    void OnDragEnter(CWnd* window, UINT flags, const CPoint& point) override;
    void OnDrag(CWnd* window, UINT flags, const CPoint& point) override;
    void OnDragLeave(CWnd* window, UINT flags, const CPoint& point) override;
    // lParam: MAKELONG(virtual key, repeat count).
    void OnKeyDown(CWnd* window, UINT message, UINT flags, LPARAM lParam) override;

    // Channel tiles of a device dragged from the tray, by family layout.
    void AddChannelTiles(const CDeviceInstanceEx& device, DeviceTileDeque& out);
    void AddChannelTiles2x4(const CDeviceInstanceEx& device, DeviceTileDeque& out);
    void AddChannelTilesQT(const CDeviceInstanceEx& device, DeviceTileDeque& out);
    void AddChannelTilesQV(const CDeviceInstanceEx& device, DeviceTileDeque& out);

    void UpdateDeviceTiles(const CDeviceInstanceEx& device, int channel);
    void ScrollBy(const float delta[2], BOOL repaint);
    void CommitTiles(CWnd* window, DeviceTileDeque* source, DeviceTileDeque* placed);
    void SelectDevice(int instance, int channel, int dbIndex);
    void RemoveAllTiles();
    void BuildDeviceTray();
    void RestorePlacedTiles();

    // The family's channel count from the element file, 0-8.
    int GetChannelCount(const CDeviceInstanceEx& device) const;
    // The placed tile of that device and channel, NULL when there is none.
    CUIObjectButtonDevice* FindPlacedTile(int instance, int channel) const;
    // The placed tile a user would hit at that point, NULL for none.
    CUIObjectButtonDevice* HitPlacedTile(const CPoint& point) const;

    // How the context menu is shown; the chosen command reaches the owner as
    // WM_COMMAND. The default tracks the menu at the cursor.
    typedef void (*MenuTracker)(HMENU menu, HWND owner);
    static void SetMenuTracker(MenuTracker tracker);

    CMenu m_menu;
    CMenu m_groupMenu;
    CWnd* m_owner;
    CDSPDeviceAgent* m_agent;
    Gdiplus::PointF m_offset;
    Gdiplus::PointF m_minOffset;
    std::vector<GroupTabHandle> m_groupTabs;
    DeviceTileDeque m_addTiles;
    DeviceTileDeque m_placedTiles;
    DeviceTileDeque m_trayTiles;
    Gdiplus::RectF m_chartRect;
    Gdiplus::RectF m_trayRect;
    Gdiplus::RectF m_workRect;
    CUIObjectButtonDevice* m_dragTile;
    Gdiplus::RectF m_dragTileRect;
    int m_dragMode;
    Gdiplus::ARGB m_trayColor;
    Gdiplus::ARGB m_textColor;
    Gdiplus::ARGB m_tileBackColor;
    Gdiplus::ARGB m_tileColor;
    std::vector<CUIObjectButtonDevice*> m_selection;
    std::vector<Gdiplus::RectF> m_selectionRects;
    // Tiles taken off the work area while a page may still list them.
    std::vector<CDeviceListTile*> m_retiredTiles;
    // Where every placed tile stood when a move began, for Esc.
    std::vector<std::pair<CUIObjectButtonDevice*, Gdiplus::RectF>> m_moveStart;

protected:
    enum TileRule { RuleRowsOf4, RuleRowsOf2, RuleQT, RuleQV };
    void AddTilesByRule(const CDeviceInstanceEx& device, DeviceTileDeque& out, TileRule rule);
    CDeviceListTile* MakeChannelTile(const CDeviceInstanceEx& device, int channel, const Gdiplus::RectF& rect);
    void StyleChannelTile(CDeviceListTile* tile, const CDeviceInstanceEx& device, int channel);
    static UINT ConnectionLook(const CDeviceInstanceEx& device);
    // The rectangle moved into the work area (kept whole when it fits).
    Gdiplus::RectF ClampIntoWork(const Gdiplus::RectF& rect) const;
    void StoreTilePlace(CUIObjectButtonDevice* tile);
    // The tray with its tiles scrolled; the tiles being added from it.
    void DrawTray(Gdiplus::Graphics* graphics);
    void DrawAddTiles(Gdiplus::Graphics* graphics);

    BOOL IsEligible(CUIObjectButtonDevice* tile) const;
    CUIObjectButtonDevice* HitTrayTile(const CPoint& point) const;
    void AddToSelection(CUIObjectButtonDevice* tile);
    void RemoveFromSelection(CUIObjectButtonDevice* tile);
    void HighlightTrayTile(const CDeviceInstanceEx& device, int channel);
    void PickTile(CUIObjectButtonDevice* tile);
    void MoveDeviceTiles(CWnd* window, CUIObjectButtonDevice* tile, const CPoint& delta, UINT flags);
    void MoveOneTile(CWnd* window, CUIObjectButtonDevice* tile, const CPoint& delta);
    void RemoveDevicePlacement(int instance);
    void DiscardAddTiles();
    void BuildMenus();
    void DestroyMenus();
    void UpdateGroupSubmenu();
    BOOL IsGroupSubmenuCurrent(CMenu& menu, LPCWSTR text);
    void ConfineCursor(CWnd* window);
    static void ReleaseCursor();
    void InvalidateTile(CWnd* window, CUIObjectButtonDevice* tile, BOOL erase);
    CString CurrentAlias() const;
};

} // namespace UXK
