// A window of the test's own where the main window will be: it keeps the
// device layer's messages it is told to record, in the order they came.
#pragma once

#include <afxwin.h>

#include <initializer_list>
#include <vector>

struct RecordedMessage
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    ULONGLONG at;
};

class CRecordingWindow : public CWnd
{
public:
    // recorded: the messages kept; every other one takes its usual way.
    explicit CRecordingWindow(std::initializer_list<UINT> recorded);

    BOOL CreateRecorder(const wchar_t* caption);

    // Recorded messages of that kind (and wParam, unless negative).
    size_t Count(UINT message, int wParam = -1) const;
    // Recorded device I/O notices of that kind (and lParam, unless negative).
    size_t CountIo(WPARAM kind, LPARAM lParam = -1) const;
    std::vector<RecordedMessage> Messages(UINT message) const;

    std::vector<RecordedMessage> m_messages;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::vector<UINT> m_recorded;
};
