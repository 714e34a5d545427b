// Runs a canvas's changes and commits one at a time. The protocol pumps
// messages, so a change or commit can arrive while one runs: it is
// remembered (a commit before a change, the latest sender) and run after
// the one in progress, never inside it.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <functional>

namespace UXK {

class CChangeRunner {
public:
    // run(commit, sender) does one; it answers false when the canvas went away.
    void Run(bool commit, WPARAM sender, const std::function<bool(bool, WPARAM)>& run)
    {
        if (m_busy) {
            (commit ? m_pendingCommit : m_pendingChange) = true;
            m_pendingSender = sender;
            return;
        }
        m_busy = true;
        while (run(commit, sender) && (m_pendingCommit || m_pendingChange)) {
            commit = m_pendingCommit;
            sender = m_pendingSender;
            m_pendingCommit = m_pendingChange = false;
        }
        m_pendingCommit = m_pendingChange = false;
        m_busy = false;
    }

private:
    bool m_busy = false;
    bool m_pendingCommit = false;
    bool m_pendingChange = false;
    WPARAM m_pendingSender = 0;
};

} // namespace UXK
