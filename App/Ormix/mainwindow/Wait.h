// The busy indicator the main window shows over itself while device data are
// read or written: a wide panel with its background picture, or a small square
// with the animated picture.
#pragma once

#include <afxwin.h>
#include <gdiplus.h>

#include "EnBitmap.h"
#include "PictureEx.h"

class CWait : public CDialogEx
{
public:
    explicit CWait(CWnd* parent);
    ~CWait() override;

    // Moves the window to (x, y) in screen coordinates, as the square (48 x 48)
    // or the panel (518 x 113), and repaints it.
    void SetPosition(int x, int y, BOOL compact);

    BOOL m_bCompact;
    CEnBitmap m_bmpBack;
    Gdiplus::Bitmap* m_pImage;
    CPictureEx m_picture;

protected:
    BOOL OnInitDialog() override;
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void DrawBackground(HDC hdc);
};
