// A static control that shows a picture resource and, when it has several
// frames (an animated GIF), plays them on its own animation thread. The thread
// only advances the frame number and invalidates the control; the drawing is
// done by the control's own thread.
#pragma once

#include <afxwin.h>
#include <gdiplus.h>

#include <atomic>
#include <vector>

class CPictureEx : public CStatic
{
public:
    CPictureEx();
    ~CPictureEx() override;

    // Loads resource name of type from the module (NULL: the program). Loading
    // the picture already shown keeps it and its animation running.
    BOOL Load(HINSTANCE module, LPCWSTR name, LPCWSTR type);
    // Starts showing the picture and, for several frames, the animation.
    BOOL Draw();
    // Stops the animation and forgets the picture.
    void UnLoad();

    BOOL IsLoaded() const { return m_pImage != NULL; }
    BOOL IsPlaying() const { return m_hThread != NULL; }
    UINT GetFrameCount() const { return m_nFrames; }
    UINT GetCurrentFrame() const { return m_nFrame.load(); }

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    static DWORD WINAPI AnimationThread(LPVOID param);
    void StopAnimation();

    Gdiplus::Bitmap* m_pImage;
    IStream* m_pStream;
    HINSTANCE m_hModule;
    LPCWSTR m_pszName;
    CString m_strName;
    CString m_strType;
    UINT m_nFrames;
    std::vector<UINT> m_delaysMs;
    std::atomic<UINT> m_nFrame;
    HANDLE m_hStop;
    HANDLE m_hThread;
};
