#include "UICanvas.h"

#include <algorithm>
#include <set>

#include "UIDocument.h"
#include "UIEdit.h"
#include "UIGeometry.h"
#include "UIObject.h"
#include "UIObjectPoly.h"
#include "UIObjectTextEdit.h"
#include "UIToolBase.h"

using namespace Gdiplus;

namespace UXK {

IMPLEMENT_DYNAMIC(CUICanvas, CWnd)

BEGIN_MESSAGE_MAP(CUICanvas, CWnd)
    ON_WM_PAINT()
    ON_WM_CONTEXTMENU()
    ON_WM_CREATE()
    ON_WM_SETFOCUS()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_RBUTTONDOWN()
    ON_WM_ERASEBKGND()
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

namespace {

// Canvases alive in the process, so that a document freeing objects can
// take them out of the selections that still point at them.
std::set<CUICanvas*>& LiveCanvases()
{
    static std::set<CUICanvas*> canvases;
    return canvases;
}

// Scale factors of OnCanvasScale, in percent of the normal size.
const float kScaleTable[] = {0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 2.0f, 3.0f, 4.0f};

struct MenuEntry {
    UINT id;          // 0: separator
    const wchar_t* label;
};

const MenuEntry kContextMenu[] = {
    {6401, L"Select Tool ()"},
    {6402, L"Line Tool ()"},
    {6403, L"PolyLine Tool ()"},
    {6404, L"Rectangle Tool ()"},
    {6405, L"Ellipse Tool ()"},
    {0, nullptr},
    {6501, L"뒤로 보내기(&B)"},
    {6502, L"앞으로 가져오기(&F)"},
    {6504, L"맨 뒤로 보내기(&K)"},
    {6503, L"맨 앞으로 가져오기(&R)"},
    {0, nullptr},
    {6505, L"왼쪽으로 90도 회전(&L)"},
    {6506, L"오른쪽으로 90도 회전(&R)"},
    {0, nullptr},
    {6507, L"그룹(&G)"},
    {6508, L"그룹 해제(&U)"},
    {0, nullptr},
    {6509, L"왼쪽 맞춤()"},
    {6510, L"오른쪽 맞춤()"},
    {6511, L"위쪽 맞춤()"},
    {6512, L"아래쪽 맞춤()"},
    {6513, L"가운데 맞춤()"},
    {6514, L"중간 맞춤()"},
    {6515, L"아래쪽 맞춤()"},
    {0, nullptr},
    {6516, L"그리기 모드"},
    {6517, L"폴리 모드"},
    {6518, L"프로퍼티 모드"},
    {6519, L"실행 모드"},
    {0, nullptr},
    {6520, L"복사"},
    {6521, L"잘라내기"},
    {6522, L"삭제"},
    {6523, L"붙여넣기"},
    {6524, L"되돌리기"},
    {6525, L"다시실행"},
    {0, nullptr},
    {6526, L"불러오기 &R)"},
    {6527, L"저장하기 (&S)"},
    {0, nullptr},
    {6528, L"속성(&P)"},
};

} // namespace

BOOL CUICanvas::IsAlive(CUICanvas* canvas)
{
    return canvas != nullptr && LiveCanvases().count(canvas) != 0;
}

CUICanvas::CUICanvas()
    : CUICanvas(nullptr)
{
}

CUICanvas::CUICanvas(CUIDocument* document)
    : m_size(0, 0),
      m_nMode(CanvasModeDraw),
      m_bEnabled(TRUE),
      m_pEdit(nullptr),
      m_pDocument(document),
      m_fZoomX(0.0f),
      m_fZoomY(0.0f)
{
    LiveCanvases().insert(this);
}

CUICanvas::~CUICanvas()
{
    LiveCanvases().erase(this);
    if (m_pEdit != nullptr) {
        // The editor must not write into this canvas once it is gone.
        CUIEdit* edit = m_pEdit;
        m_pEdit = nullptr;
        edit->m_ppOwnerField = nullptr;
        if (edit->GetSafeHwnd() != nullptr)
            edit->DestroyWindow();
    }
    m_menu.DestroyMenu();
    m_selection.clear();
    for (COleClientItem* item : m_oleItems)
        DeleteOleItem(item);
    m_oleItems.clear();
}

BOOL CUICanvas::Init(int reserved, CSize& size)
{
    m_bEnabled = FALSE;
    m_selection.clear();
    m_size.cx = size.cx != 0 ? size.cx : ::GetSystemMetrics(SM_CXSCREEN);
    m_size.cy = size.cy != 0 ? size.cy : ::GetSystemMetrics(SM_CYSCREEN);
    if (reserved == 0) {
        HDC screen = ::GetDC(nullptr);
        if (screen != nullptr)
            ::ReleaseDC(nullptr, screen);
    }
    return TRUE;
}

void CUICanvas::Clear()
{
    m_bEnabled = FALSE;
    m_selection.clear();
}

// ---------------------------------------------------------------- mapping

void CUICanvas::OnPrepareDC(CDC* dc, CPrintInfo* info)
{
    if (dc == nullptr || dc->GetSafeHdc() == nullptr)
        return;
    dc->SetMapMode(MM_ANISOTROPIC);
    const int viewportX = dc->GetDeviceCaps(LOGPIXELSX);
    const int viewportY = dc->GetDeviceCaps(LOGPIXELSY);
    dc->SetViewportExt(viewportX, viewportY);
    int windowX = viewportX;
    int windowY = viewportY;
    if (info != nullptr) {
        const int sizeX = dc->GetDeviceCaps(HORZSIZE);
        const int sizeY = dc->GetDeviceCaps(VERTSIZE);
        windowX = sizeX != 0 ? dc->GetDeviceCaps(HORZRES) * 5 / sizeX : viewportX;
        windowY = sizeY != 0 ? dc->GetDeviceCaps(VERTRES) * 5 / sizeY : viewportY;
    }
    // A fixed scale of 100 percent: one document unit is one device pixel.
    const int scale = 100;
    dc->SetWindowExt(windowX * scale / 100, windowY * scale / 100);
}

void CUICanvas::ClientToDoc(CPoint& point)
{
    if (GetSafeHwnd() == nullptr)
        return;
    CClientDC dc(this);
    OnPrepareDC(&dc, nullptr);
    dc.DPtoLP(&point);
}

void CUICanvas::ClientToDoc(CRect& rect)
{
    if (GetSafeHwnd() != nullptr) {
        CClientDC dc(this);
        OnPrepareDC(&dc, nullptr);
        dc.DPtoLP(&rect);
    }
    rect.NormalizeRect();
}

void CUICanvas::ClientToDoc(PointF& point)
{
    CPoint integer = PointAtlFromGdi(point);
    ClientToDoc(integer);
    point = PointGdiFromAtl(integer);
}

void CUICanvas::ClientToDoc(RectF& rect)
{
    CRect integer = RectAtlFromGdi(rect);
    ClientToDoc(integer);
    rect = RectGdiFromAtl(integer);
}

void CUICanvas::DocToClient(CPoint& point)
{
    if (GetSafeHwnd() == nullptr)
        return;
    CClientDC dc(this);
    OnPrepareDC(&dc, nullptr);
    dc.LPtoDP(&point);
}

void CUICanvas::DocToClient(CRect& rect)
{
    if (GetSafeHwnd() != nullptr) {
        CClientDC dc(this);
        OnPrepareDC(&dc, nullptr);
        dc.LPtoDP(&rect);
    }
    rect.NormalizeRect();
}

void CUICanvas::DocToClient(PointF& point)
{
    CPoint integer = PointAtlFromGdi(point);
    DocToClient(integer);
    point = PointGdiFromAtl(integer);
}

void CUICanvas::DocToClient(RectF& rect)
{
    CRect integer = RectAtlFromGdi(rect);
    DocToClient(integer);
    rect = RectGdiFromAtl(integer);
}

// -------------------------------------------------------------- selection

void CUICanvas::Select(CUIObject* object, int add)
{
    if (add == 0) {
        if (m_nMode == CanvasModePoly || m_nMode == CanvasModeText)
            m_nMode = CanvasModeDraw;
        UpdateCanvas(nullptr, HintInvalidateSelection, nullptr);
        m_selection.clear();
    }
    if (object != nullptr && !IsSelected(object)) {
        m_selection.push_front(object);
        InvalidateObject(object);
    }
}

void CUICanvas::Deselect(CUIObject* object)
{
    if (m_selection.empty())
        return;
    auto found = std::find(m_selection.begin(), m_selection.end(), object);
    if (found == m_selection.end())
        return;
    InvalidateObject(object);
    m_selection.erase(found);
}

BOOL CUICanvas::IsSelected(const CUIObject* object) const
{
    for (const CUIObject* selected : m_selection) {
        if (selected == object)
            return TRUE;
    }
    return FALSE;
}

void CUICanvas::SelectWithinRect(CRect rect, int add, int contained)
{
    if (add == 0)
        Select(nullptr, 0);
    if (m_pDocument == nullptr)
        return;
    CUIObjectQueue* list = m_pDocument->GetCanvasObjectList(this);
    if (list == nullptr)
        return;
    // Selecting changes nothing in the list, but walk a copy all the same.
    const CUIObjectQueue objects(*list);
    for (CUIObject* object : objects) {
        if (object == nullptr || object->m_bRemoved)
            continue;
        bool hit = false;
        if (contained != 0) {
            RectF position = object->GetPosition();
            CRect bounds = RectAtlFromGdi(position);
            hit = ::PtInRect(&rect, bounds.TopLeft()) && ::PtInRect(&rect, bounds.BottomRight());
        } else {
            RectF probe = RectGdiFromAtl(rect);
            hit = object->HitTest(probe) != FALSE;
        }
        if (hit)
            Select(object, 1);
    }
}

CRect CUICanvas::GetSelectionRect()
{
    if (m_selection.empty())
        return CRect(0, 0, 0, 0);
    // Formed from the empty rectangle at the origin, so it always holds (0, 0).
    REAL left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    for (CUIObject* object : m_selection) {
        const RectF position = object->GetPosition();
        left = std::min(left, position.X);
        top = std::min(top, position.Y);
        right = std::max(right, position.X + position.Width);
        bottom = std::max(bottom, position.Y + position.Height);
    }
    RectF bounds(left, top, right - left, bottom - top);
    return RectAtlFromGdi(bounds);
}

CRect CUICanvas::GetSelectionLastRect()
{
    if (m_selection.empty())
        return CRect(0, 0, 0, 0);
    RectF position = m_selection.front()->GetPosition();
    return RectAtlFromGdi(position);
}

BOOL CUICanvas::IsInRect(CRect outer, CRect inner)
{
    return ::PtInRect(&outer, inner.TopLeft()) && ::PtInRect(&outer, inner.BottomRight());
}

// -------------------------------------------------------------- repainting

void CUICanvas::InvalidateObject(CUIObject* object)
{
    if (object == nullptr || GetSafeHwnd() == nullptr)
        return;
    RectF position = object->GetPosition();
    // A point object being drawn reaches beyond its points to its loose end.
    if (const CUIObjectPoly* poly = dynamic_cast<const CUIObjectPoly*>(object))
        position = poly->GetDrawnBounds();
    CRect rect = RectAtlFromGdi(position);
    DocToClient(rect);
    const double margin = IsSelected(object) ? object->GetLineWidth() + 4.0 : object->GetLineWidth() + 1.0;
    const int grow = RoundToInt(margin);
    rect.InflateRect(grow, grow);
    InvalidateRect(&rect, TRUE);
}

void CUICanvas::UpdateCanvas(CWnd*, long hint, void* hintObject)
{
    switch (hint) {
    case HintInvalidateAll:
        if (GetSafeHwnd() != nullptr)
            Invalidate(FALSE);
        break;
    case HintInvalidateObject:
        InvalidateObject(static_cast<CUIObject*>(hintObject));
        break;
    case HintInvalidateSelection: {
        const std::deque<CUIObject*> selection(m_selection);
        for (CUIObject* object : selection)
            InvalidateObject(object);
        break;
    }
    case HintInvalidateList:
    case HintInvalidateOleList: {
        auto* list = static_cast<std::deque<CUIObject*>*>(hintObject);
        if (list == nullptr || list == &m_selection)
            break;
        for (CUIObject* object : *list) {
            if (object == nullptr)
                continue;
            if (hint == HintInvalidateOleList && object->m_nKind != DrawShape::Ole)
                continue;
            InvalidateObject(object);
        }
        break;
    }
    case HintInvalidateAllAndDeselect:
        if (GetSafeHwnd() != nullptr)
            Invalidate(FALSE);
        m_selection.clear();
        break;
    default:
        break;
    }
}

void CUICanvas::MoveTo(const int& handle, CPoint& from, CPoint& to, int)
{
    const CPoint delta = to - from;
    if (delta.x == 0 && delta.y == 0)
        return;
    const std::deque<CUIObject*> selection(m_selection);
    for (CUIObject* object : selection) {
        InvalidateObject(object);
        object->MoveTo(handle, PointF(static_cast<REAL>(delta.x), static_cast<REAL>(delta.y)));
        InvalidateObject(object);
    }
}

void CUICanvas::Draw(Graphics* graphics, int width, int height)
{
    if (graphics == nullptr)
        return;
    SolidBrush black(Color(255, 0, 0, 0));
    graphics->FillRectangle(&black, 0, 0, width, height);
    if (m_pDocument != nullptr)
        m_pDocument->DrawCanvas(graphics, this);
    for (CUIObject* object : m_selection) {
        if (object != nullptr)
            object->DrawTracker(graphics);
    }
}

void CUICanvas::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const int width = client.Width();
    const int height = client.Height();
    if (width <= 0 || height <= 0)
        return;
    Graphics screen(dc.GetSafeHdc());
    Bitmap buffer(width, height, PixelFormat32bppPARGB);
    if (buffer.GetLastStatus() != Ok)
        return;
    {
        Graphics offscreen(&buffer);
        Draw(&offscreen, width, height);
    }
    CachedBitmap cached(&buffer, &screen);
    screen.DrawCachedBitmap(&cached, 0, 0);
}

BOOL CUICanvas::OnEraseBkgnd(CDC*)
{
    return FALSE;
}

// ------------------------------------------------------------------ input

int CUICanvas::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CUIToolBase::run_drawshape = DrawShape::Line;
    if (m_menu.GetSafeHmenu() == nullptr && m_menu.CreatePopupMenu()) {
        for (const MenuEntry& entry : kContextMenu) {
            if (entry.id == 0)
                m_menu.AppendMenu(MF_SEPARATOR, 0, static_cast<LPCTSTR>(nullptr));
            else
                m_menu.AppendMenu(MF_STRING, entry.id, entry.label);
        }
    }
    return 0;
}

void CUICanvas::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    if (m_pEdit != nullptr && m_pEdit->GetSafeHwnd() != nullptr)
        m_pEdit->SetFocus();
}

CUIToolBase* CUICanvas::CurrentTool() const
{
    switch (m_nMode) {
    case CanvasModeText:
        return CUIToolBase::FindTool(DrawShape::ToolText);
    case CanvasModeProperty:
        return CUIToolBase::FindTool(DrawShape::ToolProperty);
    default:
        return CUIToolBase::FindTool(CUIToolBase::run_drawshape);
    }
}

void CUICanvas::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!m_bEnabled)
        return;
    if (CUIToolBase* tool = CurrentTool())
        tool->OnLButtonDown(this, nFlags, point);
}

void CUICanvas::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!m_bEnabled)
        return;
    if (CUIToolBase* tool = CurrentTool())
        tool->OnLButtonUp(this, nFlags, point);
}

void CUICanvas::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!m_bEnabled)
        return;
    if (CUIToolBase* tool = CurrentTool())
        tool->OnMouseMove(this, nFlags, point);
}

void CUICanvas::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (!m_bEnabled)
        return;
    if (CUIToolBase* tool = CurrentTool())
        tool->OnLButtonDblClk(this, nFlags, point);
}

void CUICanvas::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (!m_bEnabled)
        return;
    CWnd::OnRButtonDown(nFlags, point);
}

void CUICanvas::OnContextMenu(CWnd*, CPoint)
{
}

void CUICanvas::OnNcDestroy()
{
    CWnd::OnNcDestroy();
}

BOOL CUICanvas::OnCommand(WPARAM wParam, LPARAM lParam)
{
    return CWnd::OnCommand(wParam, lParam);
}

BOOL CUICanvas::PreTranslateMessage(MSG* pMsg)
{
    if ((pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) && pMsg->wParam == VK_F2
        && (::GetKeyState(VK_SHIFT) & ~1) != 0)
        return TRUE;
    if (pMsg->message == WM_CONTEXTMENU)
        return TRUE;
    return CWnd::PreTranslateMessage(pMsg);
}

LRESULT CALLBACK CUICanvas::WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        return 0;
    case WM_COPYDATA:
        return 1;
    case WM_DESTROY:
        ::PostQuitMessage(0);
        return 0;
    default:
        return ::DefWindowProcW(hWnd, message, wParam, lParam);
    }
}

// ------------------------------------------------------------ text editing

void CUICanvas::EditText(CUIObjectTextEdit* object)
{
    if (object != nullptr) {
        if (m_pEdit != nullptr && m_pEdit->GetSafeHwnd() != nullptr)
            m_pEdit->DestroyWindow();
        m_pEdit = new CUIEdit;
        if (!m_pEdit->Create(this, &m_pEdit, object)) {
            // No window, so PostNcDestroy will not free it.
            delete m_pEdit;
            m_pEdit = nullptr;
            object->m_bEditing = FALSE;
            return;
        }
        m_pEdit->SendMessage(EM_LIMITTEXT, 0, 0);
        m_pEdit->InitialText();
        m_pEdit->ShowWindow(SW_SHOW);
        m_pEdit->SetFocus();
        return;
    }
    if (m_pEdit == nullptr)
        return;
    CUIEdit* edit = m_pEdit;
    if (edit->GetSafeHwnd() == nullptr)
        return;
    edit->SaveText();
    InvalidateObject(edit->m_pObject);
    edit->DestroyWindow();
}

// -------------------------------------------------------------- raw input

BOOL CUICanvas::RegisterRawInput(HWND window)
{
    // For the foreground only: the canvas takes no keystrokes meant for
    // other programs.
    RAWINPUTDEVICE devices[2] = {};
    devices[0].usUsagePage = 1;
    devices[0].usUsage = 6;
    devices[0].dwFlags = 0;
    devices[0].hwndTarget = window;
    devices[1].usUsagePage = 1;
    devices[1].usUsage = 2;
    devices[1].dwFlags = 0;
    devices[1].hwndTarget = window;
    const BOOL result = ::RegisterRawInputDevices(devices, 2, sizeof(RAWINPUTDEVICE));
    if (!result) {
        CString text;
        text.Format(L"RegisterRawInputDevices Error %d", static_cast<int>(::GetLastError()));
        ::MessageBoxW(GetSafeHwnd(), text, nullptr, MB_OK);
        return FALSE;
    }
    return result;
}

BOOL CUICanvas::UnRegisterRawInput()
{
    RAWINPUTDEVICE device = {};
    device.usUsagePage = 1;
    device.usUsage = 2;
    device.dwFlags = RIDEV_REMOVE;
    device.hwndTarget = nullptr;
    return ::RegisterRawInputDevices(&device, 1, sizeof(RAWINPUTDEVICE));
}

// ---------------------------------------------------- operations for later

void CUICanvas::OnCancelEdit() {}
void CUICanvas::OnDrawSymbol() {}
void CUICanvas::OnEditUndo() {}
void CUICanvas::OnEditRedo() {}
void CUICanvas::OnToolsMakeSymbol() {}
void CUICanvas::OnToolsSelectSymbol() {}
void CUICanvas::UndoSaveCreate() {}
void CUICanvas::UndoSaveSize(const int&, const CPoint&) {}
void CUICanvas::MousePosition(CPoint) {}
void CUICanvas::PasteNative(COleDataObject&) {}
void CUICanvas::PasteEmbedded(COleDataObject&) {}
void CUICanvas::DrawBitmap(HDC, HDIB, CRect&, CRect&) {}

void CUICanvas::OnCanvasScale(UINT index)
{
    if (index >= sizeof(kScaleTable) / sizeof(kScaleTable[0]))
        return;
    m_fZoomX = kScaleTable[index];
    m_fZoomY = kScaleTable[index];
    if (GetSafeHwnd() != nullptr)
        Invalidate(TRUE);
}

} // namespace UXK
