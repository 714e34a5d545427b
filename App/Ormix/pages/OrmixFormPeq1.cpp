#include "OrmixFormPeq1.h"

#include "FormsResource.h"

namespace
{
const CBlockPage::PageTraits TRAITS = {IDD_FORM_PEQ1, 6000, L"Parametric Equalizer", true, false, CBlockPage::SideInput, CBlockPage::FitOwnSize, 0,
                                       CBlockPage::RelayData, 21};
}  // namespace

COrmixFormPeq1::COrmixFormPeq1(CWnd* parent) : CBlockPage(TRAITS, parent) {}

CWnd* COrmixFormPeq1::MakeCanvas(LPCTSTR windowClass, const CRect& area)
{
    return MakeCanvasOf<UXK::CUICanvasPEQ>(windowClass, area);
}
