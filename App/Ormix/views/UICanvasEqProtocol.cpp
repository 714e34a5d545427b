// The EQ canvases' value-change protocol: the chart's band messages written
// into the image and sent to one device or every group member, loading the
// bands from the image, and the band commands of the task bar's menu.
#include "UICanvasEq.h"

#include <cmath>

#include "AppServices.h"
#include "DSPDataBase.h"
#include "DSPDeviceAgent.h"
#include "DeviceDataManager.h"
#include "DeviceMessages.h"
#include "DevicePacket.h"
#include "EqGroupMembers.h"
#include "GroupTileMap.h"
#include "MainWindowViews.h"
#include "Loggable.h"
#include "ModelRules.h"
#include "UIObjectButtonDevice.h"
#include "ViewMessages.h"

namespace UXK {

namespace {
const UINT kSendClassLatest = 1;
const UINT kSendClassGroup = 6;
const DWORD kCommitPumpMs = 250;
const int kChannels = 4;
const int kSides = 2;

enum { ButtonBandBypass = 4, ButtonBandFlat = 5, ButtonAllBypass = 6, ButtonAllFlat = 7 };

} // namespace

LPARAM CUICanvasEq::BandParamOf(int band) const
{
    return static_cast<LPARAM>((static_cast<DWORD>(band) << 16) | (static_cast<DWORD>(m_channel) & 0xFFFF));
}

bool CUICanvasEq::Alive() const
{
    return m_hWnd != NULL && ::IsWindow(m_hWnd) && m_eqChart != nullptr;
}

bool CUICanvasEq::HandlesMenuPage(int page) const
{
    for (int p : m_kind.menuPages)
        if (p != 0 && p == page)
            return true;
    return false;
}

void CUICanvasEq::OnValueChanging(int band)
{
    m_nCurrentBand = band;
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (m_eqChart == nullptr || agent == nullptr || band < 0 || band > m_nBandCount - 1)
        return;
    BandRecord rec;
    m_eqChart->ExchangeBand(band, rec, FALSE);
    UINT block = 0;
    int index = 0;
    m_eqChart->BandAddress(band, block, index);
    if (!IsGroupSelected()) {
        m_eqChart->WriteImage(LiveImageOf(agent, m_device), m_channel, m_side, band, rec);
        agent->SendValue(m_device.Instance, block, m_channel, m_side, index, kSendClassLatest);
        return;
    }
    const std::vector<EqGroupMember> members = SnapshotEqMembers(m_members, m_kind.graphic, m_side);
    int lastInstance = -1;
    for (const EqGroupMember& m : members) {
        CDSPDataBase* image = LiveImageOf(agent, m.device);
        if (image == nullptr)
            continue;
        m_eqChart->WriteImage(image, m.channel, m.side, band, rec);
        agent->SendValueTo(m.device, image, block, m.channel, m.side, index, kSendClassGroup, lastInstance);
        // A pump ran between members: the canvas may be gone.
        if (!Alive())
            return;
    }
    if (m_nPendingPage != -1 && m_nPendingButton != -1) {
        PostMessage(UWM_VALUE_CHANGED, static_cast<WPARAM>(m_device.Instance), BandParamOf(m_nCurrentBand));
        m_nPendingPage = -1;
        m_nPendingButton = -1;
    }
}

void CUICanvasEq::OnValueChanged(int band)
{
    m_nCurrentBand = band;
    PumpMessages(kCommitPumpMs);
    ::SwitchToThread();
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == nullptr || !Alive() || band < 0 || band > m_nBandCount - 1)
        return;
    UINT block = 0;
    int index = 0;
    m_eqChart->BandAddress(band, block, index);
    if (!IsGroupSelected()) {
        CDevicePacket store;
        store.m_nSendClass = 0;
        store.FillPacketHeader(m_device.DeviceName, 'S', block, m_side, static_cast<BYTE>(m_channel),
                               static_cast<BYTE>(index));
        agent->SendPacket(m_device.Instance, store);
        return;
    }
    int lastInstance = -1;
    if (m_kind.graphic) {
        WaitOrPump(4, FALSE, 80);
        if (!Alive())
            return;
    }
    const std::vector<EqGroupMember> members = SnapshotEqMembers(m_members, m_kind.graphic, m_side);
    for (const EqGroupMember& m : members) {
        agent->SendStoreTo(m.device, block, m.channel, m.side, index, kSendClassGroup, lastInstance);
        if (!Alive())
            return;
    }
}

void CUICanvasEq::LoadBands(const CDeviceInstanceEx& device)
{
    CDSPDataBase* image = LiveImageOf(GetDeviceAgent(), device);
    if (image == nullptr || m_eqChart == nullptr)
        return;
    for (int b = 0; b < m_nBandCount; ++b) {
        BandRecord rec;
        m_eqChart->ExchangeBand(b, rec, FALSE);
        BYTE bypass = 0;
        if (m_kind.graphic) {
            GeqBand v = {};
            v.Boost = rec.Gain;
            v.Bypass = rec.Bypass;
            image->GetGeqBand(static_cast<UINT>(m_channel), static_cast<UINT>(m_side), static_cast<UINT>(b), v);
            rec.Gain = RoundTo(v.Boost, 1);
            bypass = v.Bypass;
        } else {
            PeqBand v = {};
            v.Freq = rec.Freq;
            v.Qfact = rec.Qfact;
            v.Boost = rec.Gain;
            v.Bypass = rec.Bypass;
            image->GetPeqBand(static_cast<UINT>(m_channel), static_cast<UINT>(m_side), static_cast<UINT>(b), v);
            rec.Freq = static_cast<float>(std::floor(v.Freq + 0.5));
            rec.Gain = RoundTo(v.Boost, 1);
            // Two decimals as written: a device's Q of 2.13 stays 2.13.
            rec.Qfact = RoundTo(v.Qfact, 2);
            bypass = v.Bypass;
        }
        rec.Bypass = bypass;
        m_eqChart->SetBandBypass(b, bypass);
        m_eqChart->ExchangeBand(b, rec, TRUE);
    }
}

void CUICanvasEq::OnRefresh(WPARAM wParam, LPARAM lParam)
{
    const int channel = LOWORD(lParam), side = HIWORD(lParam);
    if (channel >= kChannels || side >= kSides) {
        CLoggable::AddLogLine(5, 0, L"%s refresh of channel %d side %d dropped", m_kind.chartName, channel, side);
        return;
    }
    m_channel = channel;
    m_side = side;
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == nullptr)
        return;
    const CDeviceInstanceEx device = FindDevice(static_cast<int>(wParam));
    m_device = device;
    if (device.Instance != -1 && device.DataManager != nullptr && m_eqChart != nullptr) {
        m_eqChart->m_nChannel = m_channel;
        LoadBands(device);
    }
    if (m_eqChart != nullptr) {
        m_eqChart->m_nAllBypass = 0;
        m_eqChart->m_nAllFlat = 0;
    }
    Invalidate(TRUE);
}

void CUICanvasEq::OnDeviceData(WPARAM wParam, LPARAM lParam)
{
    if (GetDeviceAgent() == nullptr || !IsPageReload(wParam, lParam))
        return;
    const CDeviceInstanceEx device = FindDevice(static_cast<int>(wParam));
    // Another device's page leaves the shown one as it is.
    if (device.Instance != -1 && device.Instance == m_device.Instance && device.DataManager != nullptr
        && m_eqChart != nullptr) {
        m_device = device;
        LoadBands(device);
    }
    if (m_eqChart != nullptr) {
        m_eqChart->m_nAllBypass = 0;
        m_eqChart->m_nAllFlat = 0;
    }
    Invalidate(TRUE);
}

BOOL CUICanvasEq::OnMenuCommand(MSG* pMsg)
{
    const int page = LOWORD(pMsg->lParam), button = HIWORD(pMsg->lParam);
    CWnd* parent = GetParent();
    if (GetMainDlg() != nullptr
        && GetMainWindowViews()->GetSelectedTabWindow() != (parent != nullptr ? parent->m_hWnd : NULL))
        return TRUE;
    if (GetDeviceAgent() == nullptr || !HandlesMenuPage(page) || button < ButtonBandBypass || button > ButtonAllFlat)
        return CWnd::PreTranslateMessage(pMsg);
    if (m_eqChart == nullptr)
        return CWnd::PreTranslateMessage(pMsg);
    // One all-band command at a time; nothing edits the bands while it runs.
    if (m_eqChart->IsCommandRunning())
        return TRUE;
    const int cb = m_eqChart->m_nCurrentBand;
    const bool group = IsGroupSelected();
    if (button == ButtonBandBypass || button == ButtonBandFlat) {
        // In group mode the canvas itself commits after the write pass.
        if (group)
            SetPendingMarkers(page, button);
        if (button == ButtonBandBypass)
            m_eqChart->SetBandBypass(cb, m_eqChart->IsBandBypassed(cb) ? 0 : 1);
        else
            m_eqChart->FlattenBand(cb, 0.0f);
        m_nCurrentBand = cb;
        if (!group || button == ButtonBandBypass)
            PostMessage(UWM_VALUE_CHANGING, static_cast<WPARAM>(m_device.Instance), BandParamOf(cb));
        if (!group)
            PostMessage(UWM_VALUE_CHANGED, static_cast<WPARAM>(m_device.Instance), BandParamOf(cb));
        m_eqChart->SelectBand(cb, cb);
    } else {
        UINT wait = m_kind.waitPerDeviceMs;
        if (group) {
            size_t members = LookupGroupTiles(GetCurrentTabAlias()).size();
            if (members == 0)
                members = m_members.size();
            wait *= static_cast<UINT>(members > 0 ? members : 1);
        }
        IMainWindowViews* views = GetMainWindowViews();
        views->ShowWaitWindow(FALSE, FALSE);
        views->ArmWaitTimer(wait);
        views->ShowWaitWindow(TRUE, FALSE);
        CLoggable::AddLogLine(5, 0, L"%s %s", m_kind.chartName, button == ButtonAllBypass ? L"All Bypass" : L"All Flat");
        CUIObjectChartEq* chart = m_eqChart;
        if (button == ButtonAllBypass)
            chart->BypassAllBands();
        else
            chart->FlattenAllBands();
        // Hidden when the command ends, not only when the timer fires.
        GetMainWindowViews()->ShowWaitWindow(FALSE, FALSE);
        // The canvas went away during the command: the chart ended itself.
        if (!Alive())
            return TRUE;
        m_eqChart->SelectBand(cb, cb);
    }
    return CWnd::PreTranslateMessage(pMsg);
}

BOOL CUICanvasEq::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->hwnd != m_hWnd)
        return CUIBlockCanvas::PreTranslateMessage(pMsg);
    switch (pMsg->message) {
    case UWM_VALUE_CHANGING:
        OnValueChanging(HIWORD(pMsg->lParam));
        return TRUE;
    case UWM_VALUE_CHANGED:
        OnValueChanged(HIWORD(pMsg->lParam));
        return TRUE;
    case UWM_UPDATE_UI_REFRESH:
        OnRefresh(pMsg->wParam, pMsg->lParam);
        return CWnd::PreTranslateMessage(pMsg);
    case UWM_DEVICE_DATA:
        OnDeviceData(pMsg->wParam, pMsg->lParam);
        return CWnd::PreTranslateMessage(pMsg);
    case UWM_MENU_COMMAND:
        return OnMenuCommand(pMsg);
    default:
        return CUIBlockCanvas::PreTranslateMessage(pMsg);
    }
}

} // namespace UXK
