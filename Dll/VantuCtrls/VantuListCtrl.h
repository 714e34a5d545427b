// A report-view list that keeps its items in the order of a comparison while
// they are inserted and their texts change, paints its rows with soft
// selection colours, hides, shows and reorders columns from a header menu,
// shows a sort arrow in the sorted column's header and searches its rows.
#pragma once
#include <afxwin.h>
#include <afxcmn.h>
#include <afxtempl.h>

#include <functional>
#include <vector>

#include "VantuCtrlsApi.h"

class CIni;

// Commands the control posts to itself.
#define VLC_CMD_UPDATE_LOCATION 4874   // lParam: the item to put into sorted order
#define VLC_CMD_TOGGLE_COLUMN 4875     // + column
#define VLC_CMD_DELETE 10325           // Delete key, for a derived class
#define VLC_CMD_PROPERTIES 10330       // Alt+Enter, for a derived class
#define VLC_CMD_RENAME 10331           // F2, for a derived class

class VANTUCTRLS_API CVantuListCtrl : public CListCtrl
{
    DECLARE_DYNCREATE(CVantuListCtrl)
public:
    // The comparison of the dynamic creation: every pair is equal.
    static int CALLBACK SortProc(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);

    CVantuListCtrl();
    CVantuListCtrl(PFNLVCOMPARE pfnCompare, DWORD_PTR dwSortData);
    virtual ~CVantuListCtrl();

    // Creation outside a dialog: the report style the control needs from the start.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) override;
    virtual BOOL Init() { return TRUE; }

    void SetSortProcedure(PFNLVCOMPARE pfnCompare, DWORD_PTR dwSortData);
    PFNLVCOMPARE GetSortProcedure() const { return m_pfnCompare; }
    BOOL SortItems(DWORD_PTR dwData);
    BOOL SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData);

    // The cache's view of the items.
    int GetItemCount() const { return (int)m_cache.GetCount(); }
    DWORD_PTR GetItemData(int nIndex);  // 0 outside the list
    DWORD_PTR GetParamAt(POSITION pos, int nIndex);

    int GetSortItem() const { return m_nSortColumn; }
    bool GetSortAscending() const;
    void SetSortArrow(int nColumn, int nArrowId);
    void SetSortArrow(int nColumn, bool bAscending);
    int GetSortArrow() const { return m_nSortArrow; }

    void HideColumn(int nColumn);
    void ShowColumn(int nColumn);
    bool IsColumnHidden(int nColumn) const;
    int GetColumnWidth(int nColumn) const;
    int GetHiddenColumnCount() const;
    int GetLogicalOrder(int nColumn) const;
    static int IndexToOrder(CHeaderCtrl* pHeader, int nIndex);

    // Counted: nested callers switch redraw off once.
    void SetRedraw(BOOL bRedraw);
    int GetRedrawOffCount() const { return m_nRedrawOff; }
    DWORD SetExtendedStyle(DWORD dwNewStyle);
    void ApplyImageList(HIMAGELIST hImageList);

    void SetName(LPCWSTR lpszName) { m_strName = lpszName; }
    // Column layouts are not kept in settings yet: both leave everything as it is.
    void LoadSettings(CIni* pIni, LPCWSTR lpszKey);
    void SaveSettings(CIni* pIni, LPCWSTR lpszKey);

    int MoveItem(int nFrom, int nTo);
    int UpdateLocation(int nIndex);

    void SetColors();
    COLORREF GetSoftSelectionColor() const { return m_clrSelSoft; }
    COLORREF GetFaintSelectionColor() const { return m_clrSelFaint; }
    COLORREF GetFocusFrameColor() const { return m_clrFocusFrame; }
    // The selection colours of a window colour and a highlight colour, per channel.
    static void MixSelectionColors(COLORREF window, COLORREF highlight, COLORREF& soft, COLORREF& faint,
                                   COLORREF& focus);

    // Where a new item goes among count sorted entries when it asks for index
    // n; cmp(i) compares the new item with entry i.
    static int FindSortedPosition(int n, int count, const std::function<int(int)>& cmp);
    static int SearchBackward(int n, const std::function<int(int)>& cmp);
    static int SearchForward(int n, int count, const std::function<int(int)>& cmp);

    // The header's column menu: one entry per column but the first.
    void BuildColumnMenu(CMenu& menu);

    // Search of the rows.
    void SetGeneralPurposeFind(bool bOn) { m_bGeneralPurposeFind = bOn; }
    void SetSearch(const CString& text, int nColumn) { m_strSearchText = text; m_nSearchColumn = nColumn; }
    const CString& GetSearchText() const { return m_strSearchText; }
    int GetSearchColumn() const { return m_nSearchColumn; }
    BOOL DoFind(int nStart, BOOL bForwards, BOOL bShowMessage);
    BOOL DoFindNext(BOOL bShowMessage);
    void OnFindStart();
    void OnFindNext();
    void OnFindPrev();

protected:
    // A cache entry whose item data must be read from the control again.
    static constexpr DWORD_PTR kStaleEntry = 0xFEEBDEEF;

    struct ColumnState
    {
        int width;   // saved while hidden
        int order;   // logical order
        bool hidden;
    };

    CString m_strName;
    PFNLVCOMPARE m_pfnCompare;
    DWORD_PTR m_dwSortData;
    COLORREF m_clrWindow, m_clrWindowText, m_clrSelSoft, m_clrHighlight, m_clrSelFaint, m_clrFocusFrame;
    NMLVCUSTOMDRAW m_lastCustomDraw;
    int m_nCustomDraw;
    CImageList m_imgSortArrow;
    bool m_bGeneralPurposeFind;
    CString m_strSearchText;
    int m_nSearchDirection;
    int m_nSearchColumn;
    int m_nColumnCount;
    std::vector<ColumnState> m_columns;
    int m_nSortColumn;
    int m_nSortArrow;
    int m_nRedrawOff;
    CList<DWORD_PTR, DWORD_PTR> m_cache;

    virtual void PreSubclassWindow() override;
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

    int Compare(LPARAM lParam, int nEntry);
    LRESULT InsertSorted(UINT message, WPARAM wParam, LPARAM lParam);
    BOOL OnHeaderNotify(NMHDR* pNMHDR, LRESULT* pResult);
    void ShowAllColumns();
    void RebuildColumnTable();
    void ToggleColumn(int nColumn);
    // The row that a search continues from: the focused and selected one, or -1.
    int GetFocusedSelectedRow() const;
    CString ReadItemText(int nItem, int nSubItem, bool* pCallback = NULL);

    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnSysColorChange(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
