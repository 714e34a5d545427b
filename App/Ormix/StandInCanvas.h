// The canvas a page without a block canvas of its own shows (the level
// pages): it keeps every message the page relays to it and the group members
// handed to it, and draws its title with the device channel it was last told
// to show.
#pragma once

#include <afxwin.h>

#include <vector>

#include "DeviceViewHooks.h"

struct CanvasMessage
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class CStandInCanvas : public CWnd
{
public:
    void SetGroupMembers(const DeviceTileList& members) { m_members = members; }
    const DeviceTileList& GetGroupMembers() const { return m_members; }
    const std::vector<CanvasMessage>& Received() const { return m_received; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint();

    DeviceTileList m_members;
    std::vector<CanvasMessage> m_received;
};
