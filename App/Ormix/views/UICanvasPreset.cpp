#include "UICanvasPreset.h"
#include "GlyphText.h"

#include <cmath>
#include <cstdlib>

#include "AppServices.h"
#include "DSPDataBase.h"
#include "DSPDeviceAgent.h"
#include "DeviceDataManager.h"
#include "DeviceMessages.h"
#include "DevicePacket.h"
#include "Loggable.h"
#include "MainWindowViews.h"
#include "PageCanvasFrame.h"
#include "RawMouseInput.h"
#include "TextTraceGdiplus.h"
#include "UIObjectButtonPreset.h"
#include "ViewMessages.h"
#include "res/ViewPictureIds.h"
#include "UiFont.h"

using namespace Gdiplus;

namespace UXK {

namespace {
const int kTileWidth = 120;
const int kTileHeight = 48;
const int kGridTop = 48;
}

BEGIN_MESSAGE_MAP(CUICanvasPreset, CUICanvas)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_WM_INPUT()
    ON_WM_SETFOCUS()
    ON_WM_CTLCOLOR()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

CUICanvasPreset::CUICanvasPreset()
    : m_backgroundImage(NULL),
      m_alpha(255),
      m_channel(0),
      m_side(0),
      m_selected(-1),
      m_current(-1),
      m_lastRequest(RequestNone),
      m_scrollOffset(0, 0),
      m_scrollStep(0)
{
    m_device.Instance = -1;
}

CUICanvasPreset::~CUICanvasPreset()
{
    m_editFont.DeleteObject();
    m_labelFont.DeleteObject();
    for (CUIObjectButtonPreset* tile : m_tiles)
        tile->Release();
    m_tiles.clear();
    delete m_backgroundImage;
    m_backgroundImage = NULL;
}

BOOL CUICanvasPreset::Create(CWnd* parent, UINT id)
{
    return CreatePageCanvas(this, parent, L"Preset", id);
}

int CUICanvasPreset::GridColumns(int width)
{
    const int columns = static_cast<int>((width - 58) / static_cast<double>(kTileWidth));
    return columns < 1 ? 1 : columns;
}

int CUICanvasPreset::GridRows(int columns)
{
    // Enough rows for every preset, also where the columns do not divide 240.
    return (kPresetCount + columns - 1) / columns;
}

int CUICanvasPreset::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUICanvas::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!LoadCanvasBackground(*this, m_background, m_backgroundImage, IDR_JPG_CANVAS_BACKGROUND, m_alpha))
        return -1;
    const CRect r = ShapeOverPageParent(this);
    CRect k;
    GetClientRect(&k);
    m_nameLabel.Create(L"Preset Name : ", WS_CHILD | WS_VISIBLE, CRect(k.left + 4, k.top + 14, k.left + 104, r.top + 32),
                       this, kNameLabelId);
    m_nameEdit.Create(WS_CHILD | WS_VISIBLE, CRect(k.left + 108, k.top + 14, k.left + 508, r.top + 32), this,
                      kNameEditId);
    LOGFONT lf = {};
    lf.lfHeight = 18;
    lf.lfWeight = 300;
    wcscpy(lf.lfFaceName, L"굴림체");
    m_editFont.CreateFontIndirect(&lf);
    m_nameEdit.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_editFont.GetSafeHandle()), TRUE);
    // The label's text whole in its place: a font small enough for it.
    LOGFONT labelFont = {};
    labelFont.lfHeight = -kNameLabelPixels;
    wcscpy(labelFont.lfFaceName, L"Arial");
    m_labelFont.CreateFontIndirect(&labelFont);
    m_nameLabel.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_labelFont.GetSafeHandle()), TRUE);
    m_nameEdit.SendMessage(EM_LIMITTEXT, 32, 0);
    m_scrollBar.Create(SBS_VERT | WS_CHILD | WS_VISIBLE, CRect(k.right - 38, k.top + 14, k.right - 18, k.bottom - 60),
                       this, kScrollBarId);
    m_scrollBar.SetScrollRange(0, 100, TRUE);
    m_scrollBar.SetScrollPos(0, TRUE);

    const int columns = GridColumns(k.Width());
    const int rows = GridRows(columns);
    float lastX = 0;
    float lastY = kGridTop;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int n = 1 + row * columns + column;
            if (n > kPresetCount)
                break;
            PointF at(0, 0);
            SizeF size(10, 10);
            CUIObjectButtonPreset* tile =
                new CUIObjectButtonPreset(m_device, m_channel, n, at, size, DrawShape::Button);
            RectF rect(static_cast<REAL>(column * kTileWidth), static_cast<REAL>(kGridTop + row * kTileHeight),
                       kTileWidth, kTileHeight);
            tile->Init(DrawShape::Button, rect);
            CString text;
            text.Format(L"ButtonPreset%d", n - 1);
            tile->SetShapeName(text);
            text.Format(L"%d", n);
            tile->SetText(text);
            tile->SetTextColor(0xFFFFFFFF);
            tile->SetFillBackColor(0xFF000000);
            tile->SetFillColor(0xFF3737FF);
            tile->SetButtonState(0);
            m_tiles.push_back(tile);
            lastX = rect.X;
            lastY = rect.Y;
        }
    }
    const float width = lastX + kTileWidth;
    const float bottom = lastY + kTileHeight;
    m_contentRect = RectF(0, kGridTop, width, bottom);
    m_viewRect = RectF(0, kGridTop, width, static_cast<REAL>(r.bottom - 60));
    const bool scrolls = r.bottom - 60 <= bottom;
    m_scrollBar.ShowWindow(scrolls ? SW_SHOW : SW_HIDE);
    m_scrollStep = 0;
    if (scrolls) {
        const int d = static_cast<int>(bottom - (r.bottom - 60));
        m_scrollStep = static_cast<int>(RoundTo(d * 0.01, 1) + 1.0);
    }
    m_scrollOffset = PointF(0, 0);
    // A page built behind a focused canvas leaves it the raw-input target.
    if (!FocusHoldsRawInput(m_hWnd))
        RegisterRawInput(m_hWnd);
    CLoggable::AddLogLine(1, 0, L"CUICanvasPreset::OnCreate ");
    return 0;
}

BOOL CUICanvasPreset::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CUICanvasPreset::OnPaint()
{
    PaintDoubleBuffered(this, [this](Graphics* g, int, int) { DrawPage(g); }, kPageBackground);
}

CDSPDataBase* CUICanvasPreset::PresetImage() const
{
    return m_device.DataManager != NULL ? m_device.DataManager->GetDSPDataBase() : NULL;
}

UINT CUICanvasPreset::TileState(int index)
{
    CDSPDataBase* image = PresetImage();
    if (image == NULL)
        return 0;
    // A tile shows the used bit of its own preset number, the slot its name uses.
    UINT state = image->IsPresetUsed(static_cast<UINT>(index + 1)) ? 3 : 0;
    if (index == m_current)
        state = 4;
    return state;
}

void CUICanvasPreset::DrawCanvas(Graphics* g, int w, int h)
{
    FillPageBackground(g, w, h);
    DrawPage(g);
}

void CUICanvasPreset::DrawPage(Graphics* g)
{
    const GraphicsState saved = g->Save();
    g->SetSmoothingMode(SmoothingModeAntiAlias);
    g->SetCompositingQuality(CompositingQualityDefault);
    g->SetInterpolationMode(InterpolationModeDefault);
    if (m_nameEdit.GetSafeHwnd() != NULL) {
        CRect edit;
        m_nameEdit.GetWindowRect(&edit);
        ScreenToClient(&edit);
        edit.InflateRect(2, 2);
        Pen white(Color(0xFFFFFFFF), 1.0f);
        g->DrawRectangle(&white, edit.left, edit.top, edit.Width(), edit.Height());
    }
    CRect client;
    GetClientRect(&client);
    DrawFocusRing(g, client, ::GetFocus() == m_hWnd);
    CString caption;
    GetWindowText(caption);
    if (!caption.IsEmpty()) {
        const FontFamily& family = FontFamilyNamed(L"Arial");
        Font font(&family, 32.0f, FontStyleRegular, UnitPixel);
        RectF box;
        g->MeasureString(caption, caption.GetLength(), &font, PointF(0, 0), &box);
        // The page's blue, light enough to read on the dark page (4.5:1).
        SolidBrush blue{Color(0xFF7373FF)};
        g->SetTextRenderingHint(TextRenderingHintAntiAlias);
        DrawViewString(*g, caption, caption.GetLength(), &font,
                              PointF((client.Width() - 2) / 2 + client.left - box.Width / 2,
                                     static_cast<REAL>(client.top + 8)),
                              &blue);
    }
    IMainWindowViews* views = GetMainWindowViews();
    DrawRightAlignedText(g, views->FormatPageCaption(m_device, -1, m_channel, m_side), 16.0f, client.right,
                         client.top + 8, 28);
    DrawRightAlignedText(g, views->FormatPageDeviceId(m_device, m_channel, m_side), 16.0f, client.right,
                         client.top + 28, 28);
    g->SetClip(RectF(static_cast<REAL>(client.left), static_cast<REAL>(client.top + 50),
                     static_cast<REAL>(client.Width()), static_cast<REAL>(client.Height() - 70)));
    g->TranslateTransform(m_scrollOffset.X, m_scrollOffset.Y);
    for (size_t k = 0; k < m_tiles.size(); ++k) {
        m_tiles[k]->SetButtonState(TileState(static_cast<int>(k)));
        m_tiles[k]->Draw(g);
    }
    g->ResetTransform();
    g->Restore(saved);
    g->ResetClip();
}

void CUICanvasPreset::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (::GetFocus() != m_hWnd)
        SetFocus();
    for (CUIObjectButtonPreset* tile : m_tiles) {
        const BOOL had = tile->GetBorder();
        tile->SetBorder(0);
        if (had) {
            const RectF p = tile->GetPosition();
            CRect area(static_cast<int>(p.X) - 2, static_cast<int>(p.Y + m_scrollOffset.Y) - 2,
                       static_cast<int>(p.X + p.Width) + 3, static_cast<int>(p.Y + p.Height + m_scrollOffset.Y) + 3);
            InvalidateRect(&area, TRUE);
        }
    }
    const float y = point.y + std::fabs(m_scrollOffset.Y);
    for (size_t k = 0; k < m_tiles.size(); ++k) {
        const RectF p = m_tiles[k]->GetPosition();
        if (!(point.x >= p.X - 2 && point.x < p.X + p.Width + 2 && y >= p.Y - 2 && y < p.Y + p.Height + 2))
            continue;
        CUIObjectButtonPreset* tile = m_tiles[k];
        tile->SetBorder(1);
        if (static_cast<int>(k) != m_selected)
            RequestPresetName(m_device.Instance, static_cast<int>(k) + 1);
        CRect view(static_cast<int>(m_viewRect.X), static_cast<int>(m_viewRect.Y),
                   static_cast<int>(m_viewRect.X + m_viewRect.Width), static_cast<int>(m_viewRect.Y + m_viewRect.Height));
        InvalidateRect(&view, TRUE);
        m_selected = static_cast<int>(k);
        CLoggable::AddLogLine(5, 0, L"CUICanvasPreset::OnLButtonDown Point(%d, %d) Flags(%d) PresetIndex(%d)", point.x,
                              point.y, nFlags, tile->GetNumber());
        break;
    }
    Default();
}

void CUICanvasPreset::OnKeyDown(UINT, UINT, UINT)
{
}

void CUICanvasPreset::OnRawInput(UINT, HRAWINPUT hRawInput)
{
    std::vector<BYTE> buffer;
    ReadRawInput(hRawInput, buffer);
    Default();
}

void CUICanvasPreset::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    Invalidate(TRUE);
    StartFocusThread(m_hWnd);
    ::Sleep(10);
    CLoggable::AddLogLine(2, 0, L"Level SetFocus %x", static_cast<unsigned>(reinterpret_cast<UINT_PTR>(this)));
}

HBRUSH CUICanvasPreset::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH brush = CWnd::OnCtlColor(pDC, pWnd, nCtlColor);
    switch (nCtlColor) {
    case CTLCOLOR_EDIT:
    case CTLCOLOR_MSGBOX:
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetBkColor(RGB(0, 0, 0));
        pDC->SetTextColor(RGB(255, 255, 255));
        return static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
    case CTLCOLOR_STATIC:
        pDC->SetBkColor(RGB(0, 0, 0));
        pDC->SetTextColor(RGB(255, 255, 255));
        return static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
    case CTLCOLOR_LISTBOX:
        pDC->SetBkColor(RGB(255, 255, 255));
        return static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    case CTLCOLOR_SCROLLBAR:
        return static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
    default:
        return brush;
    }
}

void CUICanvasPreset::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    CScrollBar* bar = pScrollBar != NULL ? pScrollBar : &m_scrollBar;
    if (nSBCode == SB_THUMBTRACK)
        ScrollTo(static_cast<int>(nPos), bar);
    else if (nSBCode == SB_ENDSCROLL)
        ScrollTo(bar->GetScrollPos(), bar);
    CWnd::OnVScroll(nSBCode, nPos, pScrollBar);
}

void CUICanvasPreset::ScrollTo(int position, CScrollBar* bar)
{
    if (bar != NULL && bar->GetSafeHwnd() != NULL)
        bar->SetScrollPos(position, TRUE);
    m_scrollOffset = PointF(0, 0);
    if (m_scrollStep == 0)
        return;
    m_scrollOffset.Y = static_cast<REAL>(-(m_scrollStep * position));
    CRect view(static_cast<int>(m_viewRect.X), static_cast<int>(m_viewRect.Y),
               static_cast<int>(m_viewRect.X + m_viewRect.Width), static_cast<int>(m_viewRect.Y + m_viewRect.Height));
    InvalidateRect(&view, TRUE);
}

BOOL CUICanvasPreset::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->hwnd != m_hWnd)
        return CUICanvas::PreTranslateMessage(pMsg);
    CDSPDeviceAgent* agent = GetDeviceAgent();
    switch (pMsg->message) {
    case UWM_VALUE_CHANGING:
    case WM_CLOSE:
    case WM_COMMAND:
        return TRUE;
    case WM_KEYDOWN:
        if (pMsg->wParam == VK_ESCAPE)
            return TRUE;
        break;
    case UWM_UPDATE_UI_REFRESH: {
        m_channel = LOWORD(pMsg->lParam);
        m_side = HIWORD(pMsg->lParam);
        if (agent != NULL)
            m_device = agent->FindDeviceInstance(static_cast<int>(pMsg->wParam));
        RequestPresetMap(static_cast<int>(pMsg->wParam));
        CLoggable::AddLogLine(1, 0, L"UWM_UPDATE_UI_REFRESH Instance(%d) Channel(%d) DbIndex(%d))",
                              static_cast<int>(pMsg->wParam), m_channel, m_side);
        Invalidate(TRUE);
        if (agent != NULL && m_device.Instance != -1 && m_lastRequest == RequestRecall) {
            WaitOrPump(m_device.ConnectionState, FALSE, 80);
            SendFrame(m_device.Instance, 'W', 0xF1, 0, 0);
            m_lastRequest = RequestNone;
        }
        return TRUE;
    }
    case UWM_MENU_COMMAND:
        OnMenuCommand(LOWORD(pMsg->lParam), HIWORD(pMsg->lParam));
        return TRUE;
    case UWM_DEVICE_DATA:
        OnDeviceData(pMsg->wParam, pMsg->lParam);
        return TRUE;
    default:
        break;
    }
    return CUICanvas::PreTranslateMessage(pMsg);
}

BOOL CUICanvasPreset::Ask(const wchar_t* format, int number)
{
    CString question;
    question.Format(format, number);
    return ShowLayeredMessageBox(L"Information", question, 255, this) == IDOK;
}

void CUICanvasPreset::OnMenuCommand(int page, int button)
{
    if (page != 10 || m_selected == -1)
        return;
    const int number = m_selected + 1;
    switch (button) {
    case 1:
        m_lastRequest = RequestNone;
        StorePreset(m_device.Instance, number);
        break;
    case 2:
        m_lastRequest = RequestNone;
        if (Ask(L"%d번 프리셋의 DSP정보를 읽겠습니까? \n", number))
            RecallPreset(m_device.Instance, number);
        break;
    case 3:
        m_lastRequest = RequestNone;
        if (Ask(L"%d번 프리셋의 DSP정보를 삭제하시겠습니까? \n", number))
            DeletePreset(m_device.Instance, number);
        break;
    default:
        break;
    }
}

void CUICanvasPreset::OnDeviceData(WPARAM wParam, LPARAM lParam)
{
    if (GetDeviceAgent() == NULL || static_cast<int>(wParam) == -1)
        return;
    const DWORD packed = static_cast<DWORD>(lParam);
    const BYTE code = static_cast<BYTE>(packed & 0xFF);
    const BYTE channel = static_cast<BYTE>((packed >> 8) & 0xFF);
    const BYTE index = static_cast<BYTE>((packed >> 24) & 0xFF);
    if (code == 0x85) {
        ShowPresetName(index);
    } else if (code == 0x88) {
        if (m_lastRequest != RequestRecall)
            RefreshTileStates(static_cast<int>(wParam));
    } else if (code == 0xF0 && channel == 3 && index == 12 && m_lastRequest == RequestRecall) {
        // The read-back after a recall goes on: the wait window stays up.
        IMainWindowViews* views = GetMainWindowViews();
        views->ShowWaitWindow(FALSE, FALSE);
        views->ArmWaitTimer(11500);
        views->ShowWaitWindow(TRUE, FALSE);
    }
}

BOOL CUICanvasPreset::SendFrame(int instance, BYTE letter, UINT code, int index, UINT sendClass, CDevicePacket* frame)
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL || instance == -1)
        return FALSE;
    const CDeviceInstanceEx device = agent->FindDeviceInstance(instance);
    CDevicePacket local;
    CDevicePacket& packet = frame != NULL ? *frame : local;
    packet.FillPacketHeader(device.DeviceName, letter, code, 0, 0, static_cast<BYTE>(index));
    packet.m_nSendClass = sendClass;
    return agent->SendPacket(instance, packet);
}

void CUICanvasPreset::RequestPresetMap(int instance)
{
    if (GetDeviceAgent() == NULL || instance == -1 || m_device.DataManager == NULL)
        return;
    if (!SendFrame(instance, 'R', 0x88, 0, 6)) {
        m_current = -1;
        RefreshTileStates(instance);
    }
}

void CUICanvasPreset::RequestPresetName(int instance, int number)
{
    if (GetDeviceAgent() == NULL || instance == -1 || m_device.DataManager == NULL)
        return;
    SendFrame(instance, 'R', 0x85, number, 4);
}

void CUICanvasPreset::RecallPreset(int instance, int number)
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL || instance == -1)
        return;
    m_lastRequest = RequestRecall;
    const CDeviceInstanceEx device = agent->FindDeviceInstance(instance);
    CDevicePacket frame;
    frame.FillPacketHeader(device.DeviceName, 'W', 0x80, 0, 0, static_cast<BYTE>(number));
    frame.m_nSendClass = 6;
    agent->SendProcessReading(m_device, frame);
    m_current = m_selected;
    WaitOrPump(m_device.ConnectionState, FALSE, 200);
    RequestPresetMap(instance);
}

void CUICanvasPreset::StorePreset(int instance, int number)
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    CDSPDataBase* image = PresetImage();
    if (agent == NULL || instance == -1 || image == NULL || m_device.GetConnectionState() == 0)
        return;
    CString name;
    if (m_nameEdit.GetSafeHwnd() != NULL)
        m_nameEdit.GetWindowText(name);
    // The image cuts the name into its 32-byte field on a character boundary.
    image->SetPresetName(static_cast<UINT>(number), name);
    CDevicePacket frame;
    const CDeviceInstanceEx device = agent->FindDeviceInstance(instance);
    frame.FillPacketHeader(device.DeviceName, 'W', 0x85, 0, 0, static_cast<BYTE>(number));
    frame.FillPacketValue('W', 0x85, 0, 0, number, image);
    frame.m_nSendClass = 6;
    agent->SendPacket(instance, frame);
    ::SwitchToThread();
    WaitOrPump(m_device.ConnectionState, FALSE, 500);
    if (SendFrame(instance, 'W', 0x81, number, 6)) {
        m_current = m_selected;
        m_lastRequest = RequestStore;
        WaitOrPump(m_device.ConnectionState, FALSE, 200);
        RequestPresetMap(instance);
    }
}

void CUICanvasPreset::DeletePreset(int instance, int number)
{
    if (GetDeviceAgent() == NULL || instance == -1 || PresetImage() == NULL || m_device.GetConnectionState() == 0)
        return;
    if (SendFrame(instance, 'W', 0x82, number, 6)) {
        m_lastRequest = RequestDelete;
        WaitOrPump(m_device.ConnectionState, FALSE, 200);
        RequestPresetMap(instance);
    }
}

void CUICanvasPreset::RefreshTileStates(int instance)
{
    if (instance != m_device.Instance)
        return;
    for (size_t k = 0; k < m_tiles.size(); ++k) {
        m_tiles[k]->SetButtonState(TileState(static_cast<int>(k)));
        const RectF p = m_tiles[k]->GetPosition();
        CRect area(static_cast<int>(p.X), static_cast<int>(p.Y + m_scrollOffset.Y), static_cast<int>(p.X + p.Width),
                   static_cast<int>(p.Y + p.Height + m_scrollOffset.Y));
        if (GetSafeHwnd() != NULL)
            InvalidateRect(&area, FALSE);
    }
}

void CUICanvasPreset::ShowPresetName(int number)
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL || number < 1 || number > kPresetCount)
        return;
    CDeviceDataManager* manager = agent->GetDataManager(m_device.Instance);
    if (manager == NULL || manager->GetDSPDataBase() == NULL || m_nameEdit.GetSafeHwnd() == NULL)
        return;
    m_nameEdit.SetWindowText(manager->GetDSPDataBase()->GetPresetName(static_cast<UINT>(number)));
}

} // namespace UXK
