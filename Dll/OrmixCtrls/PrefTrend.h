// Trend settings: eight values and the trend lines, which the record owns.
#pragma once

#include <vector>

#include "PrefBase.h"
#include "PrefTrendLine.h"

class ORMIXCTRLS_API CPrefTrend : public CPrefBase {
public:
    CPrefTrend();
    // Copies make trend lines of their own, so two records never share one.
    CPrefTrend(const CPrefTrend& other);
    // Copies the values and replaces the lines by copies; keeps the name.
    CPrefTrend& operator=(const CPrefTrend& other);

    virtual ~CPrefTrend();
    // After the values: the number of lines (int32), then each line's record.
    virtual void Serialize(CArchive& ar) override;

    // Deletes every trend line and empties the list.
    void RemoveAllLines();

    int32_t m_bEnable;
    int32_t m_nTimeSpan;
    int32_t m_nGridX;
    int32_t m_nMaxValue;
    int32_t m_nMinValue;
    int32_t m_nGridY;
    DWORD m_clrGrid;
    DWORD m_clrBack;
    std::vector<CPrefTrendLine*> m_lines;

private:
    void CopyFrom(const CPrefTrend& other);
};
