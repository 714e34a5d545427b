#include "UIObjectChartDeviceListEx.h"

#include <algorithm>
#include <cmath>

#include "AppServices.h"
#include "DSPDeviceAgent.h"
#include "DeviceViewRouting.h"
#include "GroupTileMap.h"
#include "Loggable.h"
#include "ModelRules.h"

using namespace Gdiplus;

namespace UXK {

namespace {
const int kMaxChannels = 8;     // the tile rectangles a device instance holds
} // namespace

CUIObjectChartDeviceListEx::CUIObjectChartDeviceListEx(RectF&, DrawShape, CDSPDeviceAgent* agent, CWnd* owner)
    : m_owner(owner),
      m_agent(agent),
      m_offset(0, 0),
      m_minOffset(0, 0),
      m_dragTile(NULL),
      m_dragMode(0),
      m_trayColor(0xFF000000),
      m_textColor(0xFFFFFFFF),
      m_tileBackColor(0xDE323334),
      m_tileColor(0xFF191970)
{
}

CUIObjectChartDeviceListEx::~CUIObjectChartDeviceListEx()
{
    DestroyMenus();
}

void CUIObjectChartDeviceListEx::DestroyMenus()
{
    // The group submenu is its own menu: taken out before the context menu goes.
    if (m_menu.GetSafeHmenu() != NULL && m_menu.GetMenuItemCount() > 6)
        m_menu.RemoveMenu(6, MF_BYPOSITION);
    m_menu.DestroyMenu();
    m_groupMenu.DestroyMenu();
}

BOOL CUIObjectChartDeviceListEx::HitTest(RectF& rect)
{
    for (CUIObjectButtonDevice* tile : m_trayTiles) {
        RectF probe = rect;
        if (tile->HitTest(probe))
            return TRUE;
    }
    return FALSE;
}

int CUIObjectChartDeviceListEx::HitTest(PointF& point, int mode)
{
    if (mode == 0) {
        RectF probe(point.X - 1, point.Y - 1, 2, 2);
        return HitTest(probe) ? GetHandleCount() - 1 : -1;
    }
    return -1;
}

void CUIObjectChartDeviceListEx::Serialize(CArchive&) {}
int CUIObjectChartDeviceListEx::GetHandleCount() { return 0; }
PointF CUIObjectChartDeviceListEx::GetHandlePoint(int) { return PointF(0, 0); }
RectF CUIObjectChartDeviceListEx::GetHandleRect(int) { return RectF(); }
HCURSOR CUIObjectChartDeviceListEx::GetHandleCursor(int) { return ::LoadCursorW(NULL, IDC_ARROW); }
int CUIObjectChartDeviceListEx::NormalizeHandle(const int&) { return 0; }
void CUIObjectChartDeviceListEx::MoveTo(const int&, const PointF&) {}
void CUIObjectChartDeviceListEx::FocusMoveTo(const int&, const PointF&) {}
void CUIObjectChartDeviceListEx::MoveHandleTo(const int&, const PointF&) {}

void CUIObjectChartDeviceListEx::Release()
{
    DestroyMenus();
    DiscardAddTiles();
    RemoveAllTiles();
    for (CDeviceListTile* tile : m_retiredTiles)
        tile->Release();
    m_retiredTiles.clear();
    delete this;
}

void CUIObjectChartDeviceListEx::InitChart(DrawShape, RectF& r, PointF&)
{
    m_chartRect = r;
    m_trayRect = RectF(r.X + 50, r.Y + r.Height - 152, r.Width - 100, 100);
    m_workRect = RectF(r.X + 2, r.Y, r.Width - 4, m_trayRect.Y - 2);
    m_trayColor = 0xFF000000;
    m_textColor = 0xFFFFFFFF;
    m_tileBackColor = 0xDE323334;
    m_tileColor = 0xFF191970;
    RemoveAllTiles();
    BuildDeviceTray();
    RestorePlacedTiles();
    BuildMenus();
}

void CUIObjectChartDeviceListEx::RemoveAllTiles()
{
    // Placed tiles are released together with the tray, and also when the
    // tray is empty: the placed list owns its tiles either way.
    m_selection.clear();
    m_selectionRects.clear();
    m_dragTile = NULL;
    for (CUIObjectButtonDevice* tile : m_placedTiles)
        tile->Release();
    m_placedTiles.clear();
    for (CUIObjectButtonDevice* tile : m_trayTiles)
        tile->Release();
    m_trayTiles.clear();
}

int CUIObjectChartDeviceListEx::GetChannelCount(const CDeviceInstanceEx& device) const
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL)
        return 0;
    const Json::Value count = agent->GetDeviceElementCount(device.DeviceName);
    if (!count.isObject() || !count["Input"].isObject())
        return 0;
    const Json::Value channel = count["Input"]["Channel"];
    if (!channel.isIntegral() && !channel.isDouble())
        return 0;
    const double value = channel.asDouble();
    if (!(value >= 0 && value <= kMaxChannels)) {
        const int clamped = value > kMaxChannels ? kMaxChannels : 0;
        CLoggable::AddLogLine(4, 0, L"CUIObjectChartDeviceListEx - channel count %g of a device element kept at %d",
                              value, clamped);
        return clamped;
    }
    return static_cast<int>(value);
}

UINT CUIObjectChartDeviceListEx::ConnectionLook(const CDeviceInstanceEx& device)
{
    const bool connected = (device.Udp.Usage && device.Udp.Connection) || (device.Tcp.Usage && device.Tcp.Connection)
                           || (device.Serial.Usage && device.Serial.Connection)
                           || (device.Usb.Usage && device.Usb.Connection);
    return connected ? 0 : 2;
}

void CUIObjectChartDeviceListEx::BuildDeviceTray()
{
    m_trayTiles.clear();
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL)
        return;
    std::vector<CDeviceInstanceEx> devices;
    agent->GetDeviceInstances(devices);
    const RectF& t = m_trayRect;
    const float pitch = static_cast<float>(t.Height * 1.5);
    int s = 2;
    IMainWindowViews* views = GetMainWindowViews();
    for (const CDeviceInstanceEx& device : devices) {
        const int n = GetChannelCount(device);
        PointF at(t.X, t.Y);
        SizeF size(10, 10);
        CDeviceListTile* tile = new CDeviceListTile(device, -1, 0, at, size, DrawShape::ButtonDevice);
        RectF rect(t.X + 2 + s, t.Y + 2, pitch - 4, t.Height - 6);
        tile->Init(DrawShape::ButtonDevice, rect);
        tile->SetShapeName(views->FormatDeviceTileName(device, n));
        tile->SetText(views->FormatDeviceTileText(device, n));
        tile->SetTextColor(m_textColor);
        tile->SetFillBackColor(m_tileBackColor);
        tile->SetTextFontName(L"Arial");
        tile->SetTextFontSize(14.0f);
        tile->SetFillColor(m_tileColor);
        tile->SetButtonState(ConnectionLook(device));
        m_trayTiles.push_back(tile);
        s = static_cast<int>(s + pitch);
    }
    m_minOffset.X = t.Width - 100 - s;
}

void CUIObjectChartDeviceListEx::StyleChannelTile(CDeviceListTile* tile, const CDeviceInstanceEx& device, int channel)
{
    tile->SetShapeName(GetMainWindowViews()->FormatChannelTileText(device, channel));
    CString name;
    GetChannelName(name, device, channel);
    // A channel the image holds no name for shows its family's name for it,
    // never what the tile was made with.
    if (name.IsEmpty())
        name = CString(GetUnnamedChannelName(device.DeviceName, channel).c_str());
    tile->SetText(name);
    tile->SetButtonState(ConnectionLook(device));
}

CDeviceListTile* CUIObjectChartDeviceListEx::MakeChannelTile(const CDeviceInstanceEx& device, int channel,
                                                             const RectF& rect)
{
    PointF at(rect.X, rect.Y);
    SizeF size(10, 10);
    CDeviceListTile* tile = new CDeviceListTile(device, channel, 0, at, size, DrawShape::ButtonDevice);
    RectF r = rect;
    tile->Init(DrawShape::ButtonDevice, r);
    tile->SetTextColor(m_textColor);
    tile->SetFillBackColor(m_tileBackColor);
    tile->SetTextFontName(L"Arial");
    tile->SetTextFontSize(11.1f);
    tile->SetFillColor(m_tileColor);
    StyleChannelTile(tile, device, channel);
    return tile;
}

RectF CUIObjectChartDeviceListEx::ClampIntoWork(const RectF& rect) const
{
    const RectF& w = m_workRect;
    RectF r = rect;
    if (!(r.Width > 0) || !(r.Height > 0) || !std::isfinite(r.X) || !std::isfinite(r.Y) || r.Width > w.Width
        || r.Height > w.Height)
        return r;
    if (r.X < w.X)
        r.X = w.X;
    if (r.X + r.Width > w.X + w.Width)
        r.X = w.X + w.Width - r.Width;
    if (r.Y < w.Y)
        r.Y = w.Y;
    if (r.Y + r.Height > w.Y + w.Height)
        r.Y = w.Y + w.Height - r.Height;
    return r;
}

void CUIObjectChartDeviceListEx::RestorePlacedTiles()
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL)
        return;
    std::vector<CDeviceInstanceEx> devices;
    agent->GetDeviceInstances(devices);
    for (const CDeviceInstanceEx& device : devices) {
        if (device.Instance == -1 || !device.IsRectActive())
            continue;
        // Every stored rectangle gets its tile back, however many channels the
        // element gives the family now, so the count saved at shutdown is the
        // one read. A rectangle outside the work area (another screen size) is
        // moved into it, and one without an area starts beside the others.
        const int stored = device.GetRectCount();
        DeviceTileDeque tiles;
        for (int k = 0; k < stored; ++k) {
            RectF r = device.GetRect(k);
            if (!(r.Width > 0) || !(r.Height > 0) || !std::isfinite(r.X) || !std::isfinite(r.Y))
                r = RectF(m_workRect.X + 2 + 94.0f * k, m_workRect.Y + 2, 90, 90);
            r = ClampIntoWork(r);
            CDeviceListTile* tile = MakeChannelTile(device, k, r);
            tile->SetVisible(IsChannelTileShown(device, k));
            tiles.push_back(tile);
        }
        if (!tiles.empty())
            CommitTiles(m_owner, &tiles, &m_placedTiles);
    }
}

void CUIObjectChartDeviceListEx::StoreTilePlace(CUIObjectButtonDevice* tile)
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    CDeviceInstanceEx device;
    int channel = 0;
    int dbIndex = 0;
    tile->GetDeviceInstance(device, channel, dbIndex);
    if (agent == NULL || device.Instance == -1)
        return;
    agent->SetRectActive(device.Instance, 1);
    agent->SetRect(device.Instance, channel, tile->GetPosition());
}

void CUIObjectChartDeviceListEx::CommitTiles(CWnd*, DeviceTileDeque* source, DeviceTileDeque* placed)
{
    if (source == NULL || placed == NULL)
        return;
    CDSPDeviceAgent* agent = GetDeviceAgent();
    for (CUIObjectButtonDevice* tile : *source) {
        tile->SetPosition(ClampIntoWork(tile->GetPosition()));
        placed->push_back(tile);
        if (agent == NULL)
            continue;
        const int instance = TileInstance(tile);
        // Each device's own count: a source may hold the tiles of several devices.
        const int count = static_cast<int>(std::count_if(source->begin(), source->end(), [instance](CUIObjectButtonDevice* t) {
            return TileInstance(t) == instance;
        }));
        agent->SetRectCount(instance, count);
        StoreTilePlace(tile);
    }
}

void CUIObjectChartDeviceListEx::AddChannelTiles(const CDeviceInstanceEx& device, DeviceTileDeque& out)
{
    AddTilesByRule(device, out, RuleRowsOf4);
}

void CUIObjectChartDeviceListEx::AddChannelTiles2x4(const CDeviceInstanceEx& device, DeviceTileDeque& out)
{
    AddTilesByRule(device, out, RuleRowsOf2);
}

void CUIObjectChartDeviceListEx::AddChannelTilesQT(const CDeviceInstanceEx& device, DeviceTileDeque& out)
{
    AddTilesByRule(device, out, RuleQT);
}

void CUIObjectChartDeviceListEx::AddChannelTilesQV(const CDeviceInstanceEx& device, DeviceTileDeque& out)
{
    AddTilesByRule(device, out, RuleQV);
}

void CUIObjectChartDeviceListEx::AddTilesByRule(const CDeviceInstanceEx& device, DeviceTileDeque& out, TileRule rule)
{
    for (CUIObjectButtonDevice* tray : m_trayTiles) {
        CDeviceInstanceEx trayDevice;
        int trayChannel = 0;
        int dbIndex = 0;
        tray->GetDeviceInstance(trayDevice, trayChannel, dbIndex);
        if (trayDevice.Instance != device.Instance)
            continue;
        const RectF cell = tray->GetPosition();
        const float x0 = cell.X + m_offset.X;
        const float y0 = cell.Y + m_offset.Y;
        const float h = cell.Height;
        const int n = GetChannelCount(trayDevice);
        const std::string& family = trayDevice.DeviceName;
        const bool speaker = rule == RuleQT || rule == RuleQV;
        int k = 0;
        float rowY = y0;
        const int o = static_cast<int>(0.3 * h);
        bool firstOutput = true;
        for (int i = 0; i < n; ++i) {
            if (rule == RuleRowsOf4 && i > 0 && OutputIndex4x4(i) == 0) {
                rowY += h;
                k = 0;
            } else if (rule == RuleRowsOf2 && i > 0 && i % 2 == 0) {
                rowY += h;
                k = 0;
            }
            float cx = x0 + k;
            if (rule == RuleQT) {
                if (!IsOutputChannel(family, i)) {
                    k = o;
                    cx = x0 + o;
                } else if (firstOutput) {
                    firstOutput = false;
                    k = static_cast<int>(o + h);
                    cx = x0 + k;
                }
            }
            const RectF rect(cx + 2, rowY + 2, h - 4, h - 4);
            CDeviceListTile* tile = MakeChannelTile(trayDevice, i, rect);
            tile->SetVisible(!speaker || GetAdminMode() || !IsOutputChannel(family, i));
            out.push_back(tile);
            k = static_cast<int>(k + h);
        }
    }
}

void CUIObjectChartDeviceListEx::UpdateDeviceTiles(const CDeviceInstanceEx& device, int)
{
    if (m_trayTiles.empty())
        return;
    CDSPDeviceAgent* agent = GetDeviceAgent();
    IMainWindowViews* views = GetMainWindowViews();
    for (CUIObjectButtonDevice* tray : m_trayTiles) {
        if (TileInstance(tray) != device.Instance || agent == NULL)
            continue;
        const CDeviceInstanceEx current = agent->FindDeviceInstance(device.Instance);
        if (current.Instance == -1)
            continue;
        CDeviceListTile* tile = static_cast<CDeviceListTile*>(tray);
        tile->RefreshDevice(current);
        // The tile's text always counts the device's channels.
        const int n = GetChannelCount(current);
        tile->SetShapeName(views->FormatDeviceTileName(current, n));
        tile->SetText(views->FormatDeviceTileText(current, n));
        tile->SetButtonState(ConnectionLook(current));
    }
    if (agent == NULL)
        return;
    for (CUIObjectButtonDevice* placed : m_placedTiles) {
        CDeviceInstanceEx own;
        int channel = 0;
        int dbIndex = 0;
        placed->GetDeviceInstance(own, channel, dbIndex);
        const CDeviceInstanceEx current = agent->FindDeviceInstance(own.Instance);
        if (current.Instance == -1)
            continue;
        CDeviceListTile* tile = static_cast<CDeviceListTile*>(placed);
        tile->RefreshDevice(current);
        StyleChannelTile(tile, current, channel);
    }
}

void CUIObjectChartDeviceListEx::ScrollBy(const float delta[2], BOOL repaint)
{
    m_offset.X -= delta[0];
    m_offset.Y -= delta[1];
    if (m_offset.X < m_minOffset.X)
        m_offset.X = m_minOffset.X;
    if (m_offset.X >= 0)
        m_offset.X = 0;
    if (m_offset.Y < m_minOffset.Y)
        m_offset.Y = m_minOffset.Y;
    if (m_offset.Y >= 0)
        m_offset.Y = 0;
    if (repaint && m_owner != NULL && m_owner->GetSafeHwnd() != NULL) {
        const RectF& t = m_trayRect;
        CRect area(static_cast<int>(t.X), static_cast<int>(t.Y), static_cast<int>(t.X + t.Width),
                   static_cast<int>(t.Y + t.Height));
        m_owner->InvalidateRect(&area, TRUE);
    }
}

void CUIObjectChartDeviceListEx::DrawBackground(Graphics* g)
{
    const RectF& t = m_trayRect;
    SolidBrush tray{Color(m_trayColor)};
    g->FillRectangle(&tray, t);
    Pen outer(Color(m_tileColor), 1.2f);
    g->DrawRectangle(&outer, t);
    Pen inner(Color(0xFFEBEBEB), 1.0f);
    g->DrawRectangle(&inner, t);
}

void CUIObjectChartDeviceListEx::DrawTray(Graphics* g)
{
    DrawBackground(g);
    const RectF& t = m_trayRect;
    const GraphicsState state = g->Save();
    g->SetClip(RectF(t.X + 4, t.Y, t.Width - 8, t.Height));
    g->TranslateTransform(m_offset.X, m_offset.Y);
    for (CUIObjectButtonDevice* tile : m_trayTiles)
        tile->Draw(g);
    g->ResetTransform();
    g->Restore(state);
    g->ResetClip();
}

void CUIObjectChartDeviceListEx::DrawAddTiles(Graphics* g)
{
    const RectF& r = m_chartRect;
    g->IntersectClip(RectF(r.X, r.Y, r.Width, r.Height - 48));
    if (m_nDragState == DragDragging)
        for (CUIObjectButtonDevice* tile : m_addTiles)
            tile->DrawDragImage(g, PointF(0, 0));
    g->ResetClip();
}

void CUIObjectChartDeviceListEx::Draw(Graphics* g)
{
    DrawTray(g);

    for (CUIObjectButtonDevice* tile : m_placedTiles) {
        if (std::find(m_selection.begin(), m_selection.end(), tile) != m_selection.end())
            continue;
        CDeviceInstanceEx device;
        int channel = 0;
        int dbIndex = 0;
        tile->GetDeviceInstance(device, channel, dbIndex);
        if (!IsSpeakerFamily(device.DeviceName) || tile->IsVisible())
            tile->Draw(g);
    }
    for (CUIObjectButtonDevice* tile : m_selection)
        tile->Draw(g);

    DrawAddTiles(g);
}

void CUIObjectChartDeviceListEx::DrawGroupView(Graphics* g)
{
    DrawTray(g);

    for (CUIObjectButtonDevice* tile : LookupGroupTiles(CurrentAlias()))
        tile->Draw(g);

    DrawAddTiles(g);
}

CUIObjectButtonDevice* CUIObjectChartDeviceListEx::FindPlacedTile(int instance, int channel) const
{
    for (CUIObjectButtonDevice* tile : m_placedTiles) {
        CDeviceInstanceEx device;
        int ch = 0;
        int dbIndex = 0;
        tile->GetDeviceInstance(device, ch, dbIndex);
        if (device.Instance == instance && ch == channel)
            return tile;
    }
    return NULL;
}

CString CUIObjectChartDeviceListEx::CurrentAlias() const
{
    return GetMainWindowViews()->UpdateCurrentTabAlias();
}

} // namespace UXK
