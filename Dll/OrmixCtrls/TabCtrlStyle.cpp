#include "TabCtrlStyle.h"

TabCtrlStyle::~TabCtrlStyle() {}

void TabCtrlStyle::Draw::FillSolidRect(CDC* dc, const CRect* rect, COLORREF color)
{
    if (dc == nullptr || rect == nullptr || rect->IsRectEmpty())
        return;
    dc->FillSolidRect(rect, color);
}

void TabCtrlStyle::Draw::DrawGradient(CDC* dc, const CRect* rect, bool horz, COLORREF first, COLORREF second)
{
    if (dc == nullptr || rect == nullptr || rect->IsRectEmpty())
        return;
    TRIVERTEX v[2] = {};
    v[0].x = rect->left;
    v[0].y = rect->top;
    v[0].Red = static_cast<COLOR16>(GetRValue(first) << 8);
    v[0].Green = static_cast<COLOR16>(GetGValue(first) << 8);
    v[0].Blue = static_cast<COLOR16>(GetBValue(first) << 8);
    v[1].x = rect->right;
    v[1].y = rect->bottom;
    v[1].Red = static_cast<COLOR16>(GetRValue(second) << 8);
    v[1].Green = static_cast<COLOR16>(GetGValue(second) << 8);
    v[1].Blue = static_cast<COLOR16>(GetBValue(second) << 8);
    GRADIENT_RECT r = {0, 1};
    ::GdiGradientFill(dc->GetSafeHdc(), v, 2, &r, 1, horz ? GRADIENT_FILL_RECT_H : GRADIENT_FILL_RECT_V);
}

void TabCtrlStyle::Draw::DrawLine(CDC* dc, int x1, int y1, int x2, int y2, COLORREF color)
{
    if (dc == nullptr)
        return;
    CPen pen(PS_SOLID, 1, color);
    CPen* old = dc->SelectObject(&pen);
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
    dc->SetPixel(x2, y2, color);
    dc->SelectObject(old);
}

void TabCtrlStyle::Draw::DrawRect(CDC* dc, const CRect* rect, COLORREF color)
{
    if (dc == nullptr || rect == nullptr || rect->IsRectEmpty())
        return;
    DrawLine(dc, rect->left, rect->top, rect->right - 1, rect->top, color);
    DrawLine(dc, rect->right - 1, rect->top, rect->right - 1, rect->bottom - 1, color);
    DrawLine(dc, rect->right - 1, rect->bottom - 1, rect->left, rect->bottom - 1, color);
    DrawLine(dc, rect->left, rect->bottom - 1, rect->left, rect->top, color);
}

COLORREF TabCtrlStyle::Draw::Mix(COLORREF a, COLORREF b, int percentOfB)
{
    const int p = percentOfB < 0 ? 0 : (percentOfB > 100 ? 100 : percentOfB);
    auto mix = [p](int x, int y) { return (x * (100 - p) + y * p + 50) / 100; };
    return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)), mix(GetBValue(a), GetBValue(b)));
}
