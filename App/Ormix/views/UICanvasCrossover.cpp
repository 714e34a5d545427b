#include "UICanvasCrossover.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "AppServices.h"
#include "EqGroupMembers.h"
#include "DSPDeviceAgent.h"
#include "DeviceMessages.h"
#include "DevicePacket.h"
#include "GroupTileMap.h"
#include "Loggable.h"
#include "MainWindowViews.h"
#include "ModelRules.h"
#include "PageCanvasFrame.h"
#include "ReadableColour.h"
#include "ShownValue.h"
#include "UIObjectChartCrossover.h"
#include "ViewMessages.h"
#include "res/ViewPictureIds.h"

using namespace Gdiplus;

namespace UXK {

namespace {
const UINT kSendClassLive = 2;
const UINT kSendClassGroup = 5;
const DWORD kGroupStoreDelayMs = 80;
const UINT kCommitWaitMs = 2000;
const UINT kModeWaitMs = 1000;
const int kCorner = 28;
const int kMenuPage = 12;
const int kAdminMenuPage = 22;
// The image keeps one crossover block per channel, at index 0: a page that
// shows an output side still edits that block.
const UINT kCrossoverSide = 0;

float Whole(float hz)
{
    return std::floor(hz + 0.5f);
}
} // namespace

BEGIN_MESSAGE_MAP(CUICanvasCrossover, CUIRawChartCanvas)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEWHEEL()
    ON_WM_NCDESTROY()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CUICanvasCrossover::CUICanvasCrossover()
    : m_bandCount(2),
      m_xover(NULL),
      m_values(),
      m_sent(FALSE),
      m_lastSendTime(0),
      m_lastMenuButton(0),
      m_sentHigh(std::numeric_limits<float>::quiet_NaN()),
      m_sentLow(std::numeric_limits<float>::quiet_NaN()),
      m_sizing(false)
{
}

CUICanvasCrossover::~CUICanvasCrossover()
{
}

CUIObjectChartMeter* CUICanvasCrossover::CreateChart(RectF&)
{
    // The crossover chart is no fader: the frame's one-knob chart stays empty.
    return NULL;
}

int CUICanvasCrossover::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (!CreateFrame(lpCreateStruct, IDR_JPG_CANVAS_BACKGROUND))
        return -1;
    const CRect r = ShapeOverPageParent(this);
    // The window settles 80 px shorter than its page (OnSize): the chart is
    // laid out in what the window shows, or its frequency scale would lie
    // under the device texts along the bottom edge.
    CRect page = r;
    if (GetParent() != NULL)
        GetParent()->GetClientRect(&page);
    const int shown = m_backgroundImage != NULL ? std::min(r.Height(), page.Height() - 80) : r.Height();
    RectF chartRect(static_cast<REAL>(r.left), static_cast<REAL>(r.top), static_cast<REAL>(r.Width() - 12),
                    static_cast<REAL>(shown));
    m_xover = new CUIObjectChartCrossover(chartRect, DrawShape::Symbol, m_bandCount, this);
    m_xover->Create(DrawShape::Symbol, chartRect, PointF(0, 0), PointF(40, 80), 6, 5);
    m_xover->SetShapeName(L"Crossover");
    CLoggable::AddLogLine(5, 0, CreateLogText());
    return 0;
}

void CUICanvasCrossover::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // Placing the window sizes it again: the nested size message only
    // returns, so the window settles at once.
    if (m_sizing)
        return;
    m_sizing = true;
    CRect parent(0, 0, 640, 640);
    if (GetParent() != NULL)
        GetParent()->GetClientRect(&parent);
    if (m_xover != NULL && m_backgroundImage != NULL) {
        HRGN region = ::CreateRoundRectRgn(parent.left, parent.top, parent.right, parent.bottom, kCorner, kCorner);
        ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, parent.left, parent.top, parent.Width(), parent.Height() - 80,
                       SWP_SHOWWINDOW);
        if (::SetWindowRgn(m_hWnd, region, TRUE) == 0)
            ::DeleteObject(region);
    } else {
        ::SetWindowPos(m_hWnd, NULL, 0, 0, parent.Width(), parent.Height(), SWP_NOZORDER | SWP_NOMOVE);
    }
    m_sizing = false;
}

void CUICanvasCrossover::DrawCanvas(Graphics* graphics, int width, int height)
{
    const GraphicsState state = graphics->Save();
    DrawCanvasBase(graphics, width, height, true);
    DrawFrontLayer(graphics);
    graphics->Restore(state);
}

void CUICanvasCrossover::DrawCanvasBase(Graphics* graphics, int, int, bool fill)
{
    graphics->SetCompositingQuality(CompositingQualityDefault);
    graphics->SetInterpolationMode(InterpolationModeDefault);
    graphics->SetSmoothingMode(SmoothingModeHighQuality);
    CRect r;
    GetClientRect(&r);
    if (fill) {
        SolidBrush black{Color(kLayerBackground)};
        graphics->FillRectangle(&black, r.left, r.top, r.Width(), r.Height());
    }
    DrawFocusRing(graphics, r, CRect(r.left + 1, r.top + 2, r.right - 1, r.bottom - 1), ::GetFocus() == m_hWnd);
    CString caption;
    GetWindowText(caption);
    DrawCaption(graphics, caption, 32.0f, ReadableColour(0xFF3737FF, 0xFF000000, kTitleContrast),
                static_cast<float>(r.left + r.Width() / 2), static_cast<float>(r.top + 90));
    IMainWindowViews* views = GetMainWindowViews();
    DrawDeviceTexts(graphics, views->FormatPageCaption(m_device, BLOCK_XOVER, m_channel, m_side),
                    views->FormatPageDeviceId(m_device, m_channel, m_side), r);
    if (m_xover != NULL)
        m_xover->DrawBase(graphics);
}

void CUICanvasCrossover::DrawFrontLayer(Graphics* graphics)
{
    if (m_xover != NULL)
        m_xover->DrawFront(graphics);
}

std::vector<CanvasPicture::Layer> CUICanvasCrossover::KeptLayers(int width, int height)
{
    DrawKey key;
    CString caption;
    GetWindowText(caption);
    IMainWindowViews* views = GetMainWindowViews();
    key.Add(width).Add(height).Add(::GetFocus() == m_hWnd).Add(caption);
    key.Add(views->FormatPageCaption(m_device, BLOCK_XOVER, m_channel, m_side));
    key.Add(views->FormatPageDeviceId(m_device, m_channel, m_side));
    key.Add(m_xover != NULL ? m_xover->BaseKey() : 0u);
    return {{key.Value(), [this, width, height](Graphics* g) { DrawCanvasBase(g, width, height, false); }}};
}

void CUICanvasCrossover::OnLButtonDown(UINT, CPoint)
{
    if (::GetFocus() != m_hWnd)
        SetFocus();
    m_rawGate.NotePress();
    if (m_xover != NULL)
        m_xover->OnLButtonDown(this, WM_LBUTTONDOWN, 0, CursorParam());
    Default();
}

void CUICanvasCrossover::OnLButtonDblClk(UINT nFlags, CPoint)
{
    if (m_xover != NULL)
        m_xover->OnLButtonDblClk(this, WM_LBUTTONDBLCLK, nFlags, CursorParam());
    Default();
}

BOOL CUICanvasCrossover::OnMouseWheel(UINT nFlags, short, CPoint)
{
    if (m_xover != NULL)
        m_xover->OnMouseWheel(this, WM_MOUSEWHEEL, nFlags, CursorParam());
    Default();
    return TRUE;
}

std::vector<CUINotifyHandlerEx*> CUICanvasCrossover::RawInputCharts() const
{
    return m_xover != NULL ? std::vector<CUINotifyHandlerEx*>{m_xover} : std::vector<CUINotifyHandlerEx*>();
}

LPARAM CUICanvasCrossover::RawInputPosition()
{
    POINT screen = {0, 0};
    ::GetCursorPos(&screen);
    return MAKELPARAM(static_cast<short>(screen.x), static_cast<short>(screen.y));
}

void CUICanvasCrossover::OnNcDestroy()
{
    if (m_xover != NULL)
        m_xover->Release();
    m_xover = NULL;
    CUIRawChartCanvas::OnNcDestroy();
}

void CUICanvasCrossover::OnFocusRegistered()
{
    ::Sleep(10);
    HWND main = GetMainWindowHandle();
    if (main != NULL)
        ::SendMessageW(main, kSelectMenuButton, static_cast<WPARAM>(m_device.Instance),
                       MAKELPARAM(kMenuPage, m_values.Bandtype + 1));
}

bool CUICanvasCrossover::Alive() const
{
    return m_hWnd != NULL && ::IsWindow(m_hWnd) && m_xover != NULL;
}

CrossoverParam CUICanvasCrossover::Rounded() const
{
    CrossoverParam values = m_values;
    values.FreqHigh = Whole(values.FreqHigh);
    values.FreqLow = Whole(values.FreqLow);
    values.Gain = 0;
    return values;
}

BYTE CUICanvasCrossover::ModeOfButton(int button)
{
    return (button >= 2 && button <= 5) ? static_cast<BYTE>(button - 1) : 0;
}

bool CUICanvasCrossover::WriteMembers(CDSPDeviceAgent* agent, const std::vector<EqGroupMember>& members,
                                      const CrossoverParam& values, bool live, int& lastInstance)
{
    for (const EqGroupMember& m : members) {
        CDSPDataBase* image = LiveImageOf(agent, m.device);
        if (image == NULL)
            continue;
        image->SetCrossover(static_cast<UINT>(m.channel), kCrossoverSide, values);
        if (live) {
            m_lastSendTime = ::GetTickCount64();
            m_sent = TRUE;
        }
        agent->SendValueTo(m.device, image, BLOCK_XOVER, m.channel, kCrossoverSide, 0, kSendClassGroup,
                           lastInstance);
        // A pump ran between members: the canvas may be gone.
        if (!Alive())
            return false;
    }
    return true;
}

void CUICanvasCrossover::OnValueChanging()
{
    const ULONGLONG now = ::GetTickCount64();
    if (now - m_lastSendTime > kThrottleMs)
        m_sent = FALSE;
    if (m_sent)
        return;
    if (m_xover != NULL)
        m_xover->GetCrossover(m_values);
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL)
        return;
    if (IsGroupSelected()) {
        const CrossoverParam values = Rounded();
        if (values.FreqHigh == m_sentHigh && values.FreqLow == m_sentLow)
            return;
        m_sentHigh = values.FreqHigh;
        m_sentLow = values.FreqLow;
        int lastInstance = -1;
        WriteMembers(agent, SnapshotEqMembers(m_members, false, 0), values, true, lastInstance);
        return;
    }
    CDSPDataBase* image = LiveImageOf(agent, m_device);
    if (image != NULL)
        image->SetCrossover(static_cast<UINT>(m_channel), kCrossoverSide, Rounded());
    m_lastSendTime = ::GetTickCount64();
    m_sent = TRUE;
    agent->SendValue(m_device.Instance, BLOCK_XOVER, m_channel, kCrossoverSide, 0, kSendClassLive);
    ::Sleep(1);
}

void CUICanvasCrossover::OnValueChanged(int)
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    const bool group = IsGroupSelected() != FALSE;
    UINT duration = kCommitWaitMs;
    if (group) {
        // The group's tiles as the group table holds them; the canvas's own list while it holds none.
        size_t tiles = LookupGroupTiles(GetCurrentTabAlias()).size();
        if (tiles == 0)
            tiles = m_members.size();
        duration *= static_cast<UINT>(tiles > 0 ? tiles : 1);
    }
    ShowWaitWindowFor(duration);
    if (agent == NULL)
        return;
    if (m_xover != NULL)
        m_xover->GetCrossover(m_values);
    const CrossoverParam values = Rounded();
    if (group) {
        const std::vector<EqGroupMember> members = SnapshotEqMembers(m_members, false, 0);
        int lastInstance = -1;
        if (!WriteMembers(agent, members, values, false, lastInstance))
            return;
        WaitOrPump(4, FALSE, kGroupStoreDelayMs);
        if (!Alive() || GetDeviceAgent() != agent)
            return;
        lastInstance = -1;
        // Every member is stored, also one without a data manager.
        for (const EqGroupMember& m : members) {
            m_lastSendTime = ::GetTickCount64();
            agent->SendStoreTo(m.device, BLOCK_XOVER, m.channel, kCrossoverSide, 0, kSendClassGroup, lastInstance);
            m_lastSendTime = ::GetTickCount64();
            if (!Alive())
                return;
        }
        return;
    }
    CDSPDataBase* image = LiveImageOf(agent, m_device);
    if (image == NULL)
        return;
    image->SetCrossover(static_cast<UINT>(m_channel), kCrossoverSide, values);
    CDevicePacket write;
    write.FillPacketHeader(m_device.DeviceName, PACKET_WRITE, BLOCK_XOVER, kCrossoverSide,
                           static_cast<BYTE>(m_channel), 0);
    write.FillPacketValue(PACKET_WRITE, BLOCK_XOVER, kCrossoverSide, m_channel, 0, image);
    agent->SendPacket(m_device.Instance, write);
    CDevicePacket store;
    store.FillPacketHeader(m_device.DeviceName, PACKET_STORE, BLOCK_XOVER, kCrossoverSide,
                           static_cast<BYTE>(m_channel), 0);
    m_lastSendTime = ::GetTickCount64();
    agent->SendPacket(m_device.Instance, store);
    m_lastSendTime = ::GetTickCount64();
}

void CUICanvasCrossover::RunChange(bool commit, int k)
{
    m_runner.Run(commit, static_cast<WPARAM>(k), [this](bool isCommit, WPARAM from) {
        if (isCommit)
            OnValueChanged(static_cast<int>(from));
        else
            OnValueChanging();
        return Alive();
    });
}

void CUICanvasCrossover::Reload()
{
    CDSPDataBase* image = LiveImageOf(GetDeviceAgent(), m_device);
    if (m_device.Instance == -1 || image == NULL)
        return;
    CrossoverParam values = m_values;
    image->GetCrossover(static_cast<UINT>(m_channel), kCrossoverSide, values);
    m_values = values;
    if (m_xover != NULL)
        m_xover->SetCrossover(values);
}

void CUICanvasCrossover::OnMenuCommand(LPARAM lParam)
{
    // The wait below pumps: a command that arrives meanwhile runs after this one.
    m_menuRunner.Run(false, static_cast<WPARAM>(lParam), [this](bool, WPARAM command) {
        ApplyMenuCommand(static_cast<LPARAM>(command));
        return Alive();
    });
}

void CUICanvasCrossover::ApplyMenuCommand(LPARAM lParam)
{
    const int page = LOWORD(lParam);
    const int button = HIWORD(lParam);
    if (button == m_lastMenuButton || GetDeviceAgent() == NULL || (page != kMenuPage && page != kAdminMenuPage))
        return;
    m_lastMenuButton = button;
    // A mode change waits out the last live frame's settling time; the
    // canvas and the rest of the program go on painting meanwhile.
    const ULONGLONG now = ::GetTickCount64();
    if (now < m_lastSendTime + kModeSettleMs)
        PumpMessages(static_cast<DWORD>(m_lastSendTime + kModeSettleMs - now));
    const BYTE mode = ModeOfButton(button);
    if (mode == 0 || !Alive())
        return;
    ShowWaitWindowFor(kModeWaitMs);
    CrossoverParam values = m_values;
    m_xover->GetCrossover(values);
    values.Bandtype = mode;
    m_xover->SetCrossover(values);
    PostMessage(UWM_VALUE_CHANGED, static_cast<WPARAM>(m_device.Instance), 0);
}

bool CUICanvasCrossover::GetShownValue(int part, int, float& value)
{
    if (m_xover == NULL)
        return false;
    CrossoverParam shown = m_values;
    m_xover->GetCrossover(shown);
    switch (part) {
    case SHOWN_LOW: value = shown.FreqLow; return true;
    case SHOWN_HIGH: value = shown.FreqHigh; return true;
    case SHOWN_TYPE: value = shown.Bandtype; return true;
    default: return false;
    }
}

BOOL CUICanvasCrossover::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->hwnd != m_hWnd)
        return CUIRawChartCanvas::PreTranslateMessage(pMsg);
    switch (pMsg->message) {
    case UWM_VALUE_CHANGING:
        RunChange(false, 0);
        return TRUE;
    case UWM_VALUE_CHANGED:
        // Every sender puts 0 in lParam.
        RunChange(true, static_cast<int>(pMsg->lParam));
        return TRUE;
    case UWM_UPDATE_UI_REFRESH:
        m_channel = LOWORD(pMsg->lParam);
        m_side = HIWORD(pMsg->lParam);
        m_sent = FALSE;
        // What the device now holds is what a next group change compares against.
        m_sentHigh = m_sentLow = std::numeric_limits<float>::quiet_NaN();
        if (GetDeviceAgent() == NULL)
            return TRUE;
        m_device = FindDevice(static_cast<int>(pMsg->wParam));
        Reload();
        Invalidate(TRUE);
        return TRUE;
    case UWM_DEVICE_DATA:
        // Only a page of the device shown: another device's reply must not take the canvas over.
        if (GetDeviceAgent() != NULL && IsPageReload(pMsg->wParam, pMsg->lParam)
            && static_cast<int>(pMsg->wParam) == m_device.Instance) {
            m_device = FindDevice(static_cast<int>(pMsg->wParam));
            Reload();
            Invalidate(TRUE);
        }
        return TRUE;
    case UWM_DEVICE_WRITE_ACK:
    case UWM_DEVICE_STORE_ACK:
        return TRUE;
    case UWM_MENU_COMMAND:
        OnMenuCommand(pMsg->lParam);
        return TRUE;
    default:
        return CUIRawChartCanvas::PreTranslateMessage(pMsg);
    }
}

} // namespace UXK
