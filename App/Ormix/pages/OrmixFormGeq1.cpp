#include "OrmixFormGeq1.h"

#include "FormsResource.h"

namespace
{
const CBlockPage::PageTraits TRAITS = {IDD_FORM_GEQ1, 9000, L"Graphic Equalizer", true, false, CBlockPage::SideInput, CBlockPage::FitOwnSize, 0,
                                       CBlockPage::RelayData, 0};
}  // namespace

COrmixFormGeq1::COrmixFormGeq1(CWnd* parent) : CBlockPage(TRAITS, parent) {}

CWnd* COrmixFormGeq1::MakeCanvas(LPCTSTR windowClass, const CRect& area)
{
    return MakeCanvasOf<UXK::CUICanvasGeq>(windowClass, area);
}
