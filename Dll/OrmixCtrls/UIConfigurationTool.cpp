#include "UIConfigurationTool.h"

namespace UXK {

CUIConfigurationTool::CUIConfigurationTool(DrawShape kind)
    : CUIToolBase(kind)
{
}

void CUIConfigurationTool::OnLButtonDown(CUICanvas*, UINT, const CPoint&)
{
}

void CUIConfigurationTool::OnLButtonUp(CUICanvas*, UINT, const CPoint&)
{
}

void CUIConfigurationTool::OnMouseMove(CUICanvas*, UINT, const CPoint&)
{
}

void CUIConfigurationTool::OnLButtonDblClk(CUICanvas*, UINT, const CPoint&)
{
}

void CUIConfigurationTool::OnRButtonDown(CUICanvas*, UINT, const CPoint&)
{
}

} // namespace UXK
