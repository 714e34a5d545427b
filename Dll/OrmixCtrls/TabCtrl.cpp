#include "TabCtrl.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "TabCtrlStyle_base.h"

namespace {

const wchar_t kClassName[] = L"OrmixTabCtrl";
const int kTextPadding = 12;  // each side of a caption
const int kOuterGap = 3;      // strip background between the tabs and the control's outer edge
const int kStripInset = 2;    // strip background before the first tab
const int kMinTabWidth = 8;

bool RegisterTabClass()
{
    WNDCLASSW wc = {};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = ::LoadCursorW(NULL, IDC_ARROW);
    wc.lpszClassName = kClassName;
    return AfxRegisterClass(&wc) != FALSE;
}

} // namespace

struct TabCtrl::Tab
{
    HWND wnd = NULL;
    CString text;
    CString alias;
    CString tooltip;
    int image = -1;
    bool disabled = false;
    int width = 0;  // as laid out
    CRect rect;     // as laid out, before clipping to the strip
};

TabCtrlNotify::~TabCtrlNotify() {}
void TabCtrlNotify::OnTabSelected(TabCtrl*, HTAB) {}
void TabCtrlNotify::OnCloseButtonClicked(TabCtrl*, const CRect*, CPoint) {}

BEGIN_MESSAGE_MAP(TabCtrl, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_MOUSEWHEEL()
    ON_WM_CAPTURECHANGED()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

TabCtrl::TabCtrl()
    : m_ownStyle(new TabCtrlStyle_base())
{
    m_style = m_ownStyle;
    CopyFont(m_font, nullptr);
    CopyFont(m_fontSelect, nullptr);
}

TabCtrl::~TabCtrl()
{
    // The installed style may already be gone (it is often a member of a
    // derived class): nothing below may paint.
    m_style = m_ownStyle;
    if (m_hWnd != NULL)
        DestroyWindow();
    for (Tab* tab : m_tabs)
        delete tab;
    m_tabs.clear();
    delete m_ownStyle;
}

BOOL TabCtrl::Create(CWnd* parent, DWORD style, const RECT& rect, UINT id)
{
    if (!RegisterTabClass())
        return FALSE;
    return CWnd::Create(kClassName, L"", style | WS_CHILD | WS_CLIPCHILDREN, rect, parent, id);
}

int TabCtrl::OnCreate(LPCREATESTRUCT create)
{
    if (CWnd::OnCreate(create) == -1)
        return -1;
    Recalc();
    return 0;
}

void TabCtrl::OnDestroy()
{
    if (m_tooltip != NULL)
    {
        ::DestroyWindow(m_tooltip);
        m_tooltip = NULL;
    }
    CWnd::OnDestroy();
}

TabCtrl::Tab* TabCtrl::Find(HTAB tab) const
{
    if (tab == NULL)
        return nullptr;
    for (Tab* t : m_tabs)
        if (reinterpret_cast<HTAB>(t) == tab)
            return t;
    return nullptr;
}

HTAB TabCtrl::Add(HWND wnd, LPCTSTR text, LPCTSTR alias, int image)
{
    Tab* tab = new Tab();
    tab->wnd = ::IsWindow(wnd) ? wnd : NULL;
    tab->text = text != nullptr ? text : L"";
    tab->alias = alias != nullptr ? alias : L"";
    tab->image = image;
    m_tabs.push_back(tab);
    if (tab->wnd != NULL)
    {
        // A window is seen only while its tab is selected.
        if (m_sel == nullptr || m_sel->wnd != tab->wnd)
            ::ShowWindow(tab->wnd, SW_HIDE);
        if (m_hWnd != NULL)
            ::MoveWindow(tab->wnd, m_wndsArea.left, m_wndsArea.top, m_wndsArea.Width(), m_wndsArea.Height(), FALSE);
    }
    Update(false);
    return reinterpret_cast<HTAB>(tab);
}

void TabCtrl::Delete(HTAB handle)
{
    Tab* tab = Find(handle);
    if (tab == nullptr)
        return;
    m_tabs.erase(std::find(m_tabs.begin(), m_tabs.end(), tab));
    if (m_hover == tab)
        m_hover = nullptr;
    if (m_sel == tab)
    {
        m_sel = nullptr;
        if (tab->wnd != NULL)
            ::ShowWindow(tab->wnd, SW_HIDE);
    }
    delete tab;
    Update(true);
}

int TabCtrl::GetCount() const { return static_cast<int>(m_tabs.size()); }

HTAB TabCtrl::GetTab(int index) const
{
    if (index < 0 || index >= GetCount())
        return NULL;
    return reinterpret_cast<HTAB>(m_tabs[static_cast<size_t>(index)]);
}

int TabCtrl::GetIndex(HTAB tab) const
{
    for (size_t i = 0; i < m_tabs.size(); ++i)
        if (reinterpret_cast<HTAB>(m_tabs[i]) == tab && tab != NULL)
            return static_cast<int>(i);
    return -1;
}

bool TabCtrl::IsTab(HTAB tab) const { return Find(tab) != nullptr; }

HTAB TabCtrl::GetSel() const { return reinterpret_cast<HTAB>(m_sel); }

void TabCtrl::SetSel(HTAB handle)
{
    Tab* tab = Find(handle);
    if (tab == nullptr || tab->disabled)
        return;
    Tab* previous = m_sel;
    m_sel = tab;
    if (previous != nullptr && previous->wnd != NULL && previous->wnd != tab->wnd)
        ::ShowWindow(previous->wnd, SW_HIDE);
    if (tab->wnd != NULL && ::IsWindow(tab->wnd))
    {
        ::MoveWindow(tab->wnd, m_wndsArea.left, m_wndsArea.top, m_wndsArea.Width(), m_wndsArea.Height(), TRUE);
        ::ShowWindow(tab->wnd, SW_SHOW);
        ::SetFocus(tab->wnd);
    }
    EnsureVisible(handle);
    Update(true);
}

void TabCtrl::MarkSel(HTAB handle)
{
    Tab* tab = handle != NULL ? Find(handle) : nullptr;
    if (handle != NULL && (tab == nullptr || tab->disabled))
        return;
    m_sel = tab;
    if (tab != nullptr)
        EnsureVisible(handle);
    Update(true);
}

HTAB TabCtrl::GetHover() const { return reinterpret_cast<HTAB>(m_hover); }

void TabCtrl::Disable(HTAB handle, bool disable)
{
    Tab* tab = Find(handle);
    if (tab == nullptr || tab->disabled == disable)
        return;
    tab->disabled = disable;
    if (m_hWnd != NULL)
        Invalidate(FALSE);
}

bool TabCtrl::IsDisable(HTAB handle) const
{
    Tab* tab = Find(handle);
    return tab != nullptr && tab->disabled;
}

HWND TabCtrl::GetTabWnd(HTAB handle) const
{
    Tab* tab = Find(handle);
    return tab != nullptr ? tab->wnd : NULL;
}

CString TabCtrl::GetText(HTAB handle, CString Tab::*field) const
{
    Tab* tab = Find(handle);
    return tab != nullptr ? tab->*field : CString();
}

// TRUE when the text changed.
bool TabCtrl::SetText(HTAB handle, CString Tab::*field, LPCTSTR text)
{
    Tab* tab = Find(handle);
    if (tab == nullptr)
        return false;
    const CString value = text != nullptr ? text : L"";
    if (tab->*field == value)
        return false;
    tab->*field = value;
    return true;
}

CString TabCtrl::GetTabText(HTAB tab) const { return GetText(tab, &Tab::text); }
CString TabCtrl::GetTabTextAlias(HTAB tab) const { return GetText(tab, &Tab::alias); }
CString TabCtrl::GetTabTooltipText(HTAB tab) const { return GetText(tab, &Tab::tooltip); }
void TabCtrl::SetTabTextAlias(HTAB tab, LPCTSTR alias) { SetText(tab, &Tab::alias, alias); }

void TabCtrl::SetTabText(HTAB tab, LPCTSTR text)
{
    if (SetText(tab, &Tab::text, text))
        Update(true);  // the widths follow the caption
}

void TabCtrl::SetTabTooltipText(HTAB tab, LPCTSTR text)
{
    if (SetText(tab, &Tab::tooltip, text))
        SyncTooltips();
}

HWND TabCtrl::GetToolTips() const { return MakeTooltips(); }

HWND TabCtrl::MakeTooltips() const
{
    if (m_tooltip == NULL && m_hWnd != NULL)
        m_tooltip = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, NULL, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd, NULL,
                                      AfxGetInstanceHandle(), NULL);
    return m_tooltip;
}

void TabCtrl::CopyFont(CFont& target, CFont* source)
{
    LOGFONTW lf = {};
    if (source == nullptr || source->GetSafeHandle() == NULL || source->GetLogFont(&lf) == 0)
        ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
    target.DeleteObject();
    target.CreateFontIndirect(&lf);
}

void TabCtrl::SetFont(CFont* font)
{
    CopyFont(m_font, font);
    Update(true);
}

void TabCtrl::SetFontSelect(CFont* font)
{
    CopyFont(m_fontSelect, font);
    Update(true);
}

CFont* TabCtrl::GetFont() { return &m_font; }
CFont* TabCtrl::GetFontSelect() { return &m_fontSelect; }

void TabCtrl::InstallStyle(TabCtrlStyle* style)
{
    m_style = style != nullptr ? style : m_ownStyle;
    if (m_hWnd != NULL)
        Invalidate(FALSE);
}

TabCtrlStyle* TabCtrl::GetInstalledStyle() const { return m_style; }

void TabCtrl::SetLayout(int layout)
{
    m_layout = layout == LayoutBottom ? LayoutBottom : LayoutTop;
    Update(true);
}

int TabCtrl::GetLayout() const { return m_layout; }

void TabCtrl::SetBehavior(int behavior)
{
    m_behavior = behavior == BehaviorScale ? BehaviorScale : BehaviorScroll;
    Update(true);
}

int TabCtrl::GetBehavior() const { return m_behavior; }

void TabCtrl::EqualTabsSize(bool equal) { m_equalSize = equal; Update(true); }
bool TabCtrl::IsEqualTabsSize() const { return m_equalSize; }
void TabCtrl::ShowBorder(bool show) { m_border = show; Update(true); }
bool TabCtrl::IsShowBorder() const { return m_border; }
void TabCtrl::ShowCloseButton(bool show) { m_closeButton = show; Update(true); }
bool TabCtrl::IsShowCloseButton() const { return m_closeButton; }
void TabCtrl::ShowMenuButton(bool show) { m_menuButton = show; Update(true); }
bool TabCtrl::IsShowMenuButton() const { return m_menuButton; }
void TabCtrl::ShowScrollButtons(bool show) { m_scrollButtons = show; Update(true); }
bool TabCtrl::IsShowScrollButtons() const { return m_scrollButtons; }
void TabCtrl::RemoveTabEnable(bool enable) { m_removeEnable = enable; if (m_hWnd != NULL) Invalidate(FALSE); }
bool TabCtrl::IsRemoveTabEnable() const { return m_removeEnable; }
void TabCtrl::WatchActivityCtrl(bool watch) { m_watchActivity = watch; if (m_hWnd != NULL) Invalidate(FALSE); }
bool TabCtrl::IsWatchActivityCtrl() const { return m_watchActivity; }

bool TabCtrl::IsActive() const
{
    if (m_hWnd == NULL)
        return false;
    HWND focus = ::GetFocus();
    if (focus == NULL)
        return false;
    if (focus == m_hWnd)
        return true;
    if (m_sel != nullptr && m_sel->wnd != NULL && (focus == m_sel->wnd || ::IsChild(m_sel->wnd, focus)))
        return true;
    return false;
}

void TabCtrl::SetNotifyManager(TabCtrlNotify* notify) { m_notify = notify; }
TabCtrlNotify* TabCtrl::GetNotifyManager() const { return m_notify; }

CRect TabCtrl::GetTabsArea() const { return m_tabsArea; }
CRect TabCtrl::GetWindowsArea() const { return m_wndsArea; }

CRect TabCtrl::GetTabRect(HTAB handle) const
{
    Tab* tab = Find(handle);
    if (tab == nullptr)
        return CRect();
    CRect seen;
    if (!seen.IntersectRect(&tab->rect, &m_tabsClip))
        return CRect();
    return tab->rect;
}

CRect TabCtrl::GetButtonRect(Button button) const
{
    if (button <= ButtonNone || button > ButtonClose)
        return CRect();
    return m_buttons[button];
}

HTAB TabCtrl::HitTest(CPoint point) const
{
    if (!m_tabsClip.PtInRect(point))
        return NULL;
    for (Tab* tab : m_tabs)
        if (tab->rect.PtInRect(point))
            return reinterpret_cast<HTAB>(tab);
    return NULL;
}

TabCtrl::Button TabCtrl::HitTestButton(CPoint point) const
{
    for (int b = ButtonScrollLeft; b <= ButtonClose; ++b)
        if (m_buttons[b].PtInRect(point))
            return static_cast<Button>(b);
    return ButtonNone;
}

bool TabCtrl::IsScrollLeftAllowed() const { return m_scroll > 0; }

bool TabCtrl::IsScrollRightAllowed() const
{
    if (m_tabs.empty())
        return false;
    return m_tabs.back()->rect.right > m_tabsClip.right;
}

void TabCtrl::ScrollLeft()
{
    // One tab at a time: the first tab cut at the left edge comes into view.
    int target = 0;
    const int left = m_tabsClip.left + kStripInset;
    for (Tab* tab : m_tabs)
    {
        if (tab->rect.left >= left)
            break;
        target = m_scroll - (left - tab->rect.left);
    }
    m_scroll = std::max(0, target);
    Update(true);
}

void TabCtrl::ScrollRight()
{
    for (Tab* tab : m_tabs)
    {
        if (tab->rect.right > m_tabsClip.right)
        {
            m_scroll += tab->rect.right - m_tabsClip.right;
            break;
        }
    }
    Update(true);
}

void TabCtrl::EnsureVisible(HTAB handle)
{
    Tab* tab = Find(handle);
    if (tab == nullptr || m_hWnd == NULL)
        return;
    Recalc();
    const int left = m_tabsClip.left + kStripInset;
    if (tab->rect.left < left)
        m_scroll -= left - tab->rect.left;
    else if (tab->rect.right > m_tabsClip.right)
        m_scroll += std::min(tab->rect.right - m_tabsClip.right, tab->rect.left - left);
    Recalc();
}

void TabCtrl::BeginUpdate()
{
    ++m_nDeferred;
}

void TabCtrl::EndUpdate()
{
    if (m_nDeferred <= 0 || --m_nDeferred > 0)
        return;
    const bool update = m_bUpdateDeferred, tooltips = m_bTooltipsDeferred;
    m_bUpdateDeferred = m_bTooltipsDeferred = false;
    if (update)
        Update(true);  // the tooltips follow the layout
    else if (tooltips)
        SyncTooltips();
}

void TabCtrl::Update(bool redraw)
{
    if (m_hWnd == NULL)
        return;
    if (m_nDeferred > 0)
    {
        m_bUpdateDeferred = true;
        return;
    }
    Recalc();
    PlaceWindows();
    if (redraw)
        Invalidate(FALSE);
}

void TabCtrl::Recalc()
{
    if (m_hWnd == NULL)
        return;
    CRect inner;
    GetClientRect(&inner);
    if (m_border)
        inner.DeflateRect(1, 1);
    if (inner.right < inner.left)
        inner.right = inner.left;
    if (inner.bottom < inner.top)
        inner.bottom = inner.top;

    // Row height from the taller of the two fonts.
    CClientDC dc(this);
    int textHeight = 0;
    for (CFont* font : {&m_font, &m_fontSelect})
    {
        CFont* old = dc.SelectObject(font);
        TEXTMETRICW tm = {};
        ::GetTextMetricsW(dc.GetSafeHdc(), &tm);
        textHeight = std::max(textHeight, static_cast<int>(tm.tmHeight));
        dc.SelectObject(old);
    }
    const int tabHeight = textHeight + 10;
    const int stripHeight = std::min(tabHeight + kOuterGap, inner.Height());

    if (m_layout == LayoutTop)
    {
        m_tabsArea.SetRect(inner.left, inner.top, inner.right, inner.top + stripHeight);
        m_wndsArea.SetRect(inner.left, m_tabsArea.bottom, inner.right, inner.bottom);
    }
    else
    {
        m_tabsArea.SetRect(inner.left, inner.bottom - stripHeight, inner.right, inner.bottom);
        m_wndsArea.SetRect(inner.left, inner.top, inner.right, m_tabsArea.top);
    }
    const int rowTop = m_layout == LayoutTop ? m_tabsArea.bottom - tabHeight : m_tabsArea.top;
    const int rowBottom = rowTop + tabHeight;

    // Buttons from the far end inwards: close, menu, then the scroll pair.
    for (CRect& r : m_buttons)
        r.SetRectEmpty();
    const int buttonSize = std::max(14, tabHeight * 2 / 3);
    const int buttonTop = rowTop + (tabHeight - buttonSize) / 2;
    int x = m_tabsArea.right - kStripInset;
    auto place = [&](Button b, bool shown) {
        if (!shown)
            return;
        m_buttons[b].SetRect(x - buttonSize, buttonTop, x, buttonTop + buttonSize);
        x -= buttonSize;
    };
    const bool scrolling = m_scrollButtons && m_behavior == BehaviorScroll;
    place(ButtonClose, m_closeButton);
    place(ButtonMenu, m_menuButton);
    place(ButtonScrollRight, scrolling);
    place(ButtonScrollLeft, scrolling);
    const int clipRight = x < m_tabsArea.right - kStripInset ? x - kStripInset : m_tabsArea.right;
    m_tabsClip.SetRect(m_tabsArea.left, m_tabsArea.top, std::max(static_cast<int>(m_tabsArea.left), clipRight), m_tabsArea.bottom);

    // Widths: each caption at its wider font, or all at the widest.
    int widest = 0;
    for (Tab* tab : m_tabs)
    {
        int w = 0;
        for (CFont* font : {&m_font, &m_fontSelect})
        {
            CFont* old = dc.SelectObject(font);
            w = std::max(w, static_cast<int>(dc.GetTextExtent(tab->text).cx));
            dc.SelectObject(old);
        }
        tab->width = std::max(kMinTabWidth, w + 2 * kTextPadding);
        widest = std::max(widest, tab->width);
    }
    const int count = GetCount();
    const int avail = std::max(0, m_tabsClip.Width() - kStripInset);
    if (m_equalSize && count > 0)
    {
        // Equal tabs share the strip when they fit at the widest caption;
        // the pixels the division leaves go to the last one.
        const int share = avail / count;
        for (Tab* tab : m_tabs)
            tab->width = std::max(widest, share);
        if (widest <= share)
            m_tabs.back()->width += avail - share * count;
    }
    int total = 0;
    for (Tab* tab : m_tabs)
        total += tab->width;
    if (total > avail && count > 0 && (m_behavior == BehaviorScale || !scrolling))
    {
        // They shrink in proportion; rounding is given to the last tab.
        int used = 0;
        for (size_t i = 0; i < m_tabs.size(); ++i)
        {
            Tab* tab = m_tabs[i];
            const int w = i + 1 == m_tabs.size()
                              ? avail - used
                              : static_cast<int>(static_cast<long long>(tab->width) * avail / total);
            tab->width = std::max(1, w);
            used += tab->width;
        }
        total = used;
    }
    m_scroll = std::max(0, std::min(m_scroll, total - avail));

    x = m_tabsClip.left + kStripInset - m_scroll;
    for (Tab* tab : m_tabs)
    {
        tab->rect.SetRect(x, rowTop, x + tab->width, rowBottom);
        x += tab->width;
    }
    if (m_hover != nullptr && m_hWnd != NULL)
    {
        // The tab under a still mouse may have moved away.
        CPoint cursor;
        ::GetCursorPos(&cursor);
        ScreenToClient(&cursor);
        if (HitTest(cursor) != reinterpret_cast<HTAB>(m_hover))
            m_hover = nullptr;
    }
    SyncTooltips();
}

void TabCtrl::PlaceWindows()
{
    for (Tab* tab : m_tabs)
    {
        if (tab->wnd == NULL || !::IsWindow(tab->wnd))
            continue;
        CRect now;
        ::GetWindowRect(tab->wnd, &now);
        ScreenToClient(&now);
        if (now != m_wndsArea)
            ::MoveWindow(tab->wnd, m_wndsArea.left, m_wndsArea.top, m_wndsArea.Width(), m_wndsArea.Height(),
                         tab == m_sel);
    }
}

void TabCtrl::SyncTooltips()
{
    if (m_nDeferred > 0)
    {
        m_bTooltipsDeferred = true;
        return;
    }
    if (m_tooltip == NULL)
    {
        // No window yet holds no tools: one is made for the first tab with a tooltip.
        bool wanted = false;
        for (const Tab* tab : m_tabs)
            wanted = wanted || !tab->tooltip.IsEmpty();
        if (!wanted || MakeTooltips() == NULL)
            return;
    }
    TOOLINFOW ti = {};
    ti.cbSize = sizeof(ti);
    while (::SendMessageW(m_tooltip, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&ti)))
    {
        ::SendMessageW(m_tooltip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
        ti = TOOLINFOW{};
        ti.cbSize = sizeof(ti);
    }
    for (size_t i = 0; i < m_tabs.size(); ++i)
    {
        Tab* tab = m_tabs[i];
        CRect seen;
        if (tab->tooltip.IsEmpty() || !seen.IntersectRect(&tab->rect, &m_tabsClip))
            continue;
        TOOLINFOW add = {};
        add.cbSize = sizeof(add);
        add.uFlags = TTF_SUBCLASS;
        add.hwnd = m_hWnd;
        add.uId = i + 1;
        add.rect = seen;
        add.lpszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(tab->tooltip));
        ::SendMessageW(m_tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&add));
    }
}

void TabCtrl::SelectByUser(Tab* tab)
{
    if (tab == nullptr || tab->disabled)
        return;
    const HTAB handle = reinterpret_cast<HTAB>(tab);
    SetSel(handle);
    // The owner may change or delete tabs from here on.
    if (m_notify != nullptr)
        m_notify->OnTabSelected(this, handle);
}

void TabCtrl::RunMenu()
{
    HMENU menu = ::CreatePopupMenu();
    if (menu == NULL)
        return;
    for (size_t i = 0; i < m_tabs.size(); ++i)
    {
        CString caption = m_tabs[i]->text;
        caption.Replace(L"&", L"&&");
        UINT flags = MF_STRING;
        if (m_tabs[i]->disabled)
            flags |= MF_GRAYED;
        if (m_tabs[i] == m_sel)
            flags |= MF_CHECKED;
        ::AppendMenuW(menu, flags, i + 1, caption.IsEmpty() ? L" " : static_cast<LPCWSTR>(caption));
    }
    CRect button = m_buttons[ButtonMenu];
    CPoint at(button.left, m_layout == LayoutTop ? button.bottom : button.top);
    ClientToScreen(&at);
    const UINT flags = TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTBUTTON | (m_layout == LayoutTop ? TPM_TOPALIGN : TPM_BOTTOMALIGN);
    const int chosen = static_cast<int>(::TrackPopupMenu(menu, flags, at.x, at.y, 0, m_hWnd, NULL));
    ::DestroyMenu(menu);
    if (chosen >= 1 && chosen <= GetCount())
        SelectByUser(m_tabs[static_cast<size_t>(chosen - 1)]);
}

void TabCtrl::SetHover(Tab* tab, Button button)
{
    if (tab == m_hover && button == m_hoverButton)
        return;
    m_hover = tab;
    m_hoverButton = button;
    Invalidate(FALSE);
}

void TabCtrl::OnPaint()
{
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    if (client.IsRectEmpty())
        return;
    // Drawn off screen and put on the screen in one step: no flicker.
    CDC memory;
    memory.CreateCompatibleDC(&paint);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&paint, client.Width(), client.Height());
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);
    Paint(memory);
    paint.BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(oldBitmap);
}

void TabCtrl::Paint(CDC& dc)
{
    CRect client;
    GetClientRect(&client);
    TabCtrlStyle* style = m_style;

    if (!m_wndsArea.IsRectEmpty())
        style->DrawWndsAreaBack(this, &dc, &m_wndsArea);
    if (!m_tabsArea.IsRectEmpty())
        style->DrawCtrlAreaBack(this, &dc, &m_tabsArea);

    // The tabs, clipped to their part of the strip; the selected one last,
    // so that it lies over its neighbours.
    CRgn clip;
    clip.CreateRectRgnIndirect(&m_tabsClip);
    const int saved = dc.SaveDC();
    dc.SelectObject(&clip);
    dc.SetBkMode(TRANSPARENT);
    std::vector<Tab*> order;
    for (Tab* tab : m_tabs)
        if (tab != m_sel)
            order.push_back(tab);
    if (m_sel != nullptr)
        order.push_back(m_sel);
    for (Tab* tab : order)
    {
        CRect seen;
        if (!seen.IntersectRect(&tab->rect, &m_tabsClip))
            continue;
        const HTAB handle = reinterpret_cast<HTAB>(tab);
        style->DrawTabBack(this, &dc, handle, &tab->rect, &clip);
        style->DrawTabContext(this, &dc, handle, &tab->rect, &clip);
    }
    dc.RestoreDC(saved);

    for (int b = ButtonScrollLeft; b <= ButtonClose; ++b)
    {
        const CRect& r = m_buttons[b];
        if (r.IsRectEmpty())
            continue;
        bool disable = false;
        if (b == ButtonScrollLeft)
            disable = !IsScrollLeftAllowed();
        else if (b == ButtonScrollRight)
            disable = !IsScrollRightAllowed();
        else if (b == ButtonClose)
            disable = !m_removeEnable;
        else if (b == ButtonMenu)
            disable = m_tabs.empty();
        style->DrawButton(this, &dc, static_cast<Button>(b), &r, m_hoverButton == b && !disable,
                          m_pushedButton == b && m_hoverButton == b && !disable, disable);
    }
    if (m_border)
        style->DrawBorder(this, &dc, &client);
}

BOOL TabCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;  // everything is painted in OnPaint
}

void TabCtrl::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    Update(true);
}

void TabCtrl::OnLButtonDown(UINT, CPoint point)
{
    const Button button = HitTestButton(point);
    if (button != ButtonNone)
    {
        m_pushedButton = button;
        m_hoverButton = button;
        SetCapture();
        Invalidate(FALSE);
        return;
    }
    SelectByUser(Find(HitTest(point)));
}

void TabCtrl::OnLButtonDblClk(UINT flags, CPoint point)
{
    // A quick second press is a press like any other.
    OnLButtonDown(flags, point);
}

void TabCtrl::OnLButtonUp(UINT, CPoint point)
{
    const Button pushed = m_pushedButton;
    if (pushed == ButtonNone)
        return;
    m_pushedButton = ButtonNone;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    Invalidate(FALSE);
    if (HitTestButton(point) != pushed)
        return;
    switch (pushed)
    {
    case ButtonScrollLeft:
        ScrollLeft();
        break;
    case ButtonScrollRight:
        ScrollRight();
        break;
    case ButtonMenu:
        if (!m_tabs.empty())
            RunMenu();
        break;
    case ButtonClose:
        if (m_removeEnable && m_notify != nullptr)
        {
            const CRect rect = m_buttons[ButtonClose];
            m_notify->OnCloseButtonClicked(this, &rect, point);
        }
        break;
    default:
        break;
    }
}

void TabCtrl::OnMouseMove(UINT, CPoint point)
{
    if (!m_tracking)
    {
        TRACKMOUSEEVENT tme = {};
        tme.cbSize = sizeof(tme);
        tme.dwFlags = TME_LEAVE;
        tme.hwndTrack = m_hWnd;
        m_tracking = ::TrackMouseEvent(&tme) != FALSE;
    }
    const Button button = HitTestButton(point);
    SetHover(button == ButtonNone ? Find(HitTest(point)) : nullptr, button);
}

void TabCtrl::OnMouseLeave()
{
    m_tracking = false;
    SetHover(nullptr, ButtonNone);
}

BOOL TabCtrl::OnMouseWheel(UINT, short delta, CPoint)
{
    if (m_behavior != BehaviorScroll || !m_scrollButtons)
        return FALSE;
    if (delta > 0 && IsScrollLeftAllowed())
        ScrollLeft();
    else if (delta < 0 && IsScrollRightAllowed())
        ScrollRight();
    return TRUE;
}

void TabCtrl::OnCaptureChanged(CWnd* wnd)
{
    if (wnd == nullptr || wnd->GetSafeHwnd() != m_hWnd)
    {
        if (m_pushedButton != ButtonNone)
        {
            m_pushedButton = ButtonNone;
            Invalidate(FALSE);
        }
    }
    CWnd::OnCaptureChanged(wnd);
}

void TabCtrl::OnSetFocus(CWnd* oldWnd)
{
    CWnd::OnSetFocus(oldWnd);
    if (m_watchActivity)
        Invalidate(FALSE);
}

void TabCtrl::OnKillFocus(CWnd* newWnd)
{
    CWnd::OnKillFocus(newWnd);
    if (m_watchActivity)
        Invalidate(FALSE);
}
