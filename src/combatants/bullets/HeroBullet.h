/// A hero's bullet. It opens boxes, and may release chain lightning or hit again and again while it passes through.
#pragma once

#include "combatants/bullets/BaseBullet.h"

namespace Quoril {

class HeroBullet : public BaseBullet {
public:
    static void Describe(Engine::Type<HeroBullet>& type);

    void Enable(Vec3 pos) override;
    void UpdateObj(float delta) override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;

private:
    void ReleaseChain(BaseCharacter& first);
    void MarkChained(BaseCharacter& enemy);
    void ShowLink(BaseCharacter& from, BaseCharacter& to) const;

    /// The sphere pulses, and hits whatever it overlaps while it is on.
    bool m_IsMultiHit = false;
    /// The lightning's jumps after the first hit, and how far from the bullet it finds their enemies.
    int m_ChainAttCnt = 0;
    float m_ChainAttRange = 0;
    /// The hero's effects for a link, and for each enemy of the chain.
    int m_ChainEffId = -1;
    int m_ChainNodeEffId = -1;

    std::vector<Ref<Node>> m_ChainAttObjs;
    /// Since the last pulse ended.
    float m_time = 0;
};

} // namespace Quoril
