#include "OrmixFormLevel_Input.h"

#include "AppServices.h"
#include "DSPDeviceAgent.h"
#include "DevicePacket.h"
#include "DeviceViewRouting.h"
#include "FormsResource.h"
#include "ModelRules.h"
#include "ShownValue.h"

namespace
{
const CBlockPage::PageTraits TRAITS = {IDD_FORM_LEVEL_INPUT, CLevelPage::ID_LEVEL, L"Level(dB)", true, true,
                                       CBlockPage::SideInput, CBlockPage::FitOwnSize, 0, CBlockPage::RelayData, 0};
const UINT SHOW = SWP_SHOWWINDOW | SWP_NOZORDER;
const UINT HIDE = SWP_HIDEWINDOW | SWP_NOZORDER;

bool OneSourceColumn(const std::string& model)
{
    return model.find("XE") != std::string::npos || model.find("XA") != std::string::npos;
}
}  // namespace

BEGIN_MESSAGE_MAP(COrmixFormLevel_Input, CLevelPage)
    ON_WM_SIZE()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

COrmixFormLevel_Input::COrmixFormLevel_Input(CWnd* parent) : CLevelPage(TRAITS, 0, parent), m_routing(0), m_litSource(-1) {}

COrmixFormLevel_Input::~COrmixFormLevel_Input()
{
    // The pictures the icons show are the page's to release.
    for (CStatic& icon : m_iconRoute)
        if (icon.GetSafeHwnd() != NULL)
            if (HGDIOBJ old = reinterpret_cast<HGDIOBJ>(icon.SendMessage(STM_SETIMAGE, IMAGE_BITMAP, 0)))
                ::DeleteObject(old);
}

void COrmixFormLevel_Input::DoDataExchange(CDataExchange* pDX)
{
    CLevelPage::DoDataExchange(pDX);
    for (int i = 0; i < SOURCES; ++i)
        DDX_Control(pDX, ID_ROUTE_ICON + i, m_iconRoute[i]);
    for (int i = 0; i < LABELS; ++i)
        DDX_Control(pDX, ID_ROUTE_LABEL + i, m_label[i]);
    DDX_Control(pDX, ID_ROUTE_GROUP, m_groupRouting);
}

BOOL COrmixFormLevel_Input::OnInitDialog()
{
    CLevelPage::OnInitDialog();
    LOGFONTW lf = {};
    lf.lfHeight = 18;
    lf.lfWeight = 600;
    wcscpy_s(lf.lfFaceName, L"Arial");
    m_fontLabel.CreateFontIndirect(&lf);
    for (CStatic& label : m_label)
        if (label.GetSafeHwnd() != NULL)
            label.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_fontLabel.GetSafeHandle()), TRUE);
    if (m_groupRouting.GetSafeHwnd() != NULL)
    {
        m_groupRouting.SetText(L"Input Routing", FALSE);
        LOGFONTW title = {};
        title.lfHeight = 110;
        title.lfWeight = 600;
        title.lfOutPrecision = OUT_STROKE_PRECIS;
        title.lfClipPrecision = CLIP_STROKE_PRECIS;
        title.lfQuality = PROOF_QUALITY;
        wcscpy_s(title.lfFaceName, L"Arial");
        m_groupRouting.SetFont(&title);
        m_groupRouting.SetTextColor(RGB(255, 255, 255), FALSE);
        m_groupRouting.SetTextAlign(CSxGroupBox::AlignCenter);
        m_groupRouting.SetFrameOffset(14);
        m_groupRouting.SetFrameColors(RGB(255, 255, 255), 0, FALSE);
        m_groupRouting.SetFrameStyle(CSxGroupBox::StyleArc);
    }
    return TRUE;
}

LRESULT COrmixFormLevel_Input::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == UXK::UWM_SHOWN_VALUE)
        return UXK::ShownPartOf(wParam) == UXK::SHOWN_ROUTING ? UXK::ShownNumber(static_cast<float>(m_litSource)) : 0;
    return CLevelPage::WindowProc(message, wParam, lParam);
}

void COrmixFormLevel_Input::ShowInputRouting(const BYTE* routing)
{
    m_litSource = routing != NULL && *routing < SOURCES ? *routing : -1;
    for (int i = 0; i < SOURCES; ++i)
    {
        if (m_iconRoute[i].GetSafeHwnd() == NULL)
            continue;
        HBITMAP picture = NULL;
        if (routing != NULL && *routing < SOURCES)
        {
            const UINT id = IDB_ROUTE_FIRST + 2 * i + (*routing == i ? 0 : 1);
            picture = static_cast<HBITMAP>(
                ::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
        }
        HGDIOBJ old = reinterpret_cast<HGDIOBJ>(
            m_iconRoute[i].SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture)));
        if (old != NULL)
            ::DeleteObject(old);
    }
}

UINT COrmixFormLevel_Input::SwitchBlock(UINT id) const
{
    if (id >= ID_ROUTE_ICON && id < ID_ROUTE_ICON + SOURCES)
        return BLOCK_INPUTROUTING;
    return CLevelPage::SwitchBlock(id);
}

void COrmixFormLevel_Input::WriteSwitch(CDSPDataBase* image, UINT id, int channel, int index)
{
    if (SwitchBlock(id) == BLOCK_INPUTROUTING)
        image->SetInputRouting(static_cast<UINT>(channel), 0, m_routing);
    else
        CLevelPage::WriteSwitch(image, id, channel, index);
}

BOOL COrmixFormLevel_Input::OnPageCommand(UINT id)
{
    if (SwitchBlock(id) != BLOCK_INPUTROUTING)
        return FALSE;
    m_routing = static_cast<BYTE>(id - ID_ROUTE_ICON);
    ShowInputRouting(&m_routing);
    RunSwitchEdit(id, 0);
    return TRUE;
}

void COrmixFormLevel_Input::RefreshSide(CDSPDataBase* image)
{
    image->GetInputRouting(static_cast<UINT>(m_nChannel), 0, m_routing);
    ShowInputRouting(&m_routing);
}

void COrmixFormLevel_Input::LayOutRouting(int height, int& offset)
{
    offset = 0;
    const bool mixed = IsGroupSelected() && !AreGroupMembersSameFamily(m_members);
    if (mixed)
    {
        for (CStatic& icon : m_iconRoute)
            MoveChild(icon, 0, 0, 0, 0, HIDE | SWP_NOMOVE | SWP_NOSIZE);
        for (CStatic& label : m_label)
            MoveChild(label, 0, 0, 0, 0, HIDE | SWP_NOMOVE | SWP_NOSIZE);
        MoveChild(m_groupRouting, 0, 0, 0, 0, HIDE | SWP_NOMOVE | SWP_NOSIZE);
        return;
    }
    // Every icon is alike: the first one's size (the picture's, once it has one).
    int w = 62, h = 64;
    if (m_iconRoute[0].GetSafeHwnd() != NULL)
    {
        CRect icon;
        m_iconRoute[0].GetClientRect(&icon);
        w = icon.Width();
        h = icon.Height();
    }
    int rows34 = HIDE, digital12 = HIDE, digital34 = HIDE;
    GetRoutingRowLayout(m_device.DeviceName, m_device.DeviceType, "XE", "XA", rows34, digital12, digital34);
    const int y0 = static_cast<int>(height * 0.1);
    auto rowY = [&](int k) { return k == 0 ? static_cast<double>(y0) : y0 + 4 + k * 1.3 * h; };
    const UINT rowFlags[4] = {SHOW, SHOW, static_cast<UINT>(rows34), static_cast<UINT>(rows34)};
    const UINT digitalFlags[4] = {static_cast<UINT>(digital12), static_cast<UINT>(digital12),
                                  static_cast<UINT>(digital34), static_cast<UINT>(digital34)};
    const int column2 = 108 + w + 4;
    for (int k = 0; k < 4; ++k)
    {
        const int y = static_cast<int>(rowY(k));
        MoveChild(m_iconRoute[k], 108, y, 0, 0, rowFlags[k] | SWP_NOSIZE);
        MoveChild(m_iconRoute[4 + k], column2, y, 0, 0, digitalFlags[k] | SWP_NOSIZE);
        MoveChild(m_label[k], 22, static_cast<int>(rowY(k) + 0.4 * h), w, h, rowFlags[k]);
    }
    const int titleY = static_cast<int>(y0 - 0.25 * h - 8);
    MoveChild(m_label[4], 108, titleY, w, h, SHOW);
    MoveChild(m_label[5], column2, titleY, w, h, static_cast<UINT>(digital12));
    if (m_groupRouting.GetSafeHwnd() == NULL)
        return;
    const bool one = OneSourceColumn(m_device.DeviceType);
    const int right = one ? w + 130 : 2 * w + 134;
    offset = one ? w + 138 : 2 * w + 142;
    const int boxHeight = m_device.DeviceName == "XE/XU7x9" ? 324 : 540;
    // The frame in the box's own coordinates, its lines inside the window.
    m_groupRouting.SetFrameRect(CRect(0, 0, right - 2 - 1, boxHeight - 1));
    MoveChild(m_groupRouting, 2, 0, right - 2, boxHeight, SHOW);
}

void COrmixFormLevel_Input::OnSize(UINT type, int cx, int cy)
{
    CDialogEx::OnSize(type, cx, cy);
    CRect client;
    GetClientRect(&client);
    int x = 0;
    LayOutRouting(client.Height(), x);
    // A canvas keeps its picture's size (80 x 540); any other size would make it
    // shape itself again at the page's corner.
    MoveChild(m_canvasLevel, x + 2, 0, 80, 540, SWP_NOZORDER);
    MoveChild(m_cellMute, x + 4, 544, 74, 24, SHOW);
    int column = x + 96;
    if (HasDelayColumn())
    {
        PlaceDelayColumn(column, SWP_NOZORDER | SWP_NOREDRAW);
        column += 86;
    }
    PlaceMeter(column + 10);
}

HBRUSH COrmixFormLevel_Input::OnCtlColor(CDC* dc, CWnd* wnd, UINT kind)
{
    HBRUSH brush = CLevelPage::OnCtlColor(dc, wnd, kind);
    const int id = wnd != NULL ? wnd->GetDlgCtrlID() : 0;
    if (kind == CTLCOLOR_BTN)
    {
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(RGB(255, 255, 255));
        m_brush.DeleteObject();
        m_brush.CreateSolidBrush(RGB(255, 255, 255));
        return static_cast<HBRUSH>(m_brush.GetSafeHandle());
    }
    if (id >= ID_ROUTE_LABEL && id < ID_ROUTE_LABEL + LABELS)
    {
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(RGB(255, 255, 255));
        return static_cast<HBRUSH>(::GetStockObject(HOLLOW_BRUSH));
    }
    return brush;
}
