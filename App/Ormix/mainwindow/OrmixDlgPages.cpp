// Which client pages a selection opens: a page picked in the client tab
// control, a device channel opened from the device list, or the page set of
// the device list and of a new group.
#include "OrmixDlg.h"

#include "AppServices.h"
#include "DSPDeviceAgent.h"
#include "DeviceViewRouting.h"
#include "ModelRules.h"

namespace
{
// The menu page of each client page of the amplifier and processor models;
// page 3 is chosen by the selected device.
const int PAGE_MENUS[9] = {0, 10, 15, -1, 12, 14, 13, 11, 11};
}  // namespace

void COrmixDlg::OnPageSelected(int page)
{
    if (page >= 2 && page <= 8 && IsGroupSelected())
    {
        const DeviceTileList tiles = GetGroupTiles(GetCurrentTabAlias());
        if (!tiles.empty())
            PageOf(page)->SetGroupMembers(tiles);
    }
    if (page == 3)
        LoadOutputMenuPage();
    else if (page >= 0 && page <= 8)
        LoadMenuPage(PAGE_MENUS[page]);
    m_tabTaskbar.Update(true);
}

void COrmixDlg::OnPageSelectedSpeaker(int page)
{
    const bool admin = GetAdminMode() != 0;
    auto withMembers = [&](CBlockPage& target, int menu) {
        if (IsGroupSelected())
        {
            const DeviceTileList tiles = GetGroupTiles(GetCurrentTabAlias());
            if (!tiles.empty())
                target.SetGroupMembers(tiles);
        }
        LoadMenuPage(menu);
    };
    if (page == 0)
        LoadMenuPage(0);
    else if (page == 1)
        LoadMenuPage(10);
    else if (page == 7)
        withMembers(m_formInputPeq, 21);
    else if (admin && page == 4)
        withMembers(m_formCrossover, 22);
    else if (admin && page == 8)
        withMembers(m_formOutputPeq, 23);
    m_tabTaskbar.Update(true);
}

void COrmixDlg::SwitchTabSet(int set)
{
    // Only the device list's set (0) and a group's (4) exist.
    if (set != 0 && set != 4)
        return;
    DisableAllTabs();
    EnableTab(L"Main");
    if (set == 0)
    {
        if (HTAB main = m_tabbarList.GetTabByAlias(L"Main"))
        {
            m_tabClient.SetSel(main);
            OnPageSelected(m_tabClient.GetIndex(main));
        }
    }
    CString lastGroup;
    for (size_t i = 0; i < m_tabbarList.GetCount(); ++i)
    {
        const CTabbarElement* e = m_tabbarList.GetAt(i);
        if (e->m_strAlias.Find(GetGroupKeyword()) < 0)
            continue;
        EnableTab(e->m_strAlias);
        lastGroup = e->m_strAlias;
    }
    if (set == 4 && !lastGroup.IsEmpty())
    {
        if (HTAB tab = m_tabbarList.GetTabByAlias(lastGroup))
        {
            m_tabClient.SetSel(tab);
            OnPageSelected(m_tabClient.GetIndex(tab));
        }
    }
    m_tabClient.Update(true);
}

void COrmixDlg::ShowChannelPages(int side, const CDeviceInstanceEx& device, int channel, int dbIndex)
{
    m_curDevice = device;
    if (side != 0 && side != 1)
        return;
    DisableAllTabs();
    const DeviceTileList tiles = IsGroupSelected() ? GetGroupTiles(GetCurrentTabAlias()) : DeviceTileList();
    if (side == 0)
    {
        for (LPCWSTR alias : {L"Input / Level", L"Geq", L"Input Peq"})
            EnableTabAndRefresh(alias, device, channel, dbIndex);
        if (!tiles.empty())
            m_formLevelInput.SetGroupMembers(tiles);
        LoadMenuPage(15);
        m_tabTaskbar.Update(true);
        m_tabbarList.SelectByAlias(L"Input / Level", &m_tabClient);
    }
    else
    {
        for (LPCWSTR alias : {L"Output / Level", L"Crossover", L"Limiter", L"Output Peq"})
            EnableTabAndRefresh(alias, device, channel, dbIndex);
        if (!tiles.empty())
            m_formLevelOutput.SetGroupMembers(tiles);
        LoadOutputMenuPage();
        m_tabTaskbar.Update(true);
        m_tabbarList.SelectByAlias(L"Output / Level", &m_tabClient);
    }
    m_tabClient.Update(true);
    if (HWND bar = m_tabTaskbar.GetTabWnd(m_tabTaskbar.GetTab(0)))
    {
        ::EnableWindow(bar, TRUE);
        ::ShowWindow(bar, SW_SHOW);
    }
    m_tabTaskbar.Update(true);
}

void COrmixDlg::ShowSpeakerChannelPages(int mode, const CDeviceInstanceEx& device, int channel, int dbIndex)
{
    m_curDevice = device;
    if (mode != 0)
        return;
    DisableAllTabs();
    const bool output = IsOutputChannel(device.DeviceName, channel) != FALSE;
    if (output)
    {
        EnableTabAndRefresh(L"Output Peq", device, channel, dbIndex);
        EnableTabAndRefresh(L"Crossover", device, channel, dbIndex);
        m_tabbarList.SelectByAlias(L"Output Peq", &m_tabClient);
    }
    else
    {
        EnableTabAndRefresh(L"Input Peq", device, channel, dbIndex);
        m_tabbarList.SelectByAlias(L"Input Peq", &m_tabClient);
    }
    OnPageSelectedSpeaker(output ? 8 : 7);
    m_tabClient.Update(true);
    if (HWND bar = m_tabTaskbar.GetTabWnd(m_tabTaskbar.GetTab(0)))
    {
        ::EnableWindow(bar, TRUE);
        ::ShowWindow(bar, SW_SHOW);
    }
    m_tabTaskbar.Update(true);
}
