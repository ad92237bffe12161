/// The ranged hero. Her controller fires the arrows; she opens the areas of Arrow Shower and Exit Shot herself.
#pragma once

#include "combatants/heroes/JobHero.h"

namespace Quoril {

class ArrowShowerSkill;
class DropBulletSkill;

class Archer : public JobHero {
public:
    struct eState : BaseHero::eState {
        static constexpr int MultiShot = 22, ArrowShower = 23, ExitShot = 24, LeopardTech = 26;
    };

    static void Describe(Engine::Type<Archer>& type);

    void OnLoaded() override;
    void Init(int uid) override;

    /// She never counts as using a skill, so her mana and her cool-downs run on.
    bool IsSkillState() const override { return false; }
    bool IsSkillState(SkillID /*id*/) const override { return false; }
    bool IsPossibleRush() const override { return m_CurState == eState::ArrowShower || JobHero::IsPossibleRush(); }

    void OnAttackOn(int effId) override;
    void OnSkillOn(int effId) override;
    void OnSkillPlayEff(int effId) override;
    void OnSkillMoveStart(float moveSpeed) override;
    void OnSkillMoveEnd() override;

    /// The shower's present pulse has hit this enemy.
    bool IsShowerAttackedObjs(const Node& enemyObj) const;
    const DropBulletSkill& GetDropBulletSkill() const { return *m_DropBulletSkill; }
    const ArrowShowerSkill& GetArrowShowerSkill() const { return *m_ArrowShowerSkill; }

private:
    std::span<const Skill> Skills() const override;
    void OnEnemyContact(BaseCharacter& enemy) override;
    bool OpensBoxes() const override { return true; }
    void SetShowerOpen(bool open);

    void OnMsg_ArrowShower(const ArrowShower_MsgData& data);
    void OnMsg_ArrowShowerTurn(const ArrowShowerTurn_MsgData& data);
    void OnMsg_ExitShot(const ExitShot_MsgData& data);

    void MultiShot_Enter();
    void ArrowShower_Enter();
    void ArrowShower_Update(float delta);
    void ArrowShower_Exit();
    void ExitShot_Enter();
    void ExitShot_Exit();
    void LeopardTech_Enter();

    /// The bow, where the skills' effects appear.
    Ref<Node> m_ArrowPos;
    Ref<DropBulletSkill> m_DropBulletSkill;
    Ref<ArrowShowerSkill> m_ArrowShowerSkill;

    Ref<Node> m_ArrowShowEff;
    std::vector<Ref<Node>> m_ShowerAttackedObjs;
    /// Exit Shot's leap glides without drag, and then puts this back.
    float m_UsualDrag = 0;
};

} // namespace Quoril
