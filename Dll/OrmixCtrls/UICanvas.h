// The canvas window: paints the objects of one canvas of a document,
// keeps the canvas's selection, maps client and document coordinates and
// hands mouse input to the interaction tool chosen by its mode.
#pragma once

#include <deque>
#include <vector>

#include <afxwin.h>

#include "UIGdiplus.h"
#include "UITypes.h"

class CPrintInfo;
class COleDataObject;
class COleClientItem;

#ifndef HDIB
DECLARE_HANDLE(HDIB);
#endif

namespace UXK {

class CUIDocument;
class CUIObject;
class CUIObjectTextEdit;
class CUIEdit;
class CUIToolBase;

// Canvas modes.
enum CanvasMode {
    CanvasModeDraw = 0,
    CanvasModePoly = 1,
    CanvasModeText = 2,
    CanvasModeProperty = 3,
    CanvasModeRunning = 4,
};

// Hints of UpdateCanvas.
enum CanvasHint {
    HintInvalidateAll = 0,
    HintInvalidateObject = 1,
    HintInvalidateSelection = 2,
    HintInvalidateList = 3,
    HintInvalidateOleList = 4,
    HintInvalidateAllAndDeselect = 5,
};

class ORMIXCTRLS_API CUICanvas : public CWnd {
    DECLARE_DYNAMIC(CUICanvas)
public:
    CUICanvas();
    explicit CUICanvas(CUIDocument* document);
    virtual ~CUICanvas();

    // Set-up.
    BOOL Init(int reserved, CSize& size);
    void Clear();
    CUIDocument* GetDocument() const { return m_pDocument; }

    // Coordinates, through the canvas's own mapping.
    void ClientToDoc(CPoint& point);
    void ClientToDoc(CRect& rect);
    void ClientToDoc(Gdiplus::PointF& point);
    void ClientToDoc(Gdiplus::RectF& rect);
    void DocToClient(CPoint& point);
    void DocToClient(CRect& rect);
    void DocToClient(Gdiplus::PointF& point);
    void DocToClient(Gdiplus::RectF& rect);

    // Selection; the front is the object selected last.
    void Select(CUIObject* object, int add);
    void Deselect(CUIObject* object);
    BOOL IsSelected(const CUIObject* object) const;
    void SelectWithinRect(CRect rect, int add, int contained);
    CRect GetSelectionRect();
    CRect GetSelectionLastRect();
    BOOL IsInRect(CRect outer, CRect inner);

    // Repainting.
    void UpdateCanvas(CWnd* sender, long hint, void* hintObject);
    void Draw(Gdiplus::Graphics* graphics, int width, int height);

    // In-place text editing; null closes an open editor and keeps its text.
    void EditText(CUIObjectTextEdit* object);

    // Raw keyboard and mouse input for the window, while it is in the
    // foreground.
    BOOL RegisterRawInput(HWND window);
    BOOL UnRegisterRawInput();

    // The procedure of the document's "Ormix Canvas" window class.
    using CWnd::WindowProc;
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    // Editing commands.
    void OnModeDraw();
    void OnModePoly();
    void OnModeText();
    void OnModeProperty();
    void OnModeRunning();
    void OnEditObjectCopy();
    void OnEditObjectCut();
    void OnEditObjectDelete();
    void OnEditObjectPaste();
    void OnToolsPositionFront();
    void OnToolsPositionBack();
    void OnToolsPositionForward();
    void OnToolsPositionBackward();
    void OnToolsAlignLeft();
    void OnToolsAlignRight();
    void OnToolsAlignTop();
    void OnToolsAlignBottom();
    void OnToolsAlignVCenter();
    void OnToolsAlignHCenter();
    void OnToolsAlignCenter();
    void OnToolsRotateLeft();
    void OnToolsRotateRight();
    void OnToolsMakeGroup();
    void OnToolsMakeUngroup();
    void OnInsertOleObject();

    // Present for derived canvases; they do nothing here.
    void OnCancelEdit();
    void OnDrawSymbol();
    void OnEditUndo();
    void OnEditRedo();
    void OnToolsMakeSymbol();
    void OnToolsSelectSymbol();
    void UndoSaveCreate();
    void UndoSaveSize(const int& handle, const CPoint& point);
    void MousePosition(CPoint point);
    void PasteNative(COleDataObject& data);
    void PasteEmbedded(COleDataObject& data);
    void DrawBitmap(HDC dc, HDIB dib, CRect& target, CRect& source);
    void OnCanvasScale(UINT index);

    // Overridable operations, in this order.
    virtual void InvalidateObject(CUIObject* object);
    virtual void MoveTo(const int& handle, CPoint& from, CPoint& to, int final);
    virtual void OnPrepareDC(CDC* dc, CPrintInfo* info);

    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;

    // Message handlers.
    afx_msg void OnPaint();
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnNcDestroy();

    // TRUE while the canvas object exists (a document asks before it takes
    // freed objects out of the canvas's selection).
    static BOOL IsAlive(CUICanvas* canvas);

    // The clipboard format "Ormix GUI Object ", registered at load.
    static CLIPFORMAT m_cfObject;

    CSize m_size;
    std::deque<CUIObject*> m_selection;
    int m_nMode;
    BOOL m_bEnabled;
    CMenu m_menu;
    CUIEdit* m_pEdit;
    CUIDocument* m_pDocument;
    float m_fZoomX;
    float m_fZoomY;

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The tool for the current mode, or null.
    CUIToolBase* CurrentTool() const;
    // The records of the objects, front of the selection first.
    void WriteSelection(CArchive& ar);
    static void DeleteOleItem(COleClientItem* item);
    // The embedded items this canvas created; they live as long as it does.
    std::vector<COleClientItem*> m_oleItems;
};

} // namespace UXK
