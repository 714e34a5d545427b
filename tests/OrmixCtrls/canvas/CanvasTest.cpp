// The canvas window itself: selection, repainting regions, key filtering in
// the message loop, raw input, the in-place editor, the library's start-up
// pieces and the document's window class.
#include "CanvasFixture.h"

#include "UIEdit.h"
#include "UIObjectTextEdit.h"
#include "UISelectTool.h"
#include "UITextTool.h"

using namespace canvas2test;
using namespace Gdiplus;
using UXK::CUICanvas;
using UXK::CUIObject;
using UXK::CUIToolBase;
using UXK::DrawShape;

namespace {

// A canvas of the program's kind: its own message map chained to the
// canvas's, recording what reaches its handlers.
class RecordingCanvas : public CUICanvas {
public:
    explicit RecordingCanvas(UXK::CUIDocument* document) : CUICanvas(document) {}
    std::vector<UINT> keys;
    int contextMenus = 0;
    std::vector<RAWINPUT> rawInput;

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT, UINT) { keys.push_back(nChar); }
    afx_msg void OnContextMenu(CWnd*, CPoint) { ++contextMenus; }
    afx_msg void OnRawInput(UINT, HRAWINPUT handle)
    {
        RAWINPUT input = {};
        UINT size = sizeof(input);
        if (::GetRawInputData(handle, RID_INPUT, &input, &size, sizeof(RAWINPUTHEADER)) != static_cast<UINT>(-1))
            rawInput.push_back(input);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RecordingCanvas, CUICanvas)
    ON_WM_KEYDOWN()
    ON_WM_CONTEXTMENU()
    ON_WM_INPUT()
END_MESSAGE_MAP()

// A tool of the program's own, registered after the library's tools.
UXK::CUISelectTool g_programSelectTool;

class CanvasTest : public CanvasFixture {
protected:
    RecordingCanvas* MakeRecordingCanvas()
    {
        RecordingCanvas* canvas = new RecordingCanvas(Document());
        LPCTSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW));
        EXPECT_TRUE(canvas->CreateEx(0, windowClass, L"Recording", WS_CHILD | WS_VISIBLE, 10, 10, 300, 200, m_parent,
                                     nullptr));
        Document()->AppendCanvas(canvas);
        return canvas;
    }

    CRect UpdateRectAfter(const std::function<void()>& action)
    {
        PumpMessages();
        Canvas()->ValidateRect(nullptr);
        action();
        CRect rect;
        ::GetUpdateRect(Canvas()->GetSafeHwnd(), &rect, FALSE);
        Canvas()->ValidateRect(nullptr);
        return rect;
    }
};

} // namespace

TEST_F(CanvasTest, SelectionRectanglesFollowTheSelection)
{
    EXPECT_EQ(Canvas()->GetSelectionRect(), CRect(0, 0, 0, 0));
    EXPECT_EQ(Canvas()->GetSelectionLastRect(), CRect(0, 0, 0, 0));
    CUIObject* a = AddRect(DrawShape::Rectangle, 100, 100, 50, 50);
    CUIObject* b = AddRect(DrawShape::Rectangle, 300, 20, 10, 10);
    Canvas()->Select(a, 0);
    EXPECT_EQ(Canvas()->GetSelectionLastRect(), CRect(100, 100, 150, 150));
    EXPECT_EQ(Canvas()->GetSelectionRect(), CRect(0, 0, 150, 150));   // it always holds the origin
    Canvas()->Select(b, 1);
    EXPECT_EQ(Canvas()->GetSelectionLastRect(), CRect(300, 20, 310, 30));   // the one selected last
    EXPECT_EQ(Canvas()->GetSelectionRect(), CRect(0, 0, 310, 150));

    Canvas()->Select(a, 1);   // already selected: nothing changes
    EXPECT_EQ(Canvas()->m_selection, std::deque<CUIObject*>({b, a}));
    Canvas()->m_nMode = UXK::CanvasModeText;
    Canvas()->Select(a, 0);
    EXPECT_EQ(Canvas()->m_selection, std::deque<CUIObject*>({a}));
    EXPECT_EQ(Canvas()->m_nMode, UXK::CanvasModeDraw);
    Canvas()->m_nMode = UXK::CanvasModeProperty;
    Canvas()->Select(nullptr, 0);
    EXPECT_TRUE(Canvas()->m_selection.empty());
    EXPECT_EQ(Canvas()->m_nMode, UXK::CanvasModeProperty);

    EXPECT_TRUE(Canvas()->IsInRect(CRect(0, 0, 10, 10), CRect(0, 0, 9, 9)));
    EXPECT_FALSE(Canvas()->IsInRect(CRect(0, 0, 10, 10), CRect(0, 0, 10, 9)));   // right edge excluded

    // One document unit is one pixel.
    CPoint point(37, 41);
    Canvas()->ClientToDoc(point);
    EXPECT_EQ(point, CPoint(37, 41));
    CRect rect(50, 60, 10, 20);
    Canvas()->DocToClient(rect);
    EXPECT_EQ(rect, CRect(10, 20, 50, 60));   // normalised
}

TEST_F(CanvasTest, ASelectedObjectIsRepaintedThreePixelsWider)
{
    CUIObject* a = AddRect(DrawShape::Rectangle, 100, 100, 50, 50);
    const CRect plain = UpdateRectAfter([&] { Canvas()->InvalidateObject(a); });
    Canvas()->Select(a, 0);
    const CRect selected = UpdateRectAfter([&] { Canvas()->InvalidateObject(a); });
    const int grow = UXK::RoundToInt(a->GetLineWidth() + 1.0);
    EXPECT_EQ(plain, CRect(100 - grow, 100 - grow, 150 + grow, 150 + grow));
    EXPECT_EQ(selected, CRect(plain.left - 3, plain.top - 3, plain.right + 3, plain.bottom + 3));

    // Hint 3 with the canvas's own selection repaints nothing; another list does.
    EXPECT_TRUE(UpdateRectAfter([&] { Canvas()->UpdateCanvas(nullptr, 3, &Canvas()->m_selection); }).IsRectEmpty());
    std::deque<CUIObject*> other{a};
    EXPECT_EQ(UpdateRectAfter([&] { Canvas()->UpdateCanvas(nullptr, 3, &other); }), selected);
    // Hint 4 only for embedded objects.
    EXPECT_TRUE(UpdateRectAfter([&] { Canvas()->UpdateCanvas(nullptr, 4, &other); }).IsRectEmpty());
    // Hint 5 repaints everything and empties the selection.
    const CRect all = UpdateRectAfter([&] { Canvas()->UpdateCanvas(nullptr, 5, nullptr); });
    EXPECT_EQ(all.Width(), 640);
    EXPECT_TRUE(Canvas()->m_selection.empty());
}

TEST_F(CanvasTest, ShiftF2AndContextMenuNeverReachTheHandlers)
{
    RecordingCanvas* canvas = MakeRecordingCanvas();
    const HWND hwnd = canvas->GetSafeHwnd();
    ::PostMessageW(hwnd, WM_KEYDOWN, VK_F2, 0);
    PumpMessages();
    SetKey(VK_SHIFT, true);
    ::PostMessageW(hwnd, WM_KEYDOWN, VK_F2, 0);
    ::PostMessageW(hwnd, WM_SYSKEYDOWN, VK_F2, 0);
    ::PostMessageW(hwnd, WM_KEYDOWN, VK_F3, 0);
    PumpMessages();
    SetKey(VK_SHIFT, false);
    ::PostMessageW(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(20, 20));
    PumpMessages();
    EXPECT_EQ(canvas->keys, std::vector<UINT>({VK_F2, VK_F3}));
    EXPECT_EQ(canvas->contextMenus, 0);
    // Sent directly (not through the loop) the handler does run.
    ::SendMessageW(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(20, 20));
    EXPECT_EQ(canvas->contextMenus, 1);
    Document()->DeleteCanvas(canvas);
    canvas->DestroyWindow();
    delete canvas;
}

TEST_F(CanvasTest, RawInputIsRegisteredForTheForegroundOnly)
{
    RecordingCanvas* canvas = MakeRecordingCanvas();
    ASSERT_TRUE(canvas->RegisterRawInput(canvas->GetSafeHwnd()));
    UINT count = 0;
    ::GetRegisteredRawInputDevices(nullptr, &count, sizeof(RAWINPUTDEVICE));
    std::vector<RAWINPUTDEVICE> devices(count);
    ASSERT_EQ(::GetRegisteredRawInputDevices(devices.data(), &count, sizeof(RAWINPUTDEVICE)), count);
    int found = 0;
    for (const RAWINPUTDEVICE& device : devices) {
        if (device.usUsagePage == 1 && (device.usUsage == 6 || device.usUsage == 2)) {
            ++found;
            EXPECT_EQ(device.dwFlags & RIDEV_INPUTSINK, 0u);   // no keystrokes of other programs
            EXPECT_EQ(device.hwndTarget, canvas->GetSafeHwnd());
        }
    }
    EXPECT_EQ(found, 2);

    // A relative move to the left arrives with a negative (signed) delta.
    ::SetForegroundWindow(m_parent);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = -7;
    input.mi.dy = 3;
    input.mi.dwFlags = MOUSEEVENTF_MOVE;
    ::SendInput(1, &input, sizeof(input));
    // Other tests on the same display may move the mouse too: wait for a
    // move in the injected directions, read with the platform's header size.
    auto injected = [&] {
        for (const RAWINPUT& raw : canvas->rawInput) {
            if (raw.header.dwType == RIM_TYPEMOUSE && raw.data.mouse.lLastX < 0 && raw.data.mouse.lLastY > 0)
                return true;
        }
        return false;
    };
    const bool delivered = PumpUntil(injected, 3000);
    for (const RAWINPUT& raw : canvas->rawInput) {
        if (raw.header.dwType == RIM_TYPEMOUSE) {
            // A coordinate read unsigned would be a huge positive number.
            EXPECT_GT(raw.data.mouse.lLastX, -100000);
            EXPECT_LT(raw.data.mouse.lLastX, 100000);
        }
    }

    EXPECT_TRUE(canvas->UnRegisterRawInput());
    count = 0;
    ::GetRegisteredRawInputDevices(nullptr, &count, sizeof(RAWINPUTDEVICE));
    devices.assign(count, RAWINPUTDEVICE());
    ::GetRegisteredRawInputDevices(devices.data(), &count, sizeof(RAWINPUTDEVICE));
    bool mouse = false, keyboard = false;
    for (const RAWINPUTDEVICE& device : devices) {
        mouse = mouse || (device.usUsagePage == 1 && device.usUsage == 2);
        keyboard = keyboard || (device.usUsagePage == 1 && device.usUsage == 6);
    }
    EXPECT_FALSE(mouse);
    EXPECT_TRUE(keyboard);   // the keyboard registration stays
    RAWINPUTDEVICE remove = {1, 6, RIDEV_REMOVE, nullptr};
    ::RegisterRawInputDevices(&remove, 1, sizeof(remove));
    Document()->DeleteCanvas(canvas);
    canvas->DestroyWindow();
    delete canvas;
    if (!delivered)
        GTEST_SKIP() << "Wine delivered no WM_INPUT for an injected move; registration checked only";
}

TEST_F(CanvasTest, TheInPlaceEditorStoresTextOnEnterAndNotOnEscape)
{
    CUIObject* made = AddRect(DrawShape::TextEdit, 100, 100, 160, 40);
    auto* text = dynamic_cast<UXK::CUIObjectTextEdit*>(made);
    ASSERT_NE(text, nullptr);
    text->SetText(CString(L"old"));
    Canvas()->OnModeText();

    auto typeInto = [&](const wchar_t* chars) {
        HWND edit = ::GetDlgItem(Canvas()->GetSafeHwnd(), 1010);
        for (const wchar_t* c = chars; *c; ++c)
            ::PostMessageW(edit, WM_CHAR, *c, 1);
        PumpMessages();
    };

    // A press on the text object opens the editor over it, all text selected.
    Press(CPoint(180, 120));
    Release(CPoint(180, 120));
    ASSERT_NE(Canvas()->m_pEdit, nullptr);
    HWND edit = ::GetDlgItem(Canvas()->GetSafeHwnd(), 1010);
    ASSERT_NE(edit, nullptr);
    RECT where;
    ::GetWindowRect(edit, &where);
    ::MapWindowPoints(nullptr, Canvas()->GetSafeHwnd(), reinterpret_cast<POINT*>(&where), 2);
    EXPECT_EQ(CRect(where), CRect(100, 100, 260, 140));
    EXPECT_TRUE(text->m_bEditing);
    DWORD from = 0, to = 0;
    ::SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    EXPECT_EQ(from, 0u);
    EXPECT_EQ(to, 3u);

    typeInto(L"새 글\x1B");   // Escape: closed, text unchanged
    EXPECT_EQ(Canvas()->m_pEdit, nullptr);
    EXPECT_EQ(::GetDlgItem(Canvas()->GetSafeHwnd(), 1010), nullptr);
    EXPECT_EQ(text->GetText(), CString(L"old"));
    EXPECT_FALSE(text->m_bEditing);

    Canvas()->OnModeText();
    Press(CPoint(180, 120));
    Release(CPoint(180, 120));
    ASSERT_NE(Canvas()->m_pEdit, nullptr);
    typeInto(L"새 글\r");   // Enter: stored and closed
    EXPECT_EQ(Canvas()->m_pEdit, nullptr);
    EXPECT_EQ(text->GetText(), CString(L"새 글"));

    // Closing from the canvas keeps the text as well.
    Canvas()->OnModeText();
    Press(CPoint(180, 120));
    Release(CPoint(180, 120));
    ASSERT_NE(Canvas()->m_pEdit, nullptr);
    typeInto(L"xyz");
    Canvas()->EditText(nullptr);
    PumpMessages();
    EXPECT_EQ(Canvas()->m_pEdit, nullptr);
    EXPECT_EQ(text->GetText(), CString(L"xyz"));

    // A press elsewhere in Text mode goes back to Draw and to the select tool.
    Canvas()->OnModeText();
    CUIToolBase::run_drawshape = DrawShape::Select;
    Press(CPoint(400, 300));
    Release(CPoint(400, 300));
    EXPECT_EQ(Canvas()->m_nMode, UXK::CanvasModeDraw);
    EXPECT_EQ(Canvas()->m_pEdit, nullptr);

    // Freeing the object under an open editor closes the editor first.
    Canvas()->OnModeText();
    Press(CPoint(180, 120));
    Release(CPoint(180, 120));
    ASSERT_NE(Canvas()->m_pEdit, nullptr);
    Document()->DeleteObject(text);
    PumpMessages();
    EXPECT_EQ(Canvas()->m_pEdit, nullptr);
}

TEST_F(CanvasTest, TheLibraryRegistersItsFormatAndThirteenToolsFirst)
{
    // Creating a canvas made Line the drawing shape.
    EXPECT_EQ(CUIToolBase::run_drawshape, DrawShape::Line);
    EXPECT_EQ(CUICanvas::m_cfObject, static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(L"Ormix GUI Object ")));
    wchar_t name[64] = {};
    ::GetClipboardFormatNameW(CUICanvas::m_cfObject, name, 64);
    EXPECT_STREQ(name, L"Ormix GUI Object ");

    const DrawShape order[] = {DrawShape::Rectangle, DrawShape::Ellipse,  DrawShape::TextEdit, DrawShape::List,
                               DrawShape::Symbol,    DrawShape::Button,   DrawShape::ButtonBand, DrawShape::ChartPEQ,
                               DrawShape::Select,    DrawShape::ToolText, DrawShape::Select, DrawShape::Line,
                               DrawShape::PolyLine};
    ASSERT_GE(CUIToolBase::m_tools.size(), 14u);
    for (size_t i = 0; i < 13; ++i)
        EXPECT_EQ(CUIToolBase::m_tools[i]->m_nKind, order[i]) << "tool " << i;
    // The program's tools come after; the library's are the ones found.
    EXPECT_EQ(CUIToolBase::FindTool(DrawShape::Select), CUIToolBase::m_tools[8]);
    EXPECT_NE(CUIToolBase::FindTool(DrawShape::Select), &g_programSelectTool);
    EXPECT_NE(dynamic_cast<UXK::CUITextTool*>(CUIToolBase::FindTool(DrawShape::ToolText)), nullptr);
    EXPECT_EQ(CUIToolBase::FindTool(DrawShape::ToolProperty), nullptr);
    // A copy of a tool registers nothing.
    const size_t before = CUIToolBase::m_tools.size();
    UXK::CUISelectTool copy(g_programSelectTool);
    EXPECT_EQ(CUIToolBase::m_tools.size(), before);

    EXPECT_TRUE(UXK::IsGdiplusStarted());
    EXPECT_STREQ(Canvas()->GetRuntimeClass()->m_lpszClassName, "CUICanvas");
    EXPECT_STREQ(RUNTIME_CLASS(UXK::CUIEdit)->m_lpszClassName, "CUIEdit");

    // The context menu holds the editing commands, never shown.
    ASSERT_NE(Canvas()->m_menu.GetSafeHmenu(), nullptr);
    wchar_t label[64] = {};
    ::GetMenuStringW(Canvas()->m_menu.GetSafeHmenu(), 6501, label, 64, MF_BYCOMMAND);
    EXPECT_STREQ(label, L"뒤로 보내기(&B)");
    ::GetMenuStringW(Canvas()->m_menu.GetSafeHmenu(), 6528, label, 64, MF_BYCOMMAND);
    EXPECT_STREQ(label, L"속성(&P)");
    EXPECT_EQ(::GetMenuItemCount(Canvas()->m_menu.GetSafeHmenu()), 41);
}

TEST_F(CanvasTest, TheDocumentsWindowClassAnswersAsItsProcedureSays)
{
    WNDCLASSEXW info = {};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(::GetClassInfoExW(UXK::GetLibraryInstance(), L"Ormix Canvas", &info));
    EXPECT_EQ(info.style, static_cast<UINT>(CS_OWNDC | CS_HREDRAW | CS_VREDRAW));
    HWND window = ::CreateWindowExW(0, L"Ormix Canvas", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                    UXK::GetLibraryInstance(), nullptr);
    ASSERT_NE(window, nullptr);
    COPYDATASTRUCT data = {};
    EXPECT_EQ(::SendMessageW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), 1);
    ::DestroyWindow(window);
    MSG msg;
    EXPECT_TRUE(::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));   // WM_DESTROY posts a quit

    // A second document finds the class registered and does not register it.
    UXK::CUIDocument second;
    CString name;
    CRect rect(0, 0, 50, 50);
    ASSERT_TRUE(second.CreateCanvas(WS_CHILD, name, rect, m_parent));
    EXPECT_EQ(second.m_atomClass, 0);
    CUICanvas* canvas = second.GetCurrentCanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetDocument(), &second);
    wchar_t text[16] = {};
    ::GetWindowTextW(canvas->GetSafeHwnd(), text, 16);
    EXPECT_STREQ(text, L"Canvas");
    EXPECT_NE(::GetClassLongW(canvas->GetSafeHwnd(), GCL_STYLE) & CS_DBLCLKS, 0u);
    second.ClearCanvas();
    canvas->DestroyWindow();
    delete canvas;
}
