#include "OrmixTextEditorAddDlg.h"

#include <algorithm>

#include "DeviceInstanceFile.h"
#include "OrmixTextEditor.h"
#include "OrmixTextEditorDlg.h"

IMPLEMENT_DYNAMIC(COrmixTextEditorAddDlg, CDialog)

BEGIN_MESSAGE_MAP(COrmixTextEditorAddDlg, CDialog)
    ON_REGISTERED_MESSAGE(AFX_WM_PROPERTY_CHANGED, OnPropertyChanged)
    ON_BN_CLICKED(IDOK, OnBnClickedOk)
END_MESSAGE_MAP()

COrmixTextEditorAddDlg::COrmixTextEditorAddDlg()
    : CDialog(IDD_ADD_DEVICE_INSTANCE, NULL)
{
}

COrmixTextEditorAddDlg::~COrmixTextEditorAddDlg()
{
}

void SetUpEditorGrid(CUIObjectPropertyGrid& grid)
{
    CRect rcGrid;
    grid.GetClientRect(rcGrid);
    HDITEMW item = {};
    item.mask = HDI_WIDTH;
    item.cxy = (int)(rcGrid.Width() * 0.4);
    grid.GetHeaderCtrl().SetItem(0, &item);
    grid.EnableDescriptionArea();
    grid.SetVSDotNetLook();
    grid.MarkModifiedProperties();
}

BOOL COrmixTextEditorAddDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    CRect rcClient;
    GetClientRect(rcClient);
    CRect rcGrid(10, 10, rcClient.right - 10, rcClient.bottom - 50);
    m_wndGrid.m_bAddMode = TRUE;
    m_wndGrid.Create(WS_CHILD | WS_VISIBLE, rcGrid, this, IDC_PROPERTY_GRID);
    SetUpEditorGrid(m_wndGrid);
    return TRUE;
}

LRESULT COrmixTextEditorAddDlg::OnPropertyChanged(WPARAM, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    m_wndGrid.ApplyPropertyRules(reinterpret_cast<CMFCPropertyGridProperty*>(lParam));
    return 1;
}

void COrmixTextEditorAddDlg::OnBnClickedOk()
{
    // A value still being typed counts.
    m_wndGrid.EndEditItem(TRUE);
    CDeviceInstanceEx instance;
    m_wndGrid.BuildNewInstance(instance);
    if (instance.DeviceName.empty())
    {
        EditorMessageBox(L"해당 Device Name 이름을 선택하지 않았습니다.", L"Error", MB_ICONERROR | MB_OK);
        return;
    }
    // After a delete the list size may be the number of an instance still there.
    std::vector<CDeviceInstanceEx>& list = GetInstanceList();
    int nHighest = -1;
    for (const CDeviceInstanceEx& other : list)
        nHighest = std::max(nHighest, other.Instance);
    instance.Instance = nHighest + 1;
    list.push_back(instance);

    if (COrmixTextEditorDlg* pMain = GetEditorMainDialog())
    {
        CUIObjectTreeCtrl& tree = pMain->GetTree();
        tree.DeleteAllItems();
        tree.FillTree(TRUE);
        pMain->GetGrid().ShowInstance(list.back());
        tree.SelectItem(tree.m_hCurrentItem);
    }
    EndDialog(IDOK);
}
