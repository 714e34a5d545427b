#include "DialogLayered.h"

#include <memory>
#include <vector>

#include "AppServices.h"
#include "MessageBoxResource.h"
#include "ModalRun.h"
#include "TextTraceGdiplus.h"
#include "UiFont.h"

using namespace Gdiplus;

namespace
{
int WidthOf(CWnd& w)
{
    CRect rc;
    w.GetWindowRect(&rc);
    return rc.Width();
}

int HeightOf(CWnd& w)
{
    CRect rc;
    w.GetWindowRect(&rc);
    return rc.Height();
}
}  // namespace

BEGIN_MESSAGE_MAP(CDialogLayered, CLayeredPopup)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_BN_CLICKED(IDC_LAYERED_OK, OnClickedOk)
    ON_BN_CLICKED(IDC_LAYERED_CANCEL, OnClickedCancel)
    ON_BN_CLICKED(IDC_LAYERED_CHANNEL, OnClickedChannel)
END_MESSAGE_MAP()

CDialogLayered::CDialogLayered(LPCWSTR kind, LPCWSTR message, BYTE alpha, CWnd* parent)
    : CLayeredPopup(IDD_DIALOG_LAYERED, parent, alpha),
      m_pImage(NULL),
      m_bInitialized(FALSE),
      m_strKind(kind != NULL ? kind : L""),
      m_strMessage(message != NULL ? message : L""),
      m_nMouseGuardMs(0),
      m_dwShownTick(0)
{
}

CDialogLayered::~CDialogLayered()
{
    delete m_pImage;
}

UINT CDialogLayered::PictureOfKind(const CString& kind)
{
    if (kind.CompareNoCase(L"Information") == 0 || kind.CompareNoCase(L"1Button Information") == 0 ||
        kind.CompareNoCase(L"3Button Information") == 0)
        return IDR_JPG_INFORMATION;
    if (kind.CompareNoCase(L"Warning") == 0)
        return IDR_JPG_WARNING;
    if (kind.CompareNoCase(L"Error") == 0)
        return IDR_JPG_ERROR;
    return 0;
}

HWND CDialogLayered::ChooseOwner(CWnd* parent)
{
    const DWORD thread = ::GetCurrentThreadId();
    HWND given = parent != NULL ? parent->GetSafeHwnd() : NULL;
    if (given != NULL && ::IsWindow(given))
    {
        HWND top = ::GetAncestor(given, GA_ROOT);
        DWORD process = 0;
        if (top != NULL && ::GetWindowThreadProcessId(top, &process) == thread && process == ::GetCurrentProcessId())
            return top;
    }
    HWND main = AfxGetMainWnd() != NULL ? AfxGetMainWnd()->GetSafeHwnd() : NULL;
    if (main != NULL && ::IsWindow(main) && ::GetWindowThreadProcessId(main, NULL) == thread)
        return main;
    return NULL;
}

INT_PTR CDialogLayered::ShowBox(LPCWSTR kind, LPCWSTR message, BYTE alpha, CWnd* parent)
{
    HWND owner = ChooseOwner(parent);
    CDialogLayered box(kind, message, alpha, owner != NULL ? CWnd::FromHandle(owner) : NULL);
    return box.DoModal();
}

int CDialogLayered::OnCreate(LPCREATESTRUCT create)
{
    if (CDialogEx::OnCreate(create) == -1)
        return -1;
    ShowWindow(SW_HIDE);
    const UINT picture = PictureOfKind(m_strKind);
    if (picture != 0 && !m_bmpBack.LoadImage(picture, L"JPG", NULL, 0))
        return -1;
    return 0;
}

void CDialogLayered::DoDataExchange(CDataExchange* pDX)
{
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LAYERED_OK, m_btnOk);
    DDX_Control(pDX, IDC_LAYERED_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_LAYERED_CHANNEL, m_btnChannel);
}

BOOL CDialogLayered::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    m_btnOk.ShowWindow(SW_HIDE);
    m_btnCancel.ShowWindow(SW_HIDE);
    m_btnChannel.ShowWindow(SW_HIDE);


    if (m_bmpBack.GetSafeHandle() != NULL)
        m_pImage = Bitmap::FromHBITMAP(static_cast<HBITMAP>(m_bmpBack.GetSafeHandle()), NULL);
    // A kind without a picture still gets a box of the pictures' size.
    const int width = m_pImage != NULL ? static_cast<int>(m_pImage->GetWidth()) : 540;
    const int height = m_pImage != NULL ? static_cast<int>(m_pImage->GetHeight()) : 350;

    SetUpLayered(width, height, true);

    LayOutButtons(width, height);
    CenterWindow();
    m_bInitialized = TRUE;

    const BOOL error = m_strKind.CompareNoCase(L"Error") == 0;
    const BOOL three = m_strKind.CompareNoCase(L"3Button Information") == 0;
    const BOOL one = m_strKind.CompareNoCase(L"1Button Information") == 0;
    if (!error)
        m_btnOk.ShowWindow(SW_SHOW);
    if (three)
        m_btnChannel.ShowWindow(SW_SHOW);
    if (!one)
        m_btnCancel.ShowWindow(SW_SHOW);
    // The title drawn is the kind's own name, however the caller wrote it.
    if (three || one || m_strKind.CompareNoCase(L"Information") == 0)
        m_strKind = L"Information";
    else if (m_strKind.CompareNoCase(L"Warning") == 0)
        m_strKind = L"Warning";
    else if (error)
        m_strKind = L"Error";
    ShowWindow(SW_SHOW);
    m_dwShownTick = ::GetTickCount();
    return TRUE;
}

bool CDialogLayered::IsEarlyMouse(UINT message, DWORD messageTime, DWORD shownTick, DWORD guardMs)
{
    const bool button = (message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK) ||
                        (message >= WM_NCLBUTTONDOWN && message <= WM_NCMBUTTONDBLCLK);
    // Signed: a message made before the box was shown counts as early too.
    return guardMs != 0 && button && static_cast<LONG>(messageTime - shownTick) < static_cast<LONG>(guardMs);
}

BOOL CDialogLayered::PreTranslateMessage(MSG* pMsg)
{
    if (m_nMouseGuardMs != 0 && m_hWnd != NULL && (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd)) &&
        IsEarlyMouse(pMsg->message, pMsg->time, m_dwShownTick, m_nMouseGuardMs))
        return TRUE;
    return CLayeredPopup::PreTranslateMessage(pMsg);
}

void CDialogLayered::LayOutButtons(int width, int height)
{
    const int bw = WidthOf(m_btnOk);
    const int bh = HeightOf(m_btnOk);
    const int top = height - 20 - bh;
    const int flags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    if (m_strKind.CompareNoCase(L"3Button Information") == 0)
    {
        const double w2 = width / 2.0;
        m_btnOk.SetWindowPos(NULL, static_cast<int>(w2 - (bw / 2.0 + 16 + bw)), top, 0, 0, flags);
        m_btnOk.SetWindowText(L"All");
        m_btnChannel.SetWindowPos(NULL, static_cast<int>(w2 - WidthOf(m_btnChannel) / 2.0), top, 0, 0, flags);
        m_btnChannel.SetWindowText(L"Channel");
        m_btnCancel.SetWindowPos(NULL, static_cast<int>(w2 + bw / 2.0 + 16), top, bw, bh, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    else if (m_strKind.CompareNoCase(L"1Button Information") == 0)
    {
        m_btnOk.SetWindowPos(NULL, width / 2 - bw / 2, top, 0, 0, flags);
    }
    else
    {
        m_btnOk.SetWindowPos(NULL, width / 2 - bw - 8, top, 0, 0, flags);
        m_btnOk.SetWindowText(L"OK");
        m_btnCancel.SetWindowPos(NULL, width / 2 + 8, top, 0, 0, flags);
    }
    if (m_strKind.CompareNoCase(L"Error") == 0)
    {
        m_btnCancel.SetWindowPos(NULL, width / 2 - WidthOf(m_btnCancel) / 2, top, 0, 0, flags);
        m_btnCancel.SetWindowText(L"Close");
    }
}

void CDialogLayered::OnOK() { EndDialog(IDOK); }
void CDialogLayered::OnCancel() { EndDialog(IDCANCEL); }
void CDialogLayered::OnClickedOk() { EndDialog(IDOK); }
void CDialogLayered::OnClickedCancel() { EndDialog(IDCANCEL); }
void CDialogLayered::OnClickedChannel() { EndDialog(IDIGNORE); }

BOOL CDialogLayered::OnEraseBkgnd(CDC* dc)
{
    if (m_bInitialized && dc != NULL)
        ::SetBkMode(dc->GetSafeHdc(), TRANSPARENT);
    return TRUE;
}

void CDialogLayered::PaintSurface(Graphics& g, int W, int H)
{
    g.SetCompositingQuality(CompositingQualityDefault);
    g.SetInterpolationMode(InterpolationModeDefault);
    if (m_pImage != NULL)
        g.DrawImage(m_pImage, 0, 0, static_cast<INT>(m_pImage->GetWidth()), static_cast<INT>(m_pImage->GetHeight()));
    else
        g.Clear(Color(255, 16, 16, 24));
    PaintAccentRing(g, W, H);
    SolidBrush accent(TextAccent());
    g.SetTextRenderingHint(TextRenderingHintAntiAliasGridFit);
    REAL top = 9;
    const std::unique_ptr<Font> title = MakeUiFont(L"Arial", 36, m_strKind);
    if (!m_strKind.IsEmpty() && title)
    {
        RectF box;
        g.MeasureString(m_strKind, m_strKind.GetLength(), title.get(), PointF(0, 0), &box);
        texttrace::DrawString(g, m_strKind, m_strKind.GetLength(), title.get(), PointF(W / 2.0f - box.Width / 2, 5), &accent);
        top += box.Height;
    }
    const std::unique_ptr<Font> text = MakeUiFont(L"Arial", 16, m_strMessage);
    if (!m_strMessage.IsEmpty() && text)
    {
        // Line by line from one left edge, so that the block is centred on its
        // widest line and an empty line (two breaks in a row) keeps its room.
        SolidBrush white(Color(255, 255, 255, 255));
        std::vector<CString> lines;
        int start = 0;
        for (int i = 0; i <= m_strMessage.GetLength(); ++i)
        {
            if (i == m_strMessage.GetLength() || m_strMessage[i] == L'\n')
            {
                CString line = m_strMessage.Mid(start, i - start);
                line.TrimRight(L'\r');
                lines.push_back(line);
                start = i + 1;
            }
        }
        REAL widest = 0;
        for (const CString& line : lines)
        {
            RectF box;
            g.MeasureString(line, line.GetLength(), text.get(), PointF(0, 0), &box);
            widest = box.Width > widest ? box.Width : widest;
        }
        const REAL left = W / 2.0f - widest / 2;
        const REAL step = text->GetHeight(&g);
        REAL y = top;
        for (const CString& line : lines)
        {
            if (!line.IsEmpty())
                texttrace::DrawString(g, line, line.GetLength(), text.get(), PointF(left, y), &white);
            y += step;
        }
    }
}
