// A real canvas window under Xvfb: a top-level parent, a document that
// creates the canvas, GDI+ and OLE started the way the program starts them,
// and mouse and key messages posted to the canvas and pumped through the
// same pre-translation as the program's message loop.
#pragma once

#include <afxwin.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UICanvas.h"
#include "UIDocument.h"
#include "UIGeometry.h"
#include "UILibrary.h"
#include "UIObject.h"
#include "UIToolBase.h"

namespace canvas2test {

// Pumps every waiting message of this thread through the framework's
// pre-translation, as the main loop does.
void PumpMessages();
// Lets the mouse messages the system makes from the real cursor reach the
// canvas (by default only posted ones do); reset by the fixture's TearDown.
void LetRealMouseThrough(bool on);
// Pumps until the condition holds or the time is up; the condition's value.
bool PumpUntil(const std::function<bool()>& condition, DWORD timeoutMs);

// Closes the message boxes and dialogs that this process shows while it
// lives, remembering their texts (a failed load or save reports itself in
// one, and a test must not hang on it).
class CDialogCloser {
public:
    CDialogCloser();
    ~CDialogCloser();
    std::vector<std::wstring> Texts();

private:
    static DWORD WINAPI Run(LPVOID self);
    HANDLE m_thread;
    HANDLE m_stop;
    CRITICAL_SECTION m_lock;
    std::vector<std::wstring> m_texts;
};

class CanvasFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    UXK::CUICanvas* Canvas() { return m_canvas; }
    UXK::CUIDocument* Document() { return m_document; }
    UXK::CUIObjectQueue& Objects() { return *m_document->GetCanvasObjectList(m_canvas); }

    // Posted to the canvas (client coordinates), with the cursor put at the
    // same point first, so that a move Wine makes up itself lands there too.
    void Post(UINT message, UINT flags, CPoint point);
    void Press(CPoint point, UINT flags = 0);
    void Move(CPoint point, UINT flags = MK_LBUTTON);
    void Release(CPoint point, UINT flags = 0);
    void DoubleClick(CPoint point, UINT flags = 0);
    // Press, a few moves along the way and a release.
    void Drag(CPoint from, CPoint to, UINT flags = 0);
    // The thread's key state for a key, as the canvas and the tools read it.
    void SetKey(int virtualKey, bool down);

    UXK::CUIObject* AddRect(UXK::DrawShape kind, float x, float y, float w, float h);

    HWND m_parent = nullptr;
    UXK::CUIDocument* m_document = nullptr;
    UXK::CUICanvas* m_canvas = nullptr;
};

// "x,y,w,h" of an object's rectangle, rounded to the nearest integer.
std::string RectText(const Gdiplus::RectF& rect);
std::string RectText(UXK::CUIObject* object);

// Saves a GDI+ bitmap as PNG into the screenshot folder.
bool SaveScreenshot(Gdiplus::Bitmap& bitmap, const wchar_t* name);

} // namespace canvas2test
