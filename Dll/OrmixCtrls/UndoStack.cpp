#include "UndoStack.h"

namespace UXK {

CUndoStack::CUndoStack(CUIObject* object, int capacity)
    : m_pObject(object),
      m_pBlocks(nullptr),
      m_nBlockSize(0),
      m_tasks(10),
      m_nCapacity(capacity > 0 ? capacity : 0),
      m_nCount(0)
{
    if (m_nCapacity > 0)
        m_pBlocks = new void*[m_nCapacity]();
}

CUndoStack::~CUndoStack()
{
    RemoveAll();
    delete[] m_pBlocks;
}

CString CUndoStack::GetLastTask() const
{
    if (m_tasks.IsEmpty())
        return CString();
    CString text(L"Undo ");
    text += m_tasks.GetTail();
    text += L"\tCtrl+Z";
    return text;
}

void CUndoStack::Push(const char*)
{
}

void CUndoStack::Pop()
{
}

void CUndoStack::RemoveFirst()
{
    if (m_nCount <= 0 || m_pBlocks == nullptr)
        return;
    void* first = m_pBlocks[0];
    for (int i = 1; i < m_nCount; ++i)
        m_pBlocks[i - 1] = m_pBlocks[i];
    m_pBlocks[m_nCount - 1] = first;
    --m_nCount;
}

void CUndoStack::RemoveAll()
{
    if (m_pBlocks != nullptr) {
        for (int i = m_nCount - 1; i >= 0; --i) {
            if (m_pBlocks[i] != nullptr) {
                ::VirtualFree(m_pBlocks[i], 0, MEM_RELEASE);
                m_pBlocks[i] = nullptr;
            }
        }
    }
    m_nCount = 0;
    m_tasks.RemoveAll();
}

} // namespace UXK
