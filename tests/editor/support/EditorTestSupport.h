// What the editor's tests share: a temporary program folder the editor is pointed at, the
// main dialog opened over it, message boxes and popup menus answered on the test's own
// thread, pumps that pre-translate like the dialog's loop, clicks and keys sent to the
// grid and the tree, and screenshots.
#pragma once

#include <afxcontrolbars.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OrmixTextEditorDlg.h"

// One instance record of the file (Rect of two tiles, Active; serial COM4 and UDP
// 127.0.0.21 in use; run-time connection state set) and a document of such records.
std::string InstanceRecord(int number, const char* family, const char* model, const char* uuid, const char* nick = "");
std::string InstanceDocument(const std::vector<std::string>& records, const char* lineEnd = "\n");
extern const char UUID_A[];
extern const char NIL_UUID[];

// Runs the thread's messages, pre-translated, until done() holds or timeoutMs passed.
template <class Done>
bool PumpUntilDone(Done done, DWORD timeoutMs);
// Runs the messages already waiting.
void PumpPending();

// Answers the message boxes the thread opens (in the order given, IDNO or IDOK when none is
// left) and drives its popup menus with keys, recording what it saw.
class ModalAnswerer
{
public:
    struct Box
    {
        std::wstring caption;
        std::wstring text;
    };

    ModalAnswerer();
    ~ModalAnswerer();
    void Answer(int button) { m_answers.push_back(button); }
    // Keys for the next popup menu, and a mouse-button release to post after them (the
    // tree's own right-click processing waits for it once the menu is gone).
    void MenuKeys(const std::vector<UINT>& keys, HWND releaseTo = NULL, LPARAM releaseAt = 0);
    // The next popup menu is pictured (with the window it belongs to) as that
    // file of the screenshot folder while it is open, before its keys go.
    void MenuPicture(const wchar_t* name) { m_menuPicture = name; }

    std::vector<Box> boxes;
    int menus = 0;
    // The boxes seen, caption and text, for a failure message.
    std::string Describe() const;

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK Initialised(int code, WPARAM wParam, LPARAM lParam);
    void Catch(HWND box);
    static ModalAnswerer* s_current;
    HHOOK m_hook;
    HHOOK m_initHook = NULL;
    std::vector<int> m_answers;
    std::vector<UINT> m_keys;
    HWND m_releaseTo = NULL;
    LPARAM m_releaseAt = 0;
    std::vector<HWND> m_answered;
    std::wstring m_menuPicture;
    HWND m_menu = NULL;
    HWND m_releaseMenu = NULL;
    static void CALLBACK PictureMenu(HWND, UINT, UINT_PTR timer, DWORD);
    void SendMenuKeys(HWND menu);
};

class EditorTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::wstring ConfigFolder() const { return m_folder + L"Config\\"; }
    std::wstring InstancePath() const { return ConfigFolder() + L"device_instance.qdn"; }
    void WriteInstanceFile(const std::string& bytes) const;
    std::string ReadInstanceFile() const;
    bool InstanceFileExists() const;
    // The committed device-file fixture of that name, wherever below tests\device it is.
    static std::string Fixture(const wchar_t* name);
    // Files of the Config folder (to see that no temporary file stayed).
    std::vector<std::wstring> ConfigFiles() const;

    // Opens the main dialog over the folder, hidden unless asked.
    COrmixTextEditorDlg& OpenEditor(bool visible = false);
    COrmixTextEditorDlg& Dlg() { return *m_dlg; }
    CUIObjectTreeCtrl& Tree() { return m_dlg->GetTree(); }
    CUIObjectPropertyGrid& Grid() { return m_dlg->GetGrid(); }
    CUIObjectPropertyGrid& AddGrid() { return m_dlg->GetAddDialog().GetGrid(); }
    void ClickButton(CWnd& dialog, int id);

    // The device items of the tree, top to bottom.
    std::vector<HTREEITEM> DeviceItems();
    // Selects the item and double-clicks it: the grid shows its instance.
    void ShowItem(HTREEITEM item);
    // Selects the item and right-clicks it, driving the menu that opens with keys.
    void RightClick(HTREEITEM item, const std::vector<UINT>& menuKeys, bool select = true, bool expectMenu = true);
    // Through the root's menu: the add dialog opens.
    void OpenAddDialog();

    std::wstring m_folder;
    std::unique_ptr<COrmixTextEditorDlg> m_dlg;
    std::unique_ptr<ModalAnswerer> m_answerer;
    std::vector<BYTE> m_template;
};

// Clicks the property's value, types the text into the edit in place and presses Enter.
void TypeValue(CMFCPropertyGridCtrl& grid, DWORD_PTR id, const CString& text);
// Clicks the property's value (its drop-down list opens) and takes the option with Enter.
void ChooseOption(CMFCPropertyGridCtrl& grid, DWORD_PTR id, const CString& option);
// Clicks the value area of the property.
void ClickValue(CMFCPropertyGridCtrl& grid, DWORD_PTR id);
CString ValueText(CMFCPropertyGridCtrl& grid, DWORD_PTR id);

// Saves the screen area as build/screenshots/<name> (PNG); false when it could not.
bool SaveScreenArea(const RECT& area, const wchar_t* name);

// ------------------------------------------------------------------ template bodies

template <class Done>
bool PumpUntilDone(Done done, DWORD timeoutMs)
{
    const ULONGLONG end = ::GetTickCount64() + timeoutMs;
    for (;;)
    {
        PumpPending();
        if (done())
            return true;
        const ULONGLONG now = ::GetTickCount64();
        if (now >= end)
            return done();
        ::MsgWaitForMultipleObjects(0, NULL, FALSE, (DWORD)std::min<ULONGLONG>(end - now, 20), QS_ALLINPUT);
    }
}

// Test messages show texts, not addresses.
inline void PrintTo(const CString& text, std::ostream* os)
{
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), NULL, 0, NULL, NULL);
    std::string utf8((size_t)std::max(size, 0), '\0');
    if (size > 0)
        ::WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), &utf8[0], size, NULL, NULL);
    *os << '"' << utf8 << '"';
}
