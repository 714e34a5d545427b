#include "OrmixTextEditorDlg.h"

#include <shlwapi.h>

#include "DeviceInstanceFile.h"
#include "ProgramFolders.h"

namespace
{
const wchar_t WARNING_CAPTION[] = L"Warning!!";

BOOL SameSettings(const CDeviceInstanceEx& a, const CDeviceInstanceEx& b)
{
    return a.DeviceName == b.DeviceName && a.DeviceType == b.DeviceType && a.NickName == b.NickName &&
           a.Rect.Counts == b.Rect.Counts && a.Serial.PortName == b.Serial.PortName &&
           a.Udp.Address == b.Udp.Address && IsEqualGUID(a.Uuid, b.Uuid);
}
}

IMPLEMENT_DYNAMIC(COrmixTextEditorDlg, CDialog)

BEGIN_MESSAGE_MAP(COrmixTextEditorDlg, CDialog)
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_WM_SIZE()
    ON_REGISTERED_MESSAGE(AFX_WM_PROPERTY_CHANGED, OnPropertyChanged)
    ON_BN_CLICKED(IDOK, OnBnClickedOk)
    ON_BN_CLICKED(IDC_APPLY, OnBnClickedApply)
    ON_BN_CLICKED(IDC_RESET_UUID, OnBnClickedResetUuid)
END_MESSAGE_MAP()

COrmixTextEditorDlg::COrmixTextEditorDlg(CWnd* pParent)
    : CDialog(IDD_ORMIXTEXTEDITOR_DIALOG, pParent)
{
    m_hIcon = AfxGetApp() != NULL ? AfxGetApp()->LoadIcon(IDR_MAINFRAME)
                                  : ::LoadIconW(::GetModuleHandleW(NULL), MAKEINTRESOURCEW(IDR_MAINFRAME));
}

COrmixTextEditorDlg::~COrmixTextEditorDlg()
{
}

BOOL COrmixTextEditorDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    LoadDeviceInstanceFile();
    CenterWindow();

    CRect rcClient;
    GetClientRect(rcClient);
    const double L = rcClient.left, R = rcClient.right, B = rcClient.bottom;
    CRect rcTree((int)(L + 10), 10, (int)(R * 0.3 + (L + 10)), (int)(B - B * 0.15));
    m_wndTree.Create(WS_CHILD | WS_VISIBLE, rcTree, this, IDC_INSTANCE_TREE);

    const int nGridLeft = rcTree.right + 10;
    CRect rcGrid(nGridLeft, 10, (int)(R * 0.65 + nGridLeft), rcTree.bottom);
    m_wndGrid.m_bAddMode = FALSE;
    m_wndGrid.Create(WS_CHILD | WS_VISIBLE, rcGrid, this, IDC_MAIN_PROPERTY_GRID);
    SetUpEditorGrid(m_wndGrid);
    EnableApply(FALSE);

    CString title;
    title.Format(L"OrmixTextEditor - (%s)", static_cast<LPCWSTR>(CString(__DATE__)));
    SetWindowText(title);
    return TRUE;
}

void COrmixTextEditorDlg::EnableApply(BOOL bEnable)
{
    if (CWnd* pApply = GetDlgItem(IDC_APPLY))
    {
        if ((pApply->IsWindowEnabled() != FALSE) != (bEnable != FALSE))
            pApply->EnableWindow(bEnable);
    }
}

BOOL COrmixTextEditorDlg::IsApplyEnabled() const
{
    CWnd* pApply = GetDlgItem(IDC_APPLY);
    return pApply != NULL && pApply->IsWindowEnabled();
}

void COrmixTextEditorDlg::OnPaint()
{
    if (!IsIconic())
    {
        CDialog::OnPaint();
        return;
    }
    PAINTSTRUCT ps;
    HDC hdc = ::BeginPaint(m_hWnd, &ps);
    SendMessage(WM_ICONERASEBKGND, (WPARAM)hdc, 0);
    CRect rect;
    GetClientRect(rect);
    const int x = (rect.Width() - ::GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (rect.Height() - ::GetSystemMetrics(SM_CYICON) + 1) / 2;
    ::DrawIcon(hdc, x, y, m_hIcon);
    ::EndPaint(m_hWnd, &ps);
}

HCURSOR COrmixTextEditorDlg::OnQueryDragIcon()
{
    return static_cast<HCURSOR>(m_hIcon);
}

void COrmixTextEditorDlg::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
}

LRESULT COrmixTextEditorDlg::OnPropertyChanged(WPARAM, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    if (m_wndGrid.ApplyPropertyRules(reinterpret_cast<CMFCPropertyGridProperty*>(lParam)))
    {
        if (CDeviceInstanceEx* pInstance = m_wndTree.GetItemInstance(m_wndTree.m_hCurrentItem))
            m_wndTree.SetItemLabel(m_wndTree.m_hCurrentItem, pInstance->EditState, L"");
    }
    return 1;
}

BOOL COrmixTextEditorDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nId = LOWORD(wParam);
    if (nId & 0xF000)
    {
        switch (nId)
        {
        case ID_INSTANCE_ADD: OnAddInstance(); break;
        case ID_INSTANCE_DELETE: OnDeleteInstance(); break;
        case ID_INSTANCE_DELETE_ALL: OnDeleteAllInstances(); break;
        default: break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void COrmixTextEditorDlg::OnAddInstance()
{
    EnableApply(TRUE);
    if (m_dlgAdd.GetSafeHwnd() != NULL)
        m_dlgAdd.DestroyWindow();
    if (m_dlgAdd.Create(IDD_ADD_DEVICE_INSTANCE, this))
        m_dlgAdd.ShowWindow(SW_SHOW);
}

void COrmixTextEditorDlg::OnDeleteInstance()
{
    if (EditorMessageBox(L"해당 Device Instance를 삭제하시겠습니까?", WARNING_CAPTION, MB_ICONWARNING | MB_YESNO) != IDYES)
        return;
    HTREEITEM hSel = m_wndTree.GetSelectedItem();
    if (CDeviceInstanceEx* pInstance = m_wndTree.GetItemInstance(hSel))
    {
        // The item's own element only: instances that share a number and a (nil) UUID
        // are different devices.
        std::vector<CDeviceInstanceEx>& list = GetInstanceList();
        for (auto it = list.begin(); it != list.end(); ++it)
        {
            if (&*it == pInstance)
            {
                list.erase(it);
                break;
            }
        }
        m_wndTree.DeleteItem(hSel);
    }
    EnableApply(FALSE);
    m_wndGrid.ClearProperties();
    m_wndTree.DeleteAllItems();
    m_wndTree.FillTree(TRUE);
}

void COrmixTextEditorDlg::OnDeleteAllInstances()
{
    if (EditorMessageBox(L"전체 Device Instance를 삭제하시겠습니까?", WARNING_CAPTION, MB_ICONWARNING | MB_YESNO) != IDYES)
        return;
    GetInstanceList().clear();
    EnableApply(FALSE);
    m_wndGrid.ClearProperties();
    m_wndTree.RebuildTree();
}

void COrmixTextEditorDlg::OnBnClickedApply()
{
    HTREEITEM hCurrent = m_wndTree.m_hCurrentItem;
    CDeviceInstanceEx* pInstance = m_wndTree.GetItemInstance(hCurrent);
    if (pInstance == NULL)
        return;
    m_wndGrid.EndEditItem(TRUE);
    const CDeviceInstanceEx before = *pInstance;
    m_wndGrid.ApplyToInstance(*pInstance);
    if (pInstance->EditState != 2)
        return;
    pInstance->EditState = SameSettings(before, *pInstance) ? 0 : 3;
    m_wndTree.SetItemLabel(hCurrent, pInstance->EditState, L"");
    m_wndGrid.ResetModifiedFlags();
    m_wndGrid.RedrawWindow();
}

void COrmixTextEditorDlg::OnBnClickedResetUuid()
{
    HTREEITEM hCurrent = m_wndTree.m_hCurrentItem;
    CDeviceInstanceEx* pInstance = m_wndTree.GetItemInstance(hCurrent);
    if (pInstance == NULL || pInstance->GetUuidString() == "00000000-0000-0000-0000-000000000000")
        return;
    pInstance->EditState = 2;
    m_wndTree.SetItemLabel(hCurrent, 2, L"");
    m_wndGrid.ShowNilUuid();
}

void COrmixTextEditorDlg::OnBnClickedOk()
{
    m_wndGrid.EndEditItem(TRUE);
    if (IsApplyEnabled())
    {
        if (CDeviceInstanceEx* pInstance = m_wndTree.GetItemInstance(m_wndTree.m_hCurrentItem))
            m_wndGrid.ApplyToInstance(*pInstance);
    }
    // A file that could not be read is neither overwritten nor deleted unasked.
    if (!PrepareToReplaceFile())
        return;
    // A save that failed has told why; the dialog stays open with the edits, so
    // that nothing the user did is lost and OK can be pressed again.
    if (!GetInstanceList().empty())
    {
        if (!SaveDeviceInstanceFile())
            return;
    }
    else if (!DeleteDeviceInstanceFile())
    {
        return;
    }
    EndDialog(IDOK);
}
