// The response chart of a crossover band: the true magnitude response of a
// second-order low-pass or high-pass design, drawn once at a fixed cutoff on
// a linear frequency scale and moved onto the band's marker frequency and gain.
#pragma once

#include "FrequencyChart.h"

class CFilterChartCrossover : public FrequencyChart {
public:
    explicit CFilterChartCrossover(FilterChartRegistry* registry);

    void Destroy() override;
    void Draw(Gdiplus::Graphics& graphics) override;
    void Touch(int value) override;
    void BuildResponse() override;
    void SetRect(const Gdiplus::RectF& rect) override;
    // 8 pixels per dB about the centre line, whatever the level scale.
    float LevelToY(float level) override;
    // The plain quotient, without the base's rounding beyond 15 dB.
    float YToGain(int y) override;
    void DrawColored(Gdiplus::Graphics& graphics, Gdiplus::ARGB color) override;

    // The band record's frequency and gain only; the curve is not rebuilt.
    void GetFrequencyGain(float& hz, float& gain);
    void SetFrequencyGain(float hz, float gain);
    void ExchangeBand(BandRecord* rec, BOOL store);

protected:
    ~CFilterChartCrossover() override = default;
};
