#include "OrmixFormMain.h"

#include "FormsResource.h"

namespace
{
const CBlockPage::PageTraits TRAITS = {IDD_FORM_MAIN, 5300, L"Main", false, false, CBlockPage::SideAsShown, CBlockPage::FitOwnRect, 0,
                                       CBlockPage::RelayData | CBlockPage::RelayWriteAck | CBlockPage::RelayDetectFinished, 0};
}  // namespace

COrmixFormMain::COrmixFormMain(CWnd* parent) : CBlockPage(TRAITS, parent) {}
