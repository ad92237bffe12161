/// Pops up with the new level at each level-up. Its clip hides it again.
#pragma once

#include "core/Common.h"

namespace Engine {
class Animator;
class Text;
} // namespace Engine

namespace Quoril {

class LevelBadge : public Engine::Component {
public:
    static void Describe(Engine::Type<LevelBadge>& type);

    void Show();
    void Disable() { GetNode().SetActive(false); }

    /// It listens from here on, since it begins hidden.
    void OnLoaded() override;

private:
    Ref<Engine::Animator> _animator;
    Ref<Engine::Text> _level;
    std::string _appearTrigger = "Appear";
};

} // namespace Quoril
