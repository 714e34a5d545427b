#include "UIObjectList.h"

#include "UIArchive.h"
#include "UIShapePaint.h"
#include "UIToolBase.h"

using namespace Gdiplus;

namespace UXK {

namespace {
// How deep the group being read lies inside the record; all records are
// read on the UI thread, one at a time.
thread_local int t_nestingDepth = 0;

struct NestingGuard {
    NestingGuard()
    {
        if (t_nestingDepth >= kMaxGroupNesting)
            AfxThrowArchiveException(CArchiveException::badSchema);
        ++t_nestingDepth;
    }
    ~NestingGuard() { --t_nestingDepth; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
};

// Moves a child's rectangle by (dx, dy) for the time of one call and puts
// back its exact stored position afterwards, also when the call throws.
class AbsoluteScope {
public:
    AbsoluteScope(CUIObject* child, float dx, float dy)
        : m_child(child), m_saved(child->GetPositionPoint())
    {
        m_child->OffsetPosition(dx, dy);
    }
    ~AbsoluteScope() { m_child->SetPositionPoint(m_saved); }
    AbsoluteScope(const AbsoluteScope&) = delete;
    AbsoluteScope& operator=(const AbsoluteScope&) = delete;

private:
    CUIObject* m_child;
    PointF m_saved;
};
} // namespace

void FreeReadTree(CUIObject* object)
{
    if (object == nullptr)
        return;
    if (CUIObjectList* group = dynamic_cast<CUIObjectList*>(object)) {
        for (CUIObject* child : group->m_children)
            FreeReadTree(child);
        group->m_children.clear();
        delete group;
        return;
    }
    object->Release();
}

CUIObjectList::CUIObjectList(const RectF& rect, DrawShape kind)
    : CUIObject(rect, kind), m_nRoundWidth(0), m_nRoundHeight(0), m_bGroup(TRUE)
{
    m_strName = L"List";
    m_nRoundWidth = RoundToInt(rect.Width);
    m_nRoundHeight = RoundToInt(rect.Height);
}

CUIObjectList::CUIObjectList()
    : CUIObject(), m_nRoundWidth(0), m_nRoundHeight(0), m_bGroup(TRUE)
{
    m_strName = L"List";
    m_nKind = DrawShape::List;
}

void CUIObjectList::SetGroupRect(const RectF& rect)
{
    SetPosition(rect);
    m_nRoundWidth = RoundToInt(rect.Width);
    m_nRoundHeight = RoundToInt(rect.Height);
    m_bGroup = TRUE;
}

void CUIObjectList::Init(DrawShape kind, RectF& rect)
{
    CUIObject::Init(kind, rect);
}

BOOL CUIObjectList::HitTest(RectF& rect)
{
    const RectF own = GetPosition();
    for (CUIObject* child : m_children) {
        if (child == nullptr)
            continue;
        AbsoluteScope absolute(child, own.X, own.Y);
        if (child->HitTest(rect))
            return TRUE;
    }
    return FALSE;
}

void CUIObjectList::Serialize(CArchive& ar)
{
    CUIObject::Serialize(ar);
    if (ar.IsStoring()) {
        int32_t count = 0;
        for (CUIObject* child : m_children)
            count += child != nullptr ? 1 : 0;
        ar << count;
        ar << static_cast<WORD>(m_bGroup & 0xFFFF);
        for (CUIObject* child : m_children) {
            if (child == nullptr)
                continue;
            ar << static_cast<int32_t>(child->m_nKind);
            child->Serialize(ar);
        }
        return;
    }

    NestingGuard nesting;
    int32_t count = 0;
    WORD group = 0;
    ar >> count >> group;
    m_bGroup = group;
    if (count < 1)
        return;
    // Every child needs its kind and at least one whole object record.
    if (ArchiveBytesLeft(ar) / (sizeof(int32_t) + kMinObjectRecordBytes) < static_cast<ULONGLONG>(count))
        AfxThrowArchiveException(CArchiveException::endOfFile);
    for (int32_t i = 0; i < count; ++i) {
        int32_t kind = 0;
        ar >> kind;
        if (!IsObjectShape(kind))
            AfxThrowArchiveException(CArchiveException::badIndex);
        CUIObject* child = CUIToolBase::CreateUIObject(RectF(0.0f, 0.0f, 0.0f, 0.0f), static_cast<DrawShape>(kind));
        if (child == nullptr)
            throw new CMemoryException();
        try {
            child->Serialize(ar);
        } catch (...) {
            // Children read before the error stay; the broken one goes,
            // a group's shell with its members.
            FreeReadTree(child);
            throw;
        }
        m_children.push_back(child);
    }
}

void CUIObjectList::Draw(Graphics* graphics)
{
    const RectF own = GetPosition();
    for (CUIObject* child : m_children) {
        if (child == nullptr)
            continue;
        AbsoluteScope absolute(child, own.X, own.Y);
        child->Draw(graphics);
    }
}

void CUIObjectList::Rotate(float angle)
{
    RectF own = GetPosition();
    PointF centre(own.X + own.Width / 2.0f, own.Y + own.Height / 2.0f);
    Rotate(angle, own, centre);
    SetPosition(own);
}

void CUIObjectList::Rotate(float angle, RectF& rect, PointF& about)
{
    // The group turns as a whole: its rectangle (where the caller has it)
    // and each member, which turns its own members or points in turn.
    const RectF before = rect;
    const RectF after = RotateRectAbout(angle, before, about);
    for (CUIObject* child : m_children) {
        if (child == nullptr)
            continue;
        RectF turned = child->GetPosition();
        turned.X += before.X;
        turned.Y += before.Y;
        child->Rotate(angle, turned, about);
        // Stored so that the child's rectangle (point plus offset) is the
        // turned one, relative to the turned group.
        const PointF offset = child->GetPositionOffset();
        child->SetPosition(
            RectF(turned.X - after.X - offset.X, turned.Y - after.Y - offset.Y, turned.Width, turned.Height));
    }
    rect = after;
}

int CUIObjectList::GetType()
{
    return static_cast<int>(m_nKind);
}

void CUIObjectList::Release()
{
    for (CUIObject* child : m_children) {
        if (child != nullptr)
            child->Release();
    }
    m_children.clear();
}

void CUIObjectList::MakeGroup(CUIObject* child)
{
    if (child == nullptr)
        return;
    const RectF own = GetPosition();
    m_children.push_back(child);
    child->OffsetPosition(-own.X, -own.Y);
    m_bGroup = TRUE;
}

void CUIObjectList::MakeUnGroup(std::deque<CUIObject*>* out)
{
    if (m_children.empty())
        return;
    const RectF own = GetPosition();
    for (CUIObject* child : m_children) {
        if (child == nullptr)
            continue;
        child->OffsetPosition(own.X, own.Y);
        if (out != nullptr)
            out->push_back(child);
        else
            child->Release();
    }
    m_children.clear();
    m_bGroup = FALSE;
    delete this;
}

void CUIObjectList::DrawDragImage(Graphics* graphics, POINT)
{
    if (graphics == nullptr)
        return;
    const GraphicsState state = graphics->Save();
    Pen pen(Color(0xFF000000), 2.0f);
    DrawBoundedRectangle(graphics, &pen, GetPosition(), 2.0f);
    graphics->Restore(state);
}

void CUIObjectList::NormalizeRect(RectF& rect)
{
    const RectF own = GetPosition();
    rect.X += own.X;
    rect.Y += own.Y;
}

} // namespace UXK
