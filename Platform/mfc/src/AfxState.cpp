// Thread state and handle maps of the framework.
#include "AfxState.h"
#include "afxcmn.h"
#include <mutex>

namespace
{
thread_local AfxThreadState* t_pState = NULL;
thread_local bool t_bStateGone = false;

struct StateHolder
{
    ~StateHolder()
    {
        delete t_pState;
        t_pState = NULL;
        t_bStateGone = true;
    }
};
thread_local StateHolder t_holder;

struct WndMap
{
    CRITICAL_SECTION lock;
    std::unordered_map<HWND, CWnd*> wnds;
    std::unordered_map<HMENU, CMenu*> menus;
    std::unordered_map<HGDIOBJ, CGdiObject*> gdi;
    std::unordered_map<HDC, CDC*> dcs;
    WndMap() { ::InitializeCriticalSection(&lock); }
    ~WndMap() { ::DeleteCriticalSection(&lock); }
};

WndMap& Map()
{
    static WndMap map;
    return map;
}

struct MapLock
{
    MapLock() { ::EnterCriticalSection(&Map().lock); }
    ~MapLock() { ::LeaveCriticalSection(&Map().lock); }
};
}

AfxThreadState& AfxGetThreadState()
{
    if (t_pState == NULL)
    {
        t_pState = new AfxThreadState;
        if (!t_bStateGone)
            (void)&t_holder;  // makes sure the holder (and its clean-up) exists for this thread
    }
    return *t_pState;
}

AfxThreadState::~AfxThreadState()
{
    for (auto& e : tempWnds)
    {
        e.second->m_hWnd = NULL;
        delete e.second;
    }
    for (auto& e : tempGdi)
    {
        e.second->m_hObject = NULL;
        delete e.second;
    }
    for (auto& e : tempDCs)
    {
        e.second->m_hDC = e.second->m_hAttribDC = NULL;
        delete e.second;
    }
    for (auto& e : tempMenus)
    {
        e.second->m_hMenu = NULL;
        delete e.second;
    }
    if (hHookOldCbtFilter)
        ::UnhookWindowsHookEx(hHookOldCbtFilter);
}

void AfxDeleteTempMaps()
{
    CWnd::DeleteTempMap();
    CGdiObject::DeleteTempMap();
    CDC::DeleteTempMap();
    CMenu::DeleteTempMap();
    CImageList::DeleteTempMap();
}

CWnd* AfxLookupPermanentWnd(HWND hWnd)
{
    MapLock lock;
    auto it = Map().wnds.find(hWnd);
    return it == Map().wnds.end() ? NULL : it->second;
}

BOOL AfxAddPermanentWnd(HWND hWnd, CWnd* pWnd)
{
    MapLock lock;
    return Map().wnds.emplace(hWnd, pWnd).second;
}

void AfxRemovePermanentWnd(HWND hWnd, CWnd* pWnd)
{
    MapLock lock;
    auto it = Map().wnds.find(hWnd);
    if (it != Map().wnds.end() && it->second == pWnd)
        Map().wnds.erase(it);
}

std::vector<std::pair<HWND, CWnd*>> AfxPermanentWnds()
{
    MapLock lock;
    return std::vector<std::pair<HWND, CWnd*>>(Map().wnds.begin(), Map().wnds.end());
}

CMenu* AfxLookupPermanentMenu(HMENU hMenu)
{
    MapLock lock;
    auto it = Map().menus.find(hMenu);
    return it == Map().menus.end() ? NULL : it->second;
}

BOOL AfxAddPermanentMenu(HMENU hMenu, CMenu* pMenu)
{
    MapLock lock;
    return Map().menus.emplace(hMenu, pMenu).second;
}

void AfxRemovePermanentMenu(HMENU hMenu, CMenu* pMenu)
{
    MapLock lock;
    auto it = Map().menus.find(hMenu);
    if (it != Map().menus.end() && it->second == pMenu)
        Map().menus.erase(it);
}

namespace
{
template<typename K, typename V> V* Lookup(std::unordered_map<K, V*>& map, K key)
{
    MapLock lock;
    auto it = map.find(key);
    return it == map.end() ? NULL : it->second;
}

// A handle can be owned by one object at a time; the newest binding counts (a stock object may
// be wrapped by several objects).
template<typename K, typename V> void Add(std::unordered_map<K, V*>& map, K key, V* value)
{
    MapLock lock;
    map[key] = value;
}

template<typename K, typename V> void Remove(std::unordered_map<K, V*>& map, K key, V* value)
{
    MapLock lock;
    auto it = map.find(key);
    if (it != map.end() && it->second == value)
        map.erase(it);
}
}

CGdiObject* AfxLookupPermanentGdi(HGDIOBJ hObject) { return Lookup(Map().gdi, hObject); }
void AfxAddPermanentGdi(HGDIOBJ hObject, CGdiObject* pObject) { Add(Map().gdi, hObject, pObject); }
void AfxRemovePermanentGdi(HGDIOBJ hObject, CGdiObject* pObject) { Remove(Map().gdi, hObject, pObject); }
CDC* AfxLookupPermanentDC(HDC hDC) { return Lookup(Map().dcs, hDC); }
void AfxAddPermanentDC(HDC hDC, CDC* pDC) { Add(Map().dcs, hDC, pDC); }
void AfxRemovePermanentDC(HDC hDC, CDC* pDC) { Remove(Map().dcs, hDC, pDC); }

void AfxInitCommonControlsOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        INITCOMMONCONTROLSEX icc;
        icc.dwSize = sizeof(icc);
        icc.dwICC = ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_DATE_CLASSES | ICC_USEREX_CLASSES |
                    ICC_COOL_CLASSES | ICC_INTERNET_CLASSES | ICC_LINK_CLASS;
        ::InitCommonControlsEx(&icc);
    });
}
