/// The caster. His controller fires the bolts, the bomb and the meteors; he places the wall and the thunder himself.
#pragma once

#include "combatants/heroes/JobHero.h"

namespace Quoril {

class DropBulletSkill;

class Wizard : public JobHero {
public:
    struct eState : BaseHero::eState {
        static constexpr int MeteoritesRain = 22, SpiritBomb = 23, IceWall = 24, ThunderBolt = 25;
    };

    static void Describe(Engine::Type<Wizard>& type);

    void OnLoaded() override;
    void Init(int uid) override;

    using JobHero::IsSkillState;
    /// A skill's cool-down runs on while he casts it.
    bool IsSkillState(SkillID /*id*/) const override { return false; }
    /// The last bolt of his combo takes damage, but is not interrupted.
    AttackedEffT ResearchAttEffType(AttackedEffT src) const override;

    void OnAttackOn(int effId) override;
    void OnSkillOn(int effId) override;

    /// Where bolts and bombs start.
    Vec3 GetLaunchPoint() const { return m_LaunchSkillPoint->Position(); }
    const DropBulletSkill& GetDropBulletSkill() const { return *m_DropBulletSkill; }
    /// Lays the meteors' points around `target`, or where the template has them for null, and yields them in order.
    std::span<const Ref<Node>> AimDropPositions(const BaseCharacter* target);

private:
    std::span<const Skill> Skills() const override;
    void OnEnemyContact(BaseCharacter& enemy) override;
    void FindDropPos();
    void RaiseIceWall(int effId);
    void CallThunder(int effId);

    void MeteoritesRain_Enter();
    void SpiritBomb_Enter();
    void IceWall_Enter();
    void ThunderBolt_Enter();

    Ref<Node> m_LaunchSkillPoint;
    /// The places of the two areas, in the Wizard's own space.
    Vec3 m_ThunderBoltPos{0};
    float m_ThunderBoltRadius = 1;
    Vec3 m_IceWallPos{0};
    Vec3 m_IceWallScale{2, 1, 5};
    Ref<DropBulletSkill> m_DropBulletSkill;
    /// The marker whose children "Pos_0", "Pos_1" ... are the meteors' points.
    Ref<Node> m_Position;

    std::vector<Ref<Node>> m_DropPositions;
    Vec3 m_OriginalPosition{0};
};

} // namespace Quoril
