/// A bar of hit points that hangs over its monster in the world. The monster also shows marks and numbers at its place.
#pragma once

#include "core/Common.h"

namespace Quoril {

class BaseMonster;

class MonHpBar : public Engine::Component {
public:
    static void Describe(Engine::Type<MonHpBar>& type);

    /// Binds the bar and hides it.
    void SetInfo(Node& mon);
    /// Shows the bar with the monster's present hit points.
    void RefreshHpGauge();
    void OnLateUpdate(float delta) override;

private:
    Ref<Node> m_HpGauge;
    Ref<Node> m_HpGaugeBack;
    Ref<BaseMonster> m_Owner;
};

} // namespace Quoril
