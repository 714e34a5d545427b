#include "DlgListSearchListSearch.h"

#include "CtrlLibrary.h"
#include "VantuListCtrl.h"
#include "resource.h"

IMPLEMENT_DYNAMIC(CDlgListSearchListSearch, CDialog)

BEGIN_MESSAGE_MAP(CDlgListSearchListSearch, CDialog)
    ON_EN_CHANGE(IDC_LIST_SEARCH_TEXT, OnChangeText)
END_MESSAGE_MAP()

CDlgListSearchListSearch::CDlgListSearchListSearch(CVantuListCtrl* pList, const CString& text, int nColumn,
                                                   CWnd* pParent)
    : CDialog(IDD_LIST_SEARCH, pParent), m_pList(pList), m_strText(text), m_nColumn(nColumn)
{
}

CDlgListSearchListSearch::~CDlgListSearchListSearch() {}

BOOL CDlgListSearchListSearch::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    return CDialog::Create(nIDTemplate, pParentWnd);
}

void CDlgListSearchListSearch::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST_SEARCH_COLUMN, m_comboColumn);
    DDX_CBIndex(pDX, IDC_LIST_SEARCH_COLUMN, m_nColumn);
    DDX_Text(pDX, IDC_LIST_SEARCH_TEXT, m_strText);
}

BOOL CDlgListSearchListSearch::OnInitDialog()
{
    CDialog::OnInitDialog();  // binds the column box and puts the text into the field
    if (const wchar_t* cancel = LoadCtrlString(IDS_LIST_SEARCH_CANCEL))
        SetDlgItemText(IDCANCEL, cancel);
    if (const wchar_t* caption = LoadCtrlString(IDS_LIST_SEARCH_CAPTION))
        SetWindowText(caption);
    // The labels keep the template's texts: the library's "searching" strings
    // describe a search in progress, not the fields.
    if (m_pList != NULL && m_pList->GetSafeHwnd() != NULL) {
        for (int column = 0;; ++column) {
            wchar_t text[257] = {};
            LVCOLUMNW info = {};
            info.mask = LVCF_TEXT;
            info.pszText = text;
            info.cchTextMax = 256;
            if (!m_pList->GetColumn(column, &info))
                break;
            m_comboColumn.AddString(text);
        }
        if (m_nColumn < 0 || m_nColumn >= m_comboColumn.GetCount())
            m_nColumn = 0;
    } else {
        m_comboColumn.EnableWindow(FALSE);
        m_comboColumn.ShowWindow(SW_HIDE);
        m_nColumn = 0;
    }
    m_comboColumn.SetCurSel(m_nColumn);
    if (CWnd* pOk = GetDlgItem(IDOK))
        pOk->EnableWindow(!m_strText.IsEmpty());
    return TRUE;
}

void CDlgListSearchListSearch::OnChangeText()
{
    if (CWnd* pOk = GetDlgItem(IDOK))
        pOk->EnableWindow(GetDlgItem(IDC_LIST_SEARCH_TEXT)->GetWindowTextLength() > 0);
}
