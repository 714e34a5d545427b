#include "UIDocument.h"

#include <afxdlgs.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <new>
#include <vector>

#include "UIArchive.h"
#include "UICanvas.h"
#include "UIEdit.h"
#include "UIGeometry.h"
#include "UILibrary.h"
#include "UIObject.h"
#include "UIObjectChartBase.h"
#include "UIObjectEllipse.h"
#include "UIObjectList.h"
#include "UIObjectOle.h"
#include "UIObjectRectangle.h"
#include "UIObjectSymbol.h"
#include "UIObjectTextEdit.h"
#include "UIToolBase.h"
#include "VantuUtil.h"

using namespace Gdiplus;

namespace UXK {

namespace {

const wchar_t kCanvasClassName[] = L"Ormix Canvas";
const wchar_t kSymbolFileFilter[] = L"Symbol Files(*.cbf)|*.*||";
// A symbol file larger than this is not one this library wrote.
const ULONGLONG kMaxSymbolFileBytes = 256ull * 1024 * 1024;

// Kinds whose records a top-level object of the library reads back as they
// were written: the factory's classes, and the embedded-object box.
bool IsRestorableKind(int32_t kind)
{
    switch (static_cast<DrawShape>(kind)) {
    case DrawShape::Line:
    case DrawShape::PolyLine:
    case DrawShape::Rectangle:
    case DrawShape::Ellipse:
    case DrawShape::TextEdit:
    case DrawShape::Symbol:
    case DrawShape::List:
    case DrawShape::Ole:
        return true;
    default:
        return false;
    }
}

CString ExceptionText(CException* e, UINT maxChars)
{
    std::vector<wchar_t> buffer(maxChars + 1, L'\0');
    if (e == nullptr || !e->GetErrorMessage(buffer.data(), maxChars))
        return CString();
    return CString(buffer.data());
}

// The records are read from memory, so what the reader throws knows no
// file: the user is told which file it was.
void NameTheFile(CException* e, const CString& path)
{
    if (CArchiveException* archive = dynamic_cast<CArchiveException*>(e)) {
        if (archive->m_strFileName.IsEmpty())
            archive->m_strFileName = path;
    } else if (CFileException* file = dynamic_cast<CFileException*>(e)) {
        if (file->m_strFileName.IsEmpty())
            file->m_strFileName = path;
    }
}

void ReportUnreadable(const CString& path, const CString& failure)
{
    CString text;
    text.Format(L"파일(%s) 형식을 알수 없습니다.\n\n%s", static_cast<LPCWSTR>(path), static_cast<LPCWSTR>(failure));
    ::MessageBoxW(nullptr, text, nullptr, MB_OK | MB_ICONERROR);
}

} // namespace

CUIDocument::CUIDocument()
    : m_atomClass(0), m_bModified(FALSE), m_pCurrentCanvas(nullptr)
{
}

CUIDocument::CUIDocument(const CUIDocument& other)
    : m_canvases(other.m_canvases),
      m_atomClass(other.m_atomClass),
      m_bModified(other.m_bModified),
      m_pCurrentCanvas(other.m_pCurrentCanvas),
      m_adopted(other.m_adopted)
{
}

CUIDocument& CUIDocument::operator=(const CUIDocument& other)
{
    if (this != &other) {
        m_canvases = other.m_canvases;
        m_atomClass = other.m_atomClass;
        m_bModified = other.m_bModified;
        m_pCurrentCanvas = other.m_pCurrentCanvas;
        m_adopted = other.m_adopted;
    }
    return *this;
}

CUIDocument::~CUIDocument()
{
    m_canvases.clear();
}

void CUIDocument::Release()
{
    ClearCanvas();
    delete this;
}

// ---------------------------------------------------------------- ownership

void CUIDocument::AdoptGroup(CUIObject* object)
{
    if (dynamic_cast<CUIObjectList*>(object) != nullptr)
        m_adopted.insert(object);
}

void CUIDocument::DisownObject(CUIObject* object)
{
    m_adopted.erase(object);
}

BOOL CUIDocument::IsAdopted(CUIObject* object) const
{
    return m_adopted.count(object) != 0;
}

void CUIDocument::AdoptReadGroups(CUIObject* object, int depth)
{
    CUIObjectList* group = dynamic_cast<CUIObjectList*>(object);
    if (group == nullptr || depth > kMaxGroupNesting)
        return;
    m_adopted.insert(group);
    for (CUIObject* child : group->m_children)
        AdoptReadGroups(child, depth + 1);
}

void CUIDocument::ReleaseObject(CUIObject* object)
{
    if (object == nullptr)
        return;
    // Nothing may keep pointing at an object that is freed: not a canvas's
    // selection, nor an in-place editor open on it.
    for (auto& entry : m_canvases) {
        CUICanvas* canvas = entry.first;
        if (!CUICanvas::IsAlive(canvas))
            continue;
        auto selected = std::find(canvas->m_selection.begin(), canvas->m_selection.end(), object);
        if (selected != canvas->m_selection.end())
            canvas->m_selection.erase(selected);
        if (canvas->m_pEdit != nullptr && canvas->m_pEdit->m_pObject == object) {
            canvas->m_pEdit->m_pObject = nullptr;
            if (canvas->m_pEdit->GetSafeHwnd() != nullptr)
                canvas->m_pEdit->DestroyWindow();
        }
    }

    if (m_adopted.erase(object) != 0) {
        if (CUIObjectList* group = dynamic_cast<CUIObjectList*>(object)) {
            for (CUIObject* child : group->m_children)
                ReleaseObject(child);
            group->m_children.clear();
            delete group;
            return;
        }
    }
    object->Release();
}

void CUIDocument::ReleaseEntry(CUICanvasMap::iterator entry)
{
    CUIObjectQueue* list = entry->second;
    ClearObject(list);
    delete list;
    m_canvases.erase(entry);
}

// ----------------------------------------------------------------- canvases

BOOL CUIDocument::CreateCanvas(DWORD style, CString&, CRect& rect, HWND parent)
{
    HINSTANCE instance = GetLibraryInstance();
    WNDCLASSEXW existing = {};
    existing.cbSize = sizeof(existing);
    if (!::GetClassInfoExW(instance, kCanvasClassName, &existing)) {
        WNDCLASSEXW wc = {};
        wc.cbSize = sizeof(wc);
        wc.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = &CUICanvas::WindowProc;
        wc.cbClsExtra = 0;
        wc.cbWndExtra = 0;
        wc.hInstance = instance;
        wc.hIcon = nullptr;
        wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
        wc.lpszMenuName = nullptr;
        wc.lpszClassName = kCanvasClassName;
        wc.hIconSm = nullptr;
        if (m_atomClass == 0) {
            m_atomClass = ::RegisterClassExW(&wc);
            if (m_atomClass == 0)
                return FALSE;
        }
    }

    CUICanvas* canvas = new (std::nothrow) CUICanvas(this);
    if (canvas == nullptr)
        return FALSE;
    CString windowClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                              ::LoadCursorW(nullptr, IDC_ARROW), nullptr, nullptr);
    if (!canvas->CreateEx(0, windowClass, L"Canvas", style, rect.left, rect.top, rect.Width(), rect.Height(),
                          parent, nullptr)) {
        delete canvas;
        return FALSE;
    }
    AppendCanvas(canvas);
    SetCurrentCanvas(canvas);
    return TRUE;
}

void CUIDocument::AppendCanvas(CUICanvas* canvas)
{
    if (canvas == nullptr)
        return;
    auto found = m_canvases.find(canvas);
    if (found != m_canvases.end())
        ReleaseEntry(found);
    m_canvases[canvas] = new CUIObjectQueue;
    m_pCurrentCanvas = canvas;
    m_bModified = TRUE;
}

void CUIDocument::ClearCanvas()
{
    while (!m_canvases.empty())
        ReleaseEntry(m_canvases.begin());
    m_bModified = FALSE;
}

void CUIDocument::ClearCanvasObject(CUICanvas* canvas)
{
    if (canvas == nullptr)
        return;
    auto found = m_canvases.find(canvas);
    if (found != m_canvases.end())
        ReleaseEntry(found);
    m_bModified = TRUE;
}

void CUIDocument::ClearCanvasObject()
{
    CUICanvas* current = GetCurrentCanvas();
    if (current != nullptr)
        ClearCanvasObject(current);
}

void CUIDocument::DeleteCanvas(CUICanvas* canvas)
{
    if (canvas == nullptr) {
        m_bModified = TRUE;
        return;
    }
    ClearCanvasObject(canvas);
}

CUICanvas* CUIDocument::SetCurrentCanvas(CUICanvas* canvas)
{
    if (canvas == nullptr)
        return nullptr;
    if (canvas == m_pCurrentCanvas)
        return canvas;
    if (m_canvases.find(canvas) == m_canvases.end())
        return m_pCurrentCanvas;
    m_pCurrentCanvas = canvas;
    return canvas;
}

CUICanvas* CUIDocument::GetCurrentCanvas() const
{
    if (m_pCurrentCanvas == nullptr || m_canvases.find(m_pCurrentCanvas) == m_canvases.end())
        return nullptr;
    return m_pCurrentCanvas;
}

CUICanvas* CUIDocument::GetFirstCanvas() const
{
    return m_canvases.empty() ? nullptr : m_canvases.begin()->first;
}

CUICanvas* CUIDocument::GetLastCanvas()
{
    if (m_canvases.empty())
        return nullptr;
    m_pCurrentCanvas = m_canvases.rbegin()->first;
    return m_pCurrentCanvas;
}

CUICanvas* CUIDocument::GetNextCanvas() const
{
    CUICanvas* current = GetCurrentCanvas();
    if (current == nullptr)
        return nullptr;
    auto found = m_canvases.find(current);
    auto next = std::next(found);
    return next == m_canvases.end() ? current : next->first;
}

CUICanvas* CUIDocument::GetPrevCanvas() const
{
    CUICanvas* current = GetCurrentCanvas();
    if (current == nullptr)
        return nullptr;
    auto found = m_canvases.find(current);
    if (found == m_canvases.begin())
        return current;
    return std::prev(found)->first;
}

CUICanvas* CUIDocument::MoveFirstCanvas()
{
    if (m_canvases.empty())
        return nullptr;
    return SetCurrentCanvas(m_canvases.begin()->first);
}

CUICanvas* CUIDocument::MoveLastCanvas()
{
    if (m_canvases.empty())
        return nullptr;
    return SetCurrentCanvas(m_canvases.rbegin()->first);
}

CUICanvas* CUIDocument::MoveNextCanvas()
{
    return SetCurrentCanvas(GetNextCanvas());
}

CUICanvas* CUIDocument::MovePrevCanvas()
{
    return SetCurrentCanvas(GetPrevCanvas());
}

CUIObjectQueue* CUIDocument::GetCanvasObjectList(CUICanvas* canvas) const
{
    auto found = m_canvases.find(canvas);
    return found == m_canvases.end() ? nullptr : found->second;
}

CUIObjectQueue* CUIDocument::GetCanvasObjectList() const
{
    CUICanvas* current = GetCurrentCanvas();
    return current == nullptr ? nullptr : GetCanvasObjectList(current);
}

// ------------------------------------------------------------------ objects

CUIObject* CUIDocument::CreateObject(DrawShape kind, CRect rect)
{
    RectF position = RectGdiFromAtl(rect);
    CUIObject* object = nullptr;
    switch (kind) {
    case DrawShape::Rectangle: object = new (std::nothrow) CUIObjectRectangle(position, kind); break;
    case DrawShape::Ellipse: object = new (std::nothrow) CUIObjectEllipse(position, kind); break;
    case DrawShape::TextEdit: object = new (std::nothrow) CUIObjectTextEdit(position, kind); break;
    case DrawShape::Symbol: object = new (std::nothrow) CUIObjectSymbol(position, kind); break;
    case DrawShape::List: object = new (std::nothrow) CUIObjectList(position, kind); break;
    default: return nullptr;
    }
    if (object == nullptr)
        return nullptr;
    AppendObject(object, nullptr);
    AdoptGroup(object);
    return object;
}

void CUIDocument::AppendObject(CUIObject* object, CUICanvas* canvas)
{
    if (object == nullptr)
        return;
    if (canvas == nullptr)
        canvas = GetCurrentCanvas();
    CUIObjectQueue* list = canvas == nullptr ? nullptr : GetCanvasObjectList(canvas);
    // An object is in a list once: appended twice it would be freed twice.
    if (list != nullptr && std::find(list->begin(), list->end(), object) == list->end()) {
        list->push_back(object);
        object->SetDocument(this);
        object->SetCanvas(canvas);
    }
    m_bModified = TRUE;
}

void CUIDocument::RemoveObject(CUIObject* object, int release)
{
    if (object == nullptr || m_canvases.empty())
        return;
    CUIObjectQueue* list = GetCanvasObjectList();
    if (list == nullptr) {
        m_bModified = TRUE;
        return;
    }
    if (list->empty())
        return;
    auto found = std::find(list->begin(), list->end(), object);
    if (found == list->end()) {
        m_bModified = TRUE;
        return;
    }
    if (release == 0) {
        object->m_bRemoved = TRUE;
    } else {
        list->erase(found);
        ReleaseObject(object);
    }
    m_bModified = TRUE;
}

void CUIDocument::DeleteObject(CUIObject* object)
{
    RemoveObject(object, 1);
}

void CUIDocument::ClearObject(CUIObjectQueue* list)
{
    if (list == nullptr || list->empty())
        return;
    // Taken out of the list first, so nothing sees a freed object in it.
    CUIObjectQueue objects;
    objects.swap(*list);
    for (CUIObject* object : objects)
        ReleaseObject(object);
}

CUIObject* CUIDocument::FindObject(CString& name, CUICanvas* canvas)
{
    if (canvas == nullptr)
        canvas = GetCurrentCanvas();
    CUIObjectQueue* list = canvas == nullptr ? nullptr : GetCanvasObjectList(canvas);
    if (list == nullptr)
        return nullptr;
    for (CUIObject* object : *list) {
        if (object->GetShapeName().CompareNoCase(name) == 0)
            return object;
    }
    return nullptr;
}

BOOL CUIDocument::CheckShapeName(CString& name)
{
    if (name.IsEmpty())
        return FALSE;
    CUIObjectQueue* list = GetCanvasObjectList();
    if (list == nullptr)
        return FALSE;
    for (CUIObject* object : *list) {
        if (object->GetShapeName().CompareNoCase(name) == 0)
            return TRUE;
    }
    return FALSE;
}

int CUIDocument::GetShapeCount(DrawShape kind)
{
    CUIObjectQueue* list = GetCanvasObjectList();
    if (list == nullptr)
        return 0;
    int count = 0;
    for (CUIObject* object : *list) {
        if (object->m_nKind == kind)
            ++count;
    }
    return count;
}

void CUIDocument::SetShapeName(CUIObject* object)
{
    if (object == nullptr)
        return;
    CUIObjectQueue* list = GetCanvasObjectList();
    if (list == nullptr || list->empty())
        return;
    int number = GetShapeCount(object->m_nKind);
    CString candidate;
    candidate.Format(L"%s%d", GetDrawShapeName(object->m_nKind), number);
    while (CheckShapeName(candidate)) {
        ++number;
        candidate.Format(L"%s%d", GetDrawShapeName(object->m_nKind), number);
    }
    object->SetShapeName(candidate);
}

CUIObject* CUIDocument::ObjectAt(PointF& point)
{
    CUIObjectQueue* list = GetCanvasObjectList();
    if (list == nullptr)
        return nullptr;
    for (auto it = list->rbegin(); it != list->rend(); ++it) {
        CUIObject* object = *it;
        if (object->m_bRemoved)
            continue;
        if (object->HitTest(point, 0) == object->GetHandleCount() - 1)
            return object;
    }
    return nullptr;
}

CUIObject* CUIDocument::ObjectAt(CPoint& point)
{
    PointF converted = PointGdiFromAtl(point);
    return ObjectAt(converted);
}

// ------------------------------------------------------------------ drawing

void CUIDocument::DrawCanvas(Graphics* graphics)
{
    DrawCanvas(graphics, GetCurrentCanvas());
}

void CUIDocument::DrawCanvas(Graphics* graphics, CUICanvas* canvas)
{
    if (canvas == nullptr)
        return;
    CUIObjectQueue* list = GetCanvasObjectList(canvas);
    if (list == nullptr)
        return;
    for (CUIObject* object : *list) {
        if (!object->m_bRemoved)
            object->Draw(graphics);
    }
}

void CUIDocument::DrawObject(Graphics* graphics, CUIObject* object)
{
    if (object == nullptr)
        return;
    CUIObjectQueue* list = GetCanvasObjectList();
    if (list == nullptr)
        return;
    for (CUIObject* each : *list) {
        if (!each->m_bRemoved || each == object)
            each->Draw(graphics);
    }
}

void CUIDocument::UpdateAllCanvas(CUICanvas* canvas, long hint, void* hintObject)
{
    if (canvas != nullptr)
        canvas->UpdateCanvas(canvas, hint, hintObject);
}

// -------------------------------------------------------------------- files

void CUIDocument::Serialize(CArchive& ar)
{
    for (auto& entry : m_canvases) {
        for (CUIObject* object : *entry.second)
            object->Serialize(ar);
    }
}

namespace {
BOOL ReportSaveFailure(const CString& path, const CString& failure)
{
    CString text;
    text.Format(L"파일(%s) 쓰기중 오류가 발생하였습니다.\n\n%s", static_cast<LPCWSTR>(path),
                static_cast<LPCWSTR>(failure));
    ::MessageBoxW(nullptr, text, nullptr, MB_OK | MB_ICONERROR);
    return FALSE;
}
} // namespace

BOOL CUIDocument::Save(CString& path)
{
    CString readOnly;
    if (IsReadOnlyFile(path, &readOnly))
        return ReportSaveFailure(path, readOnly);
    // Written beside the old file and moved over it at the end, so that a
    // failed write leaves the old file whole.
    CString temporary = path + L".~tmp";
    CFile file;
    if (!file.Open(temporary, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive))
        return FALSE;
    bool written = false;
    CString failure;
    try {
        CArchive ar(&file, CArchive::store, 4096);
        Serialize(ar);
        ar.Close();
        file.Flush();
        file.Close();
        written = true;
    } catch (CException* e) {
        failure = ExceptionText(e, 260);
        e->Delete();
    } catch (const std::exception& e) {
        failure = CString(e.what());
    }
    if (written && !::MoveFileExW(temporary, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = ::GetLastError();
        CFileException moveError(CFileException::OsErrorToException(static_cast<LONG>(error)),
                                 static_cast<LONG>(error), path);
        failure = ExceptionText(&moveError, 260);
        written = false;
    }
    if (written)
        return TRUE;
    file.Abort();
    ::DeleteFileW(temporary);
    return ReportSaveFailure(path, failure);
}

void CUIDocument::ReadRecords(const BYTE* data, size_t size, CUIObjectQueue& out)
{
    CUIObjectQueue read;
    if (size == 0 || data == nullptr)
        return;
    if (size > kMaxSymbolFileBytes)
        AfxThrowArchiveException(CArchiveException::badIndex);
    CMemFile memory(const_cast<BYTE*>(data), static_cast<UINT>(size));
    CArchive ar(&memory, CArchive::load, 4096);
    try {
        for (;;) {
            const ULONGLONG left = ArchiveBytesLeft(ar);
            if (left == 0)
                break;
            if (left < sizeof(int32_t))
                AfxThrowArchiveException(CArchiveException::endOfFile);
            // Each record begins with its object's kind, which chooses the
            // class that reads it.
            int32_t kind = 0;
            std::memcpy(&kind, data + (size - left), sizeof(kind));
            if (!IsRestorableKind(kind))
                AfxThrowArchiveException(CArchiveException::badClass);
            CUIObject* object = nullptr;
            if (static_cast<DrawShape>(kind) == DrawShape::Ole)
                object = new (std::nothrow) CUIObjectOle(RectF(0.0f, 0.0f, 0.0f, 0.0f), DrawShape::Ole);
            else
                object = CUIToolBase::CreateUIObject(RectF(0.0f, 0.0f, 0.0f, 0.0f), static_cast<DrawShape>(kind));
            if (object == nullptr)
                AfxThrowMemoryException();
            read.push_back(object);
            object->Serialize(ar);
        }
        ar.Close();
    } catch (...) {
        ar.Abort();
        for (CUIObject* object : read)
            FreeReadTree(object);
        throw;
    }
    out.insert(out.end(), read.begin(), read.end());
}

BOOL CUIDocument::Load(CString& path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return FALSE;

    CUIObjectQueue loaded;
    try {
        const ULONGLONG length = file.GetLength();
        if (length > kMaxSymbolFileBytes)
            AfxThrowArchiveException(CArchiveException::badIndex);
        std::vector<BYTE> bytes(static_cast<size_t>(length));
        size_t done = 0;
        while (done < bytes.size()) {
            const UINT got = file.Read(bytes.data() + done, static_cast<UINT>(bytes.size() - done));
            if (got == 0)
                AfxThrowFileException(CFileException::endOfFile, 0, path);
            done += got;
        }
        file.Close();
        ReadRecords(bytes.data(), bytes.size(), loaded);
    } catch (CException* e) {
        // Nothing of the document is touched by a file it cannot read.
        NameTheFile(e, path);
        const CString failure = ExceptionText(e, 260);
        e->Delete();
        file.Abort();
        ReportUnreadable(path, failure);
        return FALSE;
    } catch (const std::exception& e) {
        file.Abort();
        ReportUnreadable(path, CString(e.what()));
        return FALSE;
    }

    // The file does not say which canvas a record came from: everything it
    // holds goes to the current canvas (or the first one).
    CUICanvas* target = GetCurrentCanvas();
    if (target == nullptr)
        target = GetFirstCanvas();
    if (target == nullptr && !loaded.empty()) {
        for (CUIObject* object : loaded)
            FreeReadTree(object);
        return FALSE;
    }

    for (auto& entry : m_canvases)
        ClearObject(entry.second);
    for (CUIObject* object : loaded) {
        AppendObject(object, target);
        AdoptReadGroups(object, 0);
    }
    if (target != nullptr)
        m_pCurrentCanvas = target;
    // A file may hold one name twice (files written before every new object
    // was named): the later record is named as a pasted object is, so that
    // names on the canvas stay unique. The others keep the names they had.
    for (size_t i = 0; i < loaded.size(); ++i) {
        CUIObject* object = loaded[i];
        bool taken = object->GetShapeName().IsEmpty();
        for (size_t j = 0; j < i && !taken; ++j)
            taken = loaded[j]->GetShapeName().CompareNoCase(object->GetShapeName()) == 0;
        if (taken)
            SetShapeName(object);
    }
    m_bModified = FALSE;
    return TRUE;
}

BOOL CUIDocument::LoadDocument()
{
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, kSymbolFileFilter, nullptr, 0, TRUE);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    CWaitCursor wait;
    CString path = dialog.GetPathName();
    return Load(path);
}

BOOL CUIDocument::SaveDocument()
{
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, kSymbolFileFilter, nullptr, 0, TRUE);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    CWaitCursor wait;
    CString path = dialog.GetPathName();
    return Save(path);
}

} // namespace UXK
