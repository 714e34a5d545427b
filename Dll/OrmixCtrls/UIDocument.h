// The document of the canvas model: the ordered object list of each of its
// canvases, a current canvas, object creation with unique names, hit tests,
// drawing and the symbol file.
#pragma once

#include <deque>
#include <map>
#include <set>

#include "UIGdiplus.h"
#include "UITypes.h"

namespace UXK {

class CUICanvas;
class CUIObject;

typedef std::deque<CUIObject*> CUIObjectQueue;
typedef std::map<CUICanvas*, CUIObjectQueue*> CUICanvasMap;

class ORMIXCTRLS_API CUIDocument {
public:
    CUIDocument();
    // A copy shares the object lists of the original: only one of the two
    // may clear or release them.
    CUIDocument(const CUIDocument& other);
    CUIDocument& operator=(const CUIDocument& other);

    // Overridable operations, in this order.
    virtual BOOL Load(CString& path);
    virtual BOOL Save(CString& path);
    // Frees the map's entries only; the objects stay alive (Release frees them).
    virtual ~CUIDocument();
    // Frees every object of every canvas, then the document itself.
    virtual void Release();
    // Every object of every canvas, canvases in map order, objects in list
    // order, in the archive's direction; creates no objects.
    virtual void Serialize(CArchive& ar);

    // Canvases.
    BOOL CreateCanvas(DWORD style, CString& name, CRect& rect, HWND parent);
    void AppendCanvas(CUICanvas* canvas);
    void DeleteCanvas(CUICanvas* canvas);
    void ClearCanvas();
    void ClearCanvasObject(CUICanvas* canvas);
    void ClearCanvasObject();
    CUICanvas* SetCurrentCanvas(CUICanvas* canvas);
    CUICanvas* GetCurrentCanvas() const;
    CUICanvas* GetFirstCanvas() const;
    CUICanvas* GetLastCanvas();
    CUICanvas* GetNextCanvas() const;
    CUICanvas* GetPrevCanvas() const;
    CUICanvas* MoveFirstCanvas();
    CUICanvas* MoveLastCanvas();
    CUICanvas* MoveNextCanvas();
    CUICanvas* MovePrevCanvas();
    CUICanvasMap& GetCanvasList() { return m_canvases; }
    CUIObjectQueue* GetCanvasObjectList(CUICanvas* canvas) const;
    CUIObjectQueue* GetCanvasObjectList() const;

    // Objects.
    CUIObject* CreateObject(DrawShape kind, CRect rect);
    void AppendObject(CUIObject* object, CUICanvas* canvas);
    void RemoveObject(CUIObject* object, int release);
    void DeleteObject(CUIObject* object);
    void ClearObject(CUIObjectQueue* list);
    CUIObject* FindObject(CString& name, CUICanvas* canvas);
    BOOL CheckShapeName(CString& name);
    void SetShapeName(CUIObject* object);
    int GetShapeCount(DrawShape kind);
    CUIObject* ObjectAt(CPoint& point);
    CUIObject* ObjectAt(Gdiplus::PointF& point);

    // Drawing.
    void DrawCanvas(Gdiplus::Graphics* graphics);
    void DrawCanvas(Gdiplus::Graphics* graphics, CUICanvas* canvas);
    void DrawObject(Gdiplus::Graphics* graphics, CUIObject* object);
    void UpdateAllCanvas(CUICanvas* canvas, long hint, void* hintObject);

    // Files.
    BOOL LoadDocument();
    BOOL SaveDocument();

    BOOL GetModifiedFlag() const { return m_bModified; }
    void SetModifiedFlag(int modified) { m_bModified = modified; }

    // Groups made by the library itself (tools, grouping, paste, load) are
    // the document's to delete: a group's Release frees only its children,
    // and its shell has no other owner. Groups that the program made (its
    // charts) stay with their makers.
    void AdoptGroup(CUIObject* object);
    // The document no longer deletes the object (it was destroyed elsewhere).
    void DisownObject(CUIObject* object);
    BOOL IsAdopted(CUIObject* object) const;
    // Adopts every group of a tree read from a record (all of it was made
    // while reading).
    void AdoptReadTree(CUIObject* object) { AdoptReadGroups(object, 0); }

    // Reads the records of a symbol file or clipboard payload into new
    // objects, one per record by its leading kind. Throws the archive's or
    // memory exceptions on a damaged payload after freeing what it made.
    void ReadRecords(const BYTE* data, size_t size, CUIObjectQueue& out);

    CUICanvasMap m_canvases;
    ATOM m_atomClass;
    BOOL m_bModified;
    CUICanvas* m_pCurrentCanvas;

private:
    // Release of one object of a list: the object's own Release, and the
    // shell too for an adopted group (its adopted members first).
    void ReleaseObject(CUIObject* object);
    // Adopts every group below a group that was read from a record.
    void AdoptReadGroups(CUIObject* object, int depth);
    // Frees the objects and the queue of one map entry.
    void ReleaseEntry(CUICanvasMap::iterator entry);

    std::set<CUIObject*> m_adopted;
};

} // namespace UXK
