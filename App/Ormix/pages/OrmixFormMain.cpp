#include "OrmixFormMain.h"

#include "FormsResource.h"
#include "UIObjectChartDeviceListEx.h"

namespace
{
const CBlockPage::PageTraits TRAITS = {IDD_FORM_MAIN, 5300, L"Main", false, false, CBlockPage::SideAsShown, CBlockPage::FitOwnRect, 0,
                                       CBlockPage::RelayData | CBlockPage::RelayWriteAck | CBlockPage::RelayDetectFinished, 0};
}  // namespace

COrmixFormMain::COrmixFormMain(CWnd* parent) : CBlockPage(TRAITS, parent) {}

CWnd* COrmixFormMain::MakeCanvas(LPCTSTR, const CRect&)
{
    // The canvas places itself over its page's parent.
    UXK::CUICanvasMain* canvas = new UXK::CUICanvasMain();
    canvas->Create(this, TRAITS.canvasId);
    return canvas;
}

DeviceTileList COrmixFormMain::DeviceListTiles() const
{
    const UXK::CUICanvasMain* canvas = GetCanvas();
    if (canvas == NULL || canvas->GetChart() == NULL)
        return DeviceTileList();
    const UXK::DeviceTileDeque& placed = canvas->GetChart()->m_placedTiles;
    return DeviceTileList(placed.begin(), placed.end());
}
