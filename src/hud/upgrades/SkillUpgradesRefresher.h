/// Keeps all upgrade views true when a try is earned or spent, also while they are hidden.
#pragma once

#include "core/Common.h"

namespace Quoril {

class SkillUpgradeView;
class UpgradesGameTracker;

class SkillUpgradesRefresher : public Engine::Component {
public:
    static void Describe(Engine::Type<SkillUpgradesRefresher>& type);

    void RefreshAll();

    void OnCreate() override;

private:
    std::vector<Ref<SkillUpgradeView>> _views;
    Ref<UpgradesGameTracker> _upgradesTracker;
};

} // namespace Quoril
