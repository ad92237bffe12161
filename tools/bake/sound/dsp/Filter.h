/// A two-pole filter that stays stable while its frequency moves.
#pragma once

#include "bake/sound/dsp/Curve.h"
#include "bake/sound/dsp/Signal.h"

namespace Bake::Sound {

class Filter {
public:
    enum class Pass { Low, Band, High };

    /// The sharpness at which a low or high pass has no bump.
    static constexpr double Flat = std::numbers::sqrt2 / 2;

    explicit Filter(Pass pass, double frequency = 1000, double sharpness = Flat) : m_Pass(pass) {
        Tune(frequency, sharpness);
    }

    void Tune(double frequency, double sharpness);

    double operator()(double input) {
        const double high = (input + KeepNormal - (m_Damping + m_Step) * m_Band - m_Low) * m_Scale;
        const double band = m_Step * high + m_Band;
        const double low = m_Step * band + m_Low;
        m_Band = band + m_Step * high;
        m_Low = low + m_Step * band;
        return m_Pass == Pass::Low ? low : m_Pass == Pass::Band ? band * m_Damping : high;
    }

private:
    /// Holds the state above the denormal numbers, which are very slow, through a long silence.
    static constexpr double KeepNormal = 1e-18;

    Pass m_Pass;
    double m_Step = 0, m_Damping = 0, m_Scale = 0;
    double m_Band = 0, m_Low = 0;
};

void Sweep(Samples& samples, Filter::Pass pass, const Curve& frequency, double sharpness = Filter::Flat);

} // namespace Bake::Sound
