// The model families the editor offers, their model codes and the number of tiles a new
// device of the family gets on the device list.
#pragma once
#include <afx.h>
#include <vector>

// The six families in the order they are offered.
const std::vector<CString>& GetDeviceFamilies();
// The family's model codes, the default first; any other family text gets those of
// "ZYR-QV".
const std::vector<CString>& GetFamilyModels(const CString& family);
// The family's tile count as text ("2" for a family not in the table).
CString GetFamilyRectDefault(const CString& family);
