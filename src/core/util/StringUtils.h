/// Checks and conversions of texts.
#pragma once

#include "engine/math/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quoril::StringUtils {

/// An optional sign and digits.
bool IsInt(std::string_view value);
/// An optional sign, and digits with at most one point among them.
bool IsNumeric(std::string_view value);
inline bool IsEmpty(std::string_view value) { return value.empty(); }
/// Letters, digits and underscores.
bool IsLegal(std::string_view value);
/// Digits with at most one point.
bool IsUnsign(std::string_view value);

/// 32 upper-case hexadecimal digits.
std::string MD5(std::string_view str);
/// A half goes to the even neighbour.
Engine::Vec3 Vector3ToRound(Engine::Vec3 vec, int decimals);
Engine::Vec2 Vector2ToRound(Engine::Vec2 vec, int decimals);
/// True with the chance `value`, in steps of one percent.
bool OnProbability(float value);
/// A duration in its two largest units, in Chinese.
std::string GetTimeString(int second);

/// Cuts the text at the first `split`; false when there is none.
bool KeyValue(std::string_view keyValue, std::string& key, std::string& value, char split);
/// Points as "x,y,x,y,".
std::string PathToString(const std::vector<Engine::Vec2>& points);
void ToPath(std::vector<Engine::Vec2>& points, std::string_view text);

} // namespace Quoril::StringUtils
