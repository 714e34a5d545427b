// The program-wide table of pending requests. The transports add and remove
// records from their threads and the main window sweeps and empties it, so
// every operation takes the table's leaf lock, which is held only while the
// list itself is touched (the predicates given here must not wait, pump or
// send window messages).
#pragma once

#include <functional>
#include <list>
#include <mutex>
#include <vector>

#include "PendingRequest.h"

class CPendingRequestList
{
public:
    typedef std::function<bool(const PendingRequest&)> Predicate;

    void Add(const PendingRequest& request);
    // Removes the first record that matches; a copy of it goes to removed.
    bool RemoveFirst(const Predicate& match, PendingRequest* removed = NULL);
    // Removes every record that matches and returns them in table order.
    std::vector<PendingRequest> RemoveAll(const Predicate& match);
    void Clear();
    std::vector<PendingRequest> Snapshot() const;
    size_t GetCount() const;
    bool IsEmpty() const;

private:
    mutable std::mutex m_lock;
    std::list<PendingRequest> m_requests;
};

// The one table of the program.
CPendingRequestList& GetPendingRequests();
