/// Sizes a window to the text it shows, so that a short message sits in a small box and a long one wraps in the whole
/// of it: the window is made at its largest, takes the narrowest of its widths at which the text needs no more lines,
/// and is as tall as the text then needs, down to its shortest.
#pragma once

#include "core/Common.h"

#include <optional>

namespace Engine {
class Text;
}

namespace Quoril {

class FitsItsText : public Engine::Component {
public:
    static void Describe(Engine::Type<FitsItsText>& type);

    void OnEnable() override { Fit(); }
    void OnLateUpdate(float) override { Fit(); }

private:
    /// Does nothing while the text stays as it was last fitted.
    void Fit();

    /// Lies within the window; the room around it stays as the window was made.
    Ref<Engine::Text> _text;
    /// Besides the one it was made with. A box barely narrower than a window beneath it doubles that window's edges,
    /// so they are few and far apart.
    std::vector<float> _widths;
    float _shortest = 0;
    /// The sizes as made: the window's and its text's.
    std::optional<std::pair<Vec2, Vec2>> m_Largest;
    std::string m_Fitted;
};

} // namespace Quoril
