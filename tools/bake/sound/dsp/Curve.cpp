/*
 * Reads curves from text and finds their value at a given progress. Parse keeps the points in
 * strictly rising order of place, and the binary search and the division in SpanAt rely on it. At
 * and FrequencyAt differ only in how they move between the two values of a span.
 */
#include "bake/sound/dsp/Curve.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Bake::Sound {

namespace {

bool TakeNumber(std::string_view& text, double& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(end - text.data());
    // from_chars also accepts "inf" and "nan", which no curve may contain.
    return error == std::errc() && std::isfinite(number);
}

bool TakeMark(std::string_view& text, char mark) {
    const bool found = text.starts_with(mark);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

} // namespace

std::optional<Curve> Curve::Parse(std::string_view text) {
    // Three points have two '~' between them and get the places 0, 0.5 and 1. The minimum of 1
    // avoids 0 / 0 for a single number.
    const double steps = std::max<double>(std::ranges::count(text, '~'), 1);
    Curve curve;
    curve.m_Points.clear();
    do {
        Point point{curve.m_Points.size() / steps, 0};
        if (!TakeNumber(text, point.value) || (TakeMark(text, '@') && !TakeNumber(text, point.place)))
            return std::nullopt;
        // Two points at one place would make SpanAt divide by zero.
        if (!curve.m_Points.empty() && point.place <= curve.m_Points.back().place)
            return std::nullopt;
        curve.m_Points.push_back(point);
    } while (TakeMark(text, '~'));
    return text.empty() ? std::optional(curve) : std::nullopt;
}

// Before the first point and after the last one the curve holds its value.
Curve::Span Curve::SpanAt(double progress) const {
    const auto next = std::ranges::upper_bound(m_Points, progress, {}, &Point::place);
    if (next == m_Points.begin())
        return {next->value, next->value, 0};
    const Point& last = *(next - 1);
    if (next == m_Points.end())
        return {last.value, last.value, 0};
    return {last.value, next->value, (progress - last.place) / (next->place - last.place)};
}

double Curve::At(double progress) const {
    const auto [from, to, between] = SpanAt(progress);
    return std::lerp(from, to, between);
}

double Curve::FrequencyAt(double progress) const {
    const auto [from, to, between] = SpanAt(progress);
    // Equal ends skip the ratio, which for a constant 0 would be 0 / 0.
    return from == to ? from : from * std::pow(to / from, between);
}

double Curve::Lowest() const { return std::ranges::min(m_Points, {}, &Point::value).value; }

} // namespace Bake::Sound
