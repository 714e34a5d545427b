#include "Wait.h"

#include "MainWindowResource.h"

using namespace Gdiplus;

BEGIN_MESSAGE_MAP(CWait, CDialogEx)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CWait::CWait(CWnd* parent) : CDialogEx(IDD_WAIT, parent), m_bCompact(FALSE), m_pImage(NULL) {}

CWait::~CWait()
{
    m_picture.UnLoad();
    delete m_pImage;
}

int CWait::OnCreate(LPCREATESTRUCT create)
{
    if (CDialogEx::OnCreate(create) == -1)
        return -1;
    if (!m_bmpBack.LoadBitmap(IDB_WAIT_BACK))
        return -1;
    return 0;
}

BOOL CWait::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    m_pImage = Bitmap::FromHBITMAP(static_cast<HBITMAP>(m_bmpBack.GetSafeHandle()), NULL);
    if (m_picture.SubclassDlgItem(IDC_WAIT_PICTURE, this))
    {
        m_picture.SetWindowPos(NULL, 0, 0, 64, 64, SWP_NOZORDER | SWP_NOACTIVATE);
        m_picture.ModifyStyleEx(0, WS_EX_TRANSPARENT);
    }
    return TRUE;
}

void CWait::SetPosition(int x, int y, BOOL compact)
{
    m_bCompact = compact ? TRUE : FALSE;
    const int width = m_bCompact ? 48 : 518;
    const int height = m_bCompact ? 48 : 113;
    SetWindowPos(NULL, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    // The picture belongs to the square only.
    if (m_picture.GetSafeHwnd() != NULL)
        m_picture.ShowWindow(m_bCompact ? SW_SHOW : SW_HIDE);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CWait::DrawBackground(HDC hdc)
{
    CRect client;
    GetClientRect(&client);
    if (client.IsRectEmpty() || m_pImage == NULL)
        return;
    Bitmap canvas(client.Width(), client.Height(), PixelFormat32bppPARGB);
    {
        Graphics g(&canvas);
        g.SetSmoothingMode(SmoothingModeHighQuality);
        g.DrawImage(m_pImage, Rect(0, 0, client.Width(), client.Height()), 0, 0, client.Width(), client.Height(),
                    UnitPixel);
    }
    Graphics screen(hdc);
    CachedBitmap cached(&canvas, &screen);
    screen.DrawCachedBitmap(&cached, 0, 0);
}

BOOL CWait::OnEraseBkgnd(CDC* dc)
{
    if (!m_bCompact && dc != NULL)
        DrawBackground(dc->GetSafeHdc());
    return TRUE;
}

void CWait::OnPaint()
{
    CPaintDC paint(this);
    if (!m_bCompact)
    {
        DrawBackground(paint.GetSafeHdc());
        return;
    }
    if (m_picture.Load(NULL, MAKEINTRESOURCEW(IDR_GIF_WAIT), L"GIF"))
        m_picture.Draw();
}
