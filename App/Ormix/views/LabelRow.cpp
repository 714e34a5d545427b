#include "LabelRow.h"

#include <algorithm>
#include <numeric>

#include "UIGdiplus.h"
#include "UiFont.h"

namespace UXK {

LabelRow PlaceLabelRow(const std::vector<float>& wanted, float width, float gap, float low, float high)
{
    LabelRow row;
    row.width = width;
    const size_t n = wanted.size();
    row.left.assign(n, low);
    if (n == 0)
        return row;
    const float room = high - low;
    if (room <= 0.0f)
        return row;
    if (static_cast<float>(n) * width + static_cast<float>(n - 1) * gap > room)
        row.width = std::max(0.0f, (room - static_cast<float>(n - 1) * gap) / static_cast<float>(n));
    const float pitch = row.width + gap;

    // In the order of the wanted places (ties by position in the list), the
    // k-th label at q_k + k * pitch: the q must not fall, and the nearest such
    // q to the wanted ones is the pooled means of adjacent violators, clamped.
    // Places beyond the row count as its ends, one that is not a number as its start.
    std::vector<float> place(wanted);
    for (float& p : place)
        p = p == p ? std::min(std::max(p, low), high) : low;
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return place[a] < place[b]; });
    struct Pool {
        double sum;
        size_t count;
        double Mean() const { return sum / static_cast<double>(count); }
    };
    std::vector<Pool> pools;
    for (size_t k = 0; k < n; ++k) {
        pools.push_back(Pool{place[order[k]] - static_cast<double>(k) * pitch, 1});
        while (pools.size() >= 2 && pools[pools.size() - 2].Mean() > pools.back().Mean()) {
            pools[pools.size() - 2].sum += pools.back().sum;
            pools[pools.size() - 2].count += pools.back().count;
            pools.pop_back();
        }
    }
    const double lowest = low, highest = high - row.width - static_cast<double>(n - 1) * pitch;
    size_t k = 0;
    for (const Pool& pool : pools) {
        const double q = std::min(std::max(pool.Mean(), lowest), std::max(lowest, highest));
        for (size_t i = 0; i < pool.count; ++i, ++k)
            row.left[order[k]] = static_cast<float>(q + static_cast<double>(k) * pitch);
    }
    return row;
}

float ArialTextWidth(const wchar_t* text, float pixels)
{
    Gdiplus::Bitmap scratch(1, 1, PixelFormat32bppPARGB);
    Gdiplus::Graphics graphics(&scratch);
    const Gdiplus::FontFamily& family = FontFamilyNamed(L"Arial");
    Gdiplus::Font font(&family, pixels, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    Gdiplus::RectF box;
    graphics.MeasureString(text, -1, &font, Gdiplus::PointF(0, 0), &box);
    return box.Width;
}

} // namespace UXK
