/// A pooled projectile. It flies straight on, or waits and then falls, until its distance or its hits are used up.
#pragma once

#include "actors/effects/ParticleGroup.h"
#include "actors/effects/TintedParts.h"
#include "actors/objects/BaseActor.h"

#include <array>

namespace Engine {
class SphereCollider;
} // namespace Engine

namespace Quoril {

class BaseCharacter;
struct Blow;

class BaseBullet : public BaseActor {
public:
    static void Describe(Engine::Type<BaseBullet>& type);

    void OnLoaded() override;
    void Init(int uid) override;
    void Enable(Vec3 pos) override;
    void UpdateObj(float delta) override;

    /// With a `dropDelay` the bullet hangs at `origin` for that long before it sets off.
    void Shoot(int shooterTeamId, std::string_view shooter, Vec3 origin, Vec3 dir, float damageRate, float dropDelay);
    /// Scales the particles and the hit sphere.
    void SetScale(float scale);
    void SetAttackedEffTime(float time) { m_AttackedEffTime = time; }
    void SetAttackerType(AttackerT attackerType) { m_AttackerType = attackerType; }
    void SetAttackerSkillId(SkillID skillId) { m_HeroSkillID = skillId; }
    void SetForceDmgInfo(DmgAttT type, float addRate, float debuffTime);
    /// Tints the bullet and the effects of its landing, but not its ground mark, which warns.
    void SetEffTint(Color tint);

    const std::string& GetShooter() const { return m_Shooter; }
    int GetCtrlId() const { return m_CtrlId; }
    bool IsAttackedObjs(const Node& obj) const;
    /// What a hit of this shot is.
    Blow GetBlow() const;

protected:
    /// Counts `enemy` as pierced and hits it. False, with nothing done, when the bullet is spent or has hit it before.
    bool Pierce(BaseCharacter& enemy);
    void Hit(BaseCharacter& enemy);

    int m_ShooterTeamId = 0;
    int m_CurPierceCount = 0;
    Ref<Engine::SphereCollider> m_SphereCol;

private:
    void UpdateDrop(float delta);
    void SetOff();
    void Land();
    void PlayDropHitEff(Vec3 position) const;
    void TintEff(Node* effect) const;
    void PlaceGroundMark();
    Engine::Routine DropStone();
    /// Shows the look made for the element, where the bullet has one, and else its usual look.
    void ShowLookOf(DmgAttT element);
    /// Shows the chosen look as far as it is clear of the lens, in the bullet's tint.
    void ShowLook() const;
    /// Hides the look while it is nearer to the main camera than m_LensClearance, and fades it in beyond.
    void KeepLookOffLens();

    float m_MoveSpeed = 0;
    /// Counted from the speed, so it also runs out for a bullet that has stopped.
    float m_Distance = 0;
    int m_PierceCount = 1;
    float m_ForceScalar = 0;
    AttackedEffT m_AttEffT = AttackedEffT::NOR;
    int m_HitSndId = -1;
    int m_CtrlId = 0;
    /// The bullet does not fly: it marks the ground, and a stone strikes there a moment later.
    bool m_bDropMarker = false;
    /// The landing's effect, of the family m_EffT, and its sound.
    int m_DropHitEffId = -1;
    int m_DropHitSndId = -1;
    EffT m_EffT = EffT::PublicEffect;
    /// A child that lies on the ground below a falling bullet.
    Ref<Node> m_GroundMark;
    /// The child "Look", and by element the children "Look_<element>" that stand in for it in a shot of that
    /// element, such as "Look_FR" for a fire bolt.
    Ref<Node> m_Look;
    std::array<Ref<Node>, static_cast<std::size_t>(DmgAttT::Max)> m_ElementLooks;
    /// One of those.
    Ref<Node> m_ShownLook;
    /// A bullet that falls from above the battle camera, and may pass close to it on its way down, shows only this far
    /// from it; 0 shows it anywhere.
    float m_LensClearance = 0;
    /// How much of the look the lens lets show, from 0 to 1.
    float m_LookShare = 1;

    ParticleGroup m_PSystems;
    TintedParts m_Tinted;
    Color m_EffTint = Color::White();
    float m_BaseRadius = 0;

    // One shot
    std::string m_Shooter;
    float m_DamageRate = 0;
    AttackerT m_AttackerType = AttackerT::MonSkill;
    SkillID m_HeroSkillID = SkillID::None;
    float m_AttackedEffTime = 0;
    DmgAttT m_ForceDmgAttType = DmgAttT::None;
    float m_ForceDmgAddRate = 0;
    float m_ForceDebuffTime = 0;
    float m_DropDelay = 0;
    float m_MoveDistance = 0;
    bool m_bLanded = false;
    std::vector<Ref<Node>> m_AttackedObjs;
};

} // namespace Quoril
