#include "OrmixFormLimiter.h"

#include "DeviceCaptions.h"
#include "FormsResource.h"

namespace
{
const CBlockPage::PageTraits TRAITS = {IDD_FORM_LIMITER, 5000, L"Limiter", true, true, CBlockPage::SideAsShown, CBlockPage::FitOwnRect, 2,
                                       CBlockPage::RelayData, 0};
}  // namespace

COrmixFormLimiter::COrmixFormLimiter(CWnd* parent) : CBlockPage(TRAITS, parent) {}

void COrmixFormLimiter::DrawHeader(CDC& dc)
{
    DrawBottomLines(dc, FormatPageCaption(m_device, 9, m_nChannel, m_nDbIndex),
                    FormatPageDeviceId(m_device, m_nChannel, m_nDbIndex));
}

CWnd* COrmixFormLimiter::MakeCanvas(LPCTSTR windowClass, const CRect& area)
{
    return MakeCanvasOf<UXK::CUICanvasLimiter>(windowClass, area);
}
