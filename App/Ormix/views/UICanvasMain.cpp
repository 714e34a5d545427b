#include "UICanvasMain.h"

#include <vector>

#include "AppServices.h"
#include "DSPDataBase.h"
#include "DSPDeviceAgent.h"
#include "DeviceDataManager.h"
#include "DeviceListViewHost.h"
#include "DeviceMessages.h"
#include "DevicePacket.h"
#include "DeviceViewRouting.h"
#include "GroupTileMap.h"
#include "Loggable.h"
#include "MainWindowViews.h"
#include "ModelRules.h"
#include "PageCanvasFrame.h"
#include "RawMouseInput.h"
#include "ShownValue.h"
#include "UIGeometry.h"
#include "UIObjectChartDeviceListEx.h"
#include "ViewMessages.h"
#include "res/ViewPictureIds.h"

using namespace Gdiplus;

namespace UXK {

namespace {
const wchar_t kLabelMask[] = L"????????????";
const float kScrollStep = 10.0f;

std::string Narrow(const CString& text)
{
    std::vector<char> buffer(static_cast<size_t>(text.GetLength()) * 2 + 1, 0);
    if (WideToAnsi(buffer.data(), text, static_cast<int>(buffer.size()), CP_THREAD_ACP) == NULL)
        return std::string();
    return std::string(buffer.data());
}

LPARAM PointParam(const CPoint& point)
{
    return MAKELPARAM(point.x, point.y);
}

DeviceTileList SelectionOf(CUIObjectChartDeviceListEx* chart)
{
    return chart != NULL ? DeviceTileList(chart->m_selection.begin(), chart->m_selection.end()) : DeviceTileList();
}

void SelectGroupUdpAddress()
{
    CDeviceInstanceEx first;
    int channel = 0;
    int kind = 0;
    SetGroupUdpAddress(GetSelectedGroupUdpAddress(first, channel, kind));
}
} // namespace

BEGIN_MESSAGE_MAP(CUICanvasMain, CUICanvas)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEWHEEL()
    ON_WM_RBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_WM_INPUT()
    ON_WM_NCDESTROY()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

CUICanvasMain::CUICanvasMain() : m_backgroundImage(NULL), m_alpha(255), m_channel(0), m_chart(NULL)
{
    m_device.Instance = -1;
}

CUICanvasMain::~CUICanvasMain()
{
    m_buttonFont.DeleteObject();
    delete m_backgroundImage;
    m_backgroundImage = NULL;
}

BOOL CUICanvasMain::Create(CWnd* parent, UINT id)
{
    return CreatePageCanvas(this, parent, L"Main", id);
}

int CUICanvasMain::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUICanvas::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!LoadCanvasBackground(*this, m_background, m_backgroundImage, IDR_JPG_CANVAS_BACKGROUND, m_alpha))
        return -1;
    const CRect r = ShapeOverPageParent(this);
    RectF c(static_cast<REAL>(r.left), static_cast<REAL>(r.top), static_cast<REAL>(r.Width() - 12),
            static_cast<REAL>(r.Height()));
    c.X = 0;
    c.Y = 0;
    m_chart = new CUIObjectChartDeviceListEx(c, DrawShape::ChartDevice, GetDeviceAgent(), this);
    CDeviceListViewHost::SetChart(m_chart);
    PointF origin(0, 0);
    m_chart->InitChart(DrawShape::ChartDevice, c, origin);
    m_chart->SetShapeName(L"ChartDevice");

    const RectF& t = m_chart->m_trayRect;
    const int reducedRight = r.right - 12;
    CRect left(r.left + 2, static_cast<int>(t.Y), static_cast<int>(t.X) - 2, static_cast<int>(t.Y + t.Height));
    CRect right(static_cast<int>(t.X + t.Width) + 2, static_cast<int>(t.Y), reducedRight - 2,
                static_cast<int>(t.Y + t.Height));
    m_leftButton.Create(L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, left, this, kLeftButtonId);
    m_rightButton.Create(L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, right, this, kRightButtonId);
    LOGFONT lf = {};
    lf.lfHeight = 16;
    wcscpy(lf.lfFaceName, L"Arial");
    m_buttonFont.CreateFontIndirect(&lf);
    m_leftButton.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_buttonFont.GetSafeHandle()), TRUE);
    m_rightButton.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_buttonFont.GetSafeHandle()), TRUE);
    m_leftButton.SetSkin(189, 190, 191, 0, 0, 0, 0, 0, 4);
    m_rightButton.SetSkin(192, 193, 194, 0, 0, 0, 0, 0, 4);
    m_leftButton.Set_TextPos(left);
    m_rightButton.Set_TextPos(left);
    m_leftButton.SetTextColor(0xFFFFFF);
    m_rightButton.SetTextColor(0xFFFFFF);
    m_leftButton.ModifyStyle(0, WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP);
    m_rightButton.ModifyStyle(0, WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP);
    ModifyStyle(0, WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
    // A page built behind a focused canvas leaves it the raw-input target.
    if (!FocusHoldsRawInput(m_hWnd))
        RegisterRawInput(m_hWnd);
    CLoggable::AddLogLine(5, 0, L"CUICanvasMain::OnCreate ");
    return 0;
}

void CUICanvasMain::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (m_chart != NULL && m_backgroundImage != NULL)
        ShapeOverPageParent(this);
}

BOOL CUICanvasMain::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CUICanvasMain::OnPaint()
{
    const bool group = IsGroupSelected() != FALSE;
    PaintDoubleBuffered(
        this, [this, group](Graphics* g, int, int) { DrawPage(g, group); }, kPageBackground);
}

void CUICanvasMain::DrawCaptions(Graphics* g)
{
    g->SetSmoothingMode(SmoothingModeAntiAlias);
    g->SetCompositingQuality(CompositingQualityDefault);
    g->SetInterpolationMode(InterpolationModeDefault);
    CDeviceInstanceEx device;
    device.Instance = -1;
    int channel = -1;
    if (CDSPDeviceAgent* agent = GetDeviceAgent()) {
        device = agent->FindDeviceInstance(agent->m_nSelectedInstance);
        channel = agent->m_nSelectedChannel;
    }
    IMainWindowViews* views = GetMainWindowViews();
    CRect client;
    GetClientRect(&client);
    DrawRightAlignedText(g, views->FormatPageCaption(device, -1, channel, 0), 16.0f, client.right, client.top + 8, 4);
    DrawRightAlignedText(g, views->FormatPageDeviceId(device, channel, 0), 16.0f, client.right, client.top + 28, 4);
}

void CUICanvasMain::DrawPage(Graphics* g, bool group)
{
    DrawCaptions(g);
    if (m_chart == NULL)
        return;
    if (group)
        m_chart->DrawGroupView(g);
    else
        m_chart->Draw(g);
}

void CUICanvasMain::DrawCanvas(Graphics* g, int w, int h)
{
    FillPageBackground(g, w, h);
    DrawPage(g, false);
}

void CUICanvasMain::DrawGroupCanvas(Graphics* g, int w, int h)
{
    FillPageBackground(g, w, h);
    DrawPage(g, true);
}

bool CUICanvasMain::IsOverScrollButton(const POINT& screen, bool* right) const
{
    const CxSkinButton* buttons[2] = {&m_leftButton, &m_rightButton};
    for (int i = 0; i < 2; ++i) {
        if (buttons[i]->GetSafeHwnd() == NULL)
            continue;
        CRect area;
        ::GetWindowRect(buttons[i]->GetSafeHwnd(), &area);
        if (area.PtInRect(screen)) {
            if (right != NULL)
                *right = i == 1;
            return true;
        }
    }
    return false;
}

void CUICanvasMain::ScrollTray(float dx)
{
    if (m_chart == NULL)
        return;
    const float delta[2] = {dx, 0};
    m_chart->ScrollBy(delta, TRUE);
}

void CUICanvasMain::OnLButtonDown(UINT nFlags, CPoint point)
{
    HWND focus = ::GetFocus();
    if (focus != m_hWnd && focus != m_leftButton.GetSafeHwnd() && focus != m_rightButton.GetSafeHwnd())
        SetFocus();
    if (m_chart != NULL)
        m_chart->OnLButtonDown(this, WM_LBUTTONDOWN, nFlags, PointParam(point));
    Default();
    CPoint screen = point;
    ClientToScreen(&screen);
    if (IsOverScrollButton(screen, NULL))
        SetTimer(kScrollTimer, 100, NULL);
}

void CUICanvasMain::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_chart != NULL)
        m_chart->OnLButtonUp(this, WM_LBUTTONUP, nFlags, PointParam(point));
    KillTimer(kScrollTimer);
    Default();
}

void CUICanvasMain::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (m_chart != NULL)
        m_chart->OnLButtonDblClk(this, WM_LBUTTONDBLCLK, nFlags, PointParam(point));
    Default();
}

void CUICanvasMain::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_chart != NULL)
        m_chart->OnMouseMove(this, WM_MOUSEMOVE, nFlags, PointParam(point));
    Default();
}

BOOL CUICanvasMain::OnMouseWheel(UINT, short zDelta, CPoint point)
{
    if (m_chart != NULL)
        m_chart->OnMouseWheel(this, WM_MOUSEWHEEL, static_cast<UINT>(static_cast<int>(zDelta)), PointParam(point));
    Default();
    return TRUE;
}

void CUICanvasMain::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (m_chart != NULL)
        m_chart->OnRButtonDown(this, WM_RBUTTONDOWN, nFlags, PointParam(point));
    Default();
}

void CUICanvasMain::OnRButtonUp(UINT nFlags, CPoint point)
{
    if (m_chart != NULL)
        m_chart->OnRButtonUp(this, WM_RBUTTONUP, nFlags, PointParam(point));
    Default();
}

void CUICanvasMain::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_chart != NULL)
        m_chart->OnKeyDown(this, WM_KEYDOWN, nFlags, MAKELPARAM(nChar, nRepCnt));
    Default();
}

void CUICanvasMain::OnRawInput(UINT nInputcode, HRAWINPUT hRawInput)
{
    std::vector<BYTE> buffer;
    RAWINPUT* input = ReadRawInput(hRawInput, buffer);
    if (input != NULL && input->header.dwType == RIM_TYPEMOUSE) {
        POINT cursor = {};
        ::GetCursorPos(&cursor);
        if (IsOverScrollButton(cursor, NULL) && m_rawGate.AdmitsButtons(m_hWnd, input->data.mouse.usButtonFlags)) {
            CPoint client = cursor;
            ScreenToClient(&client);
            const UINT flags = input->data.mouse.usButtonFlags;
            if (flags == 0 && m_chart != NULL)
                m_chart->OnMouseMove(this, WM_MOUSEMOVE, flags, PointParam(client));
            else if (flags == RI_MOUSE_LEFT_BUTTON_DOWN)
                OnLButtonDown(flags, client);
            else if (flags == RI_MOUSE_LEFT_BUTTON_UP)
                OnLButtonUp(flags, client);
        }
    } else if (input != NULL && input->header.dwType == RIM_TYPEKEYBOARD && m_chart != NULL &&
               CRawMouseGate::AdmitsKeys(m_hWnd)) {
        const RAWKEYBOARD& key = input->data.keyboard;
        if (key.Message == WM_KEYDOWN)
            m_chart->OnKeyDown(this, key.Message, nInputcode, MAKELPARAM(key.VKey, key.Flags));
    }
    Default();
}

void CUICanvasMain::OnNcDestroy()
{
    KillTimer(kScrollTimer);
    GetGroupTileMap().clear();
    if (CDeviceListViewHost::GetChart() == m_chart)
        CDeviceListViewHost::SetChart(NULL);
    if (m_chart != NULL) {
        m_chart->Release();
        m_chart = NULL;
    }
    CUICanvas::OnNcDestroy();
}

void CUICanvasMain::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    Invalidate(TRUE);
    StartFocusThread(m_hWnd);
    ::Sleep(1);
    CLoggable::AddLogLine(2, 0, L"Main SetFocus %x", static_cast<unsigned>(reinterpret_cast<UINT_PTR>(this)));
}

void CUICanvasMain::InvalidateObject(CUIObject* object)
{
    InvalidatePageObject(*this, object);
}

void CUICanvasMain::MoveTo(const int& handle, CPoint& from, CPoint& to, int)
{
    MoveSelection(*this, handle, from, to);
}

BOOL CUICanvasMain::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const BOOL result = CWnd::OnCommand(wParam, lParam);
    const UINT id = LOWORD(wParam);
    IMainWindowViews* views = GetMainWindowViews();
    const bool mainWindow = HasMainWindowViews() != FALSE;
    if (id == kLeftButtonId || id == kRightButtonId) {
        if (HIWORD(wParam) == 0)
            ScrollTray(id == kLeftButtonId ? -kScrollStep : kScrollStep);
        return result;
    }
    switch (id) {
    case CUIObjectChartDeviceListEx::kCommandCopy:
    case CUIObjectChartDeviceListEx::kCommandPaste:
        if (GetDeviceAgent() != NULL && mainWindow)
            views->ShowCopyPastePopup(SelectionOf(m_chart), id == 0, id == 0 ? L"Copy" : L"Paste");
        return result;
    case CUIObjectChartDeviceListEx::kCommandDspRead:
        if (mainWindow)
            views->DispatchMenuCommand(2, 3);
        return result;
    case CUIObjectChartDeviceListEx::kCommandDspWrite:
        if (mainWindow)
            views->DispatchMenuCommand(2, 4);
        return result;
    case CUIObjectChartDeviceListEx::kCommandSendSignal:
        if (mainWindow)
            views->DispatchMenuCommand(17, 6);
        return result;
    case CUIObjectChartDeviceListEx::kCommandEditLabel:
        if (mainWindow)
            views->DispatchMenuCommand(17, 2);
        return result;
    default:
        break;
    }
    if (id >= CUIObjectChartDeviceListEx::kGroupCommandFirst && m_chart != NULL && mainWindow) {
        const size_t k = id - CUIObjectChartDeviceListEx::kGroupCommandFirst;
        if (k < m_chart->m_groupTabs.size() && !m_chart->m_selection.empty())
            AddSelectionToGroup(k);
    }
    return result;
}

void CUICanvasMain::ShowGroupingError(const CString& offenders, int kind)
{
    CString text;
    if (kind == 0)
        text.Format(L"%s\n\n[Error Channel]\n%s",
                    L"현재 Grouping이 잘못되어 있습니다.\n각 장비별로 또는 Input,Output을 확인하셔서\n다시 Grouping해주시기 바랍니다.",
                    static_cast<LPCWSTR>(offenders));
    else if (kind == 1)
        text.Format(L"%s\n\n[Error Device]\n%s",
                    L"'Serial/TCP/USB'로 접속되어 있는 장비는 Grouping이 지원되지 않습니다.\n접속방식을 다시 확인해주시기 바랍니다.",
                    static_cast<LPCWSTR>(offenders));
    ShowLayeredMessageBox(L"Error", text, 255, NULL);
}

void CUICanvasMain::AddSelectionToGroup(size_t group)
{
    DeviceTileList tiles = SelectionOf(m_chart);
    if (tiles.empty())
        return;
    IMainWindowViews* views = GetMainWindowViews();
    const CString alias = views->GetTabAlias(m_chart->m_groupTabs[group]);
    const CString name = views->GetTabText(m_chart->m_groupTabs[group]);
    CString offenders;
    int kind = -1;
    if (!ValidateGroupAddition(GetGroupTileMap(), tiles, alias, offenders, kind)) {
        ShowGroupingError(offenders, kind);
        return;
    }
    views->SelectTabByAlias(alias);
    views->ShowGroupMenu(FALSE);
    MergeGroupTiles(alias, tiles);
    if (CDSPDeviceAgent* agent = GetDeviceAgent()) {
        agent->AddGroup(Narrow(alias), Narrow(name), tiles);
        SelectGroupUdpAddress();
    }
}

LRESULT CUICanvasMain::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == UWM_SHOWN_VALUE) {
        CUIObjectButtonDevice* tile =
            ShownPartOf(wParam) == SHOWN_TILE_TEXT && m_chart != NULL ? m_chart->HitPlacedTile(ShownPointOf(wParam)) : NULL;
        return tile != NULL ? ShownText(tile->GetText(), ShownOffsetOf(wParam)) : 0;
    }
    return CUICanvas::WindowProc(message, wParam, lParam);
}

BOOL CUICanvasMain::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->hwnd != m_hWnd)
        return CWnd::PreTranslateMessage(pMsg);
    CDSPDeviceAgent* agent = GetDeviceAgent();
    const UINT message = pMsg->message;
    if (message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
        // The chart puts a move back before the key is eaten.
        if (m_chart != NULL)
            m_chart->OnKeyDown(this, WM_KEYDOWN, 0, MAKELPARAM(VK_ESCAPE, LOWORD(pMsg->lParam)));
        return TRUE;
    }
    if (message == WM_CLOSE)
        return FALSE;
    if (message == WM_TIMER && pMsg->wParam == kScrollTimer) {
        if ((::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0) {
            POINT cursor = {};
            ::GetCursorPos(&cursor);
            bool right = false;
            if (IsOverScrollButton(cursor, &right))
                ScrollTray(right ? kScrollStep : -kScrollStep);
        }
        return TRUE;
    }
    if (message == UWM_VALUE_CHANGING) {
        if (agent != NULL)
            m_device = agent->FindDeviceInstance(static_cast<int>(pMsg->wParam));
        return TRUE;
    }
    if (message == UWM_UPDATE_UI_REFRESH) {
        m_channel = LOWORD(pMsg->lParam);
        if (agent == NULL)
            return TRUE;
        m_device = agent->FindDeviceInstance(static_cast<int>(pMsg->wParam));
        if (m_device.Instance != -1 && m_chart != NULL) {
            m_chart->UpdateDeviceTiles(m_device, m_channel);
            Invalidate(FALSE);
        }
        return TRUE;
    }
    if (message == UWM_MENU_COMMAND) {
        OnMenuCommand(LOWORD(pMsg->lParam), HIWORD(pMsg->lParam));
        return TRUE;
    }
    if (message == UWM_DEVICE_DATA || message == UWM_DEVICE_WRITE_ACK) {
        const DWORD packed = static_cast<DWORD>(pMsg->lParam);
        const BYTE code = static_cast<BYTE>(packed & 0xFF);
        const bool mine = static_cast<int>(pMsg->wParam) == m_device.Instance && m_chart != NULL;
        const bool refresh = message == UWM_DEVICE_DATA ? (code == 0xF0 && ((packed >> 24) & 0xFF) == 2) : code == 0x84;
        if (mine && refresh) {
            m_chart->UpdateDeviceTiles(m_device, static_cast<int>((packed >> 8) & 0xFF));
            Invalidate(FALSE);
        }
        return TRUE;
    }
    if (message == UWM_DETECT_FINISHED)
        return TRUE;
    return CWnd::PreTranslateMessage(pMsg);
}

void CUICanvasMain::OnMenuCommand(int page, int button)
{
    IMainWindowViews* views = GetMainWindowViews();
    if (HasMainWindowViews()) {
        HWND selected = views->GetSelectedTabWindow();
        CWnd* parent = GetParent();
        if (selected != (parent != NULL ? parent->GetSafeHwnd() : NULL))
            return;
    }
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL)
        return;
    const bool group = views->UpdateCurrentTabAlias().Find(GetGroupKeyword()) >= 0;
    if (page == 1 && button == 2) {
        agent->ImportDspModule(m_device);
    } else if (page == 1 && button == 3) {
        agent->ExportDspModule(m_device);
    } else if (page == 17 || page == 24) {
        switch (button) {
        case 2: EditChannelLabel(); break;
        case 4:
            if (HasMainWindowViews())
                views->ToggleDeviceControlPopup(L"Device Control");
            break;
        case 5: agent->StartDetectAllDevice(); break;
        case 6: agent->SendFind(m_device); break;
        case 7: agent->ResetDeviceUuid(m_device); break;
        default: break;
        }
    } else if (page == 5 && button == 1 && !group) {
        MakeGroup();
    } else if (page == 6 && button == 2 && group) {
        DeleteGroupMembers();
    } else if (page == 6 && button == 3 && group) {
        RenameGroup();
    }
}

void CUICanvasMain::MakeGroup()
{
    DeviceTileList tiles = SelectionOf(m_chart);
    if (tiles.empty())
        return;
    CString offenders;
    int kind = -1;
    if (!ValidateGrouping(tiles, offenders, kind)) {
        ShowGroupingError(offenders, kind);
        return;
    }
    IMainWindowViews* views = GetMainWindowViews();
    views->CreateTabWindow(9);
    views->SwitchTabSet(4);
    views->ShowGroupMenu(FALSE);
    const CString alias = views->UpdateCurrentTabAlias();
    if (alias.Find(GetGroupKeyword()) < 0)
        return;     // no group page was made: nothing to record under
    GetGroupTileMap().insert(std::make_pair(alias, tiles));
    const CString name = views->GetSelectedTabText();
    if (CDSPDeviceAgent* agent = GetDeviceAgent())
        agent->AddGroup(Narrow(alias), Narrow(name), tiles);
    SelectGroupUdpAddress();
}

void CUICanvasMain::DeleteGroupMembers()
{
    IMainWindowViews* views = GetMainWindowViews();
    const CString alias = views->UpdateCurrentTabAlias();
    const DeviceTileList tiles = SelectionOf(m_chart);
    CDSPDeviceAgent* agent = GetDeviceAgent();
    bool emptied = false;
    for (CUIObjectButtonDevice* tile : tiles) {
        if (tile->GetBorder() == 0 || FindTileInGroup(alias, tile) != 2)
            continue;
        CDeviceInstanceEx device;
        int channel = 0;
        int dbIndex = 0;
        tile->GetDeviceInstance(device, channel, dbIndex);
        if (agent != NULL)
            agent->RemoveGroupMember(Narrow(alias), device.GetUuidString(), channel);
        if (RemoveTileFromGroup(alias, tile))
            emptied = true;
    }
    if (!tiles.empty() && m_chart != NULL) {
        CDeviceInstanceEx device;
        int channel = 0;
        int dbIndex = 0;
        tiles.back()->GetDeviceInstance(device, channel, dbIndex);
        m_chart->SelectDevice(device.Instance, channel, dbIndex);
    }
    if (emptied) {
        views->CloseSelectedTab();
        views->SwitchTabSet(0);
        return;
    }
    SelectGroupUdpAddress();
    Invalidate(TRUE);
}

void CUICanvasMain::RenameGroup()
{
    IMainWindowViews* views = GetMainWindowViews();
    CString name = views->GetSelectedTabText();
    if (views->ShowAlphaPad(L"Edit Label", L"Group Name", kLabelMask, name) == IDOK)
        views->RenameSelectedTab(name);
}

void CUICanvasMain::EditChannelLabel()
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    CString label;
    BOOL output = FALSE;
    int channel = agent->m_nSelectedChannel;
    CDeviceDataManager* manager = agent->GetDataManager(m_device.Instance);
    if (manager != NULL)
        output = LookupChannelName(m_device.DeviceName, manager, channel, label);
    const BYTE code = output ? 0x84 : 0x8A;
    if (GetMainWindowViews()->ShowAlphaPad(L"Edit Label", L"Label Name", kLabelMask, label) != IDOK)
        return;
    CLoggable::AddLogLine(5, 0, L"CUICanvasMain::OnCommand Instance(%d) Channel(%d) DbIndex(%d) DisplayName(%s)",
                          m_device.Instance, channel, output ? 1 : 0, static_cast<LPCWSTR>(label));
    manager = agent->GetDataManager(m_device.Instance);
    if (manager == NULL)
        return;
    CDSPDataBase* image = manager->GetDSPDataBase();
    if (image == NULL || channel < 0 || channel > 3)
        return;
    // The image cuts the text into its 16-byte field on a character boundary.
    if (output)
        image->SetChannelLabelText(static_cast<UINT>(channel), label);
    else
        image->SetChannelNameText(static_cast<UINT>(channel), label);
    CDevicePacket write;
    write.FillPacketHeader(m_device.DeviceName, 'W', code, 0, static_cast<BYTE>(channel), 0);
    write.FillPacketValue('W', code, 0, channel, 0, image);
    agent->SendPacket(m_device.Instance, write);
    PumpMessages(100);
    CDevicePacket store;
    store.FillPacketHeader(m_device.DeviceName, 'S', code, 0, static_cast<BYTE>(channel), 0);
    agent->SendPacket(m_device.Instance, store);
    RefreshTiles(channel);
}

void CUICanvasMain::RefreshTiles(int channel)
{
    if (m_chart != NULL)
        m_chart->UpdateDeviceTiles(m_device, channel);
    Invalidate(TRUE);
}

} // namespace UXK
