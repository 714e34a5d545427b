// The main and add dialogs through real messages: the tree's menus, the grid's rules for
// every property kind, Apply and its edit states, UUID reset, delete and the numbers of
// new instances, and screenshots of the editor with a drop-down list open.
#include "EditorTestSupport.h"
#include "../support/GlyphCheck.h"

#include "DeviceFamilyTable.h"
#include "DeviceInstanceFile.h"
#include "EditorText.h"

using Grid_ = CUIObjectPropertyGrid;

class EditorDialog : public EditorTest
{
protected:
    std::vector<CString> Labels()
    {
        std::vector<CString> labels;
        for (HTREEITEM item : DeviceItems())
            labels.push_back(Tree().GetItemText(item));
        return labels;
    }

    std::vector<CString> MenuTexts(CMenu& menu)
    {
        std::vector<CString> texts;
        for (UINT i = 0; i < menu.GetMenuItemCount(); ++i)
        {
            CString text;
            menu.GetMenuString(i, text, MF_BYPOSITION);
            texts.push_back(text);
        }
        return texts;
    }

    std::vector<CString> Options(CMFCPropertyGridCtrl& grid, DWORD_PTR id)
    {
        std::vector<CString> options;
        CMFCPropertyGridProperty* prop = grid.FindItemByData(id);
        for (int i = 0; prop != NULL && i < prop->GetOptionCount(); ++i)
            options.push_back(prop->GetOption(i));
        return options;
    }
};

TEST_F(EditorDialog, AddThroughTheRootMenuBuildsTheInstanceTheGridDescribes)
{
    WriteInstanceFile(InstanceDocument({ InstanceRecord(0, "ZYR-QT", "QT7658TK", UUID_A) }));
    OpenEditor();
    EXPECT_FALSE(Dlg().IsApplyEnabled());
    OpenAddDialog();
    EXPECT_EQ(MenuTexts(Tree().m_menuRoot), std::vector<CString>{ L"Add" });
    EXPECT_TRUE(Dlg().IsApplyEnabled());
    // In add mode everything but the UUID can be edited from the start.
    EXPECT_TRUE(AddGrid().FindProperty(Grid_::PROP_NICK_NAME)->IsEnabled());
    EXPECT_FALSE(AddGrid().FindProperty(Grid_::PROP_UUID)->IsEnabled());

    ChooseOption(AddGrid(), Grid_::PROP_DEVICE_NAME, L"XE/XU7x9");
    EXPECT_EQ(ValueText(AddGrid(), Grid_::PROP_DEVICE_TYPE), L"XA7679");
    EXPECT_EQ(ValueText(AddGrid(), Grid_::PROP_RECT), L"6");
    TypeValue(AddGrid(), Grid_::PROP_NICK_NAME, L"무대");
    TypeValue(AddGrid(), Grid_::PROP_SERIAL, L"com3");
    EXPECT_EQ(ValueText(AddGrid(), Grid_::PROP_UDP), L"");
    ClickButton(Dlg().GetAddDialog(), IDOK);

    ASSERT_EQ(GetInstanceList().size(), 2u);
    const CDeviceInstanceEx& added = GetInstanceList().back();
    EXPECT_EQ(added.Instance, 1);
    EXPECT_EQ(added.DeviceName, "XE/XU7x9");
    EXPECT_EQ(added.DeviceType, "XA7679");
    EXPECT_EQ(added.NickName, NarrowText(L"무대"));
    EXPECT_EQ(added.Rect.Counts, 6);
    EXPECT_EQ(added.Serial.PortName, "COM3");
    EXPECT_TRUE(added.Serial.Usage);
    EXPECT_TRUE(added.Udp.Usage);
    EXPECT_EQ(added.Udp.Port, 39030u);
    EXPECT_EQ(added.Usb.UsbPort, -1);
    EXPECT_EQ(added.GetUuidString(), NIL_UUID);
    EXPECT_EQ(added.EditState, 1);
    EXPECT_EQ(Labels().back(), L"XA7679(추가)");
    EXPECT_EQ(Tree().m_hCurrentItem, DeviceItems().back());
    EXPECT_EQ(ValueText(Grid(), Grid_::PROP_RECT), L"6");
    EXPECT_TRUE(m_answerer->boxes.empty()) << m_answerer->Describe();
}

TEST_F(EditorDialog, EachFamilyOffersItsModelsAndTileCount)
{
    OpenEditor();
    OpenAddDialog();
    struct Case
    {
        const wchar_t* family;
        std::vector<CString> models;
        const wchar_t* rects;
    };
    const Case cases[] = {
        { L"XE/XU9x9", { L"XE7699", L"XE8699", L"XU7699", L"XU8699", L"XU7699G", L"XU8699G" }, L"8" },
        { L"XE/XU7x9", { L"XA7679", L"XE8679", L"XU7679", L"XU8679" }, L"6" },
        { L"ZYR-QT", { L"QT7658TK", L"QT7538TK" }, L"4" },
        { L"ZYR-QV", { L"QV6636TK", L"QV6606TK" }, L"2" },
        { L"ActiveSpeaker", GetFamilyModels(L"ActiveSpeaker"), L"3" },
        { L"DigitalAmp", { L"YO7787" }, L"2" },
    };
    EXPECT_EQ(GetFamilyModels(L"ActiveSpeaker").size(), 16u);
    EXPECT_EQ(GetFamilyModels(L"Unknown"), GetFamilyModels(L"ZYR-QV"));
    EXPECT_EQ(GetFamilyRectDefault(L"Unknown"), L"2");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(NarrowText(c.family));
        ChooseOption(AddGrid(), Grid_::PROP_DEVICE_NAME, c.family);
        EXPECT_EQ(Options(AddGrid(), Grid_::PROP_DEVICE_TYPE), c.models);
        EXPECT_EQ(ValueText(AddGrid(), Grid_::PROP_DEVICE_TYPE), c.models.front());
        EXPECT_EQ(ValueText(AddGrid(), Grid_::PROP_RECT), c.rects);
    }
    // In the add dialog UDP empties Serial.
    TypeValue(AddGrid(), Grid_::PROP_UDP, L"192.168.0.30");
    EXPECT_EQ(ValueText(AddGrid(), Grid_::PROP_SERIAL), L"");
    EXPECT_TRUE(m_answerer->boxes.empty()) << m_answerer->Describe();
}

TEST_F(EditorDialog, AddWithoutAFamilyIsRefused)
{
    OpenEditor();
    OpenAddDialog();
    ClickButton(Dlg().GetAddDialog(), IDOK);
    ASSERT_EQ(m_answerer->boxes.size(), 1u) << m_answerer->Describe();
    EXPECT_EQ(m_answerer->boxes[0].caption, L"Error");
    EXPECT_EQ(m_answerer->boxes[0].text, L"해당 Device Name 이름을 선택하지 않았습니다.");
    EXPECT_TRUE(GetInstanceList().empty());
    EXPECT_TRUE(DeviceItems().empty());
}

TEST_F(EditorDialog, EveryPropertyKindEditedAndApplied)
{
    WriteInstanceFile(InstanceDocument({ InstanceRecord(0, "ZYR-QT", "QT7658TK", UUID_A, "Stage") }));
    OpenEditor();
    ASSERT_EQ(DeviceItems().size(), 1u);
    EXPECT_FALSE(Grid().FindProperty(Grid_::PROP_NICK_NAME)->IsEnabled());
    ShowItem(DeviceItems()[0]);
    EXPECT_TRUE(Dlg().IsApplyEnabled());
    EXPECT_EQ(ValueText(Grid(), Grid_::PROP_NICK_NAME), L"Stage");
    EXPECT_EQ(ValueText(Grid(), Grid_::PROP_UUID), CString(UUID_A));
    EXPECT_TRUE(Grid().FindProperty(Grid_::PROP_NICK_NAME)->IsEnabled());
    EXPECT_FALSE(Grid().FindProperty(Grid_::PROP_UUID)->IsEnabled());

    TypeValue(Grid(), Grid_::PROP_NICK_NAME, L"Left");   // free text
    EXPECT_EQ(GetInstanceList()[0].EditState, 2);
    EXPECT_EQ(Labels()[0], L"QT7658TK(수정)");
    EXPECT_TRUE(Grid().FindProperty(Grid_::PROP_NICK_NAME)->IsModified());
    EXPECT_EQ(GetInstanceList()[0].NickName, "Stage") << "the instance changes on Apply only";

    ChooseOption(Grid(), Grid_::PROP_DEVICE_TYPE, L"QT7538TK");   // a model of the family
    EXPECT_EQ(Labels()[0], L"QT7538TK(수정)");
    ChooseOption(Grid(), Grid_::PROP_DEVICE_NAME, L"DigitalAmp");   // another family
    EXPECT_EQ(ValueText(Grid(), Grid_::PROP_DEVICE_TYPE), L"YO7787");
    EXPECT_EQ(ValueText(Grid(), Grid_::PROP_RECT), L"2");
    EXPECT_EQ(Labels()[0], L"YO7787(수정)");
    ChooseOption(Grid(), Grid_::PROP_RECT, L"8");   // a tile count
    TypeValue(Grid(), Grid_::PROP_SERIAL, L"com7");   // Serial empties UDP
    EXPECT_EQ(ValueText(Grid(), Grid_::PROP_UDP), L"");
    TypeValue(Grid(), Grid_::PROP_UDP, L"127.0.0.31");   // UDP empties Serial
    EXPECT_EQ(ValueText(Grid(), Grid_::PROP_SERIAL), L"");
    EXPECT_TRUE(m_answerer->boxes.empty()) << m_answerer->Describe();

    ClickButton(Dlg(), IDC_APPLY);
    const CDeviceInstanceEx& applied = GetInstanceList()[0];
    EXPECT_EQ(applied.DeviceName, "DigitalAmp");
    EXPECT_EQ(applied.DeviceType, "YO7787");
    EXPECT_EQ(applied.NickName, "Left");
    EXPECT_EQ(applied.Rect.Counts, 8);
    EXPECT_EQ(applied.Rect.Active, 0);
    EXPECT_EQ(applied.Serial.PortName, "");
    EXPECT_EQ(applied.Udp.Address, "127.0.0.31");
    EXPECT_TRUE(applied.Serial.Usage) << "the Usage flags stay as they were";
    EXPECT_EQ(applied.EditState, 3);
    EXPECT_EQ(Labels()[0], L"YO7787(적용)");
    EXPECT_FALSE(Grid().FindProperty(Grid_::PROP_NICK_NAME)->IsModified());
}

// Only four decimal numbers 0-255 are an address, in either grid: anything else is
// refused with a message that says what an address looks like, and the default
// address takes its place (the text never reaches the instance).
TEST_F(EditorDialog, AnAddressThatIsNotADottedQuadIsRefused)
{
    const struct
    {
        const wchar_t* typed;
        bool taken;
    } rows[] = {
        { L"127.0.0.31", true },
        { L"192.168.0.10", true },
        { L"0.0.0.0", true },
        { L"192.168.0.300", false },
        { L"1", false },
        { L"127.1", false },
        { L"0127.0.0.1", false },      // octal to the sockets library: 87.0.0.1
        { L"192.068.0.10", false },
        { L"0x7f.0.0.1", false },
        { L"10.0.0.1.", false },
        { L"", false },
    };
    WriteInstanceFile(InstanceDocument({ InstanceRecord(0, "ZYR-QT", "QT7658TK", UUID_A) }));
    OpenEditor();
    ShowItem(DeviceItems()[0]);
    for (const auto& row : rows)
    {
        SCOPED_TRACE(NarrowText(row.typed));
        m_answerer->boxes.clear();
        TypeValue(Grid(), Grid_::PROP_UDP, L"127.0.0.99");   // a change each time
        m_answerer->boxes.clear();
        TypeValue(Grid(), Grid_::PROP_UDP, row.typed);
        const CString kept = row.taken ? CString(row.typed) : CString(L"169.254.0.0");
        EXPECT_EQ(ValueText(Grid(), Grid_::PROP_UDP), kept);
        ClickButton(Dlg(), IDC_APPLY);
        EXPECT_EQ(WidenText(GetInstanceList()[0].Udp.Address), kept);
        if (row.taken)
        {
            EXPECT_TRUE(m_answerer->boxes.empty()) << m_answerer->Describe();
            continue;
        }
        ASSERT_EQ(m_answerer->boxes.size(), 1u) << m_answerer->Describe();
        const std::wstring& text = m_answerer->boxes[0].text;
        EXPECT_EQ(text.find(std::wstring(L"'") + row.typed + L"'값은 IP형식에 맞지 않습니다."), 0u) << NarrowText(text.c_str());
        EXPECT_NE(text.find(L"0에서 255까지의 10진수 네 개"), std::wstring::npos);
        EXPECT_NE(text.find(L"Default값(169.254.0.0)으로 변경합니다."), std::wstring::npos);
    }

    // The add dialog reads addresses alike.
    OpenAddDialog();
    m_answerer->boxes.clear();
    TypeValue(AddGrid(), Grid_::PROP_UDP, L"010.0.0.1");
    EXPECT_EQ(m_answerer->boxes.size(), 1u) << m_answerer->Describe();
    EXPECT_EQ(ValueText(AddGrid(), Grid_::PROP_UDP), L"169.254.0.0");
}

TEST_F(EditorDialog, ApplyRules)
{
    WriteInstanceFile(InstanceDocument({ InstanceRecord(0, "XE/XU9x9", "XE7699", UUID_A), InstanceRecord(1, "ZYR-QV", "QV6636TK", NIL_UUID) }));
    OpenEditor();
    {
        SCOPED_TRACE("a tile count that changes clears Active and keeps the first tiles");
        CDeviceInstanceEx& instance = GetInstanceList()[0];
        instance.Rect.Counts = 8;
        instance.Rect.Rects.assign(8, Gdiplus::RectF(1, 2, 3, 4));
        instance.Rect.Rects[3] = Gdiplus::RectF(9, 9, 9, 9);
        ShowItem(DeviceItems()[0]);
        ClickButton(Dlg(), IDC_APPLY);
        EXPECT_EQ(instance.Rect.Active, 1) << "8 applied over 8";
        ChooseOption(Grid(), Grid_::PROP_RECT, L"4");
        ClickButton(Dlg(), IDC_APPLY);
        EXPECT_EQ(instance.Rect.Active, 0);
        ASSERT_EQ(instance.Rect.Rects.size(), 4u);
        EXPECT_EQ(instance.Rect.Rects[3].X, 9.0f);
    }
    {
        SCOPED_TRACE("applied unchanged: the mark goes");
        ShowItem(DeviceItems()[1]);
        TypeValue(Grid(), Grid_::PROP_NICK_NAME, L"x");
        TypeValue(Grid(), Grid_::PROP_NICK_NAME, L"");
        EXPECT_EQ(Labels()[1], L"QV6636TK(수정)");
        ClickButton(Dlg(), IDC_APPLY);
        EXPECT_EQ(Labels()[1], L"QV6636TK");
        EXPECT_EQ(GetInstanceList()[1].EditState, 0);
    }
    {
        SCOPED_TRACE("an added instance keeps its mark");
        OpenAddDialog();
        ChooseOption(AddGrid(), Grid_::PROP_DEVICE_NAME, L"ZYR-QT");
        ClickButton(Dlg().GetAddDialog(), IDOK);
        ClickButton(Dlg(), IDC_APPLY);
        EXPECT_EQ(GetInstanceList().back().DeviceType, "QT7658TK");
        EXPECT_EQ(GetInstanceList().back().EditState, 1);
        EXPECT_EQ(Labels().back(), L"QT7658TK(추가)");
    }
}

TEST_F(EditorDialog, UuidResetTakesEffectOnApply)
{
    WriteInstanceFile(InstanceDocument({ InstanceRecord(0, "ZYR-QT", "QT7658TK", UUID_A), InstanceRecord(1, "ZYR-QV", "QV6636TK", NIL_UUID) }));
    OpenEditor();
    ShowItem(DeviceItems()[1]);
    ClickButton(Dlg(), IDC_RESET_UUID);
    EXPECT_EQ(GetInstanceList()[1].EditState, 0) << "a nil UUID is not reset again";
    EXPECT_EQ(Labels()[1], L"QV6636TK");

    ShowItem(DeviceItems()[0]);
    ClickButton(Dlg(), IDC_RESET_UUID);
    EXPECT_EQ(Labels()[0], L"QT7658TK(수정)");
    EXPECT_EQ(ValueText(Grid(), Grid_::PROP_UUID), CString(NIL_UUID));
    EXPECT_EQ(GetInstanceList()[0].GetUuidString(), UUID_A);
    ClickButton(Dlg(), IDC_APPLY);
    EXPECT_EQ(GetInstanceList()[0].GetUuidString(), NIL_UUID);
    EXPECT_EQ(Labels()[0], L"QT7658TK(적용)");
}

TEST_F(EditorDialog, DeleteRemovesTheItemsOwnInstanceOnly)
{
    // Two instances made alike by hand: the same number and a nil UUID.
    WriteInstanceFile(InstanceDocument({ InstanceRecord(0, "ZYR-QT", "QT7658TK", UUID_A),
                                         InstanceRecord(1, "ZYR-QV", "QV6636TK", NIL_UUID, "first"),
                                         InstanceRecord(1, "ZYR-QV", "QV6606TK", NIL_UUID, "second") }));
    OpenEditor();
    m_answerer->Answer(IDNO);
    RightClick(DeviceItems()[2], { VK_DOWN, VK_RETURN });
    EXPECT_EQ(GetInstanceList().size(), 3u) << "answered No";
    EXPECT_EQ(MenuTexts(Tree().m_menuDevice), (std::vector<CString>{ L"Delete", L"All Delete" }));

    m_answerer->Answer(IDYES);
    RightClick(DeviceItems()[1], { VK_DOWN, VK_RETURN });
    EXPECT_EQ(MenuTexts(Tree().m_menuDevice), (std::vector<CString>{ L"Delete", L"All Delete" }));
    ASSERT_EQ(GetInstanceList().size(), 2u);
    EXPECT_EQ(GetInstanceList()[1].NickName, "second");
    EXPECT_EQ(Labels(), (std::vector<CString>{ L"QT7658TK", L"QV6606TK" }));
    EXPECT_EQ(Tree().m_hCurrentItem, DeviceItems().back());
    EXPECT_FALSE(Dlg().IsApplyEnabled());
    EXPECT_EQ(m_answerer->boxes.at(0).text, L"해당 Device Instance를 삭제하시겠습니까?");
}

TEST_F(EditorDialog, NewNumbersAfterADeleteStayUnique)
{
    WriteInstanceFile(InstanceDocument({ InstanceRecord(0, "ZYR-QT", "QT7658TK", UUID_A), InstanceRecord(1, "ZYR-QV", "QV6636TK", NIL_UUID),
                                         InstanceRecord(2, "DigitalAmp", "YO7787", NIL_UUID) }));
    OpenEditor();
    m_answerer->Answer(IDYES);
    RightClick(DeviceItems()[0], { VK_DOWN, VK_RETURN });
    ASSERT_EQ(GetInstanceList().size(), 2u);
    OpenAddDialog();
    ChooseOption(AddGrid(), Grid_::PROP_DEVICE_NAME, L"ZYR-QV");
    ClickButton(Dlg().GetAddDialog(), IDOK);
    ASSERT_EQ(GetInstanceList().size(), 3u);
    EXPECT_EQ(GetInstanceList().back().Instance, 3);
}

TEST_F(EditorDialog, RightClickOnAnItemThatIsNotSelectedShowsNoMenu)
{
    WriteInstanceFile(InstanceDocument({ InstanceRecord(0, "ZYR-QT", "QT7658TK", UUID_A), InstanceRecord(1, "ZYR-QV", "QV6636TK", NIL_UUID) }));
    OpenEditor();
    Tree().SelectItem(DeviceItems()[0]);
    RightClick(DeviceItems()[1], {}, false, false);
    EXPECT_EQ(m_answerer->menus, 0);
    RightClick(DeviceItems()[1], { VK_ESCAPE });
    EXPECT_EQ(m_answerer->menus, 1);
    EXPECT_EQ(GetInstanceList().size(), 2u);
}

TEST_F(EditorDialog, AllDeleteThenOkRemovesTheFile)
{
    WriteInstanceFile(InstanceDocument({ InstanceRecord(0, "ZYR-QT", "QT7658TK", UUID_A), InstanceRecord(1, "ZYR-QV", "QV6636TK", NIL_UUID) }));
    OpenEditor();
    m_answerer->Answer(IDYES);
    RightClick(DeviceItems()[0], { VK_DOWN, VK_DOWN, VK_RETURN });
    ASSERT_EQ(m_answerer->boxes.size(), 1u) << m_answerer->Describe();
    EXPECT_EQ(m_answerer->boxes[0].text, L"전체 Device Instance를 삭제하시겠습니까?");
    EXPECT_TRUE(GetInstanceList().empty());
    EXPECT_TRUE(DeviceItems().empty());
    EXPECT_EQ(Tree().m_hCurrentItem, (HTREEITEM)NULL);
    ClickButton(Dlg(), IDC_APPLY);   // nothing to apply to
    ClickButton(Dlg(), IDOK);
    EXPECT_FALSE(InstanceFileExists());
}

TEST_F(EditorDialog, ScreenshotsWithADropDownOpen)
{
    WriteInstanceFile(Fixture(L"device_instance.qdn"));
    OpenEditor(true);
    Dlg().SetWindowPos(&CWnd::wndTop, 40, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    ShowItem(DeviceItems()[0]);
    TypeValue(Grid(), Grid_::PROP_NICK_NAME, L"무대 왼쪽");
    int hangul = 0;
    EXPECT_EQ("", HangulBoxesIn(Dlg().m_hWnd, &hangul)) << "the dialog's Korean captions";
    EXPECT_GE(hangul, 9);   // Uuid 초기화, 확인, 취소, 적용
    RECT dialog, list, area;
    Dlg().RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    Dlg().GetWindowRect(&dialog);
    EXPECT_TRUE(SaveScreenArea(dialog, L"editor_main_dialog.png"));
    // The tree's two menus, open: the root's and a device's.
    m_answerer->MenuPicture(L"editor_menu_root.png");
    RightClick(Tree().GetRootItem(), { VK_ESCAPE });
    m_answerer->MenuPicture(L"editor_menu_device.png");
    RightClick(DeviceItems()[0], { VK_ESCAPE });
    ShowItem(DeviceItems()[0]);

    ClickValue(Grid(), Grid_::PROP_DEVICE_TYPE);
    CWnd* combo = Grid().GetInPlaceWnd();
    ASSERT_NE(combo, (CWnd*)NULL);
    COMBOBOXINFO info = {};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(::GetComboBoxInfo(combo->m_hWnd, &info));
    ASSERT_TRUE(PumpUntilDone([&] { return ::IsWindowVisible(info.hwndList) != FALSE; }, 5000)) << "the list opens";
    Dlg().RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    ::RedrawWindow(info.hwndList, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME);
    Dlg().GetWindowRect(&dialog);
    ::GetWindowRect(info.hwndList, &list);
    ::UnionRect(&area, &dialog, &list);
    EXPECT_TRUE(SaveScreenArea(area, L"editor_main_dropdown.png"));
    combo->PostMessage(WM_KEYDOWN, VK_ESCAPE, 1);
    PumpPending();

    // The command of the root's menu (the menu itself is driven in the tests above).
    Dlg().SendMessage(WM_COMMAND, ID_INSTANCE_ADD, 0);
    ASSERT_NE(Dlg().GetAddDialog().GetSafeHwnd(), (HWND)NULL);
    Dlg().GetAddDialog().SetWindowPos(&CWnd::wndTop, 500, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    ChooseOption(AddGrid(), Grid_::PROP_DEVICE_NAME, L"ActiveSpeaker");
    Dlg().GetAddDialog().RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    Dlg().GetAddDialog().GetWindowRect(&dialog);
    EXPECT_TRUE(SaveScreenArea(dialog, L"editor_add_dialog.png"));
    EXPECT_EQ("", HangulBoxesIn(Dlg().GetAddDialog().m_hWnd)) << "the add dialog's Korean captions";
    ClickValue(AddGrid(), Grid_::PROP_DEVICE_TYPE);
    combo = AddGrid().GetInPlaceWnd();
    ASSERT_NE(combo, (CWnd*)NULL);
    ASSERT_TRUE(::GetComboBoxInfo(combo->m_hWnd, &info));
    ASSERT_TRUE(PumpUntilDone([&] { return ::IsWindowVisible(info.hwndList) != FALSE; }, 5000));
    Dlg().GetAddDialog().RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    ::RedrawWindow(info.hwndList, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME);
    Dlg().GetAddDialog().GetWindowRect(&dialog);
    ::GetWindowRect(info.hwndList, &list);
    ::UnionRect(&area, &dialog, &list);
    EXPECT_TRUE(SaveScreenArea(area, L"editor_add_dropdown.png"));
}
