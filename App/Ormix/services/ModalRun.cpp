#include "ModalRun.h"

std::vector<RAWINPUTDEVICE> GetRawInputRegistrations()
{
    UINT count = 0;
    if (::GetRegisteredRawInputDevices(NULL, &count, sizeof(RAWINPUTDEVICE)) == (UINT)-1 || count == 0)
        return {};
    std::vector<RAWINPUTDEVICE> entries(count);
    UINT room = count;
    const UINT read = ::GetRegisteredRawInputDevices(entries.data(), &room, sizeof(RAWINPUTDEVICE));
    if (read == (UINT)-1)
        return {};
    entries.resize(read);
    return entries;
}

INT_PTR RunModalWithoutRawMouse(const std::function<INT_PTR()>& runModal)
{
    const std::vector<RAWINPUTDEVICE> saved = GetRawInputRegistrations();
    if (!saved.empty())
    {
        RAWINPUTDEVICE remove = {1, 2, RIDEV_REMOVE, NULL};
        ::RegisterRawInputDevices(&remove, 1, sizeof(remove));
    }
    const INT_PTR result = runModal();
    if (!saved.empty())
        ::RegisterRawInputDevices(saved.data(), static_cast<UINT>(saved.size()), sizeof(RAWINPUTDEVICE));
    return result;
}
