#include "ShownValue.h"

#include <cstring>

namespace UXK {

const UINT UWM_SHOWN_VALUE = ::RegisterWindowMessageW(L"Ormix shown value");

LRESULT ShownNumber(float value)
{
    UINT32 bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    return kShownNumber | static_cast<LRESULT>(bits);
}

LRESULT ShownText(const CString& text, unsigned offset)
{
    ULONGLONG units = 0;
    for (unsigned i = 0; i < 3 && offset + i < static_cast<unsigned>(text.GetLength()); ++i)
        units |= static_cast<ULONGLONG>(static_cast<WORD>(text[static_cast<int>(offset + i)])) << (16 * i);
    return kShownText | static_cast<LRESULT>(units);
}

} // namespace UXK
