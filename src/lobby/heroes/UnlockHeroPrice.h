/// What the next hero costs, which depends only on how many the player owns.
#pragma once

#include "core/Common.h"
#include "core/EnumDefine.h"

namespace Quoril {

bool IsJobOwned(JobType job);

class UnlockHeroPrice : public Engine::Component {
public:
    static void Describe(Engine::Type<UnlockHeroPrice>& type);

    /// By the prices of the present scene; the last one holds for any further hero.
    static int GetCurrentPrice();

    void OnLoaded() override;
    void OnCreate() override { _instance = this; }

private:
    static inline Ref<UnlockHeroPrice> _instance;

    /// By the number of jobs owned.
    std::vector<int> _prices;
};

} // namespace Quoril
