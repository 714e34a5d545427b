#include "ModuleFixture.h"

#include <cfloat>

#include "DetectSemaphore.h"

namespace
{
std::vector<RecordedBox> g_boxes;
INT_PTR g_answer = 1;
std::wstring g_chosen;
std::vector<std::wstring> g_dialogNames;

INT_PTR RecordBox(LPCWSTR kind, LPCWSTR message, BYTE, CWnd*)
{
    g_boxes.push_back(RecordedBox{kind ? kind : L"", message ? message : L""});
    return g_answer;
}

BOOL ChooseFile(CString& path, const wchar_t*, const wchar_t* fileName, const wchar_t*, DWORD, bool)
{
    g_dialogNames.push_back(fileName ? fileName : L"");
    if (g_chosen.empty())
        return FALSE;
    path = g_chosen.c_str();
    return TRUE;
}

float RandomFloat(std::mt19937& random)
{
    // Full-precision values over a wide range, so that a short text form would lose them.
    std::uniform_real_distribution<float> mantissa(-1.0f, 1.0f);
    std::uniform_int_distribution<int> exponent(-20, 20);
    return std::ldexp(mantissa(random), exponent(random));
}
}  // namespace

std::vector<RecordedBox>& RecordedBoxes() { return g_boxes; }
void SetBoxAnswer(INT_PTR answer) { g_answer = answer; }
void SetChosenPath(const std::wstring& path) { g_chosen = path; }
std::vector<std::wstring>& DialogFileNames() { return g_dialogNames; }

void WriteFileText(const std::wstring& path, const std::string& text)
{
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, NULL);
    ::CloseHandle(file);
    // The profile functions must see the new content, not a copy they keep.
    ::WritePrivateProfileStringW(NULL, NULL, NULL, path.c_str());
}

CModuleRig::CModuleRig() : m_agent(new CDSPDeviceAgent()), m_folder(MakeTempFolder(L"ormix-module-"))
{
    m_savedDataFolder = gDataFolder;
    gDataFolder = m_folder.c_str();
    SetDeviceAgent(m_agent);
    SetLayeredMessageBoxHandler(RecordBox);
    SetDspModuleFileDialog(ChooseFile);
    SetAdminMode(0);
    NameDetectSemaphore(L"module");
    g_boxes.clear();
    g_dialogNames.clear();
    g_answer = 1;
    g_chosen.clear();
}

CModuleRig::~CModuleRig()
{
    m_agent->UnInitialize();
    SetDeviceAgent(NULL);
    delete m_agent;
    SetLayeredMessageBoxHandler(NULL);
    SetDspModuleFileDialog(NULL);
    SetAdminMode(0);
    gDataFolder = m_savedDataFolder;
    RemoveFolder(m_folder);
}

int CModuleRig::AddDevice(const std::string& family, int channels)
{
    CDeviceInstanceEx device;
    device.Instance = m_next++;
    device.DeviceName = family;
    device.DeviceType = "type-" + family;
    device.Rect.Counts = channels;
    m_agent->m_instances.push_back(device);
    EXPECT_NE(m_agent->CreateDataManager(device.Instance), nullptr);
    return device.Instance;
}

CDeviceInstanceEx CModuleRig::Device(int number)
{
    return m_agent->FindDeviceInstance(number);
}

CDSPDataBase* CModuleRig::Image(int number)
{
    CDeviceDataManager* manager = m_agent->GetDataManager(number);
    return manager ? manager->GetDSPDataBase() : nullptr;
}

std::vector<BYTE> CModuleRig::ImageBytes(int number)
{
    const BYTE* bytes = Image(number)->GetImage();
    return std::vector<BYTE>(bytes, bytes + DSP_IMAGE_SIZE);
}

void FillModuleFields(CDSPDataBase* image, UINT ch, std::mt19937& random)
{
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> flag(0, 1);
    std::uniform_int_distribution<int> word(0, 65535);
    auto f = [&] { return RandomFloat(random); };
    for (UINT side = 0; side < 2; ++side)
    {
        image->SetLevel(ch, side, f());
        image->SetMute(ch, side, static_cast<BYTE>(flag(random)));
        image->SetPolarity(ch, side, static_cast<BYTE>(flag(random)));
        DelayParam delay;
        image->GetDelay(ch, side, delay);
        delay.Delay = static_cast<short>(word(random) - 32768);
        delay.ByPass = static_cast<BYTE>(flag(random));
        image->SetDelay(ch, side, delay);
        for (UINT band = 0; band < DSP_PEQ_BAND_COUNT; ++band)
        {
            PeqBand peq;
            image->GetPeqBand(ch, side, band, peq);
            peq.Freq = f();
            peq.Qfact = f();
            peq.Boost = f();
            peq.Bypass = static_cast<BYTE>(flag(random));
            image->SetPeqBand(ch, side, band, peq);
        }
    }
    for (UINT input = 0; input < DSP_MIXER_INPUT_COUNT; ++input)
        image->SetMixer(ch, input, f());
    for (UINT band = 0; band < DSP_GEQ_BAND_COUNT; ++band)
    {
        GeqBand geq;
        image->GetGeqBand(ch, 0, band, geq);
        geq.Boost = f();
        geq.Bypass = static_cast<BYTE>(flag(random));
        image->SetGeqBand(ch, 0, band, geq);
    }
    CrossoverParam xover;
    image->GetCrossover(ch, 0, xover);
    xover.FreqLow = FLT_MAX;       // the extremes of a float travel too
    xover.FreqHigh = 1.4e-45f;
    xover.Gain = -0.0f;
    xover.Bandtype = static_cast<BYTE>(byte(random));
    image->SetCrossover(ch, 0, xover);
    LimiterParam limiter;
    image->GetLimiter(ch, 0, limiter);
    limiter.Decay = static_cast<BYTE>(byte(random));
    limiter.Attack = static_cast<WORD>(word(random));
    limiter.Threshold = 0.1f;
    image->SetLimiter(ch, 0, limiter);
    const BYTE routing = static_cast<BYTE>(byte(random));
    const BYTE mode = static_cast<BYTE>(byte(random));
    const BYTE subsonic = static_cast<BYTE>(byte(random));
    image->SetInputRouting(ch, 0, routing);
    image->SetMode(ch, 0, mode);
    image->SetSubSonic(ch, 0, subsonic);
    image->SetTreble(ch, 0, f());
    image->SetBass(ch, 0, -FLT_MIN);
}
