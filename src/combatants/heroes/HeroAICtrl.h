/// Plays a hero under auto play, or as a friend: it walks the hero about, and raises a wish to attack that the hero's
/// own controller reads in place of the attack button.
#pragma once

#include "actors/controllers/BaseAICtrl.h"
#include "core/EnumDefine.h"

#include <span>

namespace Quoril {

class BaseHero;
class HeroCtrl;
class MobClearCheckTrig;
class WaypointTrig;

class HeroAICtrl : public BaseAICtrl {
public:
    static void Describe(Engine::Type<HeroAICtrl>& type);

    void Init(int id, std::string_view targetName) override;
    void UpdateCtrl(float delta) override;

    // The stage tells the AI when there is something to fight.

    void OnZoneStart(int /*zoneIdx*/) { m_bActive = true; }
    void OnZoneClear(int /*zoneIdx*/) { m_bActive = false; }
    void OnStageClear() { m_bActive = false; }
    void OnMonClear(const MobClearCheckTrig* trig = nullptr);
    void OnMonClearActionTriggerd(const MobClearCheckTrig* trig = nullptr);
    void OnEnterWaypoint(const WaypointTrig* wp = nullptr);
    /// A friend has just appeared, and dashes in beside the player's hero.
    void OnSpawned();

    bool IsAttack() const { return m_bAttack; }
    /// The friend's AI, while there is one.
    void SetChildAiCtrl(HeroAICtrl* child) { m_ChildAiCtrl = child; }
    HeroAICtrl* GetChildAiCtrl() const { return m_ChildAiCtrl; }

    // The skills whose cool-downs the AI keeps itself, as a friend has no buttons.

    bool IsPossibleSkillTrigger(SkillID skillId) const;
    void TryActiveSkill(SkillID skillId);
    void UpdateCoolTime(float delta);

protected:
    /// A skill is worth using on an enemy this near; Anywhere asks for no enemy at all.
    struct SkillRule {
        static constexpr float Anywhere = -1;

        SkillID skill;
        float reach;
    };

    /// The job's rules; a skill without one is never used.
    virtual std::span<const SkillRule> SkillRules() const { return {}; }
    bool IsPossibleSkill(SkillID skillId) const;
    /// Presses the first of the HUD's skill buttons that suits the moment. True when a skill was used.
    virtual bool TrigSkills(float delta);
    /// The same with the AI's own skills.
    bool TrigOwnSkills();
    /// The skill starts with its whole cool-down ahead.
    void AddOwnSkill(SkillID skillId, float coolTime);

    void OnSleep() override;
    void OnWake() override;
    virtual void Idle_Update(float delta);
    virtual void MoveTo_Update(float delta);
    virtual void Attack_Update(float delta);

private:
    struct OwnSkill : AiActiveSkillInfo {
        SkillID id = SkillID::None;
    };

    bool UsedSkill(float delta);
    void Engage(float delta);
    void WalkTo(Vec3 target) const;
    float DistanceToLeader() const;
    float AttackRadius() const;

    /// A friend leaves after this time; below 0 it stays.
    float m_HeroStayTimeMax = -1;
    /// Farther than this from the player's hero, a friend comes back.
    float m_HeroDistanceMin = 3;

    Ref<BaseHero> m_Hero;
    Ref<HeroCtrl> m_HeroCtrl;
    Ref<HeroAICtrl> m_ChildAiCtrl;
    bool m_bActive = false;
    bool m_bAttack = false;
    /// Since the hero was last sent toward an enemy.
    float m_SerachTimer = 0;
    float m_HeroStayedTime = 0;
    /// In order of preference.
    std::vector<OwnSkill> m_SkillInfo;
};

} // namespace Quoril
