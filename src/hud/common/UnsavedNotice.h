/// Stays on the screen for as long as the game cannot save, and says why, so that nobody plays on in the belief that
/// what they win is kept. It goes once a save reaches the disk.
#pragma once

#include "core/Common.h"

namespace Engine {
class Localize;
}

namespace Quoril {

class UnsavedNotice : public Engine::Component {
public:
    /// Where the panel may stand: the point of the screen that it is anchored to, and its place from there.
    struct Place {
        Vec2 anchor{0.5f};
        Vec2 at{0};
    };

    static void Describe(Engine::Type<UnsavedNotice>& type);

    /// The term that tells why nothing can be saved; empty while saves succeed.
    static std::string_view Reason();

    void OnStart() override { Refresh(); }
    void OnUpdate(float) override { Refresh(); }

private:
    void Refresh();
    /// Moves the panel to the first of its places where it covers no panel, text or control of the screen; with none
    /// free, to the one where it covers least.
    void Settle();

    Ref<Node> _panel;
    Ref<Engine::Localize> _text;
    /// In the order of preference; without any, the panel stays where it was made.
    std::vector<Place> _places;
    /// Real time at which the panel next looks for its place.
    double m_NextLook = 0;
};

} // namespace Quoril
