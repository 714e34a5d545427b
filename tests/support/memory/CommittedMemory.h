// A process's committed private memory (this one's unless named), summed over
// its address space.
// (Under Wine the counters of GetProcessMemoryInfo read PrivateUsage as 0,
// so a loop that leaks would pass unseen.)
#pragma once

#include <windows.h>

namespace TestMemory {

inline SIZE_T CommittedBytes(HANDLE process = ::GetCurrentProcess())
{
    SIZE_T total = 0;
    MEMORY_BASIC_INFORMATION info;
    for (const BYTE* address = nullptr;
         ::VirtualQueryEx(process, address, &info, sizeof(info)) == sizeof(info);) {
        if (info.State == MEM_COMMIT && info.Type == MEM_PRIVATE)
            total += info.RegionSize;
        const BYTE* next = static_cast<const BYTE*>(info.BaseAddress) + info.RegionSize;
        if (next <= address)
            break;
        address = next;
    }
    return total;
}

} // namespace TestMemory
