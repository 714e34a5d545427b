// The editing commands of the canvas: modes, clipboard, order, alignment,
// rotation, grouping and embedded objects. They work on the selection (front
// = selected last) and on the current canvas's object list of the document.
#include "UICanvas.h"

#include <afxadv.h>
#include <afxodlgs.h>
#include <afxole.h>

#include <algorithm>
#include <cfloat>

#include "Loggable.h"
#include "UIDocument.h"
#include "UIGeometry.h"
#include "UIObject.h"
#include "UIObjectChartBase.h"
#include "UIObjectList.h"
#include "UIObjectOle.h"
#include "UIToolBase.h"

using namespace Gdiplus;

namespace UXK {

namespace {

// The exception's class name and text for the log (at most 1024 characters).
void LogException(CException* e, const wchar_t* where)
{
    CString kind = L"CException";
    if (e != nullptr && e->GetRuntimeClass() != nullptr && e->GetRuntimeClass()->m_lpszClassName != nullptr)
        kind = CString(e->GetRuntimeClass()->m_lpszClassName);
    wchar_t text[1025] = {};
    if (e != nullptr)
        e->GetErrorMessage(text, 1024);
    CString format;
    format.Format(L"[예외] Unknown %%s exception in %s - %%s", where);
    CLoggable::AddLogLine(5, 0, static_cast<LPCWSTR>(format), static_cast<LPCWSTR>(kind),
                          static_cast<LPCWSTR>(text));
}

} // namespace

// ------------------------------------------------------------------- modes

void CUICanvas::OnModeDraw() { m_nMode = CanvasModeDraw; }
void CUICanvas::OnModePoly() { m_nMode = CanvasModePoly; }
void CUICanvas::OnModeText() { m_nMode = CanvasModeText; }
void CUICanvas::OnModeProperty() { m_nMode = CanvasModeProperty; }
void CUICanvas::OnModeRunning() { m_nMode = CanvasModeRunning; }

// --------------------------------------------------------------- clipboard

void CUICanvas::WriteSelection(CArchive& ar)
{
    for (CUIObject* object : m_selection) {
        if (object != nullptr)
            object->Serialize(ar);
    }
}

void CUICanvas::OnEditObjectCopy()
{
    CWaitCursor wait;
    try {
        CSharedFile memory(GMEM_MOVEABLE | GMEM_DDESHARE, 4096);
        {
            CArchive ar(&memory, CArchive::store, 4096);
            WriteSelection(ar);
            ar.Close();
        }
        COleDataSource* source = new COleDataSource;
        source->CacheGlobalData(m_cfObject, memory.Detach());
        if (m_selection.size() == 1 && m_selection.front()->m_nKind == DrawShape::Ole) {
            CUIObjectOle* ole = dynamic_cast<CUIObjectOle*>(m_selection.front());
            if (ole != nullptr && ole->m_pClientItem != nullptr)
                ole->m_pClientItem->GetClipboardData(source);
        }
        // The clipboard owns the source from here on.
        source->SetClipboard();
    } catch (CException* e) {
        LogException(e, L"OnEditObjectCopy");
        e->Delete();
    }
}

void CUICanvas::OnEditObjectCut()
{
    OnEditObjectCopy();
    OnEditObjectDelete();
}

void CUICanvas::OnEditObjectDelete()
{
    if (m_pDocument == nullptr)
        return;
    const std::deque<CUIObject*> selection(m_selection);
    for (CUIObject* object : selection)
        m_pDocument->RemoveObject(object, 0);
    // Removed objects are no longer drawn: repaint where they were.
    for (CUIObject* object : selection)
        InvalidateObject(object);
}

void CUICanvas::OnEditObjectPaste()
{
    CWaitCursor wait;
    COleDataObject data;
    const BOOL attached = data.AttachClipboard();
    UpdateCanvas(nullptr, HintInvalidateSelection, nullptr);
    m_selection.clear();

    if (attached && m_pDocument != nullptr && data.IsDataAvailable(m_cfObject)) {
        HGLOBAL block = data.GetGlobalData(m_cfObject);
        if (block != nullptr) {
            CUIObjectQueue pasted;
            const SIZE_T size = ::GlobalSize(block);
            const BYTE* bytes = size > 0 ? static_cast<const BYTE*>(::GlobalLock(block)) : nullptr;
            try {
                m_pDocument->ReadRecords(bytes, bytes != nullptr ? size : 0, pasted);
            } catch (CException* e) {
                LogException(e, L"OnEditObjectPaste");
                e->Delete();
            } catch (...) {
                CLoggable::AddLogLine(5, 0, L"[예외] Unknown %s exception in OnEditObjectPaste - %s", L"CException",
                                      L"");
            }
            if (bytes != nullptr)
                ::GlobalUnlock(block);
            ::GlobalFree(block);
            // The records in their order make the selection, front first.
            for (CUIObject* object : pasted)
                m_selection.push_back(object);
            for (CUIObject* object : m_selection) {
                m_pDocument->AppendObject(object, nullptr);
                m_pDocument->AdoptReadTree(object);
                // A copy keeps no name another object of the canvas has:
                // it is named as a new object is.
                m_pDocument->SetShapeName(object);
                InvalidateObject(object);
            }
        }
    }
    if (m_pDocument != nullptr)
        m_pDocument->SetModifiedFlag(TRUE);
    OnEditObjectCopy();
}

// -------------------------------------------------------------------- order

namespace {

enum OrderKind { OrderBack, OrderFront, OrderBackward, OrderForward };

} // namespace

// The list of the current canvas is the painting order (first is backmost).
// The front selected object exchanges places with its target.
static void ChangeOrder(CUICanvas* canvas, int kind)
{
    CUIDocument* document = canvas->GetDocument();
    CUIObjectQueue* list = document != nullptr ? document->GetCanvasObjectList() : nullptr;
    if (list == nullptr || list->empty() || canvas->m_selection.empty())
        return;
    auto found = std::find(list->begin(), list->end(), canvas->m_selection.front());
    if (found == list->end())
        return;
    const bool first = found == list->begin();
    const bool last = std::next(found) == list->end();
    CUIObjectQueue::iterator target;
    switch (kind) {
    case OrderBack:
        if (first) return;
        target = list->begin();
        break;
    case OrderFront:
        if (last) return;
        target = std::prev(list->end());
        break;
    case OrderBackward:
        if (first) return;
        target = std::prev(found);
        break;
    case OrderForward:
        if (last) return;
        target = std::next(found);
        break;
    default:
        return;
    }
    std::iter_swap(found, target);
    canvas->InvalidateObject(*found);
    canvas->InvalidateObject(*target);
}

void CUICanvas::OnToolsPositionBack() { ChangeOrder(this, OrderBack); }
void CUICanvas::OnToolsPositionFront() { ChangeOrder(this, OrderFront); }
void CUICanvas::OnToolsPositionBackward() { ChangeOrder(this, OrderBackward); }
void CUICanvas::OnToolsPositionForward() { ChangeOrder(this, OrderForward); }

// ---------------------------------------------------------------- alignment

namespace {

enum AlignKind { AlignLeft, AlignRight, AlignTop, AlignBottom, AlignVCenter, AlignHCenter, AlignCenter };

} // namespace

static void AlignSelection(CUICanvas* canvas, int kind)
{
    const CRect reference = canvas->GetSelectionLastRect();
    if (reference.IsRectEmpty())
        return;
    // The reference centres are whole numbers (the halving truncates).
    const int cx = (reference.right - reference.left) / 2 + reference.left;
    const int cy = (reference.bottom - reference.top) / 2 + reference.top;
    const std::deque<CUIObject*> selection(canvas->m_selection);
    for (CUIObject* object : selection) {
        const RectF r = object->GetPosition();
        REAL dx = 0.0f, dy = 0.0f;
        switch (kind) {
        case AlignLeft: dx = static_cast<REAL>(reference.left) - r.X; break;
        case AlignRight: dx = static_cast<REAL>(reference.right) - (r.X + r.Width); break;
        case AlignTop: dy = static_cast<REAL>(reference.top) - r.Y; break;
        case AlignBottom: dy = static_cast<REAL>(reference.bottom) - (r.Y + r.Height); break;
        case AlignVCenter: dx = static_cast<REAL>(cx) - (r.X + r.Width * 0.5f); break;
        case AlignHCenter: dy = static_cast<REAL>(cy) - (r.Y + r.Height * 0.5f); break;
        case AlignCenter:
            dx = static_cast<REAL>(cx) - (r.X + r.Width * 0.5f);
            dy = static_cast<REAL>(cy) - (r.Y + r.Height * 0.5f);
            break;
        default: break;
        }
        if (dx == 0.0f && dy == 0.0f)
            continue;
        canvas->InvalidateObject(object);
        object->MoveTo(8, PointF(dx, dy));
        canvas->InvalidateObject(object);
    }
}

void CUICanvas::OnToolsAlignLeft() { AlignSelection(this, AlignLeft); }
void CUICanvas::OnToolsAlignRight() { AlignSelection(this, AlignRight); }
void CUICanvas::OnToolsAlignTop() { AlignSelection(this, AlignTop); }
void CUICanvas::OnToolsAlignBottom() { AlignSelection(this, AlignBottom); }
void CUICanvas::OnToolsAlignVCenter() { AlignSelection(this, AlignVCenter); }
void CUICanvas::OnToolsAlignHCenter() { AlignSelection(this, AlignHCenter); }
void CUICanvas::OnToolsAlignCenter() { AlignSelection(this, AlignCenter); }

// ----------------------------------------------------------------- rotation

static void RotateSelection(CUICanvas* canvas, float angle)
{
    RectF common;
    const bool several = canvas->m_selection.size() > 1;
    if (several) {
        CRect bounds = canvas->GetSelectionRect();
        if (bounds.IsRectEmpty())
            return;
        common = RectGdiFromAtl(bounds);
    }
    // Several objects turn together about the centre of their common
    // rectangle (which holds the origin); a single object about itself.
    PointF about(common.X + common.Width / 2.0f, common.Y + common.Height / 2.0f);
    const std::deque<CUIObject*> selection(canvas->m_selection);
    for (CUIObject* object : selection) {
        canvas->InvalidateObject(object);
        if (several) {
            RectF position = object->GetPosition();
            object->Rotate(angle, position, about);
            object->SetPosition(position);
        } else {
            object->Rotate(angle);
        }
        canvas->InvalidateObject(object);
    }
}

void CUICanvas::OnToolsRotateLeft() { RotateSelection(this, -90.0f); }
void CUICanvas::OnToolsRotateRight() { RotateSelection(this, 90.0f); }

// ----------------------------------------------------------------- grouping

void CUICanvas::OnToolsMakeGroup()
{
    if (m_pDocument == nullptr)
        return;
    CRect bounds = GetSelectionRect();
    RectF rect = RectGdiFromAtl(bounds);
    if (!(rect.Width > FLT_EPSILON) || !(rect.Height > FLT_EPSILON))
        return;
    CWaitCursor wait;
    CUIObject* created = CUIToolBase::CreateUIObject(rect, DrawShape::List);
    CUIObjectList* group = dynamic_cast<CUIObjectList*>(created);
    if (group == nullptr) {
        if (created != nullptr)
            created->Release();
        return;
    }
    CUIObjectQueue* list = m_pDocument->GetCanvasObjectList();
    const std::deque<CUIObject*> selection(m_selection);
    for (CUIObject* object : selection) {
        if (list == nullptr)
            break;
        auto found = std::find(list->begin(), list->end(), object);
        if (found == list->end())
            continue;
        group->MakeGroup(object);
        list->erase(found);
    }
    m_selection.clear();
    m_pDocument->AppendObject(group, nullptr);
    m_pDocument->AdoptGroup(group);
    Select(group, 0);
    UpdateCanvas(nullptr, HintInvalidateSelection, nullptr);
    // The members now draw at the same places as part of the group.
    Invalidate(FALSE);
}

void CUICanvas::OnToolsMakeUngroup()
{
    if (m_pDocument == nullptr || m_selection.empty())
        return;
    CUIObjectList* group = dynamic_cast<CUIObjectList*>(m_selection.front());
    // A chart is a group too, but it belongs to the canvas that made it.
    if (group == nullptr || dynamic_cast<CUIObjectChartBase*>(group) != nullptr)
        return;
    CWaitCursor wait;
    m_pDocument->RemoveObject(group, 0);
    m_selection.clear();
    if (!group->m_children.empty()) {
        // The group destroys itself as it hands its members over, so it must
        // leave the document's list first.
        CUIObjectQueue* list = m_pDocument->GetCanvasObjectList();
        if (list != nullptr) {
            auto found = std::find(list->begin(), list->end(), group);
            if (found != list->end())
                list->erase(found);
        }
        m_pDocument->DisownObject(group);
    }
    group->MakeUnGroup(&m_selection);
    for (CUIObject* object : m_selection)
        m_pDocument->AppendObject(object, nullptr);
    Invalidate(FALSE);
}

// ----------------------------------------------------------- embedded object

void CUICanvas::DeleteOleItem(COleClientItem* item)
{
    delete item;
}

void CUICanvas::OnInsertOleObject()
{
    COleInsertDialog dialog(IOF_SELECTCREATENEW, this);
    if (dialog.DoModal() != IDOK)
        return;
    CWaitCursor wait;
    CRect rect(10, 10, 20, 20);
    ClientToDoc(rect);
    CUIObjectOle* object = new CUIObjectOle(RectGdiFromAtl(rect), DrawShape::Ole);
    COleClientItem* item = new COleClientItem;
    object->m_pClientItem = item;
    if (m_pDocument != nullptr)
        m_pDocument->AppendObject(object, nullptr);
    BOOL created = FALSE;
    try {
        created = dialog.CreateItem(item);
        if (created)
            item->UpdateLink();
    } catch (CException* e) {
        e->Delete();
        created = FALSE;
    }
    if (!created) {
        if (m_pDocument != nullptr) {
            CUIObjectQueue* list = m_pDocument->GetCanvasObjectList();
            if (list != nullptr) {
                auto found = std::find(list->begin(), list->end(), object);
                if (found != list->end())
                    list->erase(found);
            }
        }
        Deselect(object);
        object->m_pClientItem = nullptr;
        delete item;
        object->Release();
        AfxMessageBox(L"IDP_FAILED_TO_CREATE");
        return;
    }
    m_oleItems.push_back(item);
    InvalidateObject(object);
}

} // namespace UXK
