#include "JsonArchive.h"
#include "PropertyGroup.h"
#include "PropertyIp.h"
#include "PropertyRect.h"
#include "PropertySerial.h"
#include "PropertyUsb.h"

#include <rpc.h>

#include <cstring>
#include <exception>

namespace
{
    // A number written without fraction or exponent's rounding: jsoncpp keeps
    // "5", "-7" as integers and "5.0", "2.9", "1e3" as reals, which a whole-
    // number field does not take (it would drop the fraction, or the form).
    bool IsWholeNumber(const Json::Value& value)
    {
        return value.type() == Json::intValue || value.type() == Json::uintValue;
    }
}

CJsonArchive::CJsonArchive()
    : storing(false)
{
}

CJsonArchive::CJsonArchive(bool storing_)
    : storing(storing_)
{
}

CJsonArchive::CJsonArchive(const Json::Value& node_, bool storing_)
    : node(node_)
    , storing(storing_)
{
}

void CJsonArchive::AddProblem(const std::string& key, const std::string& reason)
{
    m_problems.push_back(m_path + key + ": " + reason);
    m_problemKeys.push_back(m_path + key);
}

const Json::Value* CJsonArchive::Member(const char* key)
{
    if (!node.isObject())
        return nullptr;     // null node: every member is missing
    const Json::Value* member = node.find(key, key + std::strlen(key));
    if (!member || member->isNull())
        return nullptr;
    return member;
}

template <class Read>
bool CJsonArchive::ReadMember(const char* key, Read read)
{
    const Json::Value* member = Member(key);
    if (!member)
        return false;
    try
    {
        return read(*member);
    }
    catch (const std::exception& e)
    {
        AddProblem(key, e.what());
        return false;
    }
}

BOOL CJsonArchive::ReadString(const char* key, std::string& value)
{
    return ReadMember(key, [&](const Json::Value& member) {
               if (!member.isString())
               {
                   AddProblem(key, "not a text");
                   return false;
               }
               value = member.asString();
               return true;
           })
        ? TRUE
        : FALSE;
}

BOOL CJsonArchive::ReadStringByName(const std::string& key, std::string& value)
{
    return ReadString(key.c_str(), value);
}

void CJsonArchive::WriteStringByName(const std::string& key, const std::string& value)
{
    node[key] = Json::Value(value);
}

void CJsonArchive::SerializeString(const char* key, std::string& value)
{
    if (storing)
        node[key] = Json::Value(value);
    else
        ReadString(key, value);
}

void CJsonArchive::SerializeStringByName(const std::string& key, std::string& value)
{
    if (storing)
        WriteStringByName(key, value);
    else
        ReadStringByName(key, value);
}

void CJsonArchive::SerializeBool(const char* key, bool& value)
{
    if (storing)
        node[key] = Json::Value(value);
    else
        ReadMember(key, [&](const Json::Value& member) {
            if (!member.isBool())
            {
                AddProblem(key, "not true or false");
                return false;
            }
            value = member.asBool();
            return true;
        });
}

void CJsonArchive::SerializeByte(const char* key, BYTE& value)
{
    if (storing)
    {
        node[key] = Json::Value(static_cast<int>(value));
        return;
    }
    ReadMember(key, [&](const Json::Value& member) {
        if (!IsWholeNumber(member) || !member.isInt())
        {
            AddProblem(key, IsWholeNumber(member) ? "out of the range 0-255" : "not a whole number");
            return false;
        }
        const int number = member.asInt();
        if (number < 0 || number > 255)
        {
            AddProblem(key, "out of the range 0-255");
            return false;
        }
        value = static_cast<BYTE>(number);
        return true;
    });
}

void CJsonArchive::SerializeInt(const char* key, int& value)
{
    if (storing)
        node[key] = Json::Value(value);
    else
        ReadMember(key, [&](const Json::Value& member) {
            if (!IsWholeNumber(member) || !member.isInt())
            {
                AddProblem(key, IsWholeNumber(member) ? "out of the range of a 32-bit number" : "not a whole number");
                return false;
            }
            value = member.asInt();
            return true;
        });
}

void CJsonArchive::SerializeUInt(const char* key, UINT32& value)
{
    if (storing)
        node[key] = Json::Value(static_cast<Json::UInt>(value));
    else
        ReadMember(key, [&](const Json::Value& member) {
            if (!IsWholeNumber(member) || !member.isUInt())
            {
                AddProblem(key, IsWholeNumber(member) ? "out of the range 0-4294967295" : "not a whole number");
                return false;
            }
            value = member.asUInt();
            return true;
        });
}

template <class T>
void CJsonArchive::SerializeChild(const char* key, T& serialize)
{
    CJsonArchive child(storing);
    child.m_path = m_path + key + ".";
    if (storing)
    {
        serialize(child);
        node[key] = child.node;
        return;
    }
    const Json::Value* member = Member(key);
    if (member)
    {
        if (!member->isObject())
        {
            AddProblem(key, "not an object");
            return;
        }
        child.node = *member;
    }
    // A missing object is read like an empty one: every field keeps its value.
    serialize(child);
    m_problems.insert(m_problems.end(), child.m_problems.begin(), child.m_problems.end());
    m_problemKeys.insert(m_problemKeys.end(), child.m_problemKeys.begin(), child.m_problemKeys.end());
}

void CJsonArchive::SerializeUuid(const char* key, GUID& value)
{
    auto serialize = [&value](CJsonArchive& child) { SerializeGuid(value, child); };
    SerializeChild(key, serialize);
}

void CJsonArchive::SerializeRect(const char* key, CPropertyRect& value)
{
    auto serialize = [&value](CJsonArchive& child) { value.Serialize(child); };
    SerializeChild(key, serialize);
}

void CJsonArchive::SerializeSerial(const char* key, CPropertySerial& value)
{
    auto serialize = [&value](CJsonArchive& child) { value.Serialize(child); };
    SerializeChild(key, serialize);
}

void CJsonArchive::SerializeUsb(const char* key, CPropertyUsb& value)
{
    auto serialize = [&value](CJsonArchive& child) { value.Serialize(child); };
    SerializeChild(key, serialize);
}

void CJsonArchive::SerializeIp(const char* key, CPropertyIp& value)
{
    auto serialize = [&value](CJsonArchive& child) { value.Serialize(child); };
    SerializeChild(key, serialize);
}

void CJsonArchive::SerializeGroup(const char* key, CPropertyGroup& value)
{
    auto serialize = [&value](CJsonArchive& child) { value.Serialize(child); };
    SerializeChild(key, serialize);
}

void SerializeGuid(GUID& value, CJsonArchive& archive)
{
    if (archive.storing)
    {
        std::string text;
        GUID copy = value;
        RPC_WSTR wide = nullptr;
        if (UuidToStringW(&copy, &wide) == RPC_S_OK && wide)
        {
            const wchar_t* w = reinterpret_cast<const wchar_t*>(wide);
            const int size = WideCharToMultiByte(CP_THREAD_ACP, 0, w, -1, nullptr, 0, nullptr, nullptr);
            if (size > 1)
            {
                std::string narrow(static_cast<size_t>(size), '\0');
                WideCharToMultiByte(CP_THREAD_ACP, 0, w, -1, &narrow[0], size, nullptr, nullptr);
                narrow.resize(static_cast<size_t>(size - 1));
                text = narrow;
            }
            if (RpcStringFreeW(&wide) != RPC_S_OK)
                text.clear();
        }
        archive.node["Uuid"] = Json::Value(text);
        return;
    }

    std::string text;
    if (!archive.ReadString("Uuid", text))
        return;
    if (text.empty())
    {
        value = GUID();
        return;
    }
    // A text that is no identity gives the nil identity, never the one the
    // field held before.
    GUID parsed = GUID();
    if (UuidFromStringA(reinterpret_cast<RPC_CSTR>(const_cast<char*>(text.c_str())), &parsed) == RPC_S_OK)
    {
        value = parsed;
    }
    else
    {
        value = GUID();
        archive.AddProblem("Uuid", "not a UUID text");
    }
}

namespace
{
    bool HasHighBytes(const char* begin, const char* end)
    {
        for (const char* p = begin; p != end; ++p)
        {
            if (static_cast<unsigned char>(*p) >= 0x80)
                return true;
        }
        return false;
    }

    bool TreeHasHighBytes(const Json::Value& value)
    {
        if (value.isString())
        {
            const char* begin = nullptr;
            const char* end = nullptr;
            return value.getString(&begin, &end) && HasHighBytes(begin, end);
        }
        if (value.isArray())
        {
            for (Json::ArrayIndex i = 0; i < value.size(); ++i)
            {
                if (TreeHasHighBytes(value[i]))
                    return true;
            }
            return false;
        }
        if (value.isObject())
        {
            for (Json::Value::const_iterator it = value.begin(); it != value.end(); ++it)
            {
                const char* keyEnd = nullptr;
                const char* key = it.memberName(&keyEnd);
                if (HasHighBytes(key, keyEnd) || TreeHasHighBytes(*it))
                    return true;
            }
        }
        return false;
    }

    // Each byte from 0x80 on becomes the UTF-8 form of the code point of the
    // same number, which the styled writer escapes as \u0080-\u00ff; the
    // escapes are turned back into the bytes afterwards.
    std::string WidenHighBytes(const char* begin, const char* end)
    {
        std::string out;
        out.reserve(static_cast<size_t>(end - begin) * 2);
        for (const char* p = begin; p != end; ++p)
        {
            const unsigned char c = static_cast<unsigned char>(*p);
            if (c < 0x80)
            {
                out += static_cast<char>(c);
            }
            else
            {
                out += static_cast<char>(0xC0 | (c >> 6));
                out += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        return out;
    }

    void CopyComments(const Json::Value& from, Json::Value& to)
    {
        const Json::CommentPlacement places[] = { Json::commentBefore, Json::commentAfterOnSameLine, Json::commentAfter };
        for (Json::CommentPlacement place : places)
        {
            if (from.hasComment(place))
                to.setComment(from.getComment(place), place);
        }
    }

    Json::Value WidenTree(const Json::Value& value)
    {
        Json::Value out;
        if (value.isString())
        {
            const char* begin = nullptr;
            const char* end = nullptr;
            if (value.getString(&begin, &end))
                out = Json::Value(WidenHighBytes(begin, end));
            else
                out = value;
        }
        else if (value.isArray())
        {
            out = Json::Value(Json::arrayValue);
            for (Json::ArrayIndex i = 0; i < value.size(); ++i)
                out.append(WidenTree(value[i]));
        }
        else if (value.isObject())
        {
            out = Json::Value(Json::objectValue);
            for (Json::Value::const_iterator it = value.begin(); it != value.end(); ++it)
            {
                const char* keyEnd = nullptr;
                const char* key = it.memberName(&keyEnd);
                out[WidenHighBytes(key, keyEnd)] = WidenTree(*it);
            }
        }
        else
        {
            out = value;
        }
        CopyComments(value, out);
        return out;
    }

    int HexDigit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // Turns \u0080-\u00ff inside the strings of the writer's text back into
    // single bytes; comments and everything outside strings stay as they are.
    std::string NarrowHighEscapes(const std::string& text)
    {
        std::string out;
        out.reserve(text.size());
        const size_t n = text.size();
        size_t i = 0;
        while (i < n)
        {
            const char c = text[i];
            if (c == '"')
            {
                out += c;
                ++i;
                while (i < n)
                {
                    const char s = text[i];
                    if (s == '"')
                    {
                        out += s;
                        ++i;
                        break;
                    }
                    if (s == '\\' && i + 1 < n)
                    {
                        if (text[i + 1] == 'u' && i + 5 < n && text[i + 2] == '0' && text[i + 3] == '0')
                        {
                            const int hi = HexDigit(text[i + 4]);
                            const int lo = HexDigit(text[i + 5]);
                            if (hi >= 8 && lo >= 0)
                            {
                                out += static_cast<char>((hi << 4) | lo);
                                i += 6;
                                continue;
                            }
                        }
                        out += s;
                        out += text[i + 1];
                        i += 2;
                        continue;
                    }
                    out += s;
                    ++i;
                }
                continue;
            }
            if (c == '/' && i + 1 < n && text[i + 1] == '/')
            {
                const size_t stop = text.find('\n', i);
                const size_t last = stop == std::string::npos ? n : stop;
                out.append(text, i, last - i);
                i = last;
                continue;
            }
            if (c == '/' && i + 1 < n && text[i + 1] == '*')
            {
                const size_t stop = text.find("*/", i + 2);
                const size_t last = stop == std::string::npos ? n : stop + 2;
                out.append(text, i, last - i);
                i = last;
                continue;
            }
            out += c;
            ++i;
        }
        return out;
    }
}

std::string CJsonArchive::ToStyledText(const Json::Value& root)
{
    Json::StyledWriter writer;
    if (!TreeHasHighBytes(root))
        return writer.write(root);
    return NarrowHighEscapes(writer.write(WidenTree(root)));
}

std::string CJsonArchive::FromFileBytes(std::string bytes)
{
    const size_t zero = bytes.find('\0');
    if (zero != std::string::npos)
        bytes.resize(zero);
    std::string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        text += bytes[i];
    }
    return text;
}

bool CJsonArchive::ParseText(const std::string& text, Json::Value& root, std::string* error)
{
    try
    {
        Json::Reader reader;
        Json::Value parsed;
        if (!reader.parse(text, parsed, true))
        {
            if (error)
                *error = reader.getFormattedErrorMessages();
            return false;
        }
        root = parsed;
        return true;
    }
    catch (const std::exception& e)
    {
        // The reader refuses documents nested too deeply by throwing.
        if (error)
            *error = e.what();
        return false;
    }
}
