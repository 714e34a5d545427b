#include "BlockPage.h"

#include <algorithm>
#include <memory>

#include <gdiplus.h>

#include "AppServices.h"
#include "DSPDeviceAgent.h"
#include "DeviceMessages.h"
#include "DeviceViewRouting.h"
#include "FormsResource.h"
#include "ModelRules.h"
#include "ScreenPixels.h"
#include "TextTraceGdiplus.h"
#include "UiFont.h"
#include "UIBlockCanvas.h"
#include "ViewMessages.h"

class COrmixDlg;

BEGIN_MESSAGE_MAP(CBlockPage, CDialogEx)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_CHAR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

CBlockPage::CBlockPage(const PageTraits& traits, CWnd* parent)
    : CDialogEx(traits.templateId, parent), m_nChannel(0), m_nDbIndex(0), m_traits(traits)
{
}

CBlockPage::~CBlockPage()
{
    // The canvas window goes before the object that runs it.
    if (m_pCanvas && m_pCanvas->GetSafeHwnd() != NULL)
        m_pCanvas->DestroyWindow();
}

CWnd* CBlockPage::MakeCanvas(LPCTSTR, const CRect&) { return NULL; }

void CBlockPage::PostToCanvas(UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd& canvas = Canvas();
    if (canvas.GetSafeHwnd() == NULL)
        return;
    canvas.PostMessage(message, wParam, lParam);
}

BOOL CBlockPage::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    return TRUE;
}

int CBlockPage::OnCreate(LPCREATESTRUCT create)
{
    if (CDialogEx::OnCreate(create) == -1)
        return -1;
    LPCTSTR cls = AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW),
                                      reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), NULL);
    CRect area;
    if (CWnd* parent = GetParent())
        parent->GetClientRect(&area);
    SetWindowPos(&CWnd::wndNoTopMost, area.left, area.top, area.Width(), area.Height(), SWP_SHOWWINDOW);
    area.OffsetRect(m_traits.canvasOffset, 0);
    m_pCanvas.reset(MakeCanvas(cls, area));
    if (m_pCanvas && m_pCanvas->GetSafeHwnd() == NULL)
    {
        // A canvas that could not be made (its pictures missing) leaves the page empty, not broken.
        TRACE(L"CBlockPage: the canvas %s could not be created\n", m_traits.canvasTitle);
        m_pCanvas.reset();
        return 0;
    }
    return 0;
}

void CBlockPage::OnSize(UINT type, int cx, int cy)
{
    CDialogEx::OnSize(type, cx, cy);
    CWnd& canvas = Canvas();
    if (canvas.GetSafeHwnd() == NULL)
        return;
    CRect area;
    if (m_traits.fit == FitParentSize && GetParent() != NULL)
        GetParent()->GetClientRect(&area);
    else
        GetClientRect(&area);
    const UINT flags = m_traits.fit == FitOwnRect ? SWP_NOZORDER : SWP_NOMOVE;
    canvas.SetWindowPos(NULL, area.left, area.top, area.Width(), area.Height(), flags);
}

BOOL CBlockPage::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, RGB(0, 0, 0));
    DrawHeader(*dc);
    return TRUE;
}

void CBlockPage::OnChar(UINT ch, UINT repeat, UINT flags)
{
    if (ch == VK_ESCAPE || (ch == VK_RETURN && m_traits.swallowsEnter))
        return;
    CDialogEx::OnChar(ch, repeat, flags);
}

void CBlockPage::OnLButtonDown(UINT flags, CPoint point)
{
    UXK::CUINotifyHandlerEx::OnLButtonDown(this, WM_LBUTTONDOWN, flags, MAKELPARAM(point.x, point.y));
    CDialogEx::OnLButtonDown(flags, point);
}

void CBlockPage::OnLButtonUp(UINT flags, CPoint point)
{
    UXK::CUINotifyHandlerEx::OnLButtonUp(this, WM_LBUTTONUP, flags, MAKELPARAM(point.x, point.y));
    CDialogEx::OnLButtonUp(flags, point);
}

void CBlockPage::OnMouseMove(UINT flags, CPoint point)
{
    UXK::CUINotifyHandlerEx::OnMouseMove(this, WM_MOUSEMOVE, flags, MAKELPARAM(point.x, point.y));
    CDialogEx::OnMouseMove(flags, point);
}

void CBlockPage::SetDevice(const CDeviceInstanceEx& device, int channel, int dbIndex)
{
    m_device = device;
    m_nChannel = channel;
    m_nDbIndex = dbIndex;
    if (GetSafeHwnd() != NULL)
        PostMessage(UWM_UPDATE_UI_REFRESH, static_cast<WPARAM>(device.Instance),
                    MAKELPARAM(LOWORD(channel), LOWORD(dbIndex)));
}

void CBlockPage::SetGroupMembers(const DeviceTileList& members)
{
    if (UXK::CUIBlockCanvas* block = dynamic_cast<UXK::CUIBlockCanvas*>(m_pCanvas.get()))
        block->SetGroupMembers(members);
}

void CBlockPage::OnRefresh(WPARAM wParam, LPARAM lParam)
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL)
        return;
    WPARAM instance = wParam;
    if (m_traits.groupMode && IsGroupSelected())
    {
        int channel = m_nChannel;
        int side = m_nDbIndex;
        GetSelectedGroupLastMember(m_device, channel, side);
        m_nChannel = channel;
        m_nDbIndex = side;
        if (m_traits.sideFromRefresh || m_nDbIndex == -1)
            m_nDbIndex = HIWORD(lParam);
        instance = static_cast<WPARAM>(m_device.Instance);
    }
    else
    {
        m_device = agent->FindDeviceInstance(static_cast<int>(wParam));
        if (m_device.Instance == -1)
            return;
        m_nChannel = LOWORD(lParam);
        m_nDbIndex = HIWORD(lParam);
    }
    int side = m_nDbIndex;
    if (m_traits.side == SideInput)
        side = 0;
    else if (m_traits.side == SideOutput)
        side = 1;
    PostToCanvas(UWM_UPDATE_UI_REFRESH, instance, MAKELPARAM(LOWORD(m_nChannel), LOWORD(side)));
    if (m_traits.canvasOffset != 0)
        Invalidate(TRUE);
}

BOOL CBlockPage::OnDelayCommand(int menuPage, int button)
{
    if (m_traits.delayMenuPage == 0 ||
        !IsSpeakerDelayCommand(m_device.DeviceName, menuPage, button, m_traits.delayMenuPage))
        return FALSE;
    COrmixDlg* main = GetMainDlg();
    if (main == NULL)
        return FALSE;
    if (m_traits.side == SideInput)
        ShowDelayPopupByFamily(main, m_device, m_nChannel, 0, L"Input Level / Delay");
    else if (IDeviceViewHost* host = GetDeviceViewHost())
        host->ShowDelayPopupQT7658(m_device, m_nChannel, 1, L"Output Level / Delay");
    return TRUE;
}

// The two texts stand in the bottom strip of the page, on the black the erase
// has just filled: only that strip is made black and drawn to the screen. A
// picture of the whole page cleared by GDI+ and drawn whole cost Wine 70 ms
// at every page switch for two lines of text. The picture keeps the page's
// size, so the texts keep their page coordinates.
void CBlockPage::DrawBottomLines(CDC& dc, const CString& left, const CString& right)
{
    using namespace Gdiplus;
    CRect client;
    GetClientRect(&client);
    if (client.IsRectEmpty() || (left.IsEmpty() && right.IsEmpty()))
        return;
    const int width = client.Width();
    const int height = client.Height();
    const int stripHeight = 28;
    const int top = height > stripHeight ? height - stripHeight : 0;
    // Rows above the strip are never drawn on the screen: they stay as they are.
    std::unique_ptr<ARGB[]> pixels(new ARGB[static_cast<size_t>(width) * static_cast<size_t>(height)]);
    std::fill(pixels.get() + static_cast<size_t>(width) * static_cast<size_t>(top),
              pixels.get() + static_cast<size_t>(width) * static_cast<size_t>(height), 0xFF000000);
    Bitmap canvas(width, height, width * 4, PixelFormat32bppPARGB, reinterpret_cast<BYTE*>(pixels.get()));
    {
        Graphics g(&canvas);
        g.SetCompositingQuality(CompositingQualityDefault);
        g.SetInterpolationMode(InterpolationModeDefault);
        g.SetSmoothingMode(SmoothingModeHighQuality);
        g.SetTextRenderingHint(TextRenderingHintAntiAliasGridFit);
        Font font(&FontFamilyNamed(L"Arial"), 16, FontStyleRegular, UnitPixel);
        SolidBrush white(Color(255, 255, 255, 255));
        const REAL y = static_cast<REAL>(client.bottom - 24);
        if (!left.IsEmpty())
            texttrace::DrawString(g, left, left.GetLength(), &font, PointF(static_cast<REAL>(client.left + 8), y), &white);
        if (!right.IsEmpty())
        {
            RectF box;
            g.MeasureString(right, right.GetLength(), &font, PointF(0, 0), &box);
            texttrace::DrawString(g, right, right.GetLength(), &font, PointF(client.right - box.Width - 4, y), &white);
        }
    }
    // The strip is opaque: put on the screen as it is (GDI+ read the screen's
    // strip back first, a sixth of a frame at every switch to a level page).
    const ARGB* strip = pixels.get() + static_cast<size_t>(width) * static_cast<size_t>(top);
    UXK::PutOpaquePixels(dc.GetSafeHdc(), 0, top, strip, width, height - top);
}

LRESULT CBlockPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const bool main = (m_traits.relay & RelayDetectFinished) != 0;
    unsigned relay = 0;
    switch (message)
    {
    case UWM_UPDATE_UI_REFRESH:
        OnRefresh(wParam, lParam);
        break;
    case UWM_MENU_COMMAND:
        if (GetDeviceAgent() != NULL && !OnDelayCommand(LOWORD(lParam), HIWORD(lParam)))
            PostToCanvas(UWM_MENU_COMMAND, 0, lParam);
        break;
    case UWM_DEVICE_DATA:
        relay = RelayData;
        break;
    case UWM_DEVICE_WRITE_ACK:
        relay = RelayWriteAck;
        break;
    case UWM_DEVICE_STORE_ACK:
        relay = RelayStoreAck;
        break;
    case UWM_DETECT_FINISHED:
        relay = RelayDetectFinished;
        break;
    default:
        return CDialogEx::WindowProc(message, wParam, lParam);
    }
    // Level-meter readings (codes 0x14 and 0x54, input and output side) come
    // many times a second from every device; no block page's canvas shows
    // them (the level pages take them themselves), so they are not posted on.
    const BYTE code = static_cast<BYTE>(lParam & 0xFF);
    const bool meterReading = relay == RelayData && (code == 0x14 || code == 0x54);
    if ((m_traits.relay & relay) != 0 && !meterReading && GetDeviceAgent() != NULL)
    {
        // The device layer posts -1 as a 32-bit value: compared on its low half.
        if (relay == RelayDetectFinished)
            PostToCanvas(UWM_DETECT_FINISHED, 0, 0);
        else if (static_cast<DWORD>(wParam) != 0xFFFFFFFFu)
            PostToCanvas(message, wParam, lParam);
    }
    // The Main page answers what it takes itself; the others pass everything on.
    if (main && (message == UWM_UPDATE_UI_REFRESH || message == UWM_MENU_COMMAND || relay != 0))
        return (m_traits.relay & relay) != 0 || relay == 0 ? 1 : CDialogEx::WindowProc(message, wParam, lParam);
    return CDialogEx::WindowProc(message, wParam, lParam);
}
