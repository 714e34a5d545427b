#include "DeviceFamilyTable.h"

namespace
{
struct Family
{
    CString name;
    std::vector<CString> models;
    CString rects;
};

const std::vector<Family>& Families()
{
    static const std::vector<Family> families = {
        { L"XE/XU9x9", { L"XE7699", L"XE8699", L"XU7699", L"XU8699", L"XU7699G", L"XU8699G" }, L"8" },
        { L"XE/XU7x9", { L"XA7679", L"XE8679", L"XU7679", L"XU8679" }, L"6" },
        { L"ZYR-QT", { L"QT7658TK", L"QT7538TK" }, L"4" },
        { L"ZYR-QV", { L"QV6636TK", L"QV6606TK" }, L"2" },
        { L"ActiveSpeaker",
          { L"RB6657TK", L"RB6677TK", L"RB6607TK", L"RH6657TK", L"RH6677TK", L"RH6607TK", L"WF6677TK", L"WJ6677TK",
            L"RB657T", L"RB677T", L"RB607T", L"RH657TK", L"RH677TK", L"RH607TK", L"WF677TK", L"WJ677TK" },
          L"3" },
        { L"DigitalAmp", { L"YO7787" }, L"2" },
    };
    return families;
}

const Family& FindFamily(const CString& family)
{
    for (const Family& f : Families())
    {
        if (f.name == family)
            return f;
    }
    return Families()[3];   // "ZYR-QV"
}
}

const std::vector<CString>& GetDeviceFamilies()
{
    static const std::vector<CString> names = [] {
        std::vector<CString> list;
        for (const Family& f : Families())
            list.push_back(f.name);
        return list;
    }();
    return names;
}

const std::vector<CString>& GetFamilyModels(const CString& family)
{
    return FindFamily(family).models;
}

CString GetFamilyRectDefault(const CString& family)
{
    return FindFamily(family).rects;
}
