#include "EditorTestSupport.h"

#include <gdiplus.h>

#include <algorithm>

#include "DeviceInstanceFile.h"
#include "OrmixTextEditor.h"
#include "ProgramFolders.h"
#include "TestFiles.h"
#include "../../support/PngFile.h"
#include "../../support/WindowPicture.h"

// The editor reaches its main dialog through the application object.
COrmixTextEditorApp g_editorTestApp;

namespace
{
std::wstring FindFile(const std::wstring& folder, const std::wstring& name)
{
    if (::GetFileAttributesW((folder + name).c_str()) != INVALID_FILE_ATTRIBUTES)
        return folder + name;
    WIN32_FIND_DATAW found;
    HANDLE find = ::FindFirstFileW((folder + L"*").c_str(), &found);
    std::wstring hit;
    if (find == INVALID_HANDLE_VALUE)
        return hit;
    do
    {
        const std::wstring sub = found.cFileName;
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && sub != L"." && sub != L"..")
            hit = FindFile(folder + sub + L"\\", name);
    } while (hit.empty() && ::FindNextFileW(find, &found));
    ::FindClose(find);
    return hit;
}

std::wstring EnvFolder(const wchar_t* name)
{
    wchar_t value[MAX_PATH] = {};
    if (::GetEnvironmentVariableW(name, value, MAX_PATH) == 0)
        return std::wstring();
    std::wstring folder = value;
    if (!folder.empty() && folder.back() != L'\\')
        folder += L'\\';
    return folder;
}

LPARAM CenterOf(const RECT& rect)
{
    return MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

}

// ------------------------------------------------------------------ documents

const char UUID_A[] = "6f1c0a4e-2b7d-4c1a-9e55-0123456789ab";
const char NIL_UUID[] = "00000000-0000-0000-0000-000000000000";

std::string InstanceRecord(int number, const char* family, const char* model, const char* uuid, const char* nick)
{
    char text[1024];
    std::snprintf(text, sizeof(text),
                  "{ \"Instance\" : %d, \"Deleted\" : 0, \"DeviceType\" : \"%s\", \"DeviceName\" : \"%s\", "
                  "\"NickName\" : \"%s\", \"ConnectionState\" : 5, \"Uuid\" : { \"Uuid\" : \"%s\" }, "
                  "\"Rect\" : { \"Counts\" : 2, \"Active\" : 1, \"Rect0\" : \"(1.000000, 2.000000, 3.000000, 4.000000)\", "
                  "\"Rect1\" : \"(5.000000, 6.000000, 7.000000, 8.000000)\" }, "
                  "\"Serial\" : { \"Usage\" : true, \"Connection\" : true, \"Name\" : \"\", \"PortName\" : \"COM4\", "
                  "\"BaudRate\" : 9600, \"Parity\" : 0, \"ByteSize\" : 8, \"StopBits\" : 0 }, "
                  "\"Usb\" : { \"Usage\" : false, \"Connection\" : true, \"Name\" : \"\", \"UsbPort\" : 3, \"DeviceIndex\" : 2 }, "
                  "\"Udp\" : { \"Usage\" : true, \"Connection\" : true, \"Name\" : \"\", \"Address\" : \"127.0.0.21\", "
                  "\"SubnetMask\" : \"255.0.0.0\", \"Gateway\" : \"127.0.0.1\", \"Port\" : 9090 }, "
                  "\"Tcp\" : { \"Usage\" : false, \"Connection\" : true, \"Name\" : \"\", \"Address\" : \"\", "
                  "\"SubnetMask\" : \"\", \"Gateway\" : \"\", \"Port\" : 9090 } }",
                  number, model, family, nick, uuid);
    return text;
}

std::string InstanceDocument(const std::vector<std::string>& records, const char* lineEnd)
{
    std::string text = std::string("{") + lineEnd + "\"DeviceInstance\" : [" + lineEnd;
    for (size_t i = 0; i < records.size(); ++i)
        text += records[i] + (i + 1 < records.size() ? "," : "") + lineEnd;
    return text + "]" + lineEnd + "}" + lineEnd;
}

// ------------------------------------------------------------------ pumps

void PumpPending()
{
    MSG msg;
    while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE))
    {
        if (msg.message == WM_QUIT)
            continue;
        if (!AfxPreTranslateMessage(&msg))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
}

// ------------------------------------------------------------------ message boxes and menus

ModalAnswerer* ModalAnswerer::s_current = NULL;

ModalAnswerer::ModalAnswerer()
{
    s_current = this;
    m_hook = ::SetWindowsHookExW(WH_CBT, Hook, NULL, ::GetCurrentThreadId());
    m_initHook = ::SetWindowsHookExW(WH_CALLWNDPROCRET, Initialised, NULL, ::GetCurrentThreadId());
}

ModalAnswerer::~ModalAnswerer()
{
    if (m_hook != NULL)
        ::UnhookWindowsHookEx(m_hook);
    if (m_initHook != NULL)
        ::UnhookWindowsHookEx(m_initHook);
    if (s_current == this)
        s_current = NULL;
}

std::string ModalAnswerer::Describe() const
{
    std::wstring all;
    for (const Box& box : boxes)
        all += L"[" + box.caption + L"] " + box.text + L"\n";
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, all.c_str(), (int)all.size(), NULL, 0, NULL, NULL);
    std::string text(size, '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, all.c_str(), (int)all.size(), &text[0], size, NULL, NULL);
    return text;
}

void ModalAnswerer::MenuKeys(const std::vector<UINT>& keys, HWND releaseTo, LPARAM releaseAt)
{
    m_keys = keys;
    m_releaseTo = releaseTo;
    m_releaseAt = releaseAt;
}

// A message box: a dialog with the text control of id 0xFFFF. It is answered once its
// dialog is initialised, whether or not the display ever activates it.
void ModalAnswerer::Catch(HWND hwnd)
{
    wchar_t cls[32] = {};
    ::GetClassNameW(hwnd, cls, 32);
    if (wcscmp(cls, L"#32770") != 0 || ::GetDlgItem(hwnd, 0xFFFF) == NULL ||
        std::find(m_answered.begin(), m_answered.end(), hwnd) != m_answered.end())
        return;
    m_answered.push_back(hwnd);
    wchar_t caption[256] = {}, text[1024] = {};
    ::GetWindowTextW(hwnd, caption, 256);
    ::GetDlgItemTextW(hwnd, 0xFFFF, text, 1024);
    boxes.push_back({ caption, text });
    int answer = ::GetDlgItem(hwnd, IDNO) != NULL ? IDNO : IDOK;
    if (!m_answers.empty())
    {
        answer = m_answers.front();
        m_answers.erase(m_answers.begin());
    }
    ::PostMessageW(hwnd, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), (LPARAM)::GetDlgItem(hwnd, answer));
}

LRESULT CALLBACK ModalAnswerer::Initialised(int code, WPARAM wParam, LPARAM lParam)
{
    const CWPRETSTRUCT* call = (const CWPRETSTRUCT*)lParam;
    if (code == HC_ACTION && s_current != NULL && call->message == WM_INITDIALOG)
        s_current->Catch(call->hwnd);
    return ::CallNextHookEx(NULL, code, wParam, lParam);
}

LRESULT CALLBACK ModalAnswerer::Hook(int code, WPARAM wParam, LPARAM lParam)
{
    ModalAnswerer* self = s_current;
    if (self != NULL && code == HCBT_ACTIVATE)
    {
        self->Catch((HWND)wParam);
    }
    else if (self != NULL && code == HCBT_DESTROYWND && (HWND)wParam == self->m_releaseMenu)
    {
        if (self->m_releaseTo != NULL)
            ::PostMessageW(self->m_releaseTo, WM_RBUTTONUP, 0, self->m_releaseAt);
        self->m_releaseTo = NULL;
        self->m_releaseMenu = NULL;
    }
    else if (self != NULL && code == HCBT_CREATEWND)
    {
        const CBT_CREATEWNDW* create = (const CBT_CREATEWNDW*)lParam;
        LPCWSTR cls = create->lpcs->lpszClass;
        const bool menu = IS_INTRESOURCE(cls) ? LOWORD((ULONG_PTR)cls) == 32768 : (cls != NULL && wcscmp(cls, L"#32768") == 0);
        if (menu)
        {
            ++self->menus;
            HWND hwnd = (HWND)wParam;
            if (self->m_menuPicture.empty())
                self->SendMenuKeys(hwnd);
            else
            {
                // The menu loop runs thread timers: the picture is taken once the menu shows.
                self->m_menu = hwnd;
                ::SetTimer(NULL, 0, 200, PictureMenu);
            }
        }
    }
    return ::CallNextHookEx(NULL, code, wParam, lParam);
}

void ModalAnswerer::SendMenuKeys(HWND menu)
{
    std::vector<UINT> keys = m_keys.empty() ? std::vector<UINT>{ VK_ESCAPE } : m_keys;
    for (UINT key : keys)
    {
        ::PostMessageW(menu, WM_KEYDOWN, key, 1);
        ::PostMessageW(menu, WM_KEYUP, key, 0xC0000001);
    }
    // The release goes out once the menu window is gone: a menu loop still running
    // takes a mouse release for itself, and the tree would wait for it for ever.
    m_releaseMenu = menu;
    m_keys.clear();
}

void CALLBACK ModalAnswerer::PictureMenu(HWND, UINT, UINT_PTR timer, DWORD)
{
    ::KillTimer(NULL, timer);
    ModalAnswerer* self = s_current;
    if (self == NULL || self->m_menu == NULL)
        return;
    RECT menu = {}, owner = {}, area = {};
    ::GetWindowRect(self->m_menu, &menu);
    if (self->m_releaseTo != NULL)
        ::GetWindowRect(::GetAncestor(self->m_releaseTo, GA_ROOT), &owner);
    ::UnionRect(&area, &menu, &owner);
    ::RedrawWindow(self->m_menu, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    SaveScreenArea(area, self->m_menuPicture.c_str());
    self->m_menuPicture.clear();
    HWND shown = self->m_menu;
    self->m_menu = NULL;
    self->SendMenuKeys(shown);
}

// ------------------------------------------------------------------ the fixture

void EditorTest::SetUp()
{
    // The dialogs drive their menus and the tree with posted messages; a pointer an
    // earlier test left over the screen's corner, where the hidden dialog and its
    // menus sit, would move them as well.
    ::SetCursorPos(::GetSystemMetrics(SM_CXSCREEN) - 1, ::GetSystemMetrics(SM_CYSCREEN) - 1);
    m_folder = MakeTempFolder(L"ormix-editor-");
    ::CreateDirectoryW(ConfigFolder().c_str(), NULL);
    SetEditorProgramFolder(m_folder.c_str());
    ResetDeviceInstanceFileState();
    m_answerer.reset(new ModalAnswerer);
}

void EditorTest::TearDown()
{
    if (m_dlg)
    {
        if (m_dlg->GetAddDialog().GetSafeHwnd() != NULL)
            m_dlg->GetAddDialog().DestroyWindow();
        if (m_dlg->GetSafeHwnd() != NULL)
            m_dlg->DestroyWindow();
        PumpPending();
        g_editorTestApp.m_pMainDlg = NULL;
        m_dlg.reset();
    }
    m_answerer.reset();
    ResetDeviceInstanceFileState();
    RemoveFolder(m_folder);
}

void EditorTest::WriteInstanceFile(const std::string& bytes) const
{
    HANDLE file = ::CreateFileW(InstancePath().c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD put = 0;
    ::WriteFile(file, bytes.data(), (DWORD)bytes.size(), &put, NULL);
    ::CloseHandle(file);
}

std::string EditorTest::ReadInstanceFile() const
{
    return ReadFileText(InstancePath());
}

bool EditorTest::InstanceFileExists() const
{
    return ::GetFileAttributesW(InstancePath().c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string EditorTest::Fixture(const wchar_t* name)
{
    const std::wstring path = FindFile(EnvFolder(L"ORMIX_SOURCE_DIR") + L"tests\\device\\", name);
    EXPECT_FALSE(path.empty()) << "fixture not found below tests\\device";
    return path.empty() ? std::string() : ReadFileText(path);
}

std::vector<std::wstring> EditorTest::ConfigFiles() const
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE find = ::FindFirstFileW((ConfigFolder() + L"*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE)
        return names;
    do
    {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.push_back(found.cFileName);
    } while (::FindNextFileW(find, &found));
    ::FindClose(find);
    std::sort(names.begin(), names.end());
    return names;
}

COrmixTextEditorDlg& EditorTest::OpenEditor(bool visible)
{
    m_dlg.reset(new COrmixTextEditorDlg());
    g_editorTestApp.m_pMainDlg = m_dlg.get();
    if (visible)
    {
        EXPECT_TRUE(m_dlg->Create(IDD_ORMIXTEXTEDITOR_DIALOG, NULL));
    }
    else
    {
        // The template's own copy without WS_VISIBLE: a window never shown is never
        // hidden, which under Wine without a window manager waits for the X server.
        HMODULE module = ::GetModuleHandleW(NULL);
        HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(IDD_ORMIXTEXTEDITOR_DIALOG), (LPCWSTR)RT_DIALOG);
        EXPECT_NE(found, (HRSRC)NULL);
        const BYTE* bytes = (const BYTE*)::LockResource(::LoadResource(module, found));
        m_template.assign(bytes, bytes + ::SizeofResource(module, found));
        // DLGTEMPLATEEX: version, signature, help id, extended style, then the style.
        DWORD* style = reinterpret_cast<DWORD*>(m_template.data() + 12);
        *style &= ~(DWORD)WS_VISIBLE;
        EXPECT_TRUE(m_dlg->CreateIndirect(reinterpret_cast<LPCDLGTEMPLATE>(m_template.data()), NULL));
    }
    PumpPending();
    return *m_dlg;
}

void EditorTest::ClickButton(CWnd& dialog, int id)
{
    HWND button = ::GetDlgItem(dialog.m_hWnd, id);
    ASSERT_NE(button, (HWND)NULL);
    ::PostMessageW(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)button);
    PumpPending();
}

std::vector<HTREEITEM> EditorTest::DeviceItems()
{
    std::vector<HTREEITEM> items;
    for (HTREEITEM h = Tree().GetChildItem(Tree().GetRootItem()); h != NULL; h = Tree().GetNextSiblingItem(h))
        items.push_back(h);
    return items;
}

void EditorTest::ShowItem(HTREEITEM item)
{
    Tree().SelectItem(item);
    RECT rect;
    ASSERT_TRUE(Tree().GetItemRect(item, &rect, TRUE));
    Tree().PostMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, CenterOf(rect));
    Tree().PostMessage(WM_LBUTTONUP, 0, CenterOf(rect));
    PumpPending();
}

void EditorTest::RightClick(HTREEITEM item, const std::vector<UINT>& menuKeys, bool select, bool expectMenu)
{
    if (select)
        Tree().SelectItem(item);
    RECT rect;
    ASSERT_TRUE(Tree().GetItemRect(item, &rect, TRUE));
    // The tree's own right-click processing waits for the release: with a menu it is
    // posted after the menu's keys, without one right after the press.
    if (expectMenu)
        m_answerer->MenuKeys(menuKeys.empty() ? std::vector<UINT>{ VK_ESCAPE } : menuKeys, Tree().m_hWnd, CenterOf(rect));
    else
        m_answerer->MenuKeys({ VK_ESCAPE });
    Tree().PostMessage(WM_RBUTTONDOWN, MK_RBUTTON, CenterOf(rect));
    if (!expectMenu)
        Tree().PostMessage(WM_RBUTTONUP, 0, CenterOf(rect));
    PumpPending();
}

void EditorTest::OpenAddDialog()
{
    RightClick(Tree().GetRootItem(), { VK_DOWN, VK_RETURN });
    ASSERT_NE(Dlg().GetAddDialog().GetSafeHwnd(), (HWND)NULL);
    Dlg().GetAddDialog().ShowWindow(SW_HIDE);
}

// ------------------------------------------------------------------ the grid

void ClickValue(CMFCPropertyGridCtrl& grid, DWORD_PTR id)
{
    CMFCPropertyGridProperty* prop = grid.FindItemByData(id);
    ASSERT_NE(prop, (CMFCPropertyGridProperty*)NULL);
    const CRect row = prop->GetRect();
    ASSERT_FALSE(row.IsRectEmpty());
    const int x = row.left + grid.GetLeftColumnWidth() + 12;
    const int y = (row.top + row.bottom) / 2;
    grid.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    grid.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    PumpPending();
}

// Clicks the value until its edit in place is open and has the focus. A focus change
// still on its way from the display (a menu just closed, a dialog just hidden) ends an edit
// that opened before it arrived; the click is then made again, as a user would.
static CWnd* OpenInPlace(CMFCPropertyGridCtrl& grid, DWORD_PTR id)
{
    CWnd* inPlace = NULL;
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        ClickValue(grid, id);
        const bool open = PumpUntilDone([&] {
            inPlace = grid.GetInPlaceWnd();
            const HWND focus = ::GetFocus();
            return inPlace != NULL && (focus == inPlace->m_hWnd || ::IsChild(inPlace->m_hWnd, focus));
        }, 500);
        if (open)
            return inPlace;
    }
    return grid.GetInPlaceWnd();
}

void TypeValue(CMFCPropertyGridCtrl& grid, DWORD_PTR id, const CString& text)
{
    CWnd* edit = OpenInPlace(grid, id);
    ASSERT_NE(edit, (CWnd*)NULL) << "no edit in place";
    edit->SendMessage(EM_SETSEL, 0, -1);
    edit->SendMessage(WM_CLEAR);
    for (int i = 0; i < text.GetLength(); ++i)
        edit->SendMessage(WM_CHAR, (WPARAM)text[i], 1);
    edit->PostMessage(WM_KEYDOWN, VK_RETURN, 1);
    PumpPending();
}

void ChooseOption(CMFCPropertyGridCtrl& grid, DWORD_PTR id, const CString& option)
{
    CWnd* combo = OpenInPlace(grid, id);
    ASSERT_NE(combo, (CWnd*)NULL) << "no list in place";
    const int index = (int)combo->SendMessage(CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)(LPCWSTR)option);
    ASSERT_GE(index, 0) << "option not offered";
    combo->SendMessage(CB_SETCURSEL, index);
    COMBOBOXINFO info = {};
    info.cbSize = sizeof(info);
    ::GetComboBoxInfo(combo->m_hWnd, &info);
    ::PostMessageW(info.hwndItem != NULL ? info.hwndItem : combo->m_hWnd, WM_KEYDOWN, VK_RETURN, 1);
    PumpPending();
}

CString ValueText(CMFCPropertyGridCtrl& grid, DWORD_PTR id)
{
    CMFCPropertyGridProperty* prop = grid.FindItemByData(id);
    return prop != NULL ? prop->FormatProperty() : CString(L"<none>");
}

// ------------------------------------------------------------------ screenshots

bool SaveScreenArea(const RECT& area, const wchar_t* name)
{
    const std::wstring folder = EnvFolder(L"ORMIX_SCREENSHOT_DIR");
    if (folder.empty())
        return false;
    ::CreateDirectoryW(folder.c_str(), NULL);
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &input, NULL) != Gdiplus::Ok)
        return false;
    // The editor's own windows, never another test's window over them.
    HBITMAP bitmap = CaptureOwnWindows(area);
    bool saved = false;
    if (bitmap != NULL)
    {
        Gdiplus::Bitmap image(bitmap, NULL);
        saved = SavePng(image, folder + name);
        ::DeleteObject(bitmap);
    }
    Gdiplus::GdiplusShutdown(token);
    return saved;
}
