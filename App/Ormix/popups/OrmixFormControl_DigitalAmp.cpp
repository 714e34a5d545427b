#include "OrmixFormControl_DigitalAmp.h"

#include "AppServices.h"
#include "ControlPopupResource.h"
#include "ControlPopupShared.h"
#include "DSPDeviceAgent.h"
#include "DeviceDataManager.h"
#include "DeviceMessages.h"
#include "DevicePacket.h"
#include "ViewMessages.h"

using namespace Gdiplus;

namespace
{
const int CHANNELS = 4;
const LPCWSTR MODE_LABELS[3] = {L"Bridge", L"Pararel", L"Stereo"};
}  // namespace

BEGIN_MESSAGE_MAP(COrmixFormControl_DigitalAmp, CControlPopup)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

COrmixFormControl_DigitalAmp::COrmixFormControl_DigitalAmp(const CDeviceInstanceEx& device, int channel,
                                                           LPCWSTR caption, CWnd* owner)
    : CControlPopup(caption, owner), m_device(device), m_nChannel(channel), m_byMode(0), m_byStandby(0), m_byStatus{}
{
}

COrmixFormControl_DigitalAmp::~COrmixFormControl_DigitalAmp() = default;

CDSPDataBase* COrmixFormControl_DigitalAmp::Image() const
{
    return m_device.DataManager != NULL ? m_device.DataManager->GetDSPDataBase() : NULL;
}

int COrmixFormControl_DigitalAmp::OnCreate(LPCREATESTRUCT create)
{
    if (CControlPopup::OnCreate(create) == -1)
        return -1;
    ShowWindow(SW_HIDE);
    EnableWindow(FALSE);
    if (GetDeviceAgent() != NULL)
    {
        CRect first;
        GetClientRect(&first);
        SetWindowPos(&CWnd::wndNoTopMost, 0, 0, static_cast<int>(first.Width() * 0.5), first.Height(),
                     SWP_HIDEWINDOW);
        for (int k = 0; k < 3; ++k)
            m_btnMode[k].Create(L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON | (k == 0 ? WS_GROUP : 0),
                                first, this, ID_MODE + k);
        m_btnStandby.Create(L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, first, this,
                            ID_STANDBY);
        m_btnFind.Create(L"Find", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, first, this, ID_FIND);
        m_btnThermal.Create(L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, first, this, ID_THERMAL);
        m_btnProtect.Create(L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, first, this, ID_PROTECT);
        m_btnClip.Create(L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, first, this, ID_CLIP);
        for (CxSkinButton* lamp : {&m_btnThermal, &m_btnProtect, &m_btnClip})
            lamp->EnableWindow(FALSE);
    }
    SetWindowText(m_strTitle);
    return 0;
}

void COrmixFormControl_DigitalAmp::SetUpBox(CSxGroupBox& box, UINT id, LPCWSTR title, const RECT& frame)
{
    box.Create(title, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, frame, this, id);
    LOGFONT font = {};
    font.lfHeight = 110;
    font.lfWeight = 600;
    font.lfOutPrecision = 3;
    font.lfClipPrecision = 2;
    font.lfQuality = 2;
    wcscpy_s(font.lfFaceName, L"Arial");
    box.SetText(title, FALSE);
    box.SetFont(&font);
    box.SetTextColor(RGB(255, 255, 255), FALSE);
    box.SetTextAlign(CSxGroupBox::AlignCenter);
    box.SetFrameOffset(14);
    box.SetFrameColors(RGB(255, 255, 255), ::GetSysColor(COLOR_HIGHLIGHT), FALSE);
    box.SetFrameStyle(CSxGroupBox::StyleArc);
    // The frame is drawn in the box's own window, which covers the frame's place.
    const CRect place(frame);
    box.SetWindowPos(NULL, place.left, place.top, place.Width(), place.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    box.FitFrameToWindow();
}

BOOL COrmixFormControl_DigitalAmp::OnInitDialog()
{
    CControlPopup::OnInitDialog();
    ShowWindow(SW_HIDE);
    CenterWindow(m_pOwner);
    CRect client;
    GetClientRect(&client);
    SetUpLayered(client.Width(), client.Height(), false, CONTROL_CORNER);
    SetUpCloseButton(client.Width(), client.Height());
    if (GetDeviceAgent() != NULL && m_device.Instance != -1)
        PostMessage(UWM_UPDATE_UI_REFRESH, static_cast<WPARAM>(m_device.Instance), MAKELPARAM(m_nChannel, 1));
    CenterWindow(m_pOwner);
    ShowWindow(SW_SHOW);
    EnableWindow(TRUE);

    for (CxSkinButton& mode : m_btnMode)
        if (mode.GetSafeHwnd() != NULL)
            mode.SetSkin(IDB_CONTROL_POWER_UNLIT, IDB_CONTROL_POWER_LIT, 0, 0, 0, IDB_CONTROL_POWER_MASK, 0, 0, 0);
    const CRect frame(4, 40, static_cast<int>(client.Width() * 0.93 + 4), 260);
    SetUpBox(m_boxMode, ID_BOX_MODE, L"Mode", frame);
    CRect lower(frame);
    lower.OffsetRect(0, 250);
    SetUpBox(m_boxControl, ID_BOX_CONTROL, L"Control", lower);
    // The frames stay behind the buttons they surround.
    for (CSxGroupBox* box : {&m_boxMode, &m_boxControl})
        box->SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (m_btnStandby.GetSafeHwnd() != NULL)
    {
        m_btnStandby.SetCheck(BST_UNCHECKED);
        SkinRocker(m_btnStandby);
    }
    SkinPlainButton(m_btnFind, &m_fontButtons);
    if (m_btnFind.GetSafeHwnd() != NULL)
        m_btnFind.ShowWindow(SW_SHOW);
    for (CxSkinButton* lamp : {&m_btnThermal, &m_btnProtect, &m_btnClip})
        if (lamp->GetSafeHwnd() != NULL)
        {
            lamp->SetCheck(BST_UNCHECKED);
            SkinSwitch(*lamp, false);
        }
    LayOut();
    return TRUE;
}

void COrmixFormControl_DigitalAmp::OnSize(UINT type, int cx, int cy)
{
    CControlPopup::OnSize(type, cx, cy);
    LayOut();
}

void COrmixFormControl_DigitalAmp::LayOut()
{
    CRect client;
    GetClientRect(&client);
    const int x = static_cast<int>(client.Width() * 0.3);
    const UINT flags = SWP_NOZORDER | SWP_SHOWWINDOW;
    for (int k = 0; k < 3; ++k)
        if (m_btnMode[k].GetSafeHwnd() != NULL)
            m_btnMode[k].SetWindowPos(NULL, x, static_cast<int>(client.Height() * 0.22) + 32 * k, 31, 32, flags);
    CxSkinButton* const column[] = {&m_btnStandby, &m_btnFind, &m_btnThermal, &m_btnProtect, &m_btnClip};
    int count = 0;
    for (CxSkinButton* b : column)
        count += b->GetSafeHwnd() != NULL ? 1 : 0;
    // The column never runs past the bottom of the "Control" frame it stands in.
    const CRect box = m_boxControl.GetSafeHwnd() != NULL ? ChildRect(m_boxControl) : CRect();
    const int top = ColumnTop(static_cast<int>(client.Height() * 0.62), count > 0 ? 28 * count - 4 : 0, box);
    int n = 0;
    for (CxSkinButton* b : column)
    {
        if (b->GetSafeHwnd() == NULL)
            continue;
        b->SetWindowPos(NULL, x, top + 28 * n, 60, 24, flags);
        ++n;
    }
}

void COrmixFormControl_DigitalAmp::PaintSurface(Graphics& g, int W, int H)
{
    g.SetCompositingQuality(CompositingQualityGammaCorrected);
    g.SetInterpolationMode(InterpolationModeHighQualityBilinear);
    CControlPopup::PaintSurface(g, W, H);
    struct Label
    {
        CWnd* control;
        LPCWSTR text;
        CSxGroupBox* group;
    };
    const Label labels[] = {{&m_btnMode[0], MODE_LABELS[0], &m_boxMode}, {&m_btnMode[1], MODE_LABELS[1], &m_boxMode},
                            {&m_btnMode[2], MODE_LABELS[2], &m_boxMode}, {&m_btnStandby, L"Power", &m_boxControl},
                            {&m_btnThermal, L"Termal", &m_boxControl},   {&m_btnProtect, L"Protect", &m_boxControl},
                            {&m_btnClip, L"Clip", &m_boxControl}};
    for (const Label& label : labels)
    {
        if (label.control->GetSafeHwnd() == NULL)
            continue;
        const CRect at = ChildRect(*label.control);
        const CRect box = label.group->GetSafeHwnd() != NULL ? ChildRect(*label.group) : CRect();
        const RectF group(static_cast<REAL>(box.left), static_cast<REAL>(box.top), static_cast<REAL>(box.Width()),
                          static_cast<REAL>(box.Height()));
        PaintLabel(
            g, label.text,
            [&](const RectF& measured) {
                return PointF(static_cast<REAL>(at.right + 4), at.top + (at.Height() - measured.Height) / 2);
            },
            box.IsRectEmpty() ? nullptr : &group);
    }
}

void COrmixFormControl_DigitalAmp::OnCancel()
{
    PostCloseRequest(UWM_SWITCH_TAB_WINDOW);
}

void COrmixFormControl_DigitalAmp::OnClick(UINT id)
{
    const LPARAM where = static_cast<LPARAM>(m_nChannel & 0xFFFF);
    if (id >= ID_MODE && id < ID_MODE + 3)
    {
        m_byMode = static_cast<BYTE>(id - ID_MODE + 1);
    }
    else if (id == ID_STANDBY)
    {
        const BYTE on = m_btnStandby.GetCheck() == BST_CHECKED ? 1 : 0;
        m_btnStandby.SetCheck(on ? BST_CHECKED : BST_UNCHECKED);
        m_btnStandby.UpdateWindow();
        m_byStandby = on;
    }
    else if (id != ID_FIND)
    {
        return;
    }
    SendMessage(UWM_VALUE_CHANGING, id, where);
    SendMessage(UWM_VALUE_CHANGED, id, where);
}

void COrmixFormControl_DigitalAmp::OnValueChanging(UINT id, LPARAM lParam)
{
    m_nChannel = LOWORD(lParam);
    ::SwitchToThread();
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL)
        return;
    CDSPDataBase* image = Image();
    if (id >= ID_MODE && id < ID_MODE + 3)
    {
        if (image != NULL)
            image->SetMode(m_nChannel, 0, m_byMode);
        agent->SendValue(m_device.Instance, BLOCK_MODE, m_nChannel, 0, 0, 1);
    }
    else if (id == ID_STANDBY)
    {
        if (image == NULL)
            return;
        image->SetStandby(m_nChannel, 0, m_byStandby);
        agent->SendValue(m_device.Instance, BLOCK_STANDBY, m_nChannel, 0, 0, 1);
    }
    else if (id == ID_FIND)
    {
        CDevicePacket packet;
        packet.FillPacketHeader(m_device.DeviceName, 'W', CODE_FIND, 0, 0, 0);
        agent->SendPacket(m_device.Instance, packet);
    }
}

void COrmixFormControl_DigitalAmp::OnValueChanged(UINT id, LPARAM)
{
    // The store goes to the device and channel of the write, even when a
    // refresh during the pump replaces the popup's copy.
    const CDeviceInstanceEx device = m_device;
    const int channel = m_nChannel;
    PumpMessages(250);
    ::SwitchToThread();
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL)
        return;
    if ((id >= ID_MODE && id < ID_MODE + 3) || id == ID_STANDBY)
    {
        CDevicePacket packet;
        packet.FillPacketHeader(device.DeviceName, 'S', id == ID_STANDBY ? BLOCK_STANDBY : BLOCK_MODE, 0,
                                static_cast<BYTE>(channel), 0);
        agent->SendPacket(device.Instance, packet);
    }
    else if (id == ID_FIND)
    {
        SelectOnMainDeviceList(device.Instance, channel, 0);
    }
}

void COrmixFormControl_DigitalAmp::RefreshControl(CDSPDataBase* image)
{
    image->GetStandby(m_nChannel, 0, m_byStandby);
    if (m_btnStandby.GetSafeHwnd() != NULL)
        m_btnStandby.SetCheck(m_byStandby ? BST_CHECKED : BST_UNCHECKED);
    image->GetStatusEx(m_nChannel, 0, m_byStatus);
    SetLamp(m_btnThermal, LOBYTE(m_byStatus.Status));
    SetLamp(m_btnProtect, HIBYTE(m_byStatus.Status));
    SetLamp(m_btnClip, m_byStatus.Extra);
}

void COrmixFormControl_DigitalAmp::OnRefresh(WPARAM wParam, LPARAM lParam)
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL)
        return;
    m_device = agent->FindDeviceInstance(static_cast<int>(wParam));
    if (m_device.Instance == -1)
        return;
    m_nChannel = LOWORD(lParam);
    CDSPDataBase* image = Image();
    if (image == NULL || m_nChannel >= CHANNELS)
    {
        Invalidate(FALSE);
        return;
    }
    image->GetMode(m_nChannel, 0, m_byMode);
    for (int k = 0; k < 3; ++k)
        if (m_btnMode[k].GetSafeHwnd() != NULL)
            m_btnMode[k].SetCheck(m_byMode == k + 1 ? BST_CHECKED : BST_UNCHECKED);
    RefreshControl(image);
    Invalidate(TRUE);
}

void COrmixFormControl_DigitalAmp::OnDeviceData(WPARAM wParam, LPARAM lParam)
{
    const BYTE code = static_cast<BYTE>(lParam & 0xFF);
    const BYTE index = static_cast<BYTE>((static_cast<DWORD>(lParam) >> 24) & 0xFF);
    if (code != BLOCK_STANDBY_EX && !(code == CODE_PAGE && index == 2))
        return;
    // Only the amplifier's own status moves its lamps.
    CDSPDataBase* image = Image();
    if (GetDeviceAgent() == NULL || image == NULL || static_cast<int>(wParam) != m_device.Instance ||
        m_nChannel < 0 || m_nChannel >= CHANNELS)
        return;
    RefreshControl(image);
}
