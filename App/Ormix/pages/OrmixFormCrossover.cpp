#include "OrmixFormCrossover.h"

#include "FormsResource.h"

namespace
{
const CBlockPage::PageTraits TRAITS = {IDD_FORM_CROSSOVER, 5300, L"Crossover", true, true, CBlockPage::SideAsShown, CBlockPage::FitParentSize, 0,
                                       CBlockPage::RelayData | CBlockPage::RelayWriteAck | CBlockPage::RelayStoreAck, 0};
}  // namespace

COrmixFormCrossover::COrmixFormCrossover(CWnd* parent) : CBlockPage(TRAITS, parent) {}

CWnd* COrmixFormCrossover::MakeCanvas(LPCTSTR windowClass, const CRect& area)
{
    return MakeCanvasOf<UXK::CUICanvasCrossover>(windowClass, area);
}
