#include "OrmixFormPreset.h"

#include "FormsResource.h"

namespace
{
const CBlockPage::PageTraits TRAITS = {IDD_FORM_PRESET, 5700, L"Preset", false, false, CBlockPage::SideInput, CBlockPage::FitOwnSize, 0,
                                       CBlockPage::RelayData, 0, true};
}  // namespace

COrmixFormPreset::COrmixFormPreset(CWnd* parent) : CBlockPage(TRAITS, parent) {}

CWnd* COrmixFormPreset::MakeCanvas(LPCTSTR, const CRect&)
{
    // The canvas places itself over its page's parent.
    UXK::CUICanvasPreset* canvas = new UXK::CUICanvasPreset();
    canvas->Create(this, TRAITS.canvasId);
    return canvas;
}
