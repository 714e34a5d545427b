// Loading and unloading of OrmixCtrls.dll. The static objects below are
// built in this order when the library loads: the clipboard format of
// canvas objects, then the thirteen built-in interaction tools (the tool
// registry itself is built before them, see UIToolBase.cpp). The main
// program's own tools are static objects of the program, built after the
// library's, so for every kind both register the library's tool is found.
#include <afxwin.h>
#include <afxdllx.h>
#include <locale.h>

#include "UILibrary.h"

#include "UICanvas.h"
#include "UIDownUpTool.h"
#include "UIMultiDownTool.h"
#include "UISelectTool.h"
#include "UISymbolTool.h"
#include "UITextTool.h"

namespace UXK {

CLIPFORMAT CUICanvas::m_cfObject = static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(L"Ormix GUI Object "));

namespace {

CUIDownUpTool g_rectangleTool(DrawShape::Rectangle);
CUIDownUpTool g_ellipseTool(DrawShape::Ellipse);
CUIDownUpTool g_textEditTool(DrawShape::TextEdit);
CUIDownUpTool g_listTool(DrawShape::List);
CUISymbolTool g_symbolTool(DrawShape::Symbol);
CUISymbolTool g_buttonTool(DrawShape::Button);
CUISymbolTool g_buttonBandTool(DrawShape::ButtonBand);
CUISymbolTool g_chartPeqTool(DrawShape::ChartPEQ);
// The primary select tool: the one FindTool(Select) answers, and the one the
// drawing tools hand their gestures to.
CUISelectTool g_selectTool;
CUITextTool g_textTool;
CUISelectTool g_secondSelectTool;
CUIMultiDownTool g_lineTool(DrawShape::Line);
CUIMultiDownTool g_polyLineTool(DrawShape::PolyLine);

HINSTANCE g_hInstance = nullptr;
ULONG_PTR g_gdiplusToken = 0;
int g_gdiplusStarts = 0;

AFX_EXTENSION_MODULE g_extensionModule = {};

} // namespace

HINSTANCE GetLibraryInstance()
{
    if (g_hInstance == nullptr) {
        HMODULE module = nullptr;
        ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                             reinterpret_cast<LPCWSTR>(&g_hInstance), &module);
        g_hInstance = module;
    }
    return g_hInstance;
}

BOOL StartGdiplus()
{
    if (g_gdiplusStarts > 0) {
        ++g_gdiplusStarts;
        return TRUE;
    }
    Gdiplus::GdiplusStartupInput input;
    input.GdiplusVersion = 1;
    input.DebugEventCallback = nullptr;
    input.SuppressBackgroundThread = FALSE;
    input.SuppressExternalCodecs = FALSE;
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok || token == 0) {
        CString caption;
        caption.Format(L"Ormix Tessal Software Version %s", L"1111");
        ::MessageBoxW(nullptr, L"GDI Plus 엔진을 초기화 할수 없습니다. \n\n프로그램을 종료합니다.", caption, MB_OK);
        return FALSE;
    }
    g_gdiplusToken = token;
    g_gdiplusStarts = 1;
    return TRUE;
}

void StopGdiplus()
{
    if (g_gdiplusStarts <= 0)
        return;
    if (--g_gdiplusStarts == 0) {
        Gdiplus::GdiplusShutdown(g_gdiplusToken);
        g_gdiplusToken = 0;
    }
}

BOOL IsGdiplusStarted()
{
    return g_gdiplusStarts > 0;
}

} // namespace UXK

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID /*lpReserved*/)
{
    if (dwReason == DLL_PROCESS_ATTACH) {
        setlocale(LC_ALL, "Korean");
        UXK::g_hInstance = hInstance;
        if (!AfxInitExtensionModule(UXK::g_extensionModule, hInstance))
            return FALSE;
        new CDynLinkLibrary(UXK::g_extensionModule);
    } else if (dwReason == DLL_PROCESS_DETACH) {
        setlocale(LC_ALL, "Korean");
        AfxTermExtensionModule(UXK::g_extensionModule);
    }
    return TRUE;
}
