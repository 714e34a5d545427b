#include "OrmixFormPreset.h"

#include "FormsResource.h"

namespace
{
const CBlockPage::PageTraits TRAITS = {IDD_FORM_PRESET, 5700, L"Preset", false, false, CBlockPage::SideInput, CBlockPage::FitOwnSize, 0,
                                       CBlockPage::RelayData, 0, true};
}  // namespace

COrmixFormPreset::COrmixFormPreset(CWnd* parent) : CBlockPage(TRAITS, parent) {}
