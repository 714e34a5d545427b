// CMFCPropertyGridProperty: one row of a property grid - a group of sub-items, or a named
// value with its description, its options and its edit rules.
#pragma once
#include "Object.h"
#include "String.h"
#include "Geometry.h"
#include "OleVariant.h"
#include <vector>

class CMFCPropertyGridCtrl;

class AFX_CORE_API CMFCPropertyGridProperty : public CObject
{
    DECLARE_DYNAMIC(CMFCPropertyGridProperty)
    friend class CMFCPropertyGridCtrl;
public:
    // A group: a caption row whose sub-items are shown while it is expanded.
    CMFCPropertyGridProperty(const CString& strGroupName, DWORD_PTR dwData = 0, BOOL bIsValueList = FALSE);
    // A value.
    CMFCPropertyGridProperty(const CString& strName, const COleVariant& varValue, LPCTSTR lpszDescr = NULL,
                             DWORD_PTR dwData = 0, LPCTSTR lpszEditMask = NULL, LPCTSTR lpszEditTemplate = NULL,
                             LPCTSTR lpszValidChars = NULL);
    // Deletes its sub-items.
    virtual ~CMFCPropertyGridProperty();

    BOOL AddSubItem(CMFCPropertyGridProperty* pProp);
    int GetSubItemsCount() const { return (int)m_lstSubItems.size(); }
    CMFCPropertyGridProperty* GetSubItem(int nIndex) const;
    CMFCPropertyGridProperty* GetParent() const { return m_pParent; }
    BOOL IsGroup() const { return m_bGroup; }
    BOOL IsExpanded() const { return m_bExpanded; }
    void Expand(BOOL bExpand = TRUE);
    // This property, or the first of its sub-items (at any depth) carrying dwData.
    CMFCPropertyGridProperty* FindSubItemByData(DWORD_PTR dwData) const;

    LPCTSTR GetName() const { return m_strName; }
    void SetName(LPCTSTR lpszName, BOOL bRedraw = TRUE);
    LPCTSTR GetDescription() const { return m_strDescr; }
    void SetDescription(const CString& strDescr) { m_strDescr = strDescr; }
    DWORD_PTR GetData() const { return m_dwData; }
    void SetData(DWORD_PTR dwData) { m_dwData = dwData; }

    // The value. Setting it from the program raises no change notification and leaves the
    // modified flag as it is; a value outside the options is kept and shown as it is.
    virtual const COleVariant& GetValue() const { return m_varValue; }
    virtual void SetValue(const COleVariant& varValue);
    const COleVariant& GetOriginalValue() const { return m_varValueOrig; }
    void SetOriginalValue(const COleVariant& varValue);
    void ResetOriginalValue();
    // Changed by the user away from the original value.
    BOOL IsModified() const { return m_bIsModified; }
    void SetModifiedFlag();
    // The value as the grid shows it.
    virtual CString FormatProperty();

    // Options offered in the drop-down list.
    BOOL AddOption(LPCTSTR lpszOption, BOOL bInsertUnique = TRUE);
    void RemoveAllOptions();
    int GetOptionCount() const { return (int)m_lstOptions.size(); }
    LPCTSTR GetOption(int nIndex) const;
    // FALSE: the value is chosen from the options only, never typed.
    void AllowEdit(BOOL bAllow = TRUE) { m_bAllowEdit = bAllow; }
    BOOL IsAllowEdit() const { return m_bAllowEdit; }

    BOOL Enable(BOOL bEnable = TRUE);
    BOOL IsEnabled() const { return m_bEnabled; }
    BOOL Show(BOOL bShow = TRUE, BOOL bAdjustLayout = TRUE);
    BOOL IsVisible() const { return m_bVisible; }

    // The row on the grid's client area (empty while the row is not shown).
    CRect GetRect() const { return m_Rect; }
    BOOL IsSelected() const;
    BOOL IsInPlaceEditing() const { return m_bInPlaceEdit; }
    CMFCPropertyGridCtrl* GetGridCtrl() const { return m_pWndList; }
    void Redraw();

protected:
    void Init();
    void SetOwnerList(CMFCPropertyGridCtrl* pWndList);

    CString m_strName;
    CString m_strDescr;
    DWORD_PTR m_dwData;
    COleVariant m_varValue;
    COleVariant m_varValueOrig;
    BOOL m_bGroup;
    BOOL m_bIsValueList;
    BOOL m_bExpanded;
    BOOL m_bEnabled;
    BOOL m_bVisible;
    BOOL m_bAllowEdit;
    BOOL m_bIsModified;
    BOOL m_bInPlaceEdit;
    CRect m_Rect;
    std::vector<CString> m_lstOptions;
    std::vector<CMFCPropertyGridProperty*> m_lstSubItems;
    CMFCPropertyGridProperty* m_pParent;
    CMFCPropertyGridCtrl* m_pWndList;
};
