#include "OrmixFormPeq2.h"

#include "FormsResource.h"

namespace
{
const CBlockPage::PageTraits TRAITS = {IDD_FORM_PEQ2, 6200, L"Parametric Equalizer", true, false, CBlockPage::SideOutput, CBlockPage::FitOwnSize, 0,
                                       CBlockPage::RelayData, 23};
}  // namespace

COrmixFormPeq2::COrmixFormPeq2(CWnd* parent) : CBlockPage(TRAITS, parent) {}

CWnd* COrmixFormPeq2::MakeCanvas(LPCTSTR windowClass, const CRect& area)
{
    return MakeCanvasOf<UXK::CUICanvasPEQ>(windowClass, area);
}
