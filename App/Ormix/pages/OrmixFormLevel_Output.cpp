#include "OrmixFormLevel_Output.h"

#include "AppServices.h"
#include "DSPDeviceAgent.h"
#include "DevicePacket.h"
#include "DeviceViewRouting.h"
#include "FormsResource.h"
#include "MainWindowViews.h"
#include "ModelRules.h"
#include "ViewMessages.h"

namespace
{
const CBlockPage::PageTraits TRAITS = {IDD_FORM_LEVEL_OUTPUT, CLevelPage::ID_LEVEL, L"Level(dB)", true, true,
                                       CBlockPage::SideOutput, CBlockPage::FitOwnSize, 0, CBlockPage::RelayData, 0};
const DWORD CELL_STYLE = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW;
const float MIXER_OFF_DB = -80.0f;
}  // namespace

BEGIN_MESSAGE_MAP(COrmixFormLevel_Output, CLevelPage)
    ON_WM_SIZE()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

COrmixFormLevel_Output::COrmixFormLevel_Output(CWnd* parent)
    : CLevelPage(TRAITS, 1, parent), m_polarity{0, 0}, m_nMixerCount(0), m_bRefreshed(FALSE), m_mixerLevel{},
      m_mixerOn{}
{
}

COrmixFormLevel_Output::~COrmixFormLevel_Output()
{
    for (UXK::CUICanvasMixer& canvas : m_canvasMixer)
        if (canvas.GetSafeHwnd() != NULL)
            canvas.DestroyWindow();
}

int COrmixFormLevel_Output::MixerColumns() const
{
    // The image keeps four mixer inputs a channel: further ones are neither shown nor sent.
    int n = m_nMixerCount < MAX_MIXERS ? m_nMixerCount : MAX_MIXERS;
    return n < DSP_MIXER_INPUT_COUNT ? n : DSP_MIXER_INPUT_COUNT;
}

bool COrmixFormLevel_Output::HasMixerColumn(int i) const
{
    return i >= 0 && i < MixerColumns() && m_cellMixer[i].GetSafeHwnd() != NULL;
}

void COrmixFormLevel_Output::DoDataExchange(CDataExchange* pDX)
{
    CLevelPage::DoDataExchange(pDX);
    DDX_Control(pDX, ID_POLARITY, m_cellPolarity);
}

void COrmixFormLevel_Output::CreateMixerCanvases()
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL)
        return;
    const CDeviceInstanceEx selected = agent->FindDeviceInstance(agent->m_nSelectedInstance);
    m_nMixerCount = ElementCount(selected.DeviceName, "Input", "Mixer") + ElementCount(selected.DeviceName, "Output", "Mixer");
    CRect client;
    GetClientRect(&client);
    SetWindowPos(NULL, client.left, client.top, client.Width(), client.Height(), SWP_HIDEWINDOW | SWP_NOZORDER);
    const CRect first(2, 0, 80, 580);
    for (int i = 0; i < MixerColumns(); ++i)
    {
        m_canvasMixer[i].Create(m_canvasClass, GetMixerInputCaption(selected.DeviceName, i), WS_CHILD | WS_VISIBLE,
                                first, this, ID_MIXER + i);
        m_cellMixer[i].Create(L"", CELL_STYLE, first, this, ID_MIXER_CELL + i);
    }
}

BOOL COrmixFormLevel_Output::OnInitDialog()
{
    CLevelPage::OnInitDialog();
    CreateMixerCanvases();
    m_bRefreshed = FALSE;
    if (m_cellPolarity.GetSafeHwnd() != NULL)
    {
        m_cellPolarity.ModifyStyle(0, WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_OWNERDRAW);
        StyleCell(m_cellPolarity, L"Polarity(+)", TRUE, 2);
        m_cellPolarity.ShowWindow(SW_SHOW);
    }
    for (int i = 0; i < MixerColumns(); ++i)
        StyleCell(m_cellMixer[i], L"Off", FALSE, 2);
    return TRUE;
}

void COrmixFormLevel_Output::SetGroupMembers(const DeviceTileList& members)
{
    CLevelPage::SetGroupMembers(members);
    for (int i = 0; i < MixerColumns(); ++i)
        m_canvasMixer[i].SetGroupMembers(members);
}

UINT COrmixFormLevel_Output::SwitchBlock(UINT id) const
{
    return id == ID_POLARITY ? BLOCK_POLARITY : CLevelPage::SwitchBlock(id);
}

void COrmixFormLevel_Output::WriteSwitch(CDSPDataBase* image, UINT id, int channel, int index)
{
    if (id == ID_POLARITY && index >= 0 && index < 2)
        image->SetPolarity(static_cast<UINT>(channel), static_cast<UINT>(index), m_polarity[index]);
    else
        CLevelPage::WriteSwitch(image, id, channel, index);
}

void COrmixFormLevel_Output::SetPolarityCaption(int index, BYTE value)
{
    if (index != 0 || m_cellPolarity.GetSafeHwnd() == NULL)
        return;
    m_polarity[0] = value ? 1 : 0;
    m_cellPolarity.SetText(value ? L"Polarity(+)" : L"Polarity(-)", DT_CENTER | DT_VCENTER, FALSE);
    m_cellPolarity.SetSwitch(value ? TRUE : FALSE, TRUE);
}

BOOL COrmixFormLevel_Output::OnPageCommand(UINT id)
{
    if (id == ID_POLARITY && m_cellPolarity.GetSafeHwnd() != NULL)
    {
        SetPolarityCaption(0, m_cellPolarity.GetSwitch() ? 0 : 1);
        RunSwitchEdit(id, 0);
        return TRUE;
    }
    if (id >= ID_MIXER_CELL && id < ID_MIXER_CELL + MAX_MIXERS)
    {
        const int i = static_cast<int>(id - ID_MIXER_CELL);
        if (HasMixerColumn(i))
            SetMixerCaption(i, !m_cellMixer[i].GetSwitch());
        return TRUE;
    }
    return FALSE;
}

BOOL COrmixFormLevel_Output::OnPageMenuCommand(int menuPage, int button)
{
    if (menuPage != 25 || button != 4)
        return FALSE;
    GetMainWindowViews()->ToggleDigitalAmpPopup(m_device, m_nChannel, L"Device Control");
    return TRUE;
}

BOOL COrmixFormLevel_Output::OnOtherValueChanging(UINT id, LPARAM lParam)
{
    const bool mixer = (id >= ID_MIXER && id < ID_MIXER + MAX_MIXERS) ||
                       (id >= ID_MIXER_CELL && id < ID_MIXER_CELL + MAX_MIXERS);
    if (!mixer)
        return FALSE;
    // The mixer canvas wrote and sent its level itself: the switch follows it.
    const int i = HIWORD(lParam);
    CDSPDeviceAgent* agent = GetDeviceAgent();
    CDSPDataBase* image = ImageOf(agent, m_device);
    if (m_device.Instance == -1 || image == NULL || !HasMixerColumn(i))
        return TRUE;
    image->GetMixer(static_cast<UINT>(m_nChannel), static_cast<UINT>(i), m_mixerLevel[i]);
    const int on = m_mixerLevel[i] > MIXER_OFF_DB ? 1 : 0;
    if (on != m_mixerOn[i])
        SetMixerCaption(i, on);
    return TRUE;
}

void COrmixFormLevel_Output::SetMixerCaption(int i, BOOL on)
{
    if (!HasMixerColumn(i))
        return;
    CCalendarCell& cell = m_cellMixer[i];
    const BOOL changed = (on ? TRUE : FALSE) != cell.GetSwitch();
    cell.SetText(on ? L"On" : L"Off", DT_CENTER | DT_VCENTER, FALSE);
    cell.SetSwitch(on, FALSE);
    m_mixerOn[i] = on ? 1 : 0;
    const float level = on ? m_mixerLevel[i] : MIXER_OFF_DB;
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent != NULL && !IsGroupSelected())
    {
        CDSPDataBase* image = ImageOf(agent, m_device);
        if (m_device.Instance != -1 && image != NULL)
        {
            image->SetMixer(static_cast<UINT>(m_nChannel), static_cast<UINT>(i), level);
            if (changed)
            {
                if (m_canvasMixer[i].GetSafeHwnd() != NULL)
                    m_canvasMixer[i].PostMessage(UWM_UPDATE_UI_REFRESH, static_cast<WPARAM>(m_device.Instance),
                                                 MAKELPARAM(LOWORD(m_nChannel), i));
                if (m_bRefreshed)
                {
                    agent->SendValue(m_device.Instance, BLOCK_MIXER, m_nChannel, 0, i, 1);
                    CDevicePacket store;
                    store.FillPacketHeader(m_device.DeviceName, PACKET_STORE, BLOCK_MIXER, 0,
                                           static_cast<BYTE>(m_nChannel), static_cast<BYTE>(i));
                    agent->SendPacket(m_device.Instance, store);
                }
            }
        }
    }
    else if (agent != NULL && m_bRefreshed)
    {
        // The stores go to the members the writes went to.
        const std::vector<UXK::GroupMember> members = Members();
        int last = -1;
        for (const UXK::GroupMember& m : members)
        {
            CDSPDataBase* image = ImageOf(agent, m.device);
            if (m.device.Instance == -1 || image == NULL)
                continue;
            image->SetMixer(static_cast<UINT>(m.channel), static_cast<UINT>(i), level);
            if (changed)
                agent->SendValueTo(m.device, image, BLOCK_MIXER, m.channel, 0, i, 6, last);
            if (!Alive())
                return;
        }
        PumpMessages(80);
        if (!Alive() || GetDeviceAgent() != agent)
            return;
        if (changed)
        {
            last = -1;
            for (const UXK::GroupMember& m : members)
            {
                agent->SendStoreTo(m.device, BLOCK_MIXER, m.channel, 0, i, 6, last);
                if (!Alive())
                    return;
                if (m_canvasMixer[i].GetSafeHwnd() != NULL)
                    m_canvasMixer[i].PostMessage(UWM_UPDATE_UI_REFRESH, static_cast<WPARAM>(m.device.Instance),
                                                 MAKELPARAM(LOWORD(m.channel), i));
            }
        }
    }
    if (changed && cell.GetSafeHwnd() != NULL)
        cell.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void COrmixFormLevel_Output::RefreshSide(CDSPDataBase* image)
{
    const UINT channel = static_cast<UINT>(m_nChannel);
    // Both sides are read; the cell shows the one the family keeps the output's on.
    for (int side = 0; side < 2; ++side)
    {
        image->GetMute(channel, static_cast<UINT>(side), m_mute[side]);
        SetMuteCaption(side, m_mute[side]);
    }
    BYTE polarity = m_polarity[0];
    image->GetPolarity(channel, 0, polarity);
    SetPolarityCaption(0, polarity);
}

void COrmixFormLevel_Output::RefreshAfterDelays(CDSPDataBase* image)
{
    for (int i = 0; i < MixerColumns(); ++i)
    {
        if (image != NULL)
        {
            image->GetMixer(static_cast<UINT>(m_nChannel), static_cast<UINT>(i), m_mixerLevel[i]);
            m_mixerOn[i] = m_mixerLevel[i] > MIXER_OFF_DB ? 1 : 0;
        }
        SetMixerCaption(i, m_mixerOn[i]);
        if (m_canvasMixer[i].GetSafeHwnd() != NULL)
            m_canvasMixer[i].PostMessage(UWM_UPDATE_UI_REFRESH, static_cast<WPARAM>(m_device.Instance),
                                         MAKELPARAM(LOWORD(m_nChannel), i));
    }
}

void COrmixFormLevel_Output::OnSize(UINT type, int cx, int cy)
{
    CDialogEx::OnSize(type, cx, cy);
    const bool mixed = IsGroupSelected() && !AreGroupMembersSameFamily(m_members);
    int n = mixed ? 0 : GetMixerInputCount(m_device.DeviceName, m_nMixerCount);
    n = n < MixerColumns() ? n : MixerColumns();
    for (int i = 0; i < MixerColumns(); ++i)
    {
        if (i < n)
        {
            const int x = i == 0 ? 2 : 86 * i;
            // Column 0 is 78 wide, but a canvas keeps its picture's size (80): any
            // other size would make it shape itself again at the page's corner.
            const int w = 80;
            if (m_canvasMixer[i].GetSafeHwnd() != NULL)
                m_canvasMixer[i].SetWindowText(GetMixerInputCaption(m_device.DeviceName, i));
            MoveChild(m_canvasMixer[i], x, 0, w, 540, SWP_SHOWWINDOW | SWP_NOZORDER);
            MoveChild(m_cellMixer[i], x, 544, i == 0 ? 78 : 80, 24, SWP_SHOWWINDOW | SWP_NOREDRAW | SWP_NOZORDER);
        }
        else
        {
            const UINT hide = SWP_HIDEWINDOW | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE;
            MoveChild(m_canvasMixer[i], 0, 0, 0, 0, hide);
            MoveChild(m_cellMixer[i], 0, 0, 0, 0, hide);
        }
    }
    const int o = mixed ? 4 : 16;
    const int right = n == 0 ? 80 : 86 * n + 80;
    MoveChild(m_canvasLevel, right - 80 + o, 0, 80, 540, SWP_SHOWWINDOW | SWP_NOZORDER);
    MoveChild(m_cellMute, right - 80 + o + 2, 544, 76, 24, SWP_SHOWWINDOW | SWP_NOZORDER);
    MoveChild(m_cellPolarity, right - 80 + o + 2, 574, 76, 24, SWP_SHOWWINDOW | SWP_NOZORDER);
    int column = right + o + 14;
    if (HasDelayColumn())
    {
        PlaceDelayColumn(column, SWP_SHOWWINDOW | SWP_NOREDRAW | SWP_NOZORDER);
        column += 86;
    }
    PlaceMeter(column + 10);
}

HBRUSH COrmixFormLevel_Output::OnCtlColor(CDC* dc, CWnd* wnd, UINT kind)
{
    HBRUSH brush = CLevelPage::OnCtlColor(dc, wnd, kind);
    if (kind == CTLCOLOR_BTN)
    {
        dc->SetBkColor(RGB(0, 0, 0));
        dc->SetTextColor(RGB(255, 255, 255));
    }
    return brush;
}
