// Undo record of an object: room for a number of memory blocks and the task
// names that go with them. Pushing and popping store nothing yet, so the
// record always stays empty.
#pragma once

#include <afx.h>
#include <afxcoll.h>

#include "OrmixCtrlsApi.h"

namespace UXK {

class CUIObject;

class ORMIXCTRLS_API CUndoStack {
public:
    CUndoStack(CUIObject* object, int capacity);
    CUndoStack(const CUndoStack&) = delete;
    CUndoStack& operator=(const CUndoStack&) = delete;
    virtual ~CUndoStack();

    // Number of stored blocks.
    int GetCount() const { return m_nCount; }
    // "Undo " + the last task name + "\tCtrl+Z"; an empty text while no
    // task is stored.
    CString GetLastTask() const;
    void Push(const char* task);
    void Pop();

private:
    // Moves the first block to the end of the used part and forgets it.
    void RemoveFirst();
    // Frees every stored block, last first, and forgets the task names.
    void RemoveAll();

    CUIObject* m_pObject;
    void** m_pBlocks;
    int m_nBlockSize;
    CStringList m_tasks;
    int m_nCapacity;
    int m_nCount;
};

} // namespace UXK
