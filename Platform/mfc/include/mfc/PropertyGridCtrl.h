// CMFCPropertyGridCtrl: a two-column list of named values in groups, edited in place (text
// fields and drop-down lists), with a header, a description area below the list and bold
// marks on the values the user changed. A change the user commits is reported to the
// owner as AFX_WM_PROPERTY_CHANGED (wParam: the grid's id, lParam: the property).
#pragma once
#include "Wnd.h"
#include "Gdi.h"
#include "Controls.h"
#include "HeaderCtrl.h"
#include "PropertyGridProperty.h"
#include <vector>

// Registered message "AFX_WM_PROPERTY_CHANGED", sent to the grid's owner.
extern AFX_CORE_API const UINT AFX_WM_PROPERTY_CHANGED;

class AFX_CORE_API CMFCPropertyGridCtrl : public CWnd
{
    DECLARE_DYNAMIC(CMFCPropertyGridCtrl)
    friend class CMFCPropertyGridProperty;
public:
    // Parts of a row for HitTest.
    enum ClickArea { ClickExpandBox = 0, ClickName = 1, ClickValue = 2, ClickDescription = 3 };

    CMFCPropertyGridCtrl();
    // Deletes every property it holds.
    virtual ~CMFCPropertyGridCtrl();

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // The grid takes ownership of the property (a group with its sub-items).
    int AddProperty(CMFCPropertyGridProperty* pProp, BOOL bRedraw = TRUE, BOOL bAdjustLayout = TRUE);
    // Deletes a top-level property or a sub-item and sets pProp to NULL.
    BOOL DeleteProperty(CMFCPropertyGridProperty*& pProp, BOOL bRedraw = TRUE, BOOL bAdjustLayout = TRUE);
    void RemoveAll();
    int GetPropertyCount() const { return (int)m_lstProps.size(); }
    CMFCPropertyGridProperty* GetProperty(int nIndex) const;
    CMFCPropertyGridProperty* FindItemByData(DWORD_PTR dwData, BOOL bSearchSubItems = TRUE) const;

    CMFCPropertyGridProperty* GetCurSel() const { return m_pSel; }
    void SetCurSel(CMFCPropertyGridProperty* pProp, BOOL bRedraw = TRUE);
    CMFCPropertyGridProperty* HitTest(CPoint pt, ClickArea* pnArea = NULL) const;

    // Starts editing the property's value in place; FALSE for a group or a disabled property.
    virtual BOOL EditItem(CMFCPropertyGridProperty* pProp, LPPOINT lptClick = NULL);
    // Ends the edit in place; with bUpdateData the edited text becomes the value.
    virtual BOOL EndEditItem(BOOL bUpdateData = TRUE);
    // The window of the edit in place (an edit field or a combo box), or NULL.
    CWnd* GetInPlaceWnd() const { return m_pWndInPlace; }
    // Opens the drop-down list of the property being edited.
    BOOL DropDownList();

    // The header above the columns; the width of its first item is the name column's.
    CHeaderCtrl& GetHeaderCtrl() { return m_wndHeader; }
    void EnableHeaderCtrl(BOOL bEnable = TRUE, LPCTSTR lpszLeftColumn = L"Property", LPCTSTR lpszRightColumn = L"Value");
    BOOL IsHeaderCtrl() const { return m_bHeaderCtrl; }
    int GetLeftColumnWidth() const;

    void EnableDescriptionArea(BOOL bEnable = TRUE);
    BOOL IsDescriptionArea() const { return m_bDescriptionArea; }
    void SetDescriptionRows(int nDescRows);
    void SetVSDotNetLook(BOOL bSet = TRUE);
    BOOL IsVSDotNetLook() const { return m_bVSDotNetLook; }
    void MarkModifiedProperties(BOOL bMark = TRUE, BOOL bRedraw = TRUE);
    BOOL IsMarkModifiedProperties() const { return m_bMarkModifiedProperties; }
    int GetRowHeight() const { return m_nRowHeight; }

    void AdjustLayout();
    // Tells the owner that the user changed the property's value.
    virtual void OnPropertyChanged(CMFCPropertyGridProperty* pProp) const;

    virtual BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg LRESULT OnEndEditRequest(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()

    // Drawing (PropertyGridPaint.cpp).
    virtual void OnDrawProperty(CDC* pDC, CMFCPropertyGridProperty* pProp);
    virtual void OnDrawDescription(CDC* pDC, CRect rect);
    void DrawExpandBox(CDC* pDC, CRect rect, BOOL bExpanded);
    void DrawDropButton(CDC* pDC, CRect rect);

    void CreateFonts();
    void LayoutRows();
    void AppendVisible(CMFCPropertyGridProperty* pProp, int nLevel);
    CRect GetValueRect(CMFCPropertyGridProperty* pProp) const;
    CRect GetDropButtonRect(CMFCPropertyGridProperty* pProp) const;
    CRect GetListRect() const;
    CRect GetDescriptionRect() const;
    int GetLevel(const CMFCPropertyGridProperty* pProp) const;
    // Applies a committed text to the property; TRUE when the value changed.
    BOOL CommitText(CMFCPropertyGridProperty* pProp, const CString& strText);
    void ForgetProperty(const CMFCPropertyGridProperty* pProp);

    std::vector<CMFCPropertyGridProperty*> m_lstProps;     // top-level, owned
    std::vector<CMFCPropertyGridProperty*> m_lstVisible;   // rows shown, top to bottom
    CMFCPropertyGridProperty* m_pSel;
    CMFCPropertyGridProperty* m_pEdited;
    CWnd* m_pWndInPlace;
    CEdit m_wndEdit;
    CComboBox m_wndCombo;
    CHeaderCtrl m_wndHeader;
    CFont m_fontRegular;
    CFont m_fontBold;
    BOOL m_bHeaderCtrl;
    BOOL m_bDescriptionArea;
    BOOL m_bVSDotNetLook;
    BOOL m_bMarkModifiedProperties;
    BOOL m_bFocused;
    BOOL m_bEnding;
    UINT m_nEditSerial;       // names the edit in place a posted end request belongs to
    int m_nDescRows;
    int m_nRowHeight;
    int m_nHeaderHeight;
    int m_nLeftColumnWidth;   // used while there is no header window
    CString m_strLeftColumn;
    CString m_strRightColumn;
};
