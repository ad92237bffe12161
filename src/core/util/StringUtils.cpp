/*
 * Checks texts and converts between texts and numbers, durations or lists of points. IsInt and
 * IsNumeric share CheckSigned, which logs a text it rejects, while IsUnsign and IsLegal answer
 * silently. KeyValue and ToPath cut their input piece by piece with TakeUntil.
 */
#include "core/util/StringUtils.h"

#include "core/SPlayerPrefs.h"
#include "core/logging/ILogger.h"
#include "core/util/Numbers.h"
#include "engine/base/Random.h"

namespace Quoril::StringUtils {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Reports a text that is not empty and fails the check.
bool CheckSigned(std::string_view value, int mostPoints, std::string_view check) {
    // One leading sign is cut; a second one stays and fails IsUnsign.
    const std::string_view digits = value.substr(value.starts_with('+') || value.starts_with('-') ? 1 : 0);
    // IsUnsign accepts a lone point, so a digit is demanded as well. `mostPoints` then tells an
    // integer, with 0, from a decimal, with 1.
    const bool passes =
        IsUnsign(digits) && std::ranges::any_of(digits, IsDigit) && std::ranges::count(digits, '.') <= mostPoints;
    if (!passes && !value.empty())
        LogHelper::Inst().Log().InfoFormat("{}{}False", value, check);
    return passes;
}

template <class V>
V Rounded(V vec, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // The arithmetic is done in double and narrowed once at the end: 0.125 at two decimals goes to
    // 12.5, then 12, then 0.12.
    for (int axis = 0; axis < V::length(); ++axis)
        vec[axis] = static_cast<float>(std::nearbyint(vec[axis] * scale) / scale);
    return vec;
}

} // namespace

bool IsInt(std::string_view value) { return CheckSigned(value, 0, "IsInt:"); }
bool IsNumeric(std::string_view value) { return CheckSigned(value, 1, "IsNumber:"); }

bool IsLegal(std::string_view value) {
    const auto legal = [](char c) { return IsDigit(c) || c == '_' || (c >= 'a' && c <= 'z'); };
    // Lowering the text first lets capitals pass a test written for a to z.
    return !value.empty() && std::ranges::all_of(Engine::Lowered(value), legal);
}

bool IsUnsign(std::string_view value) {
    const auto points = std::ranges::count(value, '.');
    return !value.empty() && points <= 1 && points + std::ranges::count_if(value, IsDigit) == std::ssize(value);
}

std::string MD5(std::string_view str) {
    std::string digest = SPlayerPrefs::Md5(str);
    // Relies on Md5 giving lower-case letters; a capital would be shifted out of the alphabet.
    for (char& digit : digest)
        if (!IsDigit(digit))
            digit += 'A' - 'a';
    return digest;
}

Engine::Vec3 Vector3ToRound(Engine::Vec3 vec, int decimals) { return Rounded(vec, decimals); }
Engine::Vec2 Vector2ToRound(Engine::Vec2 vec, int decimals) { return Rounded(vec, decimals); }

// The comparison is strict, so 0 never succeeds and 0.25 succeeds on draws below 25.
bool OnProbability(float value) { return value * 100 > static_cast<float>(Engine::Random::Range(0, 100)); }

std::string GetTimeString(int second) {
    constexpr std::array<std::pair<int, std::string_view>, 4> Units{
        {{86400, "天"}, {3600, "时"}, {60, "分"}, {1, "秒"}}};
    for (std::size_t i = 0; i < Units.size(); ++i) {
        const auto [length, name] = Units[i];
        if (second < length)
            continue;
        // Only the next smaller unit is added, and only if it isn't zero: 90061 seconds give
        // 1天01时, and 3605 give 1时.
        const int rest = i + 1 < Units.size() ? second % length / Units[i + 1].first : 0;
        return fmt::format("{}{}{}", second / length, name,
                           rest ? fmt::format("{:02}{}", rest, Units[i + 1].second) : "");
    }
    // Zero and negative durations reach no unit and give an empty text.
    return {};
}

bool KeyValue(std::string_view keyValue, std::string& key, std::string& value, char split) {
    if (keyValue.find(split) == keyValue.npos)
        return false;
    // Later separators stay in the value: "a=b=c" cut at '=' gives "a" and "b=c".
    key = Engine::TakeUntil(keyValue, split);
    value = keyValue;
    return true;
}

std::string PathToString(const std::vector<Engine::Vec2>& points) {
    std::string text;
    for (const Engine::Vec2& point : points)
        text += fmt::format("{},{},", point.x, point.y);
    return text;
}

void ToPath(std::vector<Engine::Vec2>& points, std::string_view text) {
    // An empty text leaves the earlier points in place.
    if (!text.empty())
        points.clear();
    while (!text.empty()) {
        // Both coordinates are cut before either is judged, so a bad number costs its own pair and
        // the following pairs stay aligned.
        const std::optional<float> x = ParseNumber<float>(Engine::TakeUntil(text, ','));
        const std::optional<float> y = ParseNumber<float>(Engine::TakeUntil(text, ','));
        if (x && y)
            points.emplace_back(*x, *y);
    }
}

} // namespace Quoril::StringUtils
