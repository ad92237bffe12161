/*
 * Answers questions about the running battle from shared state: the lists and references in
 * ObjectManager, the profile in PlayerDataManager and the physics scene. Target searches go
 * through one template, NearestEnemy, which the monster and hero versions call with their own
 * list. Nothing is cached, so an answer holds only for the moment of the call. A few methods act
 * instead: they wake monsters, steer the camera, switch collisions or send a blow.
 */
#include "actors/rules/PlayerHelper.h"

#include "actors/characters/BaseHero.h"
#include "actors/characters/BaseMonster.h"
#include "actors/controllers/BaseCtrl.h"
#include "actors/messages/SendObjMsgHelper.h"
#include "actors/pools/CtrlManager.h"
#include "actors/pools/ObjectManager.h"
#include "core/Layer.h"
#include "core/defines/EffDefine.h"
#include "core/defines/GeneralDefine.h"
#include "core/profile/PlayerDataManager.h"
#include "data/sets/StageSets.h"
#include "engine/base/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SpringJoint.h"

namespace Quoril {
namespace {

/// Its id lies beyond the table of effects, so it is never shown.
constexpr int StunHitEffId = 124;

/// The nearest of `characters` that is fair game for the team, with its distance; null and -1 for none.
template <class Character>
std::pair<Character*, float> NearestEnemy(const std::vector<Ref<Character>>& characters, int teamId, Vec3 from,
                                          float range, std::span<const Ref<Node>> skipList = {}) {
    Character* nearest = nullptr;
    float nearestDistance = -1;
    for (Character* character : characters) {
        if (!character || character->GetTeamId() == teamId || !character->IsPossibleAttacked())
            continue;
        const float distance = Engine::Distance(from, character->Position());
        // The range is tested only until a first candidate is found; after that, nearer than the
        // best implies in range. With range 10 and distances 12, 8, 8 and 5, the 12 fails, the
        // first 8 is kept over the second, and 5 wins. The skip list is searched last, just for
        // those that would win, and a skipped character leaves the best unchanged.
        const bool nearer = nearest ? distance < nearestDistance : distance <= range;
        if (nearer && std::ranges::count(skipList, &character->GetNode(), &Ref<Node>::Get) == 0) {
            nearest = character;
            nearestDistance = distance;
        }
    }
    return {nearest, nearestDistance};
}

} // namespace

bool PlayerHelper::IsPvPMode() {
    const GameModeType mode = PlayerDataManager::m_GameModeT;
    return mode == GameModeType::PVP_PRIVATE || mode == GameModeType::PVP_TEAM;
}

bool PlayerHelper::IsMultiPlay() { return PlayerDataManager::m_GameRoomT == GameRoomType::Party; }

// False as long as m_MyHeroScript is not set.
bool PlayerHelper::IsSuperPeer() {
    const BaseHero* hero = ObjectManager::m_MyHeroScript;
    return hero && hero->GetAccountId() == PlayerDataManager::m_SuperPeerId;
}

// Compares names, not objects, so it relies on no two heroes sharing one.
bool PlayerHelper::IsMyHero(std::string_view name) {
    return ObjectManager::m_MyHeroScript && ObjectManager::m_MyHeroScript->GetName() == name;
}

bool PlayerHelper::IsMyHero(const Node& heroObj) {
    const BaseHero* hero = heroObj.Get<BaseHero>();
    return hero && IsMyHero(hero->GetName());
}

int PlayerHelper::GetAliveHeroCount() {
    return std::ranges::count_if(ObjectManager::m_Heros, [](const BaseHero* hero) { return hero && !hero->IsDead(); });
}

// Falls back to the world origin while there is no hero.
Vec3 PlayerHelper::GetRebirthPosition() {
    return ObjectManager::m_MyHero ? ObjectManager::m_MyHero->Position() : Vec3(0);
}

bool PlayerHelper::IsNewRaidOpen() {
    const int stageId = PlayerDataManager::GetStageID();
    const auto* level = LevelsStructDataSet::Instance().GetKey(stageId);
    // Stage ids are compared by size, so a cleared id equal to this one or above it means that the
    // stage is not new.
    if (!level || PlayerDataManager::GetClearStageID(PlayerDataManager::m_ActiveJobT) >= stageId)
        return false;
    // The chapter indexes the table directly, so one outside it yields false instead of reading
    // past the end.
    const auto& stageCounts = GeneralDefine::m_StageMaxInChapter;
    return level->Chapter >= 0 && level->Chapter < std::ssize(stageCounts) &&
           level->Stage == stageCounts[level->Chapter];
}

void PlayerHelper::SetAwakeMonsters(bool flag) {
    for (BaseCtrl* ctrl : CtrlManager::m_MonCtrls)
        if (ctrl)
            ctrl->SetAwake(flag);
}

void PlayerHelper::SetCameraChaseTarget(Node& target, bool bChase) {
    Node* follower = ObjectManager::m_MainCamTarget;
    if (!follower)
        return;
    // The spring is linked to the target's body whether or not `bChase` is set; the flag only
    // decides about the jump below.
    if (auto* spring = follower->Get<Engine::SpringJoint>())
        spring->SetConnectedBody(target.Get<Engine::RigidBody>());
    if (!bChase)
        follower->SetPosition(target.Position());
}

// Covers the heroes listed at the time of the call, so one issued later needs another call.
void PlayerHelper::IgnoreCollisionToHeros(Node& destObj, bool bIgnore) {
    auto* collider = destObj.Get<Engine::Collider>();
    for (const BaseHero* hero : ObjectManager::m_Heros)
        if (collider && hero && hero->GetCapsuleCol())
            Engine::Physics::IgnoreCollision(*hero->GetCapsuleCol(), *collider, bIgnore);
}

float PlayerHelper::GetDistance(const Node& src, const Node& target) {
    return Engine::Distance(src.Position(), target.Position());
}

float PlayerHelper::GetNearEnemyDistance(const BaseCharacter& attacker, float searchRange, BaseMonster*& mob) {
    return GetNearEnemyDistance(attacker.GetTeamId(), attacker.GetNode(), searchRange, mob);
}

float PlayerHelper::GetNearEnemyDistance(int attackerTeamId, const Node& srcObj, float searchRange, BaseMonster*& obj,
                                         std::span<const Ref<Node>> skipList) {
    // Searches m_Monsters alone, so monsters of grade OBJECT are not found. `obj` is overwritten
    // even when nothing is in range. Test for -1 before comparing the distance with a limit, since
    // it would pass as very near.
    const auto [nearest, distance] =
        NearestEnemy(ObjectManager::m_Monsters, attackerTeamId, srcObj.Position(), searchRange, skipList);
    obj = nearest;
    return distance;
}

BaseHero* PlayerHelper::GetNearEnemyHero(float searchRange, const BaseCharacter& mob) {
    return NearestEnemy(ObjectManager::m_Heros, mob.GetTeamId(), mob.Position(), searchRange).first;
}

// With the source at (0, 0, 0), the enemy at (10, 0, 0) and range 2, angle 0 gives (12, 0, 0),
// behind the enemy, and 180 gives (8, 0, 0), in front of it.
Vec3 PlayerHelper::GetEnemyNearPosition(const Node& src, const Node& enemy, float range, float angle) {
    const Vec3 beyond = Engine::Normalized(enemy.Position() - src.Position()) * range;
    return enemy.Position() + Engine::AngleAxis(angle, Engine::Axis::Up) * beyond;
}

bool PlayerHelper::IsWallInSight(Vec3 srcPos, Vec3 targetPos) {
    return Engine::Physics::Linecast(srcPos, targetPos, Engine::LayerMask::Of(Layer::MapCol)).has_value();
}

float PlayerHelper::GetMonInitCoolTime() { return Engine::Random::Value(); }

void PlayerHelper::DoCriticalStiff(BaseCharacter& attacker, float range, float attEffTime) {
    if (!IsPvPMode())
        return;
    const Blow blow{.damageRate = 0,
                    .attEffType = AttackedEffT::CR_STF,
                    .attackedEffTime = attEffTime,
                    .attackerType = AttackerT::HeroSkill};
    // Runs over a copy, so that a change to m_Heros while a blow is handled cannot break the loop.
    for (BaseHero* hero : std::vector(ObjectManager::m_Heros)) {
        const bool isEnemy = hero && hero->GetTeamId() != attacker.GetTeamId() && hero->IsPossibleAttacked();
        // Measured to the edge of the body, unlike NearestEnemy: at distance 5 and body radius 1,
        // a range of 4 is enough.
        if (isEnemy && GetDistance(attacker.GetNode(), hero->GetNode()) - hero->GetBodyRadius() <= range)
            SendObjMsgHelper::SendMsg_Attacked(*hero, attacker, blow);
    }
}

int PlayerHelper::GetDamageNumEffId(ObjType, DmgAttT) { return Effect::DamageNumber; }

int PlayerHelper::GetDamageNumEffId(DmgAttT attT) {
    switch (attT) {
    case DmgAttT::PS:
    case DmgAttT::IC:
    case DmgAttT::FR: return Effect::FireNumber;
    case DmgAttT::TD: return Effect::BuffHalo;
    default: return Effect::MonsterBirth;
    }
}

int PlayerHelper::GetAttackedEffId(DmgAttT attType, AttackedEffT attackedEffType) {
    // Comes before the switch so that a stun overrides the attribute's own effect.
    if (attackedEffType == AttackedEffT::STN)
        return StunHitEffId;
    switch (attType) {
    case DmgAttT::PS: return Effect::AttackedPoison;
    case DmgAttT::IC: return Effect::Frozen;
    case DmgAttT::FR: return Effect::AttackedFire;
    case DmgAttT::TD: return Effect::FloorSpikes;
    default: return Effect::MonsterDie;
    }
}

} // namespace Quoril
