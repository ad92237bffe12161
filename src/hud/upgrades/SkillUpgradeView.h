/// The marks of a skill's upgrades, and the button that spends a try on it.
#pragma once

#include "core/Common.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Quoril {

class SkillUpgradeView : public Engine::Component {
public:
    static void Describe(Engine::Type<SkillUpgradeView>& type);

    void Init(int skillId);
    void Refresh();
    void Upgrade();

    void OnCreate() override { Refresh(); }

    /// Raised at the press, before the button flies.
    Engine::Event<> Upgraded;

private:
    void FlyAddButton();

    std::vector<Ref<Node>> _levelParts;
    Ref<Engine::Button> _addButton;
    /// Carries the add button into `_punchObject` on an upgrade.
    Ref<Node> _addButtonMovingObject;
    Ref<Node> _punchObject;
    float _moveDuration = 0.25f;
    float _punchDuration = 0.4f;
    Vec3 _punchScale{0.25f};
    int _skillId = 0;
    bool _isUpgrading = false;
};

} // namespace Quoril
