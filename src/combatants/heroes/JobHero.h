/// What the four jobs add to BaseHero alike: a table of skills, the events of their clips, and weapon contacts.
#pragma once

#include "actors/characters/BaseHero.h"

#include <span>

namespace Quoril {

class JobHero : public BaseHero {
public:
    static void Describe(Engine::Type<JobHero>& type);

    void OnLoaded() override;
    void Enable(Vec3 pos) override;
    void OnTriggerEnter(Engine::Collider& other) override;

    bool IsPossibleSkill() const override { return !RunningSkill() && BaseHero::IsPossibleSkill(); }
    bool IsPossibleMoveTo() const override { return !RunningSkill() && BaseHero::IsPossibleMoveTo(); }
    bool IsSkillState() const override { return RunningSkill() != nullptr; }
    bool IsSkillState(SkillID id) const override;
    /// Nothing touches a hero who is using a skill, or is held in a quick-time event.
    AttackedEffT ResearchAttEffType(AttackedEffT src) const override;

    // Animation events, which the model relays by name

    /// The blow of the combo lands, or its shot is let loose.
    virtual void OnAttackOn(int effId) = 0;
    /// The same for the running skill.
    virtual void OnSkillOn(int effId) = 0;
    virtual void OnSkillMoveStart(float moveSpeed) { SetVelocity(m_Direction * moveSpeed); }
    virtual void OnSkillMoveEnd() { SetVelocity({}); }
    virtual void OnSkillSlowStart(float animSpeed);
    virtual void OnSkillSlowEnd() { SetAnimSpeed(1); }
    void OnTimeScaleChange(float scale);
    void OnTimeScaleChangeEnd() { OnTimeScaleChange(1); }

protected:
    /// A skill with its state and the way it opens.
    struct Skill {
        SkillID id;
        int state;
        std::string_view trigger;
        /// The camera's move; empty for none.
        std::string_view camera = {};
    };

    virtual std::span<const Skill> Skills() const = 0;
    /// A weapon has touched somebody whom the hero may hit.
    virtual void OnEnemyContact(BaseCharacter& enemy) = 0;
    virtual bool OpensBoxes() const { return false; }
    /// Only the player's own hero moves the camera.
    virtual bool CuesCamera() const { return IsPlayerDriven(); }

    /// Answers the command `Data`, which only says where to stand and face, with a skill.
    template <class Data>
    void RegisterSkillMsg(SkillID id) {
        RegisterMsgHandler(Data::Command,
                           [this, id](const IBaseMsgData& data) { StartSkill(id, static_cast<const Data&>(data)); });
    }

    void StartSkill(SkillID id, const MsgFields::Pose& pose);
    void StartDash(const MsgFields::AimedPose& aim, int state);
    /// The skill whose state the hero is in; null for none.
    const Skill* RunningSkill() const;

    bool IsPlayerDriven() const { return IsCtrlAwake() && !IsSpawnedTeamObj(); }
    void Shake(std::string_view shake) const;
    void SetAnimSpeed(float speed);
    /// The voice and the swish of the running step of the combo.
    void PlayComboSounds() const;
    void OpenWeapon(float radius);
    /// Opens the weapon as wide as the running step of the combo reaches.
    void OpenComboWeapon();
    /// Shows one of the job's own effects, or a public one, facing as the hero does.
    Node* PlayFacingEff(int effId, Vec3 position, EffT effT = EffT::HeroEffect) const;
};

} // namespace Quoril
