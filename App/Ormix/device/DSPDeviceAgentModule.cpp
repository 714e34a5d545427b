// The DSP data module file: export of a device's parameter image to ini text
// and import from it, then written to the device with a write-all.
//
// An import is checked whole before it touches the image: a file that fails
// any check is refused with the module file error and changes nothing.
// An export writes a fresh file beside the chosen one and moves it over it,
// so that a failed export leaves the old file whole and nothing of an older
// file survives in the new one.

#include "DSPDeviceAgent.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "AppServices.h"
#include "DeviceDataManager.h"
#include "DspModuleFile.h"
#include "FileSpec.h"
#include "Ini.h"
#include "Loggable.h"
#include "StaleTempFiles.h"
#include "VantuUtil.h"

namespace
{
BOOL DefaultFileDialog(CString& path, const wchar_t* filter, const wchar_t* fileName, const wchar_t* defExt,
                       DWORD flags, bool open)
{
    return DialogBrowseFile(path, filter, fileName, defExt, flags, open);
}

DspModuleFileDialog g_fileDialog = DefaultFileDialog;

// What a missing key reads as: no file can hold it.
const wchar_t MISSING[] = L"\x1F<missing>\x1F";

const wchar_t* const SIDE_TEXT[2] = {L"In", L"Out"};

// The values of one channel block that a module file carries.
struct ModuleBlock
{
    float level[DSP_SIDE_COUNT];
    float mixer[DSP_MIXER_INPUT_COUNT];
    BYTE mute[DSP_SIDE_COUNT];
    PeqBand peq[DSP_SIDE_COUNT][DSP_PEQ_BAND_COUNT];
    GeqBand geq[DSP_GEQ_BAND_COUNT];
    CrossoverParam xover;
    DelayParam delay[DSP_SIDE_COUNT];
    BYTE polarity[DSP_SIDE_COUNT];
    LimiterParam limiter;
    BYTE routing;
    BYTE mode;
    BYTE subsonic;
    float treble;
    float bass;
};

// From the image, records whole: the reserved bytes of a record stay as
// they are when the block is stored back.
void LoadBlock(CDSPDataBase* image, UINT ch, ModuleBlock& b)
{
    memset(&b, 0, sizeof(b));
    for (UINT side = 0; side < DSP_SIDE_COUNT; ++side)
    {
        image->GetLevel(ch, side, b.level[side]);
        image->GetMute(ch, side, b.mute[side]);
        for (UINT band = 0; band < DSP_PEQ_BAND_COUNT; ++band)
            image->GetPeqBand(ch, side, band, b.peq[side][band]);
        image->GetDelay(ch, side, b.delay[side]);
        image->GetPolarity(ch, side, b.polarity[side]);
    }
    for (UINT input = 0; input < DSP_MIXER_INPUT_COUNT; ++input)
        image->GetMixer(ch, input, b.mixer[input]);
    for (UINT band = 0; band < DSP_GEQ_BAND_COUNT; ++band)
        image->GetGeqBand(ch, 0, band, b.geq[band]);
    image->GetCrossover(ch, 0, b.xover);
    image->GetLimiter(ch, 0, b.limiter);
    image->GetInputRouting(ch, 0, b.routing);
    image->GetMode(ch, 0, b.mode);
    image->GetSubSonic(ch, 0, b.subsonic);
    image->GetTreble(ch, 0, b.treble);
    image->GetBass(ch, 0, b.bass);
}

void StoreBlock(CDSPDataBase* image, UINT ch, const ModuleBlock& b)
{
    for (UINT side = 0; side < DSP_SIDE_COUNT; ++side)
    {
        image->SetLevel(ch, side, b.level[side]);
        image->SetMute(ch, side, b.mute[side]);
        for (UINT band = 0; band < DSP_PEQ_BAND_COUNT; ++band)
            image->SetPeqBand(ch, side, band, b.peq[side][band]);
        image->SetDelay(ch, side, b.delay[side]);
        image->SetPolarity(ch, side, b.polarity[side]);
    }
    for (UINT input = 0; input < DSP_MIXER_INPUT_COUNT; ++input)
        image->SetMixer(ch, input, b.mixer[input]);
    for (UINT band = 0; band < DSP_GEQ_BAND_COUNT; ++band)
        image->SetGeqBand(ch, 0, band, b.geq[band]);
    image->SetCrossover(ch, 0, b.xover);
    image->SetLimiter(ch, 0, b.limiter);
    image->SetInputRouting(ch, 0, b.routing);
    image->SetMode(ch, 0, b.mode);
    image->SetSubSonic(ch, 0, b.subsonic);
    image->SetTreble(ch, 0, b.treble);
    image->SetBass(ch, 0, b.bass);
}

CString Trimmed(const CString& text)
{
    CString t(text);
    t.Trim();
    return t;
}

// Strict decimal integer: optional sign, digits, nothing else.
bool ParseInteger(const CString& text, long long& out)
{
    const CString t = Trimmed(text);
    if (t.IsEmpty() || t.GetLength() > 20)
        return false;
    int i = 0;
    if (t[0] == L'+' || t[0] == L'-')
        ++i;
    if (i >= t.GetLength())
        return false;
    for (int k = i; k < t.GetLength(); ++k)
    {
        if (t[k] < L'0' || t[k] > L'9')
            return false;
    }
    errno = 0;
    wchar_t* end = NULL;
    out = wcstoll(t, &end, 10);
    return errno == 0 && end != NULL && *end == 0;
}

// Strict decimal float that a 32-bit float can hold; no NaN, no infinity.
bool ParseFloat(const CString& text, float& out)
{
    const CString t = Trimmed(text);
    if (t.IsEmpty())
        return false;
    bool digit = false;
    for (int k = 0; k < t.GetLength(); ++k)
    {
        const wchar_t c = t[k];
        if (c >= L'0' && c <= L'9')
            digit = true;
        else if (c != L'+' && c != L'-' && c != L'.' && c != L'e' && c != L'E')
            return false;
    }
    if (!digit)
        return false;
    wchar_t* end = NULL;
    const double value = wcstod(t, &end);
    // Up to what rounds to the largest float; beyond that a float has no value for it.
    const double limit = static_cast<double>(FLT_MAX) + std::ldexp(1.0, 103);
    if (end == NULL || *end != 0 || !std::isfinite(value) || std::fabs(value) >= limit)
        return false;
    out = static_cast<float>(value);
    return std::isfinite(out);
}

// One section of the file, read or written key by key.
class SectionIo
{
public:
    SectionIo(const CString& path, LPCWSTR section, bool reading)
        : m_ini(path, section, TRUE), m_section(section), m_reading(reading)
    {
    }

    void BeginBlock()
    {
        m_present = false;
    }

    void Float(const CString& key, float& value)
    {
        if (!m_reading)
        {
            Written(m_ini.WriteString(key, FormatModuleFloat(value)));
            return;
        }
        CString text;
        if (!Read(key, text))
        {
            value = 0.0f;
            return;
        }
        if (!ParseFloat(text, value))
            Fail(key, text);
    }

    template <class T>
    void Integer(const CString& key, T& value)
    {
        if (!m_reading)
        {
            Written(m_ini.WriteInt(key, static_cast<int>(value)));
            return;
        }
        CString text;
        if (!Read(key, text))
        {
            value = 0;
            return;
        }
        long long number = 0;
        if (!ParseInteger(text, number) || number < static_cast<long long>(std::numeric_limits<T>::min()) ||
            number > static_cast<long long>(std::numeric_limits<T>::max()))
        {
            Fail(key, text);
            return;
        }
        value = static_cast<T>(number);
    }

    void Boolean(const CString& key, BYTE& value)
    {
        if (!m_reading)
        {
            Written(m_ini.WriteBool(key, value != 0));
            return;
        }
        CString text;
        if (!Read(key, text))
        {
            value = 0;
            return;
        }
        const CString t = Trimmed(text);
        if (t.CompareNoCase(L"YES") == 0 || t.CompareNoCase(L"Y") == 0 || t.CompareNoCase(L"TRUE") == 0)
        {
            value = 1;
            return;
        }
        if (t.CompareNoCase(L"FALSE") == 0 || t.CompareNoCase(L"NO") == 0 || t.CompareNoCase(L"N") == 0)
        {
            value = 0;
            return;
        }
        Integer(key, value);
    }

    // Reading: at least one key of the block was in the file.
    bool Present() const { return m_present; }
    bool Failed() const { return m_failed; }
    bool WriteFailed() const { return m_writeFailed; }
    LPCWSTR Section() const { return m_section; }

private:
    bool Read(const CString& key, CString& text)
    {
        text = m_ini.GetString(key, MISSING);
        if (text == MISSING)
            return false;
        m_present = true;
        return true;
    }

    void Fail(const CString& key, const CString& text)
    {
        if (!m_failed)
        {
            CLoggable::AddLogLine(4, 0, L"DSP module file: [%s] %s = \"%s\" is not a number in its field's range; file refused",
                                  m_section, (LPCWSTR)key, (LPCWSTR)text);
        }
        m_failed = true;
    }

    void Written(BOOL ok)
    {
        if (!ok)
            m_writeFailed = true;
    }

    CIni m_ini;
    LPCWSTR m_section;
    bool m_reading;
    bool m_present = false;
    bool m_failed = false;
    bool m_writeFailed = false;
};

CString Key(LPCWSTR format, LPCWSTR section, int block, int side)
{
    CString key;
    key.Format(format, section, block, SIDE_TEXT[side]);
    return key;
}

CString BandKey(LPCWSTR format, LPCWSTR section, int block, int side, int number)
{
    CString key;
    key.Format(format, section, block, SIDE_TEXT[side], number);
    return key;
}

enum
{
    SECTION_LEVEL,
    SECTION_MIXER,
    SECTION_MUTE,
    SECTION_PEQ,
    SECTION_GEQ,
    SECTION_XOVER,
    SECTION_DELAY,
    SECTION_POLARITY,
    SECTION_LIMITER,
    SECTION_INPUT_ROUTING,
    SECTION_MODE,
    SECTION_SUBSONIC,
    SECTION_TREBLE,
    SECTION_BASS,
    SECTION_COUNT,
};

const wchar_t* const SECTION_NAMES[SECTION_COUNT] = {
    L"Level", L"Mixer", L"Mute", L"PEQ", L"GEQ", L"XOver", L"Delay",
    L"Polarity", L"Limiter", L"InputRouting", L"Mode", L"SubSonic", L"Treble", L"Bass",
};

// Every key of one section for one block, in file order, read or written.
void VisitSection(SectionIo& io, int section, int block, ModuleBlock& b)
{
    const LPCWSTR name = SECTION_NAMES[section];
    io.BeginBlock();
    switch (section)
    {
    case SECTION_LEVEL:
        for (int side = 0; side < 2; ++side)
            io.Float(Key(L"%s_%dch_%s_Level", name, block, side), b.level[side]);
        break;
    case SECTION_MIXER:
        for (int input = 0; input < DSP_MIXER_INPUT_COUNT; ++input)
            io.Float(BandKey(L"%s_%dch_%s_Mixer%d", name, block, 1, input), b.mixer[input]);
        break;
    case SECTION_MUTE:
        for (int side = 0; side < 2; ++side)
            io.Boolean(Key(L"%s_%dch_%s_Mute", name, block, side), b.mute[side]);
        break;
    case SECTION_PEQ:
        for (int side = 0; side < 2; ++side)
        {
            for (int band = 0; band < DSP_PEQ_BAND_COUNT; ++band)
            {
                PeqBand& p = b.peq[side][band];
                io.Float(BandKey(L"%s_%dch_%s_%dBand_Freq", name, block, side, band + 1), p.Freq);
                io.Float(BandKey(L"%s_%dch_%s_%dBand_Qfact", name, block, side, band + 1), p.Qfact);
                io.Float(BandKey(L"%s_%dch_%s_%dBand_Boost", name, block, side, band + 1), p.Boost);
                io.Boolean(BandKey(L"%s_%dch_%s_%dBand_Bypass", name, block, side, band + 1), p.Bypass);
            }
        }
        break;
    case SECTION_GEQ:
        for (int band = 0; band < DSP_GEQ_BAND_COUNT; ++band)
        {
            GeqBand& g = b.geq[band];
            io.Float(BandKey(L"%s_%dch_%s_%dBand_Boost", name, block, 0, band + 1), g.Boost);
            io.Boolean(BandKey(L"%s_%dch_%s_%dBand_Bypass", name, block, 0, band + 1), g.Bypass);
        }
        break;
    case SECTION_XOVER:
        io.Float(Key(L"%s_%dch_%s_FreqLow", name, block, 1), b.xover.FreqLow);
        io.Float(Key(L"%s_%dch_%s_FreqHigh", name, block, 1), b.xover.FreqHigh);
        io.Float(Key(L"%s_%dch_%s_Gain", name, block, 1), b.xover.Gain);
        io.Integer(Key(L"%s_%dch_%s_Bandtype", name, block, 1), b.xover.Bandtype);
        break;
    case SECTION_DELAY:
        for (int side = 0; side < 2; ++side)
        {
            io.Integer(Key(L"%s_%dch_%s_Delay", name, block, side), b.delay[side].Delay);
            io.Boolean(Key(L"%s_%dch_%s_ByPass", name, block, side), b.delay[side].ByPass);
        }
        break;
    case SECTION_POLARITY:
        for (int side = 0; side < 2; ++side)
            io.Boolean(Key(L"%s_%dch_%s_Polarity", name, block, side), b.polarity[side]);
        break;
    case SECTION_LIMITER:
        io.Integer(Key(L"%s_%dch_%s_Decay", name, block, 1), b.limiter.Decay);
        io.Integer(Key(L"%s_%dch_%s_Attack", name, block, 1), b.limiter.Attack);
        io.Float(Key(L"%s_%dch_%s_Threshold", name, block, 1), b.limiter.Threshold);
        break;
    case SECTION_INPUT_ROUTING:
        io.Integer(Key(L"%s_%dch_%s_InputRouting", name, block, 0), b.routing);
        break;
    case SECTION_MODE:
        io.Integer(Key(L"%s_%dch_%s_Mode", name, block, 0), b.mode);
        break;
    case SECTION_SUBSONIC:
        io.Integer(Key(L"%s_%dch_%s_SubSonic", name, block, 0), b.subsonic);
        break;
    case SECTION_TREBLE:
        io.Float(Key(L"%s_%dch_%s_Treble", name, block, 0), b.treble);
        break;
    case SECTION_BASS:
        io.Float(Key(L"%s_%dch_%s_Bass", name, block, 0), b.bass);
        break;
    default:
        break;
    }
}

int ChannelCountOf(const CDeviceInstanceEx& device)
{
    const int count = device.GetRectCount();
    return count > 4 ? 4 : count;
}

CString WideFromAnsi(const std::string& text)
{
    std::vector<wchar_t> wide(text.size() + 1);
    if (!AnsiToWide(wide.data(), text.c_str(), static_cast<int>(wide.size()), CP_THREAD_ACP))
        return CString();
    return CString(wide.data());
}

CString FolderOf(const CString& path)
{
    const int slash = std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
    return slash >= 0 ? path.Left(slash + 1) : CString(L".\\");
}

BOOL HasQdmExtension(const CString& path)
{
    CFileSpec spec(path);
    return _wcsicmp(spec.GetExt(), L".qdm") == 0;
}

bool ReadMainInteger(CIni& ini, LPCWSTR key, long long& value, long long missing)
{
    const CString text = ini.GetString(key, MISSING);
    if (text == MISSING)
    {
        value = missing;
        return true;
    }
    return ParseInteger(text, value);
}
}  // namespace

// ---------------------------------------------------------------------------
// Shared helpers

int ParseApplyMode(const CString& text)
{
    if (text == L"ALL")
        return APPLY_MODE_ALL;
    if (text == L"DYNAMIC")
        return APPLY_MODE_DYNAMIC;
    return APPLY_MODE_STATIC;
}

LPCWSTR ApplyModeText(int applyMode)
{
    switch (applyMode)
    {
    case APPLY_MODE_ALL: return L"ALL";
    case APPLY_MODE_DYNAMIC: return L"DYNAMIC";
    default: return L"STATIC";
    }
}

void SetDspModuleFileDialog(DspModuleFileDialog dialog)
{
    g_fileDialog = dialog != NULL ? dialog : DefaultFileDialog;
}

void ShowDspModuleVersionError()
{
    ShowLayeredMessageBox(L"Error", L"파일 내부 오류!\n\n파일의 버전이 맞지 않습니다.", 255, NULL);
}

CString FormatModuleFloat(float value)
{
    CString text;
    for (int digits = 6; digits <= 9; ++digits)
    {
        text.Format(L"%.*g", digits, static_cast<double>(value));
        if (static_cast<float>(wcstod(text, NULL)) == value)
            break;
    }
    return text;
}

// ---------------------------------------------------------------------------
// Export

void CDSPDeviceAgent::ExportDspModule(const CDeviceInstanceEx& device)
{
    CString fileName;
    const int mode = BuildExportFileName(device.DeviceName, fileName);
    if (mode < 0)
        return;
    CString path;
    if (!g_fileDialog(path, DSP_MODULE_FILTER, fileName, DSP_MODULE_EXTENSION, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                      false))
        return;
    if (!HasQdmExtension(path) || device.Instance == -1)
        return;
    CString readOnly;
    if (IsReadOnlyFile(path, &readOnly) || !WriteDspModule(path, device, m_nSelectedChannel, mode))
    {
        CString message;
        message.Format(L"파일 저장 오류!\n\n%s 파일을 쓸 수 없습니다.", (LPCWSTR)path);
        if (!readOnly.IsEmpty())
            message += L"\n" + readOnly;
        ShowLayeredMessageBox(L"Error", message, 255, NULL);
    }
}

BOOL CDSPDeviceAgent::WriteDspModule(const CString& path, const CDeviceInstanceEx& device, int selectedChannel,
                                     int mode)
{
    if (device.Instance == -1)
        return FALSE;
    if (IsReadOnlyFile(path))
    {
        CLoggable::AddLogLine(4, 0, L"CDSPDeviceAgent::WriteDspModule() - %s is read-only: not written", (LPCWSTR)path);
        return FALSE;
    }

    int applyMode = APPLY_MODE_STATIC;
    int target = selectedChannel;
    int first = selectedChannel;
    int end = selectedChannel + 1;
    GetExportChannelRange(device.DeviceName, selectedChannel, GetAdminMode(), mode, applyMode, target, first, end);
    // Only the image's four blocks exist.
    first = std::max(first, 0);
    end = std::min(end, static_cast<int>(DSP_CHANNEL_COUNT));

    wchar_t temp[MAX_PATH] = {0};
    if (!::GetTempFileNameW(FolderOf(path), MODULE_FILE_TEMP_PREFIX, 0, temp))
    {
        CLoggable::AddLogLine(4, 0, L"CDSPDeviceAgent::WriteDspModule() - no temporary file beside %s: %s",
                              (LPCWSTR)path, (LPCWSTR)GetErrorMessage(::GetLastError()));
        return FALSE;
    }
    const CString tempPath(temp);

    BOOL ok = TRUE;
    {
        CIni main(tempPath, L"Main", TRUE);
        ok &= main.WriteString(L"Header", DSP_MODULE_HEADER);
        ok &= main.WriteInt(L"EOF", DSP_MODULE_EOF);
        ok &= main.WriteInt(L"Version", DSP_MODULE_VERSION);
        ok &= main.WriteString(L"DeviceName", WideFromAnsi(device.DeviceName));
        ok &= main.WriteString(L"DeviceType", WideFromAnsi(device.DeviceType));
        ok &= main.WriteInt(L"TotalChannel", ChannelCountOf(device));
        ok &= main.WriteString(L"ApplyMode", ApplyModeText(applyMode));
        ok &= main.WriteInt(L"TargetChannel", target);
    }

    CDeviceDataManager* manager = GetDataManager(device.Instance);
    if (ok && manager != NULL)
    {
        CDSPDataBase* image = manager->GetDSPDataBase();
        ModuleBlock blocks[DSP_CHANNEL_COUNT];
        for (int block = first; block < end; ++block)
            LoadBlock(image, static_cast<UINT>(block), blocks[block]);
        for (int section = 0; section < SECTION_COUNT && ok; ++section)
        {
            SectionIo io(tempPath, SECTION_NAMES[section], false);
            for (int block = first; block < end; ++block)
                VisitSection(io, section, block, blocks[block]);
            if (io.WriteFailed())
                ok = FALSE;
        }
    }
    // Whatever the profile functions keep is written out before the move.
    ::WritePrivateProfileStringW(NULL, NULL, NULL, tempPath);

    if (ok && !::MoveFileExW(tempPath, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED | MOVEFILE_WRITE_THROUGH))
        ok = FALSE;
    if (!ok)
    {
        CLoggable::AddLogLine(4, 0, L"CDSPDeviceAgent::WriteDspModule() - %s was not written: %s", (LPCWSTR)path,
                              (LPCWSTR)GetErrorMessage(::GetLastError()));
        ::DeleteFileW(tempPath);
        return FALSE;
    }
    return TRUE;
}

// ---------------------------------------------------------------------------
// Import

void CDSPDeviceAgent::ImportDspModule(const CDeviceInstanceEx& device)
{
    CString path;
    const CString initial = GetDataFolder() + L"*.qdm";
    if (!g_fileDialog(path, DSP_MODULE_FILTER, initial, DSP_MODULE_EXTENSION, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                      true))
        return;
    if (!HasQdmExtension(path))
        return;

    CIni main(path, L"Main", TRUE);
    const int applyMode = ParseApplyMode(main.GetString(L"ApplyMode", L""));
    const int target = main.GetInt(L"TargetChannel", 0);

    CString question;
    if (applyMode == APPLY_MODE_ALL)
        question = L"현재 장치의 전체 채널에 DSP Module 정보를 적용하겠습니까?";
    else
        question.Format(L"현재 장치의 %d번 채널에 DSP Module 정보를 적용하겠습니까?",
                        (applyMode == APPLY_MODE_DYNAMIC ? m_nSelectedChannel : target) + 1);
    if (ShowLayeredMessageBox(L"Warning", question, 255, NULL) != 1)
        return;
    ReadDspModule(path, device, m_nSelectedChannel);
}

int CDSPDeviceAgent::ReadDspModule(const CString& path, const CDeviceInstanceEx& device, int selectedChannel)
{
    if (device.Instance == -1)
        return DSP_MODULE_IGNORED;

    CIni main(path, L"Main", TRUE);
    long long eof = 0, version = 0, total = 0, target = 0;
    const bool mainOk = main.GetString(L"Header", MISSING) == DSP_MODULE_HEADER &&
                        ReadMainInteger(main, L"EOF", eof, 0) && eof == DSP_MODULE_EOF &&
                        ReadMainInteger(main, L"Version", version, 0) && version == DSP_MODULE_VERSION &&
                        ReadMainInteger(main, L"TotalChannel", total, 0) && total == ChannelCountOf(device) &&
                        ReadMainInteger(main, L"TargetChannel", target, 0) && target >= INT_MIN &&
                        target <= INT_MAX;
    if (!mainOk)
    {
        CLoggable::AddLogLine(4, 0, L"CDSPDeviceAgent::ReadDspModule() - %s is no module file of this device; refused",
                              (LPCWSTR)path);
        ShowDspModuleVersionError();
        return DSP_MODULE_REFUSED;
    }
    const int applyMode = ParseApplyMode(main.GetString(L"ApplyMode", L""));

    CDeviceDataManager* manager = GetDataManager(device.Instance);
    if (manager == NULL)
        return DSP_MODULE_IGNORED;
    CDSPDataBase* image = manager->GetDSPDataBase();

    // Which file block goes into which image block.
    int fileBlocks[DSP_CHANNEL_COUNT];
    int imageBlocks[DSP_CHANNEL_COUNT];
    int count = 0;
    if (applyMode == APPLY_MODE_ALL)
    {
        for (int block = 0; block < DSP_CHANNEL_COUNT; ++block)
        {
            fileBlocks[count] = imageBlocks[count] = block;
            ++count;
        }
    }
    else
    {
        const int fileBlock = ToChannelBlockIndex(device.DeviceName, static_cast<int>(target), 1);
        const int imageBlock = applyMode == APPLY_MODE_DYNAMIC ? ToChannelBlockIndex(device.DeviceName, selectedChannel, 0)
                                                               : fileBlock;
        if (fileBlock < 0 || fileBlock >= DSP_CHANNEL_COUNT)
        {
            CLoggable::AddLogLine(4, 0, L"CDSPDeviceAgent::ReadDspModule() - %s names channel %d, which no device has; refused",
                                  (LPCWSTR)path, static_cast<int>(target));
            ShowDspModuleVersionError();
            return DSP_MODULE_REFUSED;
        }
        if (imageBlock < 0 || imageBlock >= DSP_CHANNEL_COUNT)
        {
            CLoggable::AddLogLine(4, 0, L"CDSPDeviceAgent::ReadDspModule() - the selected channel %d has no channel block; nothing imported",
                                  selectedChannel);
            return DSP_MODULE_IGNORED;
        }
        fileBlocks[0] = fileBlock;
        imageBlocks[0] = imageBlock;
        count = 1;
    }

    // Everything is read and checked into copies first.
    ModuleBlock staged[DSP_CHANNEL_COUNT];
    for (int i = 0; i < count; ++i)
        LoadBlock(image, static_cast<UINT>(imageBlocks[i]), staged[i]);
    for (int section = 0; section < SECTION_COUNT; ++section)
    {
        SectionIo io(path, SECTION_NAMES[section], true);
        for (int i = 0; i < count; ++i)
        {
            VisitSection(io, section, fileBlocks[i], staged[i]);
            if (!io.Present() && !io.Failed())
            {
                CLoggable::AddLogLine(4, 0, L"CDSPDeviceAgent::ReadDspModule() - %s holds no [%s] values of channel block %d; refused",
                                      (LPCWSTR)path, SECTION_NAMES[section], fileBlocks[i]);
                ShowDspModuleVersionError();
                return DSP_MODULE_REFUSED;
            }
        }
        if (io.Failed())
        {
            ShowDspModuleVersionError();
            return DSP_MODULE_REFUSED;
        }
    }

    for (int i = 0; i < count; ++i)
        StoreBlock(image, static_cast<UINT>(imageBlocks[i]), staged[i]);
    ::InterlockedExchange(&m_bAdminPages, IsSpeakerUserApplyAll(device.DeviceName, applyMode) ? 1 : 0);

    const bool reachable = (device.Serial.Usage && device.Serial.Connection) || (device.Usb.Usage && device.Usb.Connection) ||
                           (device.Udp.Usage && device.Udp.Connection) || (device.Tcp.Usage && device.Tcp.Connection);
    if (!reachable)
        return DSP_MODULE_APPLIED;
    WriteAllDSP(device);
    return DSP_MODULE_WRITING;
}
