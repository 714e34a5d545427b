// CTabbarList: the main window's tab list, one element per client tab in the
// order the tabs were added. No uniqueness: of two elements with the same id
// or alias the first one added wins every lookup. Aliases compare without
// regard to case, ids exactly.
#pragma once

#include <deque>

#include "TabbarElement.h"

class CTabbarList
{
public:
    void Add(LPCWSTR alias, LPCWSTR text, LPCWSTR title, int id, CWnd* window, HTAB tab);
    // Copy the first match whole into out (TRUE); FALSE leaves out as it was.
    BOOL FindById(int id, CTabbarElement& out) const;
    BOOL FindByAlias(LPCWSTR alias, CTabbarElement& out) const;
    // The tab of the first alias match, NULL when that element has none.
    HTAB GetTabByAlias(LPCWSTR alias) const;
    BOOL RemoveByAlias(LPCWSTR alias);
    // Selects the tab of the first alias match that has a tab.
    void SelectByAlias(LPCWSTR alias, TabCtrl* tabs) const;

    // Positional access for the callers that go from a tab index to its element.
    size_t GetCount() const { return m_elements.size(); }
    const CTabbarElement* GetAt(size_t index) const;
    CTabbarElement* GetAt(size_t index);

private:
    std::deque<CTabbarElement> m_elements;
};
