#include "AnalogPrototype.h"

#include <cmath>

namespace Dsp {

std::vector<std::complex<double>> AnalogPrototype::butterworthPoles(int order)
{
    std::vector<std::complex<double>> poles;
    if (order < 1)
        return poles;
    // p_k = exp(j pi (2k + N - 1) / 2N), k = 1 .. N; the pairs are k and N + 1 - k.
    for (int k = 1; k <= order / 2; ++k) {
        const double angle = M_PI * (2.0 * k + order - 1) / (2.0 * order);
        const std::complex<double> p = std::polar(1.0, angle);
        poles.push_back(std::complex<double>(p.real(), std::fabs(p.imag())));
    }
    if (order % 2 != 0)
        poles.push_back(std::complex<double>(-1.0, 0.0));
    return poles;
}

} // namespace Dsp
