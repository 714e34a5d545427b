#include "UICanvasLimiter.h"

#include <cmath>
#include <limits>

#include "AppServices.h"
#include "EqGroupMembers.h"
#include "DSPDeviceAgent.h"
#include "DeviceMessages.h"
#include "DevicePacket.h"
#include "DrawKey.h"
#include "Loggable.h"
#include "ModelRules.h"
#include "PageCanvasFrame.h"
#include "ReadableColour.h"
#include "ShownValue.h"
#include "UIObjectChartGaroMeter.h"
#include "UIObjectChartLimiter.h"
#include "ViewMessages.h"
#include "res/ViewPictureIds.h"

using namespace Gdiplus;

namespace UXK {

namespace {
const UINT kSendClassLatest = 1;
const UINT kSendClassGroup = 6;
const DWORD kCommitSettleMs = 250;
const DWORD kStoreDelayMs = 100;
const DWORD kGroupStoreDelayMs = 80;
const float kFaderHeight = 32;
const float kFaderGap = 8;
// The image keeps one limiter record per channel, on side 0: a page that
// shows an output side still edits that record.
const UINT kLimiterSide = 0;

// Whole numbers of the faders, truncated toward zero.
short ToAttack(float value)
{
    return std::isfinite(value) ? static_cast<short>(static_cast<int>(value)) : 0;
}
BYTE ToDecay(float value)
{
    return std::isfinite(value) && value > 0 ? static_cast<BYTE>(static_cast<int>(value)) : 0;
}
} // namespace

BEGIN_MESSAGE_MAP(CUICanvasLimiter, CUIRawChartCanvas)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEWHEEL()
    ON_WM_NCDESTROY()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CUICanvasLimiter::CUICanvasLimiter()
    : m_threshold(NULL),
      m_attack(NULL),
      m_release(NULL),
      m_secondText(L"0"),
      m_index(LIMITER_PART_THRESHOLD),
      m_param(),
      // Nothing sent yet: the first group change always goes out.
      m_sentThreshold(std::numeric_limits<float>::quiet_NaN()),
      m_sentAttack(0),
      m_sentDecay(0)
{
}

CUICanvasLimiter::~CUICanvasLimiter()
{
}

CUIObjectChartLimiter* CUICanvasLimiter::GetLimiterChart() const
{
    return static_cast<CUIObjectChartLimiter*>(m_chart);
}

std::vector<CUIObjectChartMeter*> CUICanvasLimiter::Charts() const
{
    std::vector<CUIObjectChartMeter*> charts;
    for (CUIObjectChartMeter* chart : {m_chart, static_cast<CUIObjectChartMeter*>(m_threshold),
                                       static_cast<CUIObjectChartMeter*>(m_attack),
                                       static_cast<CUIObjectChartMeter*>(m_release)})
        if (chart != NULL)
            charts.push_back(chart);
    return charts;
}

CUIObjectChartMeter* CUICanvasLimiter::CreateChart(RectF& rect)
{
    CUIObjectChartLimiter* chart = new CUIObjectChartLimiter(rect, DrawShape::Symbol, 0, this);
    PointF offset(0, 0);
    SizeF labelSize(40, 20);
    chart->SetLayout(DrawShape::Symbol, rect, offset, labelSize, 5, 1);
    CString name;
    name.Format(L"ChartLimiter-%s(%s)-CH%d-%d", static_cast<LPCWSTR>(m_modelText),
                static_cast<LPCWSTR>(m_secondText), m_channel, m_side);
    chart->SetShapeName(name);
    chart->SetValue(0);
    return chart;
}

int CUICanvasLimiter::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (!CreateFrame(lpCreateStruct, IDR_JPG_LIMITER_BACKGROUND))
        return -1;
    // The whole picture from the start: the lower faders are never cut off.
    ShapeWindow();
    const REAL w = static_cast<REAL>(m_backgroundImage->GetWidth());
    const REAL h = static_cast<REAL>(m_backgroundImage->GetHeight());
    RectF r(0, 0, w, h - 64 - 64);
    m_chart = CreateChart(r);

    PointF offset(0, 0);
    SizeF labelSize(0, 0);
    struct FaderSpec {
        CUIObjectChartGaroMeter** field;
        int id;
        float value, minimum, maximum;
        const wchar_t* name;
    };
    const FaderSpec faders[3] = {{&m_threshold, 1, 0, -20, 20, L"THRESHOLD (dB)"},
                                 {&m_attack, 2, 0, 1, 10000, L"ATTACK (ms)"},
                                 {&m_release, 3, 10, 5, 23, L"RELEASE (s)"}};
    r.Y = r.Y + r.Height + 2;
    r.Height = kFaderHeight;
    for (const FaderSpec& spec : faders) {
        CUIObjectChartGaroMeter* fader =
            new CUIObjectChartGaroMeter(r, DrawShape::Symbol, spec.id, spec.value, spec.minimum, spec.maximum, 22, this);
        fader->SetLayout(DrawShape::Symbol, r, offset, labelSize, 12, 5);
        fader->SetShapeName(spec.name);
        *spec.field = fader;
        r.Y = r.Y + kFaderHeight + kFaderGap;
    }
    // A page built behind a focused canvas leaves it the raw-input target.
    if (!FocusHoldsRawInput(m_hWnd))
        RegisterRawInput(m_hWnd);
    CLoggable::AddLogLine(1, 0, CreateLogText());
    return 0;
}

void CUICanvasLimiter::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    const int w = m_backgroundImage != NULL ? static_cast<int>(m_backgroundImage->GetWidth()) : 640;
    const int h = m_backgroundImage != NULL ? static_cast<int>(m_backgroundImage->GetHeight()) : 640;
    // At the client origin of its parent, whatever the page asked for.
    CRect placed;
    GetWindowRect(&placed);
    if (GetParent() != NULL)
        GetParent()->ScreenToClient(&placed);
    if (cx != w || cy != h || placed.left != 0 || placed.top != 0)
        ::SetWindowPos(m_hWnd, NULL, 0, 0, w, h, SWP_NOZORDER);
    if (m_chart == NULL || m_backgroundImage == NULL)
        return;
    m_chart->SetPosition(RectF(0, 0, static_cast<REAL>(w), static_cast<REAL>(h)));
    ShapeWindow();
    for (CUIObjectChartMeter* chart : Charts())
        chart->BuildGrid();
}

void CUICanvasLimiter::DrawCanvas(Graphics* graphics, int width, int height)
{
    const GraphicsState state = graphics->Save();
    DrawCanvasBase(graphics, width, height);
    DrawFrontLayer(graphics);
    graphics->Restore(state);
}

void CUICanvasLimiter::DrawCanvasBase(Graphics* graphics, int, int)
{
    CRect client;
    GetClientRect(&client);
    client.OffsetRect(0, 2);
    const int w = m_backgroundImage != NULL ? static_cast<int>(m_backgroundImage->GetWidth()) : client.Width();
    const int h = m_backgroundImage != NULL ? static_cast<int>(m_backgroundImage->GetHeight()) : client.Height();
    if (m_backgroundImage != NULL) {
        ImageAttributes identity;
        graphics->DrawImage(m_backgroundImage, Rect(client.left, client.top, w, h), 0, 0, w, h, UnitPixel, &identity);
    }
    DrawFocusRing(graphics, CRect(0, 2, w, h), CRect(1, 3, w - 2, h - 2), ::GetFocus() == m_hWnd);
    CString caption;
    GetWindowText(caption);
    // The title's blue made light enough to read on the picture behind it.
    if (m_titleColour == 0 || m_titleBehind != m_backgroundImage) {
        m_titleBehind = m_backgroundImage;
        const ARGB behind = MeanColour(m_backgroundImage, Rect(w / 2 - 80, 40 - client.top, 160, 44));
        m_titleColour = ReadableColour(0xD03737FF, behind, kTitleContrast);
    }
    DrawCaption(graphics, caption, 36.0f, m_titleColour, w / 2.0f, 40.0f);
    if (CUIObjectChartLimiter* chart = LimiterChart())
        chart->DrawScale(graphics);
}

void CUICanvasLimiter::DrawFrontLayer(Graphics* graphics)
{
    // The chart's fill and knob, then the three faders, as Draw orders them.
    for (CUIObjectChartMeter* chart : Charts()) {
        if (chart == LimiterChart())
            LimiterChart()->DrawParts(graphics);
        else
            chart->Draw(graphics);
    }
}

CUIObjectChartLimiter* CUICanvasLimiter::LimiterChart() const
{
    return dynamic_cast<CUIObjectChartLimiter*>(m_chart);
}

std::vector<CanvasPicture::Layer> CUICanvasLimiter::KeptLayers(int width, int height)
{
    DrawKey key;
    CString caption;
    GetWindowText(caption);
    key.Add(width).Add(height).Add(::GetFocus() == m_hWnd).Add(caption);
    key.Add(reinterpret_cast<uint64_t>(m_backgroundImage));
    key.Add(LimiterChart() != NULL ? LimiterChart()->ScaleKey() : 0u);
    return {{key.Value(), [this, width, height](Graphics* g) { DrawCanvasBase(g, width, height); }}};
}

void CUICanvasLimiter::OnLButtonDown(UINT, CPoint)
{
    // The press reaches the charts through raw input.
    if (::GetFocus() != m_hWnd)
        SetFocus();
    m_rawGate.NotePress();
}

void CUICanvasLimiter::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    for (CUIObjectChartMeter* chart : Charts()) {
        chart->OnLButtonDblClk(this, WM_LBUTTONDBLCLK, nFlags, MAKELPARAM(point.x, point.y));
        // A keypad ran: the window may have gone meanwhile.
        if (!Alive())
            return;
    }
}

BOOL CUICanvasLimiter::OnMouseWheel(UINT, short, CPoint)
{
    // The wheel reaches the charts through raw input.
    Default();
    return TRUE;
}

std::vector<CUINotifyHandlerEx*> CUICanvasLimiter::RawInputCharts() const
{
    std::vector<CUINotifyHandlerEx*> charts;
    for (CUIObjectChartMeter* chart : Charts())
        charts.push_back(chart);
    return charts;
}

void CUICanvasLimiter::OnNcDestroy()
{
    for (CUIObjectChartGaroMeter** fader : {&m_threshold, &m_attack, &m_release}) {
        if (*fader != NULL)
            (*fader)->Release();
        *fader = NULL;
    }
    CUIRawChartCanvas::OnNcDestroy();
}

bool CUICanvasLimiter::Alive() const
{
    return m_hWnd != NULL && ::IsWindow(m_hWnd) && m_chart != NULL && m_threshold != NULL && m_attack != NULL
           && m_release != NULL;
}

int CUICanvasLimiter::PartOfSender(WPARAM sender)
{
    switch (sender) {
    case 0:
    case 1: return LIMITER_PART_THRESHOLD;
    case 2: return LIMITER_PART_ATTACK;
    case 3: return LIMITER_PART_DECAY;
    default: return -1;
    }
}

void CUICanvasLimiter::TakeChange(WPARAM sender)
{
    if (m_chart != NULL && m_threshold != NULL) {
        if (sender == 0)
            m_threshold->SetValue(GetLimiterChart()->GetValue());
        else if (sender == 1)
            GetLimiterChart()->SetValue(m_threshold->GetValue());
    }
    if (m_threshold != NULL)
        m_param.Threshold = static_cast<float>(static_cast<int>(m_threshold->GetValue()));
    if (m_attack != NULL)
        m_param.Attack = static_cast<WORD>(ToAttack(m_attack->GetValue()));
    if (m_release != NULL)
        m_param.Decay = ToDecay(m_release->GetValue());
    const int part = PartOfSender(sender);
    if (part > 0)
        m_index = part;
}

void CUICanvasLimiter::WriteEdited(CDSPDataBase* image, int channel) const
{
    // Only the part being edited: what the device holds of the others stays
    // as it is, also where a fader can show it only clamped.
    LimiterParam record = {};
    image->GetLimiter(static_cast<UINT>(channel), kLimiterSide, record);
    switch (m_index) {
    case LIMITER_PART_ATTACK: record.Attack = m_param.Attack; break;
    case LIMITER_PART_DECAY: record.Decay = m_param.Decay; break;
    default: record.Threshold = m_param.Threshold; break;
    }
    image->SetLimiter(static_cast<UINT>(channel), kLimiterSide, record);
}

bool CUICanvasLimiter::WriteMembers(CDSPDeviceAgent* agent, const std::vector<EqGroupMember>& members,
                                    int& lastInstance)
{
    for (const EqGroupMember& m : members) {
        CDSPDataBase* image = LiveImageOf(agent, m.device);
        if (image == NULL)
            continue;
        WriteEdited(image, m.channel);
        agent->SendValueTo(m.device, image, BLOCK_LIMITER, m.channel, kLimiterSide, m_index, kSendClassGroup,
                           lastInstance);
        // A pump ran between members: the canvas may be gone.
        if (!Alive())
            return false;
    }
    return true;
}

bool CUICanvasLimiter::SameAsSent() const
{
    // A threshold that is no number never equals: NaN compares unequal.
    return m_param.Threshold == m_sentThreshold && static_cast<short>(m_param.Attack) == m_sentAttack
           && m_param.Decay == m_sentDecay;
}

void CUICanvasLimiter::OnValueChanging()
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL)
        return;
    if (IsGroupSelected()) {
        if (SameAsSent())
            return;
        m_sentThreshold = m_param.Threshold;
        m_sentAttack = static_cast<short>(m_param.Attack);
        m_sentDecay = m_param.Decay;
        int lastInstance = -1;
        WriteMembers(agent, SnapshotEqMembers(m_members, false, 0), lastInstance);
        return;
    }
    CDSPDataBase* image = LiveImageOf(agent, m_device);
    if (image != NULL)
        WriteEdited(image, m_channel);
    agent->SendValue(m_device.Instance, BLOCK_LIMITER, m_channel, kLimiterSide, m_index, kSendClassLatest);
}

void CUICanvasLimiter::OnValueChanged()
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL)
        return;
    if (IsGroupSelected()) {
        const std::vector<EqGroupMember> members = SnapshotEqMembers(m_members, false, 0);
        int lastInstance = -1;
        if (!WriteMembers(agent, members, lastInstance))
            return;
        ::SwitchToThread();
        WaitOrPump(4, FALSE, kGroupStoreDelayMs);
        if (!Alive() || GetDeviceAgent() != agent)
            return;
        lastInstance = -1;
        // Every member is stored, also one without a data manager.
        for (const EqGroupMember& m : members) {
            agent->SendStoreTo(m.device, BLOCK_LIMITER, m.channel, kLimiterSide, m_index, kSendClassGroup,
                               lastInstance);
            if (!Alive())
                return;
        }
        return;
    }
    CDSPDataBase* image = LiveImageOf(agent, m_device);
    if (image == NULL)
        return;
    WriteEdited(image, m_channel);
    CDevicePacket write;
    write.FillPacketHeader(m_device.DeviceName, PACKET_WRITE, BLOCK_LIMITER, kLimiterSide,
                           static_cast<BYTE>(m_channel), static_cast<BYTE>(m_index));
    write.FillPacketValue(PACKET_WRITE, BLOCK_LIMITER, kLimiterSide, m_channel, m_index, image);
    agent->SendPacket(m_device.Instance, write);
    ::SwitchToThread();
    // The device takes the store only after the write: no messages run here.
    const ULONGLONG start = ::GetTickCount64();
    while (::GetTickCount64() < start + kStoreDelayMs)
        ::Sleep(1);
    CDevicePacket store;
    store.FillPacketHeader(m_device.DeviceName, PACKET_STORE, BLOCK_LIMITER, kLimiterSide,
                           static_cast<BYTE>(m_channel), static_cast<BYTE>(m_index));
    agent->SendPacket(m_device.Instance, store);
}

void CUICanvasLimiter::RunChange(bool commit, WPARAM sender)
{
    m_runner.Run(commit, sender, [this](bool isCommit, WPARAM from) {
        if (isCommit) {
            PumpMessages(kCommitSettleMs);
            ::SwitchToThread();
        }
        if (!Alive())
            return false;
        TakeChange(from);
        if (isCommit)
            OnValueChanged();
        else
            OnValueChanging();
        return Alive();
    });
}

void CUICanvasLimiter::Reload(const CDeviceInstanceEx& device)
{
    CDSPDataBase* image = LiveImageOf(GetDeviceAgent(), device);
    if (device.Instance == -1 || image == NULL || !Alive())
        return;
    LimiterParam record = m_param;
    image->GetLimiter(static_cast<UINT>(m_channel), kLimiterSide, record);
    m_param = record;
    GetLimiterChart()->SetValue(record.Threshold);
    m_threshold->SetValue(record.Threshold);
    // What the device holds is shown, also beyond the faders' scales.
    m_attack->ShowHeldValue(static_cast<float>(static_cast<short>(record.Attack)));
    m_release->ShowHeldValue(static_cast<float>(record.Decay));
    // What the device now holds is what a next group change compares against.
    m_sentThreshold = std::numeric_limits<float>::quiet_NaN();
}

bool CUICanvasLimiter::GetShownValue(int part, int, float& value)
{
    CUIObjectChartMeter* shown = NULL;
    switch (part) {
    case SHOWN_THRESHOLD: shown = GetLimiterChart(); break;
    case SHOWN_THRESHOLD_FADER: shown = m_threshold; break;
    case SHOWN_ATTACK: shown = m_attack; break;
    case SHOWN_RELEASE: shown = m_release; break;
    default: break;
    }
    if (shown == NULL)
        return false;
    value = shown->GetShownValue();
    return true;
}

BOOL CUICanvasLimiter::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->hwnd != m_hWnd)
        return CUIRawChartCanvas::PreTranslateMessage(pMsg);
    switch (pMsg->message) {
    case UWM_VALUE_CHANGING:
        RunChange(false, pMsg->wParam);
        return CWnd::PreTranslateMessage(pMsg);
    case UWM_VALUE_CHANGED:
        RunChange(true, pMsg->wParam);
        return TRUE;
    case UWM_UPDATE_UI_REFRESH:
        m_channel = LOWORD(pMsg->lParam);
        m_side = HIWORD(pMsg->lParam);
        m_sentThreshold = std::numeric_limits<float>::quiet_NaN();
        if (GetDeviceAgent() != NULL) {
            m_device = FindDevice(static_cast<int>(pMsg->wParam));
            Reload(m_device);
        }
        return CWnd::PreTranslateMessage(pMsg);
    case UWM_DEVICE_DATA:
        // Only a page of the device shown: another device's reply must not take the canvas over.
        if (GetDeviceAgent() != NULL && IsPageReload(pMsg->wParam, pMsg->lParam)
            && static_cast<int>(pMsg->wParam) == m_device.Instance) {
            m_device = FindDevice(static_cast<int>(pMsg->wParam));
            Reload(m_device);
            Invalidate(TRUE);
        }
        return CWnd::PreTranslateMessage(pMsg);
    default:
        return CUIRawChartCanvas::PreTranslateMessage(pMsg);
    }
}

} // namespace UXK
