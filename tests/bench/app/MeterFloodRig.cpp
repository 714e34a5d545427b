#include "MeterFloodRig.h"

#include <cstdio>
#include <cstring>

#include "AppBench.h"

namespace
{
const UINT UWM_SWITCH_TAB_WINDOW = 0x590;
const int CANCEL_BUTTON = 1106;
const int CLIENT_TABS = 3001;
// Page id 2, "Input / Level".
const int kLevelPage = 2;
}  // namespace

CMeterFloodRig::CMeterFloodRig(const wchar_t* name) : m_run(name) {}

bool CMeterFloodRig::Start(const char* who, bool log)
{
    const peer::Family families[] = {peer::Family::XeXu9x9, peer::Family::XeXu9x9, peer::Family::XeXu7x9,
                                     peer::Family::XeXu7x9, peer::Family::DigitalAmp, peer::Family::XeXu9x9,
                                     peer::Family::XeXu7x9, peer::Family::DigitalAmp};
    std::vector<ListedDevice> listed;
    for (int i = 0; i < 8; ++i)
    {
        const std::string address = "127.0.0." + std::to_string(110 + i);
        const int id = m_devices.AddUdpDevice(families[i], address);
        if (id < 0)
        {
            std::fprintf(stderr, "%s: %s\n", who, m_devices.LastError().c_str());
            return false;
        }
        m_devices.FillPages(id, 70 + i);
        m_ids.push_back(id);
        listed.push_back({peer::FamilyText(families[i]), "M" + std::to_string(i), address, m_devices.UdpPort(id)});
    }

    m_udpPort = peer::CDevicePeer::FreeUdpPort("127.0.0.1");
    m_run.WriteSettings(m_udpPort, log);
    m_run.WriteDeviceFiles(listed);
    if (!m_run.Start())
    {
        std::fprintf(stderr, "%s: Ormix.exe could not be started\n", who);
        return false;
    }
    m_main = WaitForWindowOf(m_run.ProcessId(), L"Ormix Tessal Main Panel", 60000);
    if (m_main == NULL)
    {
        std::fprintf(stderr, "%s: no main window\n", who);
        return false;
    }
    // Detection finds the eight devices and asks whether to read them: not now.
    HWND box = m_run.WaitForVisibleWindow(540, 350, 60000);
    if (box != NULL)
        ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(CANCEL_BUTTON, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(box, CANCEL_BUTTON)));
    WaitUntil([&] { return box == NULL || !::IsWindow(box); }, 10000);
    return true;
}

std::wstring CMeterFloodRig::Marker() const { return ProgramMarker(m_run); }

bool CMeterFloodRig::ShowInputLevelPage()
{
    ::PostMessageW(m_main, UWM_SWITCH_TAB_WINDOW, 10, MAKELPARAM(0, 0));
    HWND level = ::GetDlgItem(::GetDlgItem(m_main, CLIENT_TABS), 4000 + kLevelPage);
    return WaitUntil([&] { return level != NULL && ::IsWindowVisible(level); }, 10000);
}

void CMeterFloodRig::Flood(double perSecond, std::atomic<bool>& stop, std::atomic<size_t>& sent)
{
    const double periodMs = 1000.0 / perSecond;
    const ULONGLONG start = ::GetTickCount64();
    for (size_t tick = 0; !stop; ++tick)
    {
        for (int id : m_ids)
        {
            peer::Frame frame = peer::MakeFrame(m_devices.Header(id), peer::kLetterRead, 0x14, 0, 0);
            const float levels[2] = {-12.5f - static_cast<float>(tick % 20), -40.0f};
            std::memcpy(frame.data() + peer::kValueOffset, levels, sizeof(levels));
            if (m_devices.SendRawTo(id, frame.data(), frame.size(), "127.0.0.1", static_cast<std::uint16_t>(m_udpPort)))
                ++sent;
        }
        const double due = (tick + 1) * periodMs - static_cast<double>(::GetTickCount64() - start);
        if (due > 0)
            ::Sleep(static_cast<DWORD>(due));
    }
}
