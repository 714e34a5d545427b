// The task-bar menu: ten buttons showing one page of the menu table; a press
// changes the menu page (enabling the client pages it works on), closes the
// program or sends a command to the selected client page.
#include "OrmixDlg.h"

#include "AppServices.h"
#include "DSPDeviceAgent.h"
#include "DeviceViewRouting.h"
#include "MenuPageTable.h"
#include "ModelRules.h"
#include "ViewMessages.h"

namespace
{
void SetChildren(MenuPageButton& record, std::initializer_list<int> children)
{
    for (int& c : record.children)
        c = -1;
    int i = 0;
    for (int c : children)
        record.children[i++] = c;
}

bool HasFocusIn(CWnd& canvas)
{
    HWND focus = ::GetFocus();
    return focus != NULL && canvas.GetSafeHwnd() != NULL && (focus == canvas.m_hWnd || ::IsChild(canvas.m_hWnd, focus));
}
}  // namespace

void COrmixDlg::LoadMenuPage(int page)
{
    // A page outside the table leaves the task bar as it is.
    if (FindMenuRecord(page, 0) == NULL)
        return;
    // Ten captions and tooltips, one layout of the task bar: at every page
    // switch a layout per caption cost tens of milliseconds.
    m_tabTaskbar.BeginUpdate();
    for (int b = 0; b < kMenuButtonsPerPage; ++b)
    {
        const MenuPageButton* record = FindMenuRecord(page, b);
        HTAB tab = m_tabTaskbar.GetTab(b);
        if (tab == NULL || record == NULL)
            continue;
        m_tabTaskbar.SetTabText(tab, record->label);
        m_tabTaskbar.SetTabTextAlias(tab, record->key);
        m_tabTaskbar.SetTabTooltipText(tab, record->label);
        m_tabTaskbar.Disable(tab, IsDisabledMenuLabel(record->label));
        if (HWND wnd = m_tabTaskbar.GetTabWnd(tab))
        {
            ::EnableWindow(wnd, TRUE);
            ::ShowWindow(wnd, SW_SHOW);
        }
    }
    // The highlight shows the page's function, not the place last pressed: on
    // a new page nothing is pressed yet, and the home page's function is "Home".
    if (page != m_nMenuPage)
        m_tabTaskbar.MarkSel(page == 0 ? m_tabTaskbar.GetTab(0) : NULL);
    m_nMenuPage = page;
    m_tabTaskbar.EndUpdate();
    m_tabTaskbar.Update(true);
}

void COrmixDlg::ShowGroupMenu(BOOL keep)
{
    if (!keep)
        LoadMenuPage(6);
    m_tabTaskbar.Update(true);
}

void COrmixDlg::DispatchMenuCommand(int page, int button)
{
    HTAB selected = m_tabClient.GetSel();
    const int index = selected != NULL ? m_tabClient.GetIndex(selected) : -1;
    for (size_t j = 0; j < m_tabbarList.GetCount(); ++j)
    {
        CTabbarElement element;
        if (static_cast<int>(j) != index || !m_tabbarList.FindById(m_tabbarList.GetAt(j)->m_nId, element))
            continue;
        if (element.m_hTab != NULL && element.m_pWnd != NULL && element.m_pWnd->GetSafeHwnd() != NULL)
            element.m_pWnd->SendMessage(UWM_MENU_COMMAND, static_cast<WPARAM>(index), MAKELPARAM(page, button));
    }
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (page != 2 || agent == NULL)
        return;
    const CDeviceInstanceEx device = agent->FindDeviceInstance(agent->m_nSelectedInstance);
    if (device.Instance == -1 || device.ConnectionState == 0)
        return;
    if (button == 3)
        agent->ReadAllDSP(device);
    else if (button == 4)
        agent->WriteAllDSP(device);
}

void COrmixDlg::OnMenuButton(int button) { PressMenuButton(button, false); }
void COrmixDlg::OnMenuButtonSpeaker(int button) { PressMenuButton(button, true); }

void COrmixDlg::PressMenuButton(int button, bool speaker)
{
    const int page = m_nMenuPage;
    MenuPageButton* record = FindMenuRecord(page, button);
    if (record == NULL)
        return;
    int target = record->target;
    CDSPDeviceAgent* agent = GetDeviceAgent();
    const bool admin = GetAdminMode() != 0;
    if (page == 0 && button == 3)
    {
        SetChildren(*record, {});
        if (agent != NULL)
        {
            const int channel = agent->m_nSelectedChannel;
            const std::string selectedFamily = agent->FindDeviceInstance(agent->m_nSelectedInstance).DeviceName;
            // The pages of the channel the user picked last, not those of the
            // device whose pages were shown before it.
            const std::string family = selectedFamily.empty() ? m_curDevice.DeviceName : selectedFamily;
            if (!speaker)
            {
                if (IsOutputSideChannel(family, channel))
                    SetChildren(*record, {3, 4, 5, 8});
                else
                    SetChildren(*record, {2, 6, 7});
                target = GetChannelMenuPage(family, channel);
            }
            else if (admin && IsOutputChannel(selectedFamily, channel))
            {
                SetChildren(*record, {-1, 8, 4});
                target = 23;
            }
            else
            {
                SetChildren(*record, {7});
                target = 21;
            }
        }
    }
    else if (page == 0 && button == 8)
    {
        target = speaker ? 24 : 17;
    }
    else if (page == 0 && button == 9)
    {
        DestroyModelessPopups();
        SendMessage(WM_CLOSE);
        return;
    }
    else if (page == 6 && button == 4)
    {
        SetChildren(*record, {});
        const DeviceTileList tiles = GetGroupTiles(GetCurrentTabAlias());
        if (speaker && !admin)
        {
            SetChildren(*record, {7});
            target = 21;
        }
        else if (!tiles.empty())
        {
            CDeviceInstanceEx device;
            int channel = 0, kind = 0;
            const int memberKind = GetSelectedGroupMember(device, channel, kind, static_cast<int>(tiles.size()));
            if (!speaker && memberKind == 0)
                SetChildren(*record, {2, 6, 7}), target = 15;
            else if (!speaker && (memberKind == 2 || memberKind == 5))
                SetChildren(*record, {3, 4, 5, 8}), target = 16;
            else if (speaker && memberKind == 3)
                SetChildren(*record, {7}), target = 21;
            else if (speaker && memberKind == 4)
                SetChildren(*record, {-1, 8, 4}), target = 23;
        }
    }
    if (page != 0 && target == page)
    {
        DispatchMenuCommand(page, button);
        m_tabClient.Update(true);
        m_tabTaskbar.Update(true);
        return;
    }
    OnPageChange(*record, target, speaker);
}

void COrmixDlg::OnPageChange(const MenuPageButton& record, int target, bool speaker)
{
    // A target still undecided (no device manager, a group without members or
    // of an unexpected kind) has no page in the table: the menu stays.
    if (FindMenuRecord(target, 0) == NULL)
    {
        m_tabClient.Update(true);
        m_tabTaskbar.Update(true);
        return;
    }
    const int page = record.page;
    const int button = record.button;
    const bool levelButton = (page == 0 && button == 3) || (page == 6 && button == 4);
    DisableAllTabs();
    CDSPDeviceAgent* agent = GetDeviceAgent();
    const CDeviceInstanceEx device =
        agent != NULL ? agent->FindDeviceInstance(agent->m_nSelectedInstance) : CDeviceInstanceEx();
    if (agent != NULL && device.Instance != -1)
    {
        int channel = agent->m_nSelectedChannel;
        if (!speaker && IsOutputSideChannel(device.DeviceName, channel))
            channel = ToOutputIndex(device.DeviceName, channel);
        const int side = agent->m_nSelectedSide;
        const DeviceTileList tiles = GetGroupTiles(GetCurrentTabAlias());
        const bool groupMembers = IsGroupSelected() && !tiles.empty();
        for (int k : record.children)
        {
            if (k == -1)
                continue;
            CTabbarElement element;
            const bool found = m_tabbarList.FindById(k, element);
            if (found && element.m_hTab != NULL)
            {
                if (!speaker && page == 6 && button == 4 && groupMembers)
                {
                    if (element.m_strAlias.CompareNoCase(L"Input / Level") == 0)
                        m_formLevelInput.SetGroupMembers(tiles);
                    else if (element.m_strAlias.CompareNoCase(L"Output / Level") == 0)
                        m_formLevelOutput.SetGroupMembers(tiles);
                }
                EnableTabAndRefresh(element.m_strAlias, device, channel, side);
                if (element.m_strAlias == L"Main")
                {
                    m_tabClient.SetSel(element.m_hTab);
                    std::vector<HTAB> groups;
                    GetGroupTabs(groups);
                    for (HTAB tab : groups)
                        m_tabClient.Disable(tab, false);
                }
            }
            if (found && element.m_strAlias == L"Main")
            {
                if (IsGroupSelected() && page != 6 && target == 0)
                {
                    // "Home" and the Exit buttons lead back to the group being worked on.
                    target = 6;
                    m_tabbarList.SelectByAlias(GetCurrentTabAlias(), &m_tabClient);
                }
                else if (!HasFocusIn(m_formMain.Canvas()) && m_formMain.Canvas().GetSafeHwnd() != NULL)
                {
                    m_formMain.Canvas().SetFocus();
                }
            }
            else if (found && !speaker && page == 6 && button == 4)
            {
                if (element.m_strAlias == L"Input / Level" && !HasFocusIn(m_formLevelInput.Canvas()))
                    m_tabbarList.SelectByAlias(L"Input / Level", &m_tabClient);
                else if (element.m_strAlias == L"Output / Level" && !HasFocusIn(m_formLevelOutput.Canvas()))
                    m_tabbarList.SelectByAlias(L"Output / Level", &m_tabClient);
            }
            else if (found && speaker && levelButton)
            {
                if (element.m_strAlias == L"Output Peq" && !HasFocusIn(m_formOutputPeq.Canvas()))
                {
                    m_tabbarList.SelectByAlias(L"Output Peq", &m_tabClient);
                    if (groupMembers)
                        m_formOutputPeq.SetGroupMembers(tiles);
                }
                else if (element.m_strAlias == L"Input Peq" && !HasFocusIn(m_formInputPeq.Canvas()))
                {
                    m_tabbarList.SelectByAlias(L"Input Peq", &m_tabClient);
                    if (groupMembers)
                        m_formInputPeq.SetGroupMembers(tiles);
                }
            }
            DispatchMenuCommand(page, button);
        }
    }
    LoadMenuPage(target);
    m_tabClient.Update(true);
    m_tabTaskbar.Update(true);
}
