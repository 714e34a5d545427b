#include "UIEdit.h"

#include "UICanvas.h"
#include "UIGeometry.h"
#include "UIObjectTextEdit.h"

namespace UXK {

IMPLEMENT_DYNAMIC(CUIEdit, CEdit)

BEGIN_MESSAGE_MAP(CUIEdit, CEdit)
    ON_WM_CHAR()
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

// The control identifier of the in-place editor.
static const UINT kEditControlId = 1010;

CUIEdit::CUIEdit()
    : m_rectLayout(0, 0, 0, 0),
      m_pObject(nullptr),
      m_ppOwnerField(nullptr),
      m_nAvgCharWidth(0),
      m_nLineHeight(0)
{
}

CUIEdit::~CUIEdit()
{
}

BOOL CUIEdit::Create(CWnd* parent, CUIEdit** ownerField, CUIObjectTextEdit* object)
{
    if (parent == nullptr || object == nullptr)
        return FALSE;
    Gdiplus::RectF position = object->GetPosition();
    CRect rect = RectAtlFromGdi(position);
    {
        CClientDC dc(parent);
        if (CUICanvas* canvas = dynamic_cast<CUICanvas*>(parent))
            canvas->OnPrepareDC(&dc, nullptr);
        dc.LPtoDP(&rect);
    }
    rect.NormalizeRect();
    object->m_bEditing = TRUE;
    m_ppOwnerField = ownerField;
    m_pObject = object;
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_CENTER | ES_AUTOHSCROLL | ES_AUTOVSCROLL
        | ES_NOHIDESEL | ES_WANTRETURN;
    const BOOL created = CEdit::Create(style, rect, parent, kEditControlId);
    // ReSize centres the text in the rectangle the editor was made for.
    if (created)
        m_rectLayout = rect;
    return created;
}

void CUIEdit::calcTextMetrics()
{
    if (GetSafeHwnd() == nullptr)
        return;
    CClientDC dc(this);
    CFont* font = m_font.GetSafeHandle() != nullptr ? &m_font : GetFont();
    CFont* old = font != nullptr ? dc.SelectObject(font) : nullptr;
    TEXTMETRICW metrics = {};
    if (dc.GetTextMetrics(&metrics)) {
        m_nAvgCharWidth = metrics.tmAveCharWidth;
        m_nLineHeight = metrics.tmHeight + metrics.tmExternalLeading;
    }
    if (old != nullptr)
        dc.SelectObject(old);
}

void CUIEdit::InitialText()
{
    if (GetSafeHwnd() == nullptr || m_pObject == nullptr)
        return;
    SetWindowText(m_pObject->GetText());
    calcTextMetrics();
    SetSel(0, -1);
    SendMessage(EM_SCROLLCARET, 0, 0);
}

void CUIEdit::ChangeFont(LOGFONT& font)
{
    m_font.DeleteObject();
    if (!m_font.CreateFontIndirect(&font))
        return;
    if (GetSafeHwnd() != nullptr) {
        SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_font.GetSafeHandle()), TRUE);
        calcTextMetrics();
    }
}

void CUIEdit::ReSize()
{
    if (GetSafeHwnd() == nullptr)
        return;
    const int lines = static_cast<int>(SendMessage(EM_GETLINECOUNT, 0, 0));
    const int height = lines * m_nLineHeight;
    MoveWindow(m_rectLayout.left, m_rectLayout.top + (m_rectLayout.Height() - height) / 2,
               m_rectLayout.Width(), height, TRUE);
}

void CUIEdit::SaveText()
{
    if (GetSafeHwnd() == nullptr || m_pObject == nullptr)
        return;
    CString text;
    GetWindowText(text);
    m_pObject->SetText(text);
    if (SendMessage(WM_GETFONT, 0, 0) != 0)
        m_pObject->m_bEditing = FALSE;
}

BOOL CUIEdit::PreTranslateMessage(MSG* pMsg)
{
    // Keys go straight to the editor, so that no accelerator of a frame or
    // dialog takes Enter, Escape or the editing keys away from it.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) {
        ::TranslateMessage(pMsg);
        ::DispatchMessageW(pMsg);
        return TRUE;
    }
    return FALSE;
}

void CUIEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_ESCAPE) {
        DestroyWindow();
        return;
    }
    if (nChar == VK_RETURN) {
        SaveText();
        DestroyWindow();
        return;
    }
    CEdit::OnChar(nChar, nRepCnt, nFlags);
}

int CUIEdit::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CEdit::OnCreate(lpCreateStruct) == -1)
        return -1;
    return 0;
}

BOOL CUIEdit::OnEraseBkgnd(CDC* pDC)
{
    return CEdit::OnEraseBkgnd(pDC);
}

void CUIEdit::PostNcDestroy()
{
    if (m_ppOwnerField != nullptr && *m_ppOwnerField == this)
        *m_ppOwnerField = nullptr;
    // The object is no longer being edited, however the editor was closed.
    if (m_pObject != nullptr)
        m_pObject->m_bEditing = FALSE;
    m_font.DeleteObject();
    delete this;
}

} // namespace UXK
