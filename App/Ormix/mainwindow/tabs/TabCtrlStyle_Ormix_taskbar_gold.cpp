#include "TabCtrlStyle_Ormix_taskbar_gold.h"

COLORREF TabCtrlStyle_Ormix_taskbar_gold::GetCtrlAreaBackColor(TabCtrl*) { return RGB(125, 255, 125); }
COLORREF TabCtrlStyle_Ormix_taskbar_gold::GetWndsAreaBackColor(TabCtrl*) { return RGB(175, 238, 238); }
COLORREF TabCtrlStyle_Ormix_taskbar_gold::GetTabTextColor(TabCtrl*, HTAB) { return RGB(255, 255, 255); }
COLORREF TabCtrlStyle_Ormix_taskbar_gold::GetEmptyWndsAreaBackColor(TabCtrl*) { return RGB(0, 0, 0); }

void TabCtrlStyle_Ormix_taskbar_gold::DrawCtrlAreaBack(TabCtrl*, CDC* dc, const CRect* rect)
{
    if (dc == NULL || rect == NULL || rect->IsRectEmpty())
        return;
    TRIVERTEX v[2] = {};
    v[0].x = rect->left;
    v[0].y = rect->top;
    v[0].Red = 7936;  // RGB(31,31,31)
    v[0].Green = 7936;
    v[0].Blue = 7936;
    v[1].x = rect->right;
    v[1].y = rect->bottom;
    v[1].Red = 22272;  // RGB(87,87,87)
    v[1].Green = 22272;
    v[1].Blue = 22272;
    GRADIENT_RECT r = {0, 1};
    ::GradientFill(dc->GetSafeHdc(), v, 2, &r, 1, GRADIENT_FILL_RECT_V);
}

void TabCtrlStyle_Ormix_taskbar_gold::DrawTabBack(TabCtrl* ctrl, CDC* dc, HTAB tab, const CRect* rect, CRgn*)
{
    if (ctrl == NULL || dc == NULL || rect == NULL || ctrl->IsDisable(tab))
        return;  // a disabled button shows the strip
    const CRect& r = *rect;
    const bool active = ctrl->GetSel() == tab;
    const bool hover = ctrl->GetHover() == tab;
    const bool top = ctrl->GetLayout() == TabCtrl::LayoutTop;
    // The corner rows; the bottom layout mirrors the top one.
    const int row0 = top ? r.top : r.bottom - 1;
    const int row1 = top ? r.top + 1 : r.bottom - 2;
    const int left = r.left, right = r.right - 1;

    if (active)
    {
        Draw::FillSolidRect(dc, rect, RGB(0, 0, 0));
        for (int x : {left, right})
            dc->SetPixel(x, row0, RGB(103, 116, 138));
        dc->SetPixel(left + 1, row0, RGB(221, 224, 228));
        dc->SetPixel(right - 1, row0, RGB(221, 224, 228));
        dc->SetPixel(left, row1, RGB(197, 202, 210));
        dc->SetPixel(right, row1, RGB(197, 202, 210));
        return;
    }
    if (hover)
    {
        CPen pen(PS_SOLID, 1, RGB(155, 167, 183));
        CPen* old = dc->SelectObject(&pen);
        dc->MoveTo(left, r.top);
        dc->LineTo(left, r.bottom - 1);
        dc->LineTo(right, r.bottom - 1);
        dc->LineTo(right, r.top);
        dc->LineTo(left, r.top);
        dc->SelectObject(old);
        CRect inner(r);
        inner.DeflateRect(1, 1);
        const COLORREF first = RGB(76, 92, 116), second = RGB(111, 119, 118);
        Draw::DrawGradient(dc, &inner, false, top ? first : second, top ? second : first);
        for (int side = 0; side < 2; ++side)
        {
            const int x = side == 0 ? left : right;
            const int in = side == 0 ? 1 : -1;
            dc->SetPixel(x, row0, RGB(50, 65, 93));
            dc->SetPixel(x + in, row0, RGB(120, 135, 157));
            dc->SetPixel(x, row1, RGB(117, 130, 150));
            dc->SetPixel(x + in, row1, RGB(115, 126, 139));
        }
    }
}
