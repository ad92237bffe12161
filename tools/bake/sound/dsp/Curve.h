/// A value that moves over the length of a sound, written "400~2400@0.3~600": 400, then 2400 at three tenths, then 600.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Bake::Sound {

class Curve {
public:
    Curve(double constant = 0) : m_Points{{0, constant}} {}

    /// Points without a place are spread evenly over the whole. Nothing when the text is no curve.
    static std::optional<Curve> Parse(std::string_view text);

    /// Along straight lines.
    double At(double progress) const;
    /// In equal ratios, as the ear hears a frequency move.
    double FrequencyAt(double progress) const;
    double Lowest() const;

private:
    struct Point {
        double place, value;
    };

    struct Span {
        double from, to, between;
    };

    Span SpanAt(double progress) const;

    std::vector<Point> m_Points;
};

} // namespace Bake::Sound
