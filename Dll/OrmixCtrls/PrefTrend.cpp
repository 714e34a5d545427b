#include "PrefTrend.h"

#include "PrefArchive.h"

// Fewest bytes a trend line's record takes: an empty name and two values.
static const ULONGLONG kMinTrendLineBytes = 1 + 4 + 4;

CPrefTrend::CPrefTrend()
    : m_bEnable(1),
      m_nTimeSpan(60),
      m_nGridX(6),
      m_nMaxValue(100),
      m_nMinValue(0),
      m_nGridY(5),
      m_clrGrid(0xFFC0C0C0),
      m_clrBack(0xFF000000)
{
}

CPrefTrend::CPrefTrend(const CPrefTrend& other)
    : CPrefBase(other)
{
    CopyFrom(other);
}

CPrefTrend& CPrefTrend::operator=(const CPrefTrend& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

CPrefTrend::~CPrefTrend()
{
    RemoveAllLines();
}

void CPrefTrend::CopyFrom(const CPrefTrend& other)
{
    m_bEnable = other.m_bEnable;
    m_nTimeSpan = other.m_nTimeSpan;
    m_nGridX = other.m_nGridX;
    m_nMaxValue = other.m_nMaxValue;
    m_nMinValue = other.m_nMinValue;
    m_nGridY = other.m_nGridY;
    m_clrGrid = other.m_clrGrid;
    m_clrBack = other.m_clrBack;
    RemoveAllLines();
    m_lines.reserve(other.m_lines.size());
    for (const CPrefTrendLine* line : other.m_lines) {
        if (line != nullptr)
            m_lines.push_back(new CPrefTrendLine(*line));
    }
}

void CPrefTrend::RemoveAllLines()
{
    for (CPrefTrendLine* line : m_lines)
        delete line;
    m_lines.clear();
}

void CPrefTrend::Serialize(CArchive& ar)
{
    CPrefBase::Serialize(ar);
    PrefArchive::Value(ar, m_bEnable);
    PrefArchive::Value(ar, m_nTimeSpan);
    PrefArchive::Value(ar, m_nGridX);
    PrefArchive::Value(ar, m_nMaxValue);
    PrefArchive::Value(ar, m_nMinValue);
    PrefArchive::Value(ar, m_nGridY);
    PrefArchive::Value(ar, m_clrGrid);
    PrefArchive::Value(ar, m_clrBack);

    if (ar.IsStoring()) {
        int32_t count = 0;
        for (const CPrefTrendLine* line : m_lines) {
            if (line != nullptr)
                ++count;
        }
        ar << count;
        for (CPrefTrendLine* line : m_lines) {
            if (line != nullptr)
                line->Serialize(ar);
        }
        return;
    }

    int32_t count = 0;
    ar >> count;
    // A count that the remaining bytes cannot hold is a damaged record: it
    // fails like a record cut short, before anything is allocated.
    if (count < 0)
        AfxThrowArchiveException(CArchiveException::endOfFile);
    UXK::ArchiveRequire(ar, static_cast<ULONGLONG>(count) * kMinTrendLineBytes);

    // The lines read replace those the record held.
    RemoveAllLines();
    for (int32_t i = 0; i < count; ++i) {
        CPrefTrendLine* line = new CPrefTrendLine;
        m_lines.push_back(line);
        line->Serialize(ar);
    }
}
