#include "PictureEx.h"

#include <shlwapi.h>

#include <memory>

using namespace Gdiplus;

BEGIN_MESSAGE_MAP(CPictureEx, CStatic)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CPictureEx::CPictureEx()
    : m_pImage(NULL), m_pStream(NULL), m_hModule(NULL), m_pszName(NULL), m_nFrames(0), m_nFrame(0),
      m_hStop(NULL), m_hThread(NULL)
{
}

CPictureEx::~CPictureEx()
{
    UnLoad();
}

BOOL CPictureEx::Load(HINSTANCE module, LPCWSTR name, LPCWSTR type)
{
    const CString nameText = IS_INTRESOURCE(name) ? CString() : CString(name);
    if (m_pImage != NULL && module == m_hModule && name == m_pszName && nameText == m_strName &&
        m_strType == type)
        return TRUE;
    UnLoad();

    HINSTANCE from = module != NULL ? module : ::GetModuleHandleW(NULL);
    HRSRC info = ::FindResourceW(from, name, type);
    HGLOBAL block = info != NULL ? ::LoadResource(from, info) : NULL;
    const void* bytes = block != NULL ? ::LockResource(block) : NULL;
    const DWORD size = info != NULL ? ::SizeofResource(from, info) : 0;
    if (bytes == NULL || size == 0)
        return FALSE;
    // The stream outlives the picture: GDI+ reads frames from it as they are shown.
    m_pStream = ::SHCreateMemStream(static_cast<const BYTE*>(bytes), size);
    if (m_pStream == NULL)
        return FALSE;
    std::unique_ptr<Bitmap> image(new Bitmap(m_pStream));
    if (image->GetLastStatus() != Ok)
    {
        m_pStream->Release();
        m_pStream = NULL;
        return FALSE;
    }

    GUID dimension = FrameDimensionTime;
    m_nFrames = image->GetFrameCount(&dimension);
    if (m_nFrames == 0)
        m_nFrames = 1;
    m_delaysMs.assign(m_nFrames, 100);
    const UINT propertySize = image->GetPropertyItemSize(PropertyTagFrameDelay);
    if (m_nFrames > 1 && propertySize >= sizeof(PropertyItem))
    {
        std::vector<BYTE> buffer(propertySize);
        PropertyItem* item = reinterpret_cast<PropertyItem*>(buffer.data());
        if (image->GetPropertyItem(PropertyTagFrameDelay, propertySize, item) == Ok)
        {
            const UINT count = item->length / sizeof(LONG);
            const LONG* delays = static_cast<const LONG*>(item->value);
            for (UINT i = 0; i < count && i < m_nFrames; ++i)
                m_delaysMs[i] = delays[i] > 1 ? static_cast<UINT>(delays[i]) * 10 : 100;
        }
    }
    m_pImage = image.release();
    m_hModule = module;
    m_pszName = name;
    m_strName = nameText;
    m_strType = type;
    m_nFrame = 0;
    return TRUE;
}

BOOL CPictureEx::Draw()
{
    if (m_pImage == NULL)
        return FALSE;
    if (m_nFrames > 1 && m_hThread == NULL)
    {
        m_hStop = ::CreateEventW(NULL, TRUE, FALSE, NULL);
        m_hThread = m_hStop != NULL ? ::CreateThread(NULL, 0, AnimationThread, this, 0, NULL) : NULL;
    }
    if (m_hWnd != NULL)
        Invalidate(FALSE);
    return TRUE;
}

void CPictureEx::StopAnimation()
{
    if (m_hThread != NULL)
    {
        ::SetEvent(m_hStop);
        ::WaitForSingleObject(m_hThread, INFINITE);
        ::CloseHandle(m_hThread);
        m_hThread = NULL;
    }
    if (m_hStop != NULL)
    {
        ::CloseHandle(m_hStop);
        m_hStop = NULL;
    }
}

void CPictureEx::UnLoad()
{
    StopAnimation();
    delete m_pImage;
    m_pImage = NULL;
    if (m_pStream != NULL)
    {
        m_pStream->Release();
        m_pStream = NULL;
    }
    m_pszName = NULL;
    m_strName.Empty();
    m_strType.Empty();
    m_nFrames = 0;
    m_nFrame = 0;
    if (m_hWnd != NULL)
        Invalidate();
}

DWORD WINAPI CPictureEx::AnimationThread(LPVOID param)
{
    CPictureEx* self = static_cast<CPictureEx*>(param);
    const HWND window = self->m_hWnd;
    for (;;)
    {
        const UINT frame = self->m_nFrame.load();
        if (::WaitForSingleObject(self->m_hStop, self->m_delaysMs[frame]) != WAIT_TIMEOUT)
            break;
        self->m_nFrame = (frame + 1) % self->m_nFrames;
        if (window != NULL)
            ::InvalidateRect(window, NULL, FALSE);
    }
    return 0;
}

BOOL CPictureEx::OnEraseBkgnd(CDC*) { return TRUE; }

void CPictureEx::OnPaint()
{
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    Graphics g(paint.GetSafeHdc());
    if (m_pImage == NULL)
    {
        SolidBrush black(Color(255, 0, 0, 0));
        g.FillRectangle(&black, 0, 0, client.Width(), client.Height());
        return;
    }
    GUID dimension = FrameDimensionTime;
    if (m_nFrames > 1)
        m_pImage->SelectActiveFrame(&dimension, m_nFrame.load());
    g.DrawImage(m_pImage, 0, 0, static_cast<INT>(m_pImage->GetWidth()), static_cast<INT>(m_pImage->GetHeight()));
}

void CPictureEx::OnDestroy()
{
    StopAnimation();
    CStatic::OnDestroy();
}
