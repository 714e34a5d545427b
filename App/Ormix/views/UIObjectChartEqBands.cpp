// The band operations of the EQ charts: one parameter, a whole record, the
// bypass flag, and the all-band commands that write the image and send it.
#include "UIObjectChartEq.h"

#include <algorithm>
#include <cmath>

#include "AppServices.h"
#include "DSPDataBase.h"
#include "DSPDeviceAgent.h"
#include "DeviceDataManager.h"
#include "DevicePacket.h"
#include "EqChartHost.h"
#include "EqGroupMembers.h"
#include "LabelRow.h"
#include "ModelRules.h"
#include "UIObjectButtonBand.h"
#include "UIObjectButtonDevice.h"
#include "UIObjectButtonQfact.h"
#include "UIObjectButtonState.h"
#include "UIObjectChartEqAccess.h"
#include "ViewMessages.h"

using namespace Gdiplus;

namespace UXK {

namespace {
const UINT kSendClassAllBands = 7;
const UINT kSendClassGroup = 6;
const DWORD kPacingMs = 80;

float Clamp(float value, float low, float high)
{
    if (value > high)
        value = high;
    if (value < low)
        value = low;
    return value;
}

} // namespace

RectF CUIObjectChartEq::LabelRect(const PointF& pt) const
{
    const float m = m_rcFrame.Y + (m_rcPlot.Y - m_rcFrame.Y) / 2.0f;
    const float h = (m_rcPlot.Y - m_rcFrame.Y) / 2.0f - 2.0f;
    return RectF(pt.X - 25, m - h, 50, 2 * h);
}

void CUIObjectChartEq::PlaceKnobAndLabel(BandRecord& rec, const PointF& pt)
{
    if (rec.Knob != nullptr) {
        const float y = rec.Bypass == 1 ? ZeroLineY() : pt.Y;
        rec.Knob->SetPosition(RectF(pt.X - 15, y - 15, 30, 30));
    }
    if (rec.Label != nullptr)
        rec.Label->SetPosition(LabelRect(pt));
    LayOutLabels();
}

float CUIObjectChartEq::LegendRight()
{
    if (m_fLegendRight < 0.0f) {
        // The widest of the three legend rows, in the font DrawGrid draws them with.
        float widest = 0.0f;
        for (const wchar_t* title : {L"Freq (Hz)", L"Gain (dB)", L"Qfact"})
            widest = std::max(widest, ArialTextWidth(title, m_fFontSize));
        m_fLegendRight = m_rcPlot.X + widest;
    }
    return m_fLegendRight;
}

void CUIObjectChartEq::LayOutLabels()
{
    // The labels stand in one row right of the legend and inside the frame
    // (whose clip would cut them), side by side in the order of their knobs
    // and as near above them as that allows. While a knob is dragged only its
    // own label follows it, over the others, which keep their places until
    // the drop.
    const float low = LegendRight() + kLabelGap, high = m_rcFrame.X + m_rcFrame.Width - kLabelGap;
    auto knobX = [](const BandRecord& rec) {
        const RectF k = rec.Knob->GetPosition();
        return k.X + k.Width / 2.0f;
    };
    if (BandRecord* held = FindBand(m_nHeldLabel)) {
        if (held->Label != nullptr && held->Knob != nullptr) {
            RectF l = held->Label->GetPosition();
            l.X = std::max(low, std::min(knobX(*held) - l.Width / 2.0f, high - l.Width));
            held->Label->SetPosition(l);
        }
        return;
    }
    std::vector<CUIObjectButtonState*> labels;
    std::vector<float> wanted;
    for (const BandRecord& rec : m_bands) {
        if (rec.Label == nullptr || rec.Knob == nullptr)
            continue;
        labels.push_back(rec.Label);
        wanted.push_back(knobX(rec) - kLabelWidth / 2.0f);
    }
    const LabelRow row = PlaceLabelRow(wanted, kLabelWidth, kLabelGap, low, high);
    for (size_t i = 0; i < labels.size(); ++i) {
        RectF l = labels[i]->GetPosition();
        l.X = row.left[i];
        l.Width = row.width;
        labels[i]->SetPosition(l);
    }
}

void CUIObjectChartEq::HoldLabel(int band)
{
    m_nHeldLabel = band;
}

void CUIObjectChartEq::ReleaseLabel(CWnd* window)
{
    if (m_nHeldLabel < 0)
        return;
    m_nHeldLabel = -1;
    LayOutLabels();
    if (window != nullptr && window->GetSafeHwnd() != nullptr)
        window->Invalidate(FALSE);
}

void CUIObjectChartEq::BandParam(int band, float& value, int which, BOOL set)
{
    BandRecord* e = FindBand(band);
    if (e == nullptr || e->Chart == nullptr)
        return;
    const bool g = m_kind.graphic;
    if (!set) {
        const BandRecord& f = EqChartRecord(e->Chart, g);
        if (which == ParamFrequency)
            value = f.Freq;
        else if (which == ParamGain)
            value = f.Gain;
        else if (which == ParamQ)
            value = f.Qfact;
        return;
    }
    if (which != ParamFrequency && which != ParamGain && which != ParamQ)
        return;
    // A value that is not a number takes the lower limit: it never reaches the filter.
    BandRecord r = EqChartRecord(e->Chart, g);
    if (which == ParamFrequency) {
        value = std::isnan(value) ? r.FreqMin : Clamp(value, r.FreqMin, r.FreqMax);
        r.Freq = value;
    } else if (which == ParamGain) {
        value = std::isnan(value) ? r.GainMin : Clamp(value, r.GainMin, r.GainMax);
        r.Gain = value;
    } else {
        value = std::isnan(value) ? r.QfactMin : Clamp(value, r.QfactMin, r.QfactMax);
        r.Qfact = value;
    }
    r.Bypass = e->Bypass;
    PointF pt;
    WithEqChart(e->Chart, g, [&](auto& eq) {
        eq.ExchangeBand(&r, TRUE);
        eq.ExchangeFilter(nullptr, TRUE);
        eq.ExchangePoint(pt, FALSE);
    });
    PlaceKnobAndLabel(*e, pt);
    e->Freq = r.Freq;
    e->Gain = r.Gain;
    e->Qfact = r.Qfact;
    if (e->Label != nullptr)
        e->Label->ExchangeValues(r.Freq, r.Gain, r.Qfact, TRUE);
    SetBandBypass(band, e->Bypass);
    if (e->QBar != nullptr) {
        e->QBar->m_ptCentre.X = pt.X;
        e->QBar->ExchangeValues(r.Freq, r.Gain, r.Qfact, TRUE);
    }
    WithEqChart(e->Chart, g, [&](auto& eq) { eq.ExchangeFilter(nullptr, TRUE); });
    e->Chart->BuildResponse();
}

void CUIObjectChartEq::ExchangeBand(int band, BandRecord& record, BOOL store)
{
    BandRecord* e = FindBand(band);
    if (e == nullptr)
        return;
    if (!store) {
        record = *e;
        return;
    }
    if (e->Chart == nullptr)
        return;
    // Values that are not numbers keep the band's own: they never reach the filter.
    record.Freq = std::isnan(record.Freq) ? e->Freq : Clamp(record.Freq, e->FreqMin, e->FreqMax);
    e->Freq = record.Freq;
    record.Gain = std::isnan(record.Gain) ? e->Gain : Clamp(record.Gain, e->GainMin, e->GainMax);
    e->Gain = record.Gain;
    record.Qfact = std::isnan(record.Qfact) ? e->Qfact : Clamp(record.Qfact, e->QfactMin, e->QfactMax);
    e->Qfact = record.Qfact;
    if (record.Bypass > 1)
        record.Bypass = 1;
    e->Bypass = record.Bypass;
    // The record's objects are the band's own, whatever the caller's copy says.
    record.Chart = e->Chart;
    record.Knob = e->Knob;
    record.Label = e->Label;
    record.QBar = e->QBar;
    record.Index = band;
    const bool g = m_kind.graphic;
    PointF pt;
    WithEqChart(e->Chart, g, [&](auto& eq) {
        eq.ExchangeBand(&record, TRUE);
        eq.ExchangeFilter(nullptr, TRUE);
        eq.ExchangeFilter(nullptr, FALSE);
        eq.ExchangePoint(pt, FALSE);
    });
    PlaceKnobAndLabel(*e, pt);
    if (e->Label != nullptr)
        e->Label->ExchangeValues(e->Freq, e->Gain, e->Qfact, TRUE);
    if (e->QBar != nullptr) {
        e->QBar->SetPosition(RectF(m_rcPlot.X, m_rcFrame.Y + m_rcFrame.Height, m_rcPlot.Width, 72));
        e->QBar->m_ptCentre = pt;
        e->QBar->ExchangeValues(e->Freq, e->Gain, e->Qfact, TRUE);
    }
    e->Index = band;
    e->Chart->BuildResponse();
    SetBandBypass(band, e->Bypass);
}

void CUIObjectChartEq::SetBandBypass(int band, BYTE bypass)
{
    if (!IsValidBand(band))
        return;
    BandRecord& rec = m_bands[static_cast<size_t>(band)];
    rec.Bypass = bypass;
    if (rec.Label != nullptr)
        rec.Label->SetBypass(bypass);
    if (rec.Chart == nullptr || rec.Knob == nullptr)
        return;
    PointF pt;
    WithEqChart(rec.Chart, m_kind.graphic, [&](auto& eq) { eq.ExchangePoint(pt, FALSE); });
    const float y = bypass == 1 ? ZeroLineY() : pt.Y;
    rec.Knob->SetPosition(RectF(pt.X - 15, y - 15, 30, 30));
}

void CUIObjectChartEq::FlattenBand(int band, float gain)
{
    BandParam(band, gain, ParamGain, TRUE);
    PostBand(m_pOwner, UWM_VALUE_CHANGING, m_nReserved1, band);
}

void CUIObjectChartEq::BandAddress(int band, UINT& block, int& index) const
{
    if (m_kind.graphic) {
        block = 3;
        index = band;
    } else if (band == 0 || band == 16) {
        block = 11;
        index = band % 15;
    } else {
        block = 2;
        index = band;
    }
}

void CUIObjectChartEq::WriteImage(CDSPDataBase* image, int channel, int side, int band, const BandRecord& rec) const
{
    if (image == nullptr || channel < 0 || side < 0 || band < 0)
        return;
    const BYTE bypass = IsBandBypassed(band) ? 1 : 0;
    if (m_kind.graphic) {
        GeqBand v = {};
        v.Boost = RoundTo(rec.Gain, 1);
        v.Bypass = bypass;
        image->SetGeqBand(static_cast<UINT>(channel), static_cast<UINT>(side), static_cast<UINT>(band), v);
    } else {
        PeqBand v = {};
        v.Freq = static_cast<float>(std::floor(rec.Freq + 0.5));
        v.Qfact = RoundTo(rec.Qfact, 2);
        v.Boost = RoundTo(rec.Gain, 1);
        v.Bypass = bypass;
        image->SetPeqBand(static_cast<UINT>(channel), static_cast<UINT>(side), static_cast<UINT>(band), v);
    }
}

void CUIObjectChartEq::Abandon()
{
    m_pOwner = nullptr;
    m_pHost = nullptr;
    if (m_commandRunning) {
        m_abandoned = true;
        return;
    }
    Release();
    delete this;
}

bool CUIObjectChartEq::SendBand(CDSPDeviceAgent* agent, int band)
{
    if (agent == nullptr || m_pHost == nullptr)
        return !m_abandoned;
    BandRecord rec;
    ExchangeBand(band, rec, FALSE);
    UINT block = 0;
    int index = 0;
    BandAddress(band, block, index);
    const int side = m_pHost->ShownSide();
    if (!IsGroupSelected()) {
        const CDeviceInstanceEx device = m_pHost->ShownDevice();
        CDSPDataBase* image = LiveImageOf(agent, device);
        if (image == nullptr)
            return true;
        WriteImage(image, m_nChannel, side, band, rec);
        // The graphic chart names the frame after the device manager's own copy.
        std::string family = device.DeviceName;
        if (m_kind.graphic) {
            const CDeviceInstanceEx current = agent->FindDeviceInstance(device.Instance);
            if (current.Instance != -1)
                family = current.DeviceName;
        }
        const int connection = device.GetConnectionState();
        CDevicePacket write;
        write.m_nSendClass = kSendClassAllBands;
        write.FillPacketHeader(family, 'W', block, side, static_cast<BYTE>(m_nChannel), static_cast<BYTE>(index));
        write.FillPacketValue('W', block, side, m_nChannel, index, image);
        agent->SendPacket(device.Instance, write);
        WaitOrPump(connection, TRUE, kPacingMs);
        if (m_abandoned)
            return false;
        CDevicePacket store;
        store.m_nSendClass = kSendClassAllBands;
        store.FillPacketHeader(family, 'S', block, side, static_cast<BYTE>(m_nChannel), static_cast<BYTE>(index));
        agent->SendPacket(device.Instance, store);
        WaitOrPump(connection, TRUE, kPacingMs);
        return !m_abandoned;
    }

    const std::vector<EqGroupMember> members = SnapshotEqMembers(m_pHost->MemberTiles(), m_kind.graphic, side);
    int lastInstance = -1;
    for (const EqGroupMember& m : members) {
        CDSPDataBase* image = LiveImageOf(agent, m.device);
        if (image == nullptr)
            continue;
        WriteImage(image, m.channel, m.side, band, rec);
        agent->SendValueTo(m.device, image, block, m.channel, m.side, index, kSendClassGroup, lastInstance);
        if (m_abandoned)
            return false;
    }
    WaitOrPump(4, FALSE, kPacingMs);
    if (m_abandoned)
        return false;
    lastInstance = -1;
    for (const EqGroupMember& m : members) {
        agent->SendStoreTo(m.device, block, m.channel, m.side, index, kSendClassGroup, lastInstance);
        if (m_abandoned)
            return false;
    }
    // The next band's write pass starts afresh: without a pause a member
    // would get that write right after this store.
    WaitOrPump(4, FALSE, kPacingMs);
    return !m_abandoned;
}

void CUIObjectChartEq::RunAllBands(bool flatten)
{
    if (m_commandRunning)
        return;
    m_commandRunning = true;
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (flatten && m_nAllFlat == 0)
        for (unsigned b = 0; b < m_nBandCount; ++b)
            BandParam(static_cast<int>(b), m_savedGains[b], ParamGain, FALSE);
    const BYTE bypass = m_nAllBypass == 0 ? 1 : 0;
    bool alive = true;
    for (unsigned b = 0; b < m_nBandCount && alive; ++b) {
        const int band = static_cast<int>(b);
        if (flatten) {
            float gain = m_nAllFlat == 0 ? 0.0f : m_savedGains[b];
            BandParam(band, gain, ParamGain, TRUE);
        } else {
            SetBandBypass(band, bypass);
        }
        alive = SendBand(agent, band);
    }
    m_commandRunning = false;
    if (m_abandoned) {
        Release();
        delete this;
        return;
    }
    if (flatten)
        m_nAllFlat = m_nAllFlat == 0 ? 1 : 0;
    else
        m_nAllBypass = m_nAllBypass == 0 ? 1 : 0;
    if (m_pOwner != nullptr && m_pOwner->GetSafeHwnd() != nullptr)
        m_pOwner->Invalidate(TRUE);
}

void CUIObjectChartEq::BypassAllBands()
{
    RunAllBands(false);
}

void CUIObjectChartEq::FlattenAllBands()
{
    RunAllBands(true);
}

void CUIObjectChartEq::MoveTo(const int& handle, const PointF& offset)
{
    const int band = NormalizeHandle(handle);
    BandRecord* e = FindBand(band);
    if (band < 0 || e == nullptr || e->Chart == nullptr || e->Knob == nullptr)
        return;
    const bool g = m_kind.graphic;
    OrmixFilterChart* chart = e->Chart;
    const BandRecord& own = EqChartRecord(chart, g);
    e->Freq = own.Freq;
    e->Qfact = own.Qfact;
    e->Gain = own.Gain;
    e->AltGain = own.AltGain;

    RectF k = e->Knob->GetPosition();
    k.X += offset.X;
    k.Y += offset.Y;
    float cx = k.X + k.Width / 2.0f, cy = k.Y + k.Height / 2.0f;
    const float left = m_rcPlot.X, right = m_rcPlot.X + m_rcPlot.Width;
    const float top = m_rcPlot.Y, bottom = m_rcPlot.Y + m_rcPlot.Height;
    if (cx < left)
        cx = left;
    if (cx > right)
        cx = right;
    if (cy < top)
        cy = top;
    if (cy > bottom)
        cy = bottom;
    k.X = cx - k.Width / 2.0f;
    k.Y = cy - k.Height / 2.0f;
    e->Knob->SetPosition(k);
    if (e->Label != nullptr) {
        RectF l = e->Label->GetPosition();
        l.X = cx - 25;
        l.Width = 50;
        e->Label->SetPosition(l);
        LayOutLabels();
    }
    if (e->QBar != nullptr)
        e->QBar->m_ptCentre.X = cx;

    PointF centre(cx, cy);
    BandRecord stored = *e;
    WithEqChart(chart, g, [&](auto& eq) {
        eq.ExchangeBand(&stored, TRUE);
        eq.ExchangePoint(centre, TRUE);
    });
    const BandRecord& moved = EqChartRecord(chart, g);
    e->Freq = moved.Freq;
    e->Gain = moved.Gain;
    e->Qfact = moved.Qfact;
    float f = moved.Freq, gn = moved.Gain, q = moved.Qfact;
    if (e->Label != nullptr) {
        e->Label->ExchangeValues(f, gn, q, TRUE);
        e->Label->SetBypass(e->Bypass);
    }
    if (e->QBar != nullptr)
        e->QBar->ExchangeValues(f, gn, q, TRUE);
    WithEqChart(chart, g, [&](auto& eq) { eq.ExchangeFilter(nullptr, TRUE); });
    chart->BuildResponse();
}

} // namespace UXK
