/*
 * Reads the forms in which content may write a range or a ramp, and reports through the reader
 * what does not fit.
 */
#include "engine/render/effects/Ramp.h"

#include <charconv>

namespace Engine {

Spread Spread::Read(const Reader& reader) {
    const auto ends = reader.As<Vec2>();
    return {ends.x, ends.y};
}

template <class T>
Ramp<T> Ramp<T>::Read(const Reader& reader) {
    std::vector<Key> keys;
    if (reader.IsObject()) {
        for (const auto& [text, value] : reader.Members()) {
            float time = 0;
            const bool isNumber = std::from_chars(text.data(), text.data() + text.size(), time).ptr == text.end();
            // Text after the number, as in "0.5s", is refused as well. Strictly rising times keep
            // At from dividing by 0 between two keys.
            if (!isNumber || time < 0 || time > 1 || (!keys.empty() && time <= keys.back().time))
                value.Fail("the times of a ramp are numbers that rise from 0 to 1");
            keys.push_back({time, value.template As<T>()});
        }
    } else if (reader.IsList()) {
        const std::vector<Reader> items = reader.Items();
        // Five values lie 0.25 apart. The lower bound of 1 keeps a single value from dividing by
        // 0.
        const float step = 1 / std::max(static_cast<float>(items.size()) - 1, 1.0f);
        for (const Reader& item : items)
            keys.push_back({step * static_cast<float>(keys.size()), item.As<T>()});
    } else {
        keys.push_back({0, reader.As<T>()});
    }
    Ramp ramp;
    if (keys.empty() || keys.size() > ramp.m_Keys.size())
        reader.Fail(fmt::format("a ramp has from 1 to {} values", ramp.m_Keys.size()));
    std::ranges::copy(keys, ramp.m_Keys.begin());
    ramp.m_Count = keys.size();
    return ramp;
}

// Read's body is visible only here, so a ramp of another type needs its own line.
template class Ramp<float>;
template class Ramp<Color>;

} // namespace Engine
