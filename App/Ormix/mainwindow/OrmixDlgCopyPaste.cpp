// The main window's launcher of the copy/paste popup: built on the stack with
// the selected tiles, run modally over the main window and let go.
#include "OrmixDlg.h"

#include "AppServices.h"
#include "CopyPastePaster.h"
#include "OrmixFormCopyPaste.h"
#include "UIObjectChartDeviceListEx.h"

namespace
{
// A paste of input routing refreshes that device's tiles on the Main page, so
// they show what the device manager knows of it now (its connection too).
void RefreshMainPageTiles(const CDeviceInstanceEx& device, int channel)
{
    COrmixDlg* dlg = GetMainDlg();
    UXK::CUICanvasMain* canvas = dlg != NULL ? dlg->m_formMain.GetCanvas() : NULL;
    if (canvas != NULL && canvas->GetChart() != NULL)
        canvas->GetChart()->UpdateDeviceTiles(device, channel);
}
}  // namespace

void COrmixDlg::RegisterTilesRefresher(bool on)
{
    SetDeviceTilesRefresher(on ? RefreshMainPageTiles : NULL);
}

INT_PTR COrmixDlg::ShowCopyPastePopup(const std::vector<UXK::CUIObjectButtonDevice*>& tiles, BOOL copyMode,
                                      LPCWSTR title)
{
    COrmixFormCopyPaste popup(tiles, copyMode, title, this);
    return popup.DoModal();
}
