// The main window's client tabs: the nine fixed pages and one tab per device
// group, each with its element in the tab list, and what happens when the
// user selects a tab of either tab control.
#include "OrmixDlg.h"

#include <rpc.h>

#include <algorithm>

#include "AppServices.h"
#include "DSPDeviceAgent.h"
#include "DeviceViewRouting.h"
#include "GroupTileMap.h"
#include "Loggable.h"
#include "ModelRules.h"
#include "ViewMessages.h"

namespace
{
struct FixedPage
{
    LPCWSTR name;
    LPCWSTR logName;  // as the creation's error line names it
};
const FixedPage FIXED_PAGES[] = {
    {L"Main", L"Main"},           {L"Preset", L"Preset"},       {L"Input / Level", L"Input Level"},
    {L"Output / Level", L"Output Level"}, {L"Crossover", L"Crossover"}, {L"Limiter", L"Limiter"},
    {L"Geq", L"Geq"},             {L"Input Peq", L"Input Peq"}, {L"Output Peq", L"Output Peq"},
};
const int FIXED_PAGE_COUNT = 9;

bool IsGroupAlias(const CString& alias) { return alias.Find(GetGroupKeyword()) >= 0; }

CString Wide(const std::string& narrow)
{
    std::vector<wchar_t> wide(narrow.size() + 2, L'\0');
    if (AnsiToWide(wide.data(), narrow.c_str(), static_cast<int>(wide.size()), CP_THREAD_ACP) == NULL)
        return CString();
    return CString(wide.data());
}

void LogCreateFailure(int id, LPCWSTR what, CException* e)
{
    wchar_t text[1025] = {};
    e->GetErrorMessage(text, 1024);
    CRuntimeClass* kind = e->GetRuntimeClass();
    const CString kindName =
        (kind != NULL && kind->m_lpszClassName != NULL) ? CString(kind->m_lpszClassName) : CString(L"CException");
    CString format;
    format.Format(L"[예외] Unknown %%s exception in CreateTabWindow Id(%d) %s Create - %%s", id, what);
    CLoggable::AddLogLine(5, 0, format, (LPCWSTR)kindName, text);
    e->Delete();
}
}  // namespace

CBlockPage* COrmixDlg::PageOf(int id)
{
    CBlockPage* const pages[] = {&m_formMain,    &m_formPreset, &m_formLevelInput, &m_formLevelOutput, &m_formCrossover,
                                 &m_formLimiter, &m_formGeq,    &m_formInputPeq,   &m_formOutputPeq};
    return id >= 0 && id < FIXED_PAGE_COUNT ? pages[id] : NULL;
}

void COrmixDlg::CreateTabWindow(int id)
{
    // The fixed pages exist with or without a device manager (they drop what
    // needs one); the groups come from the device manager.
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (id < 0 || id > 10 || (agent == NULL && id >= FIXED_PAGE_COUNT))
        return;
    const LPCWSTR what = id < FIXED_PAGE_COUNT ? FIXED_PAGES[id].logName : id == 9 ? L"New Group" : L"Existing Group";
    try
    {
        if (id < FIXED_PAGE_COUNT)
        {
            CBlockPage* page = PageOf(id);
            const LPCWSTR name = FIXED_PAGES[id].name;
            page->CreatePage(&m_tabClient);
            if (page->GetSafeHwnd() != NULL)
            {
                page->SetDlgCtrlID(4000 + id);
                page->SetWindowText(name);
            }
            HTAB tab = m_tabClient.Add(page->GetSafeHwnd(), name, name, -1);
            m_tabbarList.Add(name, name, name, id, page, tab);
            return;
        }
        if (id == 9)
        {
            int groups = 0;
            for (size_t i = 0; i < m_tabbarList.GetCount(); ++i)
                groups += IsGroupAlias(m_tabbarList.GetAt(i)->m_strAlias) ? 1 : 0;
            CString alias, text;
            NewGroupAlias(alias, text);
            SetCurrentTabAlias(alias);
            HTAB tab = m_tabClient.Add(m_formMain.GetSafeHwnd(), text, alias, -1);
            m_tabbarList.Add(alias, text, text, 9 + groups, &m_formMain, tab);
            return;
        }
        // The stored groups: a tab for each one with member tiles on the device list.
        std::vector<CDeviceGroupEx> groups;
        agent->GetDeviceGroups(groups);
        const DeviceTileList tiles = m_formMain.DeviceListTiles();
        DeviceTileList collected;
        CString previousAlias, previousName;
        int k = 0;
        auto flush = [&] {
            GetGroupTileMap().insert(std::make_pair(previousAlias, collected));
            collected.clear();
            HTAB tab = m_tabClient.Add(m_formMain.GetSafeHwnd(), previousName, previousAlias, -1);
            m_tabbarList.Add(previousAlias, previousName, previousName, 10 + k, &m_formMain, tab);
            ++k;
        };
        for (const CDeviceGroupEx& group : groups)
        {
            // A group is recorded under its page's alias as GroupName with the
            // page's text as GroupAlias (AddGroup, RemoveGroupMember and
            // SetGroupAlias all keep it so): the tab takes them back the same
            // way round, so a renamed group keeps both its name and its alias,
            // which alone makes it a group page.
            const CString alias = Wide(group.GroupName);
            const CString name = Wide(group.GroupAlias);
            if (alias != previousAlias && !collected.empty())
                flush();
            const CPropertyGroup& member = group.GroupMember;
            const int listed = member.GetCount();
            for (UXK::CUIObjectButtonDevice* tile : tiles)
            {
                if (tile == NULL)
                    continue;
                CDeviceInstanceEx device;
                int channel = 0, kind = 0;
                GetTileDeviceInstance(tile, device, channel, kind);
                const bool same = device.GetUuidString() == member.Uuid || device.Udp.Address == member.UdpIP;
                bool listedChannel = false;
                for (int c = 0; c < listed; ++c)
                    listedChannel = listedChannel || member.Channels[static_cast<size_t>(c)] == channel;
                if (same && listedChannel && std::find(collected.begin(), collected.end(), tile) == collected.end())
                    collected.push_back(tile);
            }
            previousAlias = alias;
            previousName = name;
        }
        if (!collected.empty())
            flush();
    }
    catch (CException* e)
    {
        LogCreateFailure(id, what, e);
    }
}

void COrmixDlg::NewGroupAlias(CString& alias, CString& text)
{
    for (;;)
    {
        UUID id;
        ::UuidCreate(&id);
        alias.Format(L"%s_%08lx-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x", GetGroupKeyword(),
                     static_cast<unsigned long>(id.Data1), id.Data2, id.Data3, id.Data4[0], id.Data4[1], id.Data4[2],
                     id.Data4[3], id.Data4[4], id.Data4[5], id.Data4[6], id.Data4[7]);
        const GroupTileMap groups = GetGroupTileMap();
        if (groups.find(alias) == groups.end())
            break;
    }
    text.Format(L"%s", GetGroupKeyword());
}

void COrmixDlg::CloseSelectedTab()
{
    HTAB tab = m_tabClient.GetSel();
    if (tab == NULL)
        return;
    const CString alias = m_tabClient.GetTabTextAlias(tab);
    m_tabClient.Delete(tab);
    m_tabbarList.RemoveByAlias(alias);
}

void COrmixDlg::CloseGroupTabs(const std::vector<std::string>& aliases)
{
    for (const std::string& text : aliases)
    {
        const CString alias = Wide(text);
        HTAB tab = m_tabbarList.GetTabByAlias(alias);
        if (tab == NULL)
            continue;
        m_tabClient.Delete(tab);
        m_tabbarList.RemoveByAlias(alias);
    }
}

void COrmixDlg::RenameSelectedTab(CString text)
{
    HTAB tab = m_tabClient.GetSel();
    if (tab != NULL)
    {
        for (size_t i = 0; i < m_tabbarList.GetCount(); ++i)
            if (m_tabbarList.GetAt(i)->m_hTab == tab)
                m_tabbarList.GetAt(i)->m_strText = text;
        m_tabClient.SetTabText(tab, text);
        // The group's records keep their alias (as GroupName) and take the text.
        if (CDSPDeviceAgent* agent = GetDeviceAgent())
            agent->SetGroupAlias(GetCurrentTabAlias(), text);
    }
    m_tabClient.Update(true);
}

CString COrmixDlg::UpdateCurrentTabAlias()
{
    if (HTAB tab = m_tabClient.GetSel())
        SetCurrentTabAlias(m_tabClient.GetTabTextAlias(tab));
    return GetCurrentTabAlias();
}

CWnd* COrmixDlg::GetSelectedTabWindow()
{
    HTAB tab = m_tabClient.GetSel();
    const int index = tab != NULL ? m_tabClient.GetIndex(tab) : -1;
    const CTabbarElement* at = index >= 0 ? m_tabbarList.GetAt(static_cast<size_t>(index)) : NULL;
    CTabbarElement element;
    if (at == NULL || !m_tabbarList.FindById(at->m_nId, element))
        return NULL;
    return element.m_pWnd;
}

CString COrmixDlg::GetSelectedTabText()
{
    HTAB tab = m_tabClient.GetSel();
    return tab != NULL ? m_tabClient.GetTabText(tab) : CString();
}

void COrmixDlg::GetGroupTabs(std::vector<HTAB>& out)
{
    for (size_t i = 0; i < m_tabbarList.GetCount(); ++i)
    {
        const CTabbarElement* e = m_tabbarList.GetAt(i);
        if (IsGroupAlias(e->m_strAlias) && e->m_hTab != NULL)
            out.push_back(e->m_hTab);
    }
}

CString COrmixDlg::GetTabAlias(HTAB tab)
{
    for (size_t i = 0; i < m_tabbarList.GetCount(); ++i)
        if (m_tabbarList.GetAt(i)->m_hTab == tab)
            return m_tabbarList.GetAt(i)->m_strAlias;
    return CString();
}

CString COrmixDlg::GetTabText(HTAB tab)
{
    for (size_t i = 0; i < m_tabbarList.GetCount(); ++i)
        if (m_tabbarList.GetAt(i)->m_hTab == tab)
            return m_tabbarList.GetAt(i)->m_strText;
    return CString();
}

void COrmixDlg::SelectTabByAlias(CString alias)
{
    if (HTAB tab = m_tabbarList.GetTabByAlias(alias))
    {
        m_tabClient.SetSel(tab);
        OnPageSelected(m_tabClient.GetIndex(tab));
    }
    m_tabClient.Update(true);
}

void COrmixDlg::DisableAllTabs()
{
    CTabbarElement element;
    for (const FixedPage& page : FIXED_PAGES)
        if (m_tabbarList.FindByAlias(page.name, element) && element.m_hTab != NULL)
            m_tabClient.Disable(element.m_hTab, true);
    for (size_t i = 0; i < m_tabbarList.GetCount(); ++i)
    {
        const CTabbarElement* e = m_tabbarList.GetAt(i);
        if (IsGroupAlias(e->m_strAlias) && m_tabbarList.FindByAlias(e->m_strAlias, element) && element.m_hTab != NULL)
            m_tabClient.Disable(element.m_hTab, true);
    }
}

void COrmixDlg::EnableTab(LPCWSTR alias)
{
    CTabbarElement element;
    if (m_tabbarList.FindByAlias(alias, element) && element.m_hTab != NULL)
        m_tabClient.Disable(element.m_hTab, false);
}

void COrmixDlg::EnableTabAndRefresh(LPCWSTR alias, const CDeviceInstanceEx& device, int channel, int dbIndex)
{
    CTabbarElement element;
    if (!m_tabbarList.FindByAlias(alias, element) || element.m_hTab == NULL)
        return;
    m_tabClient.Disable(element.m_hTab, false);
    if (element.m_pWnd != NULL && element.m_pWnd->GetSafeHwnd() != NULL)
        element.m_pWnd->SendMessage(UWM_UPDATE_UI_REFRESH, static_cast<WPARAM>(device.Instance),
                                    MAKELPARAM(LOWORD(channel), LOWORD(dbIndex)));
}

HWND COrmixDlg::GetPageWindow(LPCWSTR alias)
{
    CTabbarElement element;
    if (!m_tabbarList.FindByAlias(alias, element) || element.m_pWnd == NULL)
        return NULL;
    return element.m_pWnd->GetSafeHwnd();
}

DeviceTileList COrmixDlg::GetGroupTiles(const CString& alias) const
{
    const GroupTileMap& groups = GetGroupTileMap();
    const auto found = groups.find(alias);
    return found != groups.end() ? found->second : DeviceTileList();
}

void COrmixDlg::OnTabSelected(TabCtrl* ctrl, HTAB tab)
{
    const int index = ctrl->GetIndex(tab);
    const CString text = ctrl->GetTabText(tab);
    const CString alias = ctrl->GetTabTextAlias(tab);
    wchar_t windowText[261] = {};
    if (HWND wnd = ctrl->GetTabWnd(tab))
        ::GetWindowTextW(wnd, windowText, 260);
    const bool client = ctrl == &m_tabClient;
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent != NULL)
    {
        // The kind of the selected group's last member tile; -1 for none.
        auto lastMemberKind = [&]() -> int {
            const DeviceTileList tiles = GetGroupTiles(GetCurrentTabAlias());
            if (tiles.empty())
                return -1;
            CDeviceInstanceEx device;
            int channel = 0, kind = 0;
            return GetSelectedGroupMember(device, channel, kind, static_cast<int>(tiles.size()));
        };
        auto runByKind = [&](int kind, bool page) {
            if (kind == 3 || kind == 4)
                page ? OnPageSelectedSpeaker(index) : OnMenuButtonSpeaker(index);
            else if (kind == 0 || kind == 2 || kind == 5)
                page ? OnPageSelected(index) : OnMenuButton(index);
        };
        if (IsGroupAlias(alias))
        {
            if (client)
            {
                SetCurrentTabAlias(alias);
                CDeviceInstanceEx device;
                int channel = 0, kind = 0;
                SetGroupUdpAddress(GetSelectedGroupUdpAddress(device, channel, kind));
                LoadMenuPage(6);
                m_tabTaskbar.Update(true);
            }
            else
            {
                runByKind(lastMemberKind(), false);
            }
        }
        else if (IsGroupSelected())
        {
            const int kind = lastMemberKind();
            if (kind != -1)
            {
                if (client && alias.Find(L"Main") >= 0)
                {
                    SetCurrentTabAlias(alias);
                    SetGroupUdpAddress(std::string());
                }
                runByKind(kind, client);
            }
        }
        else
        {
            const std::string family = agent->FindDeviceInstance(agent->m_nSelectedInstance).DeviceName;
            if (client)
            {
                if (alias.Find(L"Main") >= 0)
                {
                    SetCurrentTabAlias(alias);
                    SetGroupUdpAddress(std::string());
                }
                OnPageSelectedByFamily(family, index);
            }
            else
            {
                OnMenuButtonByFamily(family, index);
            }
        }
    }
    CLoggable::AddLogLine(5, 0, L"COrmixDlg::OnTabSelected TabCtrl(%x) HTAB(%x) Index(%d) (%s) (%s)",
                          static_cast<unsigned>(reinterpret_cast<UINT_PTR>(ctrl)),
                          static_cast<unsigned>(reinterpret_cast<UINT_PTR>(tab)), index, windowText, (LPCWSTR)text);
}
