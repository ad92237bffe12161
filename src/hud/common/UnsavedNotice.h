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
    static void Describe(Engine::Type<UnsavedNotice>& type);

    /// The term that tells why nothing can be saved; empty while saves succeed.
    static std::string_view Reason();

    void OnStart() override;
    void OnUpdate(float) override { Refresh(); }

private:
    void Refresh();

    Ref<Node> _panel;
    Ref<Engine::Localize> _text;
    /// Windows that open over the place of the panel; while one is shown, the panel stands at `_asideAt`.
    std::vector<Ref<Node>> _windows;
    Vec2 _asideAt{0};
    Vec2 m_At{0};
};

} // namespace Quoril
