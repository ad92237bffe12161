/// The numbers, colours and nodes of a baked template.
#pragma once

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace Bake {

/// Written with as few digits as the precision needs.
inline nlohmann::json Rounded(float number, double steps = 100) {
    const double rounded = std::round(number * steps) / steps;
    return rounded == std::round(rounded) ? nlohmann::json(std::lround(rounded)) : nlohmann::json(rounded);
}

inline nlohmann::json Triple(glm::vec3 vector) { return {Rounded(vector.x), Rounded(vector.y), Rounded(vector.z)}; }

inline std::string Hex(glm::vec3 color) {
    const glm::ivec3 bytes(glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f));
    return fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b);
}

inline nlohmann::json Node(const std::string& name, glm::vec3 position, float yaw) {
    return {{"name", name}, {"position", Triple(position)}, {"rotation", Triple({0, yaw, 0})}};
}

} // namespace Bake
