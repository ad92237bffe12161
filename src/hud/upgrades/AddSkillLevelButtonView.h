/// Makes the add button throb for as long as it is shown.
#pragma once

#include "core/Common.h"
#include "engine/tween/Tween.h"

namespace Quoril {

class AddSkillLevelButtonView : public Engine::Component {
public:
    static void Describe(Engine::Type<AddSkillLevelButtonView>& type);

    void OnEnable() override;
    void OnDisable() override;

private:
    float _cycleDuration = 1;
    Vec3 _punchScale{0.15f};
    int _punchVibrato = 2;
    Engine::Tween _currentAnimation;
    Vec3 m_RestScale{1};
};

} // namespace Quoril
