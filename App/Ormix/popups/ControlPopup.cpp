#include "ControlPopup.h"

#include <memory>

#include "ControlPopupResource.h"
#include "ControlPopupShared.h"
#include "DeviceMessages.h"
#include "TextTraceGdiplus.h"
#include "UiFont.h"
#include "ViewMessages.h"

using namespace Gdiplus;

CControlPopup::CControlPopup(LPCWSTR caption, CWnd* owner) : CLayeredPopup(IDD_FORM_CONTROL, NULL, 255), m_pOwner(owner)
{
    m_strTitle = caption != NULL ? caption : L"";
}

CControlPopup::~CControlPopup()
{
    // Destroyed here, while the popup's own handlers still answer its window's last messages.
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
}

BOOL CControlPopup::CreatePopup()
{
    return Create(IDD_FORM_CONTROL, m_pOwner);
}

void CControlPopup::DoDataExchange(CDataExchange* pDX)
{
    CLayeredPopup::DoDataExchange(pDX);
    DDX_Control(pDX, IDCANCEL, m_btnClose);
}

void CControlPopup::SetUpCloseButton(int width, int height)
{
    LOGFONTW lf = {};
    lf.lfHeight = 16;
    wcscpy_s(lf.lfFaceName, L"Arial");
    m_fontButtons.CreateFontIndirect(&lf);
    SkinCloseButton(m_btnClose, &m_fontButtons);
    if (m_btnClose.GetSafeHwnd() != NULL)
        m_btnClose.SetWindowPos(NULL, width - 53, height - 53, 49, 49, SWP_NOZORDER);
}

void CControlPopup::PostCloseRequest(UINT message)
{
    if (m_pOwner != NULL && m_pOwner->GetSafeHwnd() != NULL)
        m_pOwner->PostMessage(message, 1, 0);
}

void CControlPopup::PaintSurface(Graphics& g, int W, int H)
{
    g.Clear(Color(255, 0, 0, 0));
    PaintAccentRing(g, W, H, CONTROL_CORNER, RECT{1, 2, 1, 1});
    PaintTitle(g, W, 12, 26);
}

void CControlPopup::PaintLabel(Graphics& g, LPCWSTR text, const std::function<PointF(const RectF& box)>& place,
                               const RectF* owner)
{
    const CString label(text);
    const std::unique_ptr<Font> font = MakeUiFont(L"Arial", 14, label);
    if (!font)
        return;
    g.SetTextRenderingHint(TextRenderingHintAntiAliasGridFit);
    RectF box;
    g.MeasureString(label, label.GetLength(), font.get(), PointF(0, 0), &box);
    SolidBrush white(Color(255, 255, 255, 255));
    texttrace::DrawString(g, label, label.GetLength(), font.get(), place(box), &white, owner);
}

LRESULT CControlPopup::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL)
        {
            CBusy busy(*this);
            OnClick(LOWORD(wParam));
        }
        break;
    case UWM_VALUE_CHANGING:
    {
        CBusy busy(*this);
        OnValueChanging(static_cast<UINT>(wParam), lParam);
        return 0;
    }
    case UWM_VALUE_CHANGED:
    {
        CBusy busy(*this);
        OnValueChanged(static_cast<UINT>(wParam), lParam);
        return 0;
    }
    case UWM_UPDATE_UI_REFRESH:
        OnRefresh(wParam, lParam);
        return 0;
    case UWM_DEVICE_DETECTED:
        if (OnDeviceDetected(lParam))
            return 0;
        break;
    case UWM_MENU_COMMAND:
        return 0;
    case UWM_DEVICE_DATA:
        OnDeviceData(wParam, lParam);
        return 0;
    default:
        break;
    }
    return CLayeredPopup::WindowProc(message, wParam, lParam);
}
