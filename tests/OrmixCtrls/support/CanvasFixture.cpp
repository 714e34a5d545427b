#include "CanvasFixture.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "UISelectTool.h"
#include "../../support/PngFile.h"

using namespace Gdiplus;

namespace canvas2test {

namespace {

// Set in wParam of every mouse message the tests post; mouse messages that
// reach the canvas without it (made up by the system from the real cursor)
// are dropped, so that only the scripted gesture moves anything.
const WPARAM kPostedTag = 0x1000;

HWND g_canvasWindow = nullptr;
bool g_realMouse = false;

LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

bool IsDroppedMouseMessage(const MSG& msg)
{
    return !g_realMouse && msg.hwnd != nullptr && msg.hwnd == g_canvasWindow && msg.message >= WM_MOUSEFIRST
        && msg.message <= WM_MOUSELAST && (msg.wParam & kPostedTag) == 0;
}

} // namespace

void LetRealMouseThrough(bool on)
{
    g_realMouse = on;
}

void PumpMessages()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT)
            continue;
        if (IsDroppedMouseMessage(msg))
            continue;
        if (!AfxPreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
}

bool PumpUntil(const std::function<bool()>& condition, DWORD timeoutMs)
{
    const DWORD start = ::GetTickCount();
    for (;;) {
        PumpMessages();
        if (condition())
            return true;
        const DWORD elapsed = ::GetTickCount() - start;
        if (elapsed >= timeoutMs)
            return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, timeoutMs - elapsed, QS_ALLINPUT);
    }
}

// ------------------------------------------------------------ dialog closer

CDialogCloser::CDialogCloser()
{
    ::InitializeCriticalSection(&m_lock);
    m_stop = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    m_thread = ::CreateThread(nullptr, 0, &CDialogCloser::Run, this, 0, nullptr);
}

CDialogCloser::~CDialogCloser()
{
    ::SetEvent(m_stop);
    ::WaitForSingleObject(m_thread, 5000);
    ::CloseHandle(m_thread);
    ::CloseHandle(m_stop);
    ::DeleteCriticalSection(&m_lock);
}

std::vector<std::wstring> CDialogCloser::Texts()
{
    ::EnterCriticalSection(&m_lock);
    std::vector<std::wstring> texts = m_texts;
    ::LeaveCriticalSection(&m_lock);
    return texts;
}

DWORD WINAPI CDialogCloser::Run(LPVOID param)
{
    CDialogCloser* self = static_cast<CDialogCloser*>(param);
    while (::WaitForSingleObject(self->m_stop, 50) == WAIT_TIMEOUT) {
        struct Context {
            CDialogCloser* self;
        } context{self};
        ::EnumWindows(
            [](HWND hwnd, LPARAM lp) -> BOOL {
                DWORD pid = 0;
                ::GetWindowThreadProcessId(hwnd, &pid);
                wchar_t cls[64] = {};
                ::GetClassNameW(hwnd, cls, 64);
                if (pid != ::GetCurrentProcessId() || wcscmp(cls, L"#32770") != 0 || !::IsWindowVisible(hwnd))
                    return TRUE;
                auto* ctx = reinterpret_cast<Context*>(lp);
                wchar_t text[1024] = {};
                ::GetDlgItemTextW(hwnd, 0xFFFF, text, 1024);
                ::EnterCriticalSection(&ctx->self->m_lock);
                ctx->self->m_texts.push_back(text);
                ::LeaveCriticalSection(&ctx->self->m_lock);
                ::PostMessageW(hwnd, WM_COMMAND, IDOK, 0);
                ::PostMessageW(hwnd, WM_COMMAND, IDCANCEL, 0);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&context));
    }
    return 0;
}

// ------------------------------------------------------------------ fixture

void CanvasFixture::SetUp()
{
    ::OleInitialize(nullptr);
    ASSERT_TRUE(UXK::StartGdiplus());

    // One parent window for the whole run: destroying a top-level window
    // under Xvfb costs Wine a two-second wait for a window manager.
    static HWND parent = nullptr;
    if (parent == nullptr || !::IsWindow(parent)) {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = ParentProc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH));
        wc.lpszClassName = L"Canvas2TestParent";
        ::RegisterClassW(&wc);
        parent = ::CreateWindowExW(0, L"Canvas2TestParent", L"Canvas test", WS_POPUP | WS_VISIBLE, 120, 80, 660,
                                   460, nullptr, nullptr, wc.hInstance, nullptr);
    }
    m_parent = parent;
    ASSERT_NE(m_parent, nullptr);
    // The real cursor stays away from the windows.
    ::SetCursorPos(2, 2);

    m_document = new UXK::CUIDocument;
    CString name(L"Canvas");
    CRect rect(10, 10, 650, 450);
    ASSERT_TRUE(m_document->CreateCanvas(WS_CHILD | WS_VISIBLE, name, rect, m_parent));
    m_canvas = m_document->GetCurrentCanvas();
    ASSERT_NE(m_canvas, nullptr);
    g_canvasWindow = m_canvas->GetSafeHwnd();
    ::SetForegroundWindow(m_parent);
    ::UpdateWindow(m_parent);
    PumpMessages();

    UXK::CUIToolBase::run_handle = -1;
    if (UXK::CUISelectTool* select = UXK::CUISelectTool::Primary())
        select->m_nState = 0;
    BYTE keys[256] = {};
    ::SetKeyboardState(keys);
}

void CanvasFixture::TearDown()
{
    ::ReleaseCapture();
    BYTE keys[256] = {};
    ::SetKeyboardState(keys);
    if (m_canvas != nullptr) {
        if (m_canvas->GetSafeHwnd() != nullptr)
            m_canvas->DestroyWindow();
        delete m_canvas;
        m_canvas = nullptr;
    }
    g_canvasWindow = nullptr;
    g_realMouse = false;
    if (m_document != nullptr) {
        m_document->Release();
        m_document = nullptr;
    }
    m_parent = nullptr;
    PumpMessages();
    ::OleFlushClipboard();
    UXK::StopGdiplus();
    ::OleUninitialize();
}

void CanvasFixture::Post(UINT message, UINT flags, CPoint point)
{
    ::PostMessageW(m_canvas->GetSafeHwnd(), message, flags | kPostedTag,
                   MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
    PumpMessages();
}

void CanvasFixture::Press(CPoint point, UINT flags)
{
    Post(WM_LBUTTONDOWN, flags | MK_LBUTTON, point);
}

void CanvasFixture::Move(CPoint point, UINT flags)
{
    Post(WM_MOUSEMOVE, flags, point);
}

void CanvasFixture::Release(CPoint point, UINT flags)
{
    Post(WM_LBUTTONUP, flags, point);
}

void CanvasFixture::DoubleClick(CPoint point, UINT flags)
{
    // As the system sends a double click: press, release, double click, release.
    Press(point, flags);
    Release(point, flags);
    Post(WM_LBUTTONDBLCLK, flags | MK_LBUTTON, point);
    Release(point, flags);
}

void CanvasFixture::Drag(CPoint from, CPoint to, UINT flags)
{
    Press(from, flags);
    for (int step = 1; step <= 4; ++step) {
        CPoint p(from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4);
        Move(p, flags | MK_LBUTTON);
    }
    Release(to, flags);
}

void CanvasFixture::SetKey(int virtualKey, bool down)
{
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    keys[virtualKey] = down ? 0x80 : 0;
    if (virtualKey == VK_LSHIFT || virtualKey == VK_RSHIFT)
        keys[VK_SHIFT] = (keys[VK_LSHIFT] | keys[VK_RSHIFT]) & 0x80;
    if (virtualKey == VK_LCONTROL || virtualKey == VK_RCONTROL)
        keys[VK_CONTROL] = (keys[VK_LCONTROL] | keys[VK_RCONTROL]) & 0x80;
    ::SetKeyboardState(keys);
}

UXK::CUIObject* CanvasFixture::AddRect(UXK::DrawShape kind, float x, float y, float w, float h)
{
    UXK::CUIObject* object = UXK::CUIToolBase::CreateUIObject(RectF(x, y, w, h), kind);
    m_document->AppendObject(object, m_canvas);
    m_document->AdoptGroup(object);
    m_document->SetShapeName(object);
    return object;
}

// -------------------------------------------------------------------- text

std::string RectText(const RectF& rect)
{
    char text[96];
    std::snprintf(text, sizeof(text), "%d,%d,%d,%d", static_cast<int>(std::lround(rect.X)),
                  static_cast<int>(std::lround(rect.Y)), static_cast<int>(std::lround(rect.Width)),
                  static_cast<int>(std::lround(rect.Height)));
    return text;
}

std::string RectText(UXK::CUIObject* object)
{
    return object == nullptr ? std::string("null") : RectText(object->GetPosition());
}

// ------------------------------------------------------------- screenshots

bool SaveScreenshot(Bitmap& bitmap, const wchar_t* name)
{
    wchar_t folder[MAX_PATH] = {};
    if (::GetEnvironmentVariableW(L"ORMIX_SCREENSHOT_DIR", folder, MAX_PATH) == 0)
        return false;
    ::CreateDirectoryW(folder, nullptr);
    std::wstring path = std::wstring(folder) + L"\\" + name;
    return SavePng(bitmap, path);
}

} // namespace canvas2test
