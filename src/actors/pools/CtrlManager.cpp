/*
 * Lends controllers to heroes, monsters and bullets from three file-wide families of pools, which
 * stay empty until Init fills them. Issuing pops a node, initialises its controller and ties it to
 * the actor; paying back finds the pool again from an id. Heroes and bullets use that id directly
 * as the pool index, while monsters go through a table row, and only their controllers are listed.
 */
#include "actors/pools/CtrlManager.h"

#include "actors/characters/BaseHero.h"
#include "actors/characters/BaseMonster.h"
#include "actors/controllers/BaseCtrl.h"
#include "actors/pools/NodePool.h"
#include "combatants/bullets/BaseBullet.h"
#include "core/defines/BulletDefine.h"
#include "core/defines/HeroDefine.h"
#include "core/defines/MonsterDefine.h"
#include "data/sets/MonsterSets.h"

namespace Quoril {
namespace {

/// The pools of one kind of actor, and the texts that precede a pool's index in its errors.
struct Family {
    std::string_view noPool, noneLeft, refused;
    std::vector<CtrlPool> pools;

    /// Binds a controller of pool `index` to the actor.
    BaseCtrl* Issue(int index, int id, BaseActor& actor) {
        CtrlPool* pool = PoolAt(pools, index);
        Node* node = pool ? pool->Pop() : nullptr;
        BaseCtrl* ctrl = node ? node->Get<BaseCtrl>() : nullptr;
        if (ctrl)
            ctrl->Init(id, actor.GetName());
        else
            Log::Error("{}{}", pool ? noneLeft : noPool, index);
        // Also on failure: the controller of the actor's last life may be driving another one by now.
        actor.SetCtrl(ctrl);
        return ctrl;
    }

    void PayBack(int index, BaseCtrl& ctrl) {
        // Push accepts only a node that is in use from this pool, so paying the same controller
        // back twice in a row is refused and logged.
        CtrlPool* pool = PoolAt(pools, index);
        if (!pool)
            Log::Error("Not Found srcIdx:{}", index);
        else if (!pool->Push(ctrl.GetNode()))
            Log::Error("{}{}", refused, index);
    }
};

Family s_Heroes{"Not Found srcIdx:", "In use All Ctrl:", "Error PayBackHeroCtrl:"};
Family s_Monsters{"Not Found :", "In use All Ctrl ", "Error PayBack Monster Controller:"};
Family s_Bullets{"IssueBulletCtrl:Not Found srcIdx:", "In Use All Ctrl:", "Error PayBackBulletCtrl:"};

/// The pool that a kind of monster draws from.
std::optional<int> ControlOf(int monId) {
    const auto* row = Mob_ref_tblstructDataSet::Instance().GetKey(monId);
    return row ? std::optional(row->Control) : std::nullopt;
}

} // namespace

void CtrlManager::Init() {
    s_Heroes.pools =
        MakePools<CtrlPool>(HeroDefine::m_HeroCtrlSrcPaths, HeroDefine::m_HeroPoolSize, HeroDefine::m_HeroReallocSize);
    s_Monsters.pools =
        MakePools<CtrlPool>(MonsterDefine::m_MonCtrlSrcPaths, MonsterDefine::m_MonCtrlPoolSize, GrowByOne);
    s_Bullets.pools =
        MakePools<CtrlPool>(BulletDefine::m_BulletCtrlSrcPaths, BulletDefine::m_BulletPoolSize, GrowByOne);
    m_MonCtrls.clear();
}

void CtrlManager::Clean() {
    // Drops the lists without calling NodePool::Clean, which would destroy the nodes as well.
    for (Family* family : {&s_Heroes, &s_Monsters, &s_Bullets})
        family->pools.clear();
    m_MonCtrls.clear();
}

BaseCtrl* CtrlManager::IssueHeroCtrl(BaseHero& hero) { return s_Heroes.Issue(hero.GetId(), hero.GetId(), hero); }

BaseCtrl* CtrlManager::IssueMonCtrl(BaseMonster& mon) {
    // Kinds may share a pool: if monsters 7 and 9 both have Control 2, both draw from pool 2, yet
    // each controller is initialised with 7 or 9, not with 2.
    const std::optional<int> control = ControlOf(mon.GetId());
    BaseCtrl* ctrl = control ? s_Monsters.Issue(*control, mon.GetId(), mon) : nullptr;
    if (ctrl)
        m_MonCtrls.emplace_back(ctrl);
    return ctrl;
}

BaseCtrl* CtrlManager::IssueBulletCtrl(BaseBullet& bullet) {
    return s_Bullets.Issue(bullet.GetCtrlId(), bullet.GetCtrlId(), bullet);
}

void CtrlManager::PayBackHeroCtrl(int id, BaseCtrl& pbObj) { s_Heroes.PayBack(id, pbObj); }

void CtrlManager::PayBackMobCtrl(int id, BaseCtrl& pbObj) {
    // The id given here is the monster's kind, so the row is looked up again to reach the pool.
    // Without a row nothing changes, and the controller stays listed and in use.
    if (const std::optional<int> control = ControlOf(id)) {
        std::erase(m_MonCtrls, &pbObj);
        s_Monsters.PayBack(*control, pbObj);
    }
}

void CtrlManager::PayBackBulletCtrl(int id, BaseCtrl& pbObj) { s_Bullets.PayBack(id, pbObj); }

} // namespace Quoril
