#include "CanvasTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "../../support/PngFile.h"

using namespace Gdiplus;

namespace canvastest {

int LargestChannelDifference(const std::vector<Gdiplus::ARGB>& a, const std::vector<Gdiplus::ARGB>& b)
{
    int largest = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
            largest = std::max(largest, std::abs(static_cast<int>((a[i] >> shift) & 0xFF) -
                                                 static_cast<int>((b[i] >> shift) & 0xFF)));
    return largest;
}

namespace {
class GdiplusEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        GdiplusStartupInput input;
        ASSERT_EQ(GdiplusStartup(&m_token, &input, nullptr), Ok);
    }
    void TearDown() override { GdiplusShutdown(m_token); }

private:
    ULONG_PTR m_token = 0;
};
::testing::Environment* const g_gdiplus = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);
} // namespace

void PumpPending()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT)
            continue;
        if (!AfxPreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
}

bool PumpUntil(const std::function<bool()>& condition, DWORD timeoutMs)
{
    const ULONGLONG end = ::GetTickCount64() + timeoutMs;
    for (;;) {
        PumpPending();
        if (condition())
            return true;
        const ULONGLONG now = ::GetTickCount64();
        if (now >= end)
            return condition();
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(std::min<ULONGLONG>(end - now, 20)),
                                    QS_ALLINPUT);
    }
}

CHostWindow::CHostWindow(bool visible, int width, int height)
{
    static const wchar_t kClass[] = L"OrmixCanvasTestHost";
    WNDCLASSW wc = {};
    if (!::GetClassInfoW(::GetModuleHandleW(nullptr), kClass, &wc)) {
        wc.lpfnWndProc = &CHostWindow::Proc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH));
        wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = kClass;
        ::RegisterClassW(&wc);
    }
    m_hwnd = ::CreateWindowExW(0, kClass, L"canvas test host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 20, 20,
                               width, height, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ::SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    if (visible) {
        ::ShowWindow(m_hwnd, SW_SHOW);
        ::UpdateWindow(m_hwnd);
    }
}

CHostWindow::~CHostWindow()
{
    if (::IsWindow(m_hwnd))
        ::DestroyWindow(m_hwnd);
}

LRESULT CALLBACK CHostWindow::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CHostWindow* self = reinterpret_cast<CHostWindow*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self != nullptr && message >= WM_USER && self->m_onMessage) {
        self->m_onMessage(message, wParam, lParam);
        return 0;
    }
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

bool SaveScreenshot(Bitmap& bitmap, const wchar_t* name)
{
    wchar_t folder[MAX_PATH] = {};
    if (::GetEnvironmentVariableW(L"ORMIX_SCREENSHOT_DIR", folder, MAX_PATH) == 0)
        return false;
    ::CreateDirectoryW(folder, nullptr);
    return SavePng(bitmap, std::wstring(folder) + L"\\" + name);
}

} // namespace canvastest
