/*
 * Lends out the objects of a battle from pools held in one file-wide record, and takes them back.
 * Init discards that record before filling it, so monster models and game items have to be stocked
 * after it. Issuing a hero, monster or bullet pops a node, gives it a name and id and enters it in
 * the name registry; paying it back undoes the entry, returns the controller and pushes the node.
 * Effects are issued by id alone and never enter the registry.
 */
#include "actors/pools/ObjectManager.h"

#include "actors/characters/BaseHero.h"
#include "actors/characters/BaseMonster.h"
#include "actors/controllers/BaseCtrl.h"
#include "actors/effects/BaseEff.h"
#include "actors/effects/EffectManager.h"
#include "actors/effects/FxManager.h"
#include "actors/pools/CtrlManager.h"
#include "actors/pools/NameRegistry.h"
#include "actors/pools/NodePool.h"
#include "combatants/bullets/BaseBullet.h"
#include "core/defines/BulletDefine.h"
#include "core/defines/EffDefine.h"
#include "core/defines/GameItemDefine.h"
#include "core/defines/HeroDefine.h"
#include "core/logging/DebugLog.h"
#include "data/sets/MonsterSets.h"

#include <map>

namespace Quoril {
namespace {

/// All that lasts for one battle.
struct Battle {
    int m_UidCount = 0;
    int m_MonUidCount = 0;
    NameRegistry m_Objects;
    std::vector<ObjectPool> m_HeroLists, m_BulletLists, m_GameItemLists;
    /// The effects of the player's job, and the public ones.
    std::vector<ObjectPool> m_EffLists, m_MonEffLists;
    /// By model path: monsters that look alike share a pool.
    std::map<std::string, ObjectPool, std::less<>> m_MonLists;
    // Runs parallel to m_EffLists: effect 3 has its info at index 3 here and its pool at index 3
    // there.
    std::vector<EffectInfo> m_EffInfos;
    std::vector<Asset<Engine::Template>> m_EffSources;
};

Battle s_Battle;

/// The model path of a kind of monster; null when the table lacks it.
const std::string* ModelOf(int monId) {
    const auto* row = Mob_ref_tblstructDataSet::Instance().GetKey(monId);
    return row ? &row->Modeling : nullptr;
}

// Null means either that the table lacks this kind or that its model has not been loaded.
ObjectPool* MonPool(int monId) {
    const std::string* model = ModelOf(monId);
    const auto found = model ? s_Battle.m_MonLists.find(*model) : s_Battle.m_MonLists.end();
    return found == s_Battle.m_MonLists.end() ? nullptr : &found->second;
}

ObjectPool* EffPool(int effId, EffT effT) {
    switch (effT) {
    case EffT::HeroEffect: return PoolAt(s_Battle.m_EffLists, effId);
    case EffT::PublicEffect: return PoolAt(s_Battle.m_MonEffLists, effId);
    default: return nullptr;
    }
}

/// The pool of that id, or null after logging that there is none.
ObjectPool* RequirePool(std::vector<ObjectPool>& pools, int id) {
    ObjectPool* pool = PoolAt(pools, id);
    if (!pool)
        Log::Error("Not Found srcIdx:{}", id);
    return pool;
}

/// The job's effects are listed on its hero, and are shown at nodes of the very instance that the player will get.
void InitHeroEffects(JobType jobT) {
    ObjectPool* heroes = PoolAt(s_Battle.m_HeroLists, Index(jobT));
    Node* hero = heroes ? heroes->Pop() : nullptr;
    if (!hero)
        return;
    // The hero is borrowed only for this copy of its effect list, and goes back to its pool before
    // the effect pools are made.
    if (const auto* effects = hero->Get<EffectManager>())
        s_Battle.m_EffInfos = effects->GetEffSources();
    heroes->Push(*hero);
    for (const EffectInfo& info : s_Battle.m_EffInfos)
        s_Battle.m_EffLists.emplace_back().Init(info.m_effObj, info.m_poolSize, NoGrowth);
}

void InitPublicEffects() {
    for (int id = 0; id < Effect::Count; ++id) {
        // The template is kept beside its pool because GetEffSources hands out this list.
        s_Battle.m_EffSources.push_back(LoadTemplate(EffDefine::m_EffSrcPaths[id]));
        s_Battle.m_MonEffLists.emplace_back().Init(s_Battle.m_EffSources[id], EffDefine::m_EffPoolSizes[id], NoGrowth);
    }
}

/// Takes an instance, names it and enters it. A template without a T is an error.
template <class T>
T* Issue(ObjectPool& pool, int id, std::string_view name) {
    Node* node = pool.Pop();
    if (!node)
        return nullptr;
    T* object = node->Get<T>();
    if (!object) {
        Log::Error("{} lacks the component that its pool is for", node->Name());
        // Returned so that the instance does not stay marked as in use with nobody to pay it back.
        pool.Push(*node);
        return nullptr;
    }
    // The name has to be set before a controller is issued, since CtrlManager initialises the
    // controller with it. PayBack later removes the registry entry under the same name.
    node->Call("SetName", name);
    node->Call("SetId", id);
    // If an older object still bears this name, lookups now find the new one, and paying back the
    // older leaves the entry in place.
    s_Battle.m_Objects.Add(name, *node);
    return object;
}

/// Takes an actor out of the registry and returns its controller, unless that drives another actor by now.
bool PayBack(ObjectPool& pool, BaseActor& actor, void (*payBackCtrl)(int id, BaseCtrl&)) {
    s_Battle.m_Objects.Remove(actor.GetName(), actor.GetNode());
    if (BaseCtrl* ctrl = actor.GetCtrl(); ctrl && ctrl->GetOwner() == &actor)
        payBackCtrl(ctrl->GetId(), *ctrl);
    // The result speaks for the node alone: the registry entry and the controller have been given
    // up even when the push is refused.
    return pool.Push(actor.GetNode());
}

void Forget() {
    // A fresh record also restarts both counters, so uids and monster names repeat from one battle
    // to the next. No node is destroyed here.
    s_Battle = {};
    ObjectManager::m_Heros.clear();
    ObjectManager::m_Monsters.clear();
    ObjectManager::m_ObjMonsters.clear();
}

} // namespace

void ObjectManager::Init(JobType jobT) {
    // Has to come first: making the object pools below already draws uids from the counter that
    // this resets.
    Forget();
    m_GameScene = Node::Find("GameScene");
    m_MainCamObj = Node::Find("MainCamObj");
    m_MainCamTarget = Node::Find("MainCamTarget");
    Engine::Resources::ReleaseUnused();

    s_Battle.m_HeroLists =
        MakePools<ObjectPool>(HeroDefine::m_HeroSrcPaths, HeroDefine::m_HeroPoolSize, HeroDefine::m_HeroReallocSize);
    s_Battle.m_BulletLists =
        MakePools<ObjectPool>(BulletDefine::m_BulletSrcPaths, BulletDefine::m_BulletPoolSize, GrowByOne);
    // Needs the hero pools made above, because it borrows a hero from them.
    InitHeroEffects(jobT);
    InitPublicEffects();
}

void ObjectManager::InitInLobbyScene() { m_MainCamObj = Node::FindTagged("MainCamObj"); }

void ObjectManager::InitGameItem() {
    s_Battle.m_GameItemLists.clear();
    for (std::size_t id = 0; id < GameItemDefine::m_ItemSrcPaths.size(); ++id) {
        const Asset<Engine::Template> source = LoadTemplate(GameItemDefine::m_ItemSrcPaths[id]);
        // One missing template ends the stocking, but the earlier pools remain: if item 2 has
        // none, items 0 and 1 can still be used.
        if (!source)
            return Log::Error("Not Set GameItemSources");
        s_Battle.m_GameItemLists.emplace_back().Init(source, GameItemDefine::m_ItemPoolSizes[id], GrowByOne);
    }
}

void ObjectManager::Clean() {
    m_MyHeroScript = nullptr;
    m_MyHero = m_GameScene = m_MainCamObj = m_MainCamTarget = nullptr;
    // Monsters and public effects go with the scene.
    for (auto* pools : {&s_Battle.m_HeroLists, &s_Battle.m_BulletLists, &s_Battle.m_EffLists})
        std::ranges::for_each(*pools, &ObjectPool::Clean);
    // Comes last, because it drops the lists through which the loop above reaches the instances.
    Forget();
}

void ObjectManager::LoadMonSource(int id, int count) {
    const std::string* model = ModelOf(id);
    // The first load of a model settles its pool. If kinds 4 and 5 share a model, loading 4 with a
    // count of 3 and then 5 with a count of 10 leaves 3 instances, and the pool grows by one when
    // it runs dry.
    if (!model || MonPool(id))
        return;
    // The template is checked before the map is indexed, since indexing creates an entry and
    // IsLoadedMonSource would then report a pool that has no template.
    if (const Asset<Engine::Template> source = LoadTemplate(*model))
        s_Battle.m_MonLists[*model].Init(source, count, GrowByOne);
    else
        Log::Error("Not Found srcIdx:{}", *model);
}

bool ObjectManager::IsLoadedMonSource(int id) { return MonPool(id) != nullptr; }

void ObjectManager::CleanMon() {
    // Walks a copy of each list, because PayBackMob erases from the list itself.
    for (auto* list : {&m_Monsters, &m_ObjMonsters})
        for (BaseMonster* monster : std::vector(*list))
            if (monster)
                PayBackMob(monster->GetId(), *monster, list == &m_ObjMonsters);
    // The pools may go only after the loop above, since PayBackMob looks them up to return its
    // monsters.
    for (auto& [model, pool] : s_Battle.m_MonLists)
        pool.Clean();
    s_Battle.m_MonLists.clear();
}

BaseHero* ObjectManager::IssueHero(JobType jobT, std::string_view name) {
    ObjectPool* pool = PoolAt(s_Battle.m_HeroLists, Index(jobT));
    BaseHero* hero = pool ? Issue<BaseHero>(*pool, Index(jobT), name) : nullptr;
    // A pool without growth can hand out a hero that is still in play and therefore already
    // listed. The search keeps it from being listed twice.
    if (hero && std::ranges::find(m_Heros, hero, &Ref<BaseHero>::Get) == m_Heros.end())
        m_Heros.emplace_back(hero);
    return hero;
}

BaseMonster* ObjectManager::IssueMon(int id, std::string_view name, bool bObjMon) {
    ObjectPool* pool = MonPool(id);
    if (!pool) {
        Log::Error("Not Found srcIdx:{}", id);
        return nullptr;
    }
    BaseMonster* monster = Issue<BaseMonster>(*pool, id, name);
    if (monster) {
        monster->GetNode().Call("SetStatus");
        (bObjMon ? m_ObjMonsters : m_Monsters).emplace_back(monster);
    }
    return monster;
}

BaseBullet* ObjectManager::IssueBullet(int id, std::string_view name) {
    ObjectPool* pool = RequirePool(s_Battle.m_BulletLists, id);
    BaseBullet* bullet = pool ? Issue<BaseBullet>(*pool, id, name) : nullptr;
    // A missing pool has been logged by RequirePool, so only a failed issue is reported here.
    if (pool && !bullet)
        Log::Error("In use all Object:{}", id);
    return bullet;
}

Node* ObjectManager::IssueEff(int effId, EffT effT) {
    ObjectPool* pool = EffPool(effId, effT);
    Node* effect = pool ? pool->Pop() : nullptr;
    // A busy pool gives up its oldest effect, so null means that there is no such pool or that it
    // has no live instance.
    if (!effect) {
        Log::Error("In use all Object:{}", effId);
        return nullptr;
    }
    // One that was taken back while playing still hangs on its last owner.
    effect->SetParent(nullptr);
    effect->Call("SetId", effId);
    // The script is optional, and an effect without one is still issued.
    if (BaseEff* script = effect->Get<BaseEff>())
        script->SetEffT(effT);
    return effect;
}

void ObjectManager::PayBackHero(int id, BaseHero& pbObj) {
    ObjectPool* pool = RequirePool(s_Battle.m_HeroLists, id);
    if (!pool)
        return;
    // Effects below the hero are dealt with before PayBack switches its node off.
    FxManager::StopEffsBelow(pbObj.GetNode());
    std::erase(m_Heros, &pbObj);
    if (!PayBack(*pool, pbObj, &CtrlManager::PayBackHeroCtrl))
        Log::Error("Error PayBackHero:{}", id);
}

void ObjectManager::PayBackMob(int id, BaseMonster& pbObj, bool bObjMon) {
    // A kind that the table lacks is passed over silently, while a known kind whose model has no
    // pool is logged.
    const std::string* model = ModelOf(id);
    if (!model)
        return;
    ObjectPool* pool = MonPool(id);
    if (!pool)
        return Log::Error("Not Found srcIdx:{}", *model);
    FxManager::StopEffsBelow(pbObj.GetNode());
    // `bObjMon` must match the value given to IssueMon, or the erase finds nothing and the monster
    // stays in the other list.
    std::erase(bObjMon ? m_ObjMonsters : m_Monsters, &pbObj);
    if (!PayBack(*pool, pbObj, &CtrlManager::PayBackMobCtrl))
        Log::Error("Error PayBack:{}", *model);
}

void ObjectManager::PayBackBullet(int id, BaseBullet& pbObj) {
    ObjectPool* pool = RequirePool(s_Battle.m_BulletLists, id);
    if (pool && !PayBack(*pool, pbObj, &CtrlManager::PayBackBulletCtrl))
        Log::Error("Error PayBackBullet:{}", id);
}

void ObjectManager::PayBackEff(int effId, Node& pbObj, EffT effT) {
    // Detached whether or not a pool accepts it, so that it is not destroyed along with its last
    // owner.
    pbObj.SetParent(nullptr);
    ObjectPool* pool = EffPool(effId, effT);
    if (pool && pool->Push(pbObj))
        return;
    if (effT == EffT::HeroEffect)
        Log::Error("Hero Eff ->Error PayBack Eff:{}", effId);
    else
        DebugLog::LogError("Monster Eff -> Error PayBack Eff:{}", effId);
}

void ObjectManager::PayBackGameItem(int id, BaseObject& pbObj) {
    ObjectPool* pool = PoolAt(s_Battle.m_GameItemLists, id);
    if (!pool)
        return Log::Error("Not Found Index:{}", id);
    // A plain BaseObject has no controller, so the registry and pool steps are done here instead
    // of through PayBack, which takes an actor.
    s_Battle.m_Objects.Remove(pbObj.GetName(), pbObj.GetNode());
    if (!pool->Push(pbObj.GetNode()))
        Log::Error("Error PayBackGameItem:{}", id);
}

const EffectInfo* ObjectManager::GetEffInfo(int effId, EffT effT) {
    // EffPool doubles as the range check: each info has its own pool, so an id that finds a pool
    // is a valid index here. Public effects have no info and give null. The pointer lasts until
    // the next Init or Clean.
    return effT == EffT::HeroEffect && EffPool(effId, effT) ? &s_Battle.m_EffInfos[effId] : nullptr;
}

std::span<const Asset<Engine::Template>> ObjectManager::GetEffSources() { return s_Battle.m_EffSources; }

Node* ObjectManager::FindObject(std::string_view name) {
    Node* issued = s_Battle.m_Objects.Find(name);
    // An issued object takes precedence over a scene node of the same name. The scene is searched
    // also when the registered node has been destroyed.
    return issued ? issued : Node::Find(name);
}

// Uids start at 1, since the counter is raised before it is read.
int ObjectManager::GetUid() { return ++s_Battle.m_UidCount; }

// This counter is read before it is raised, so the first monster name is Monster_0.
int ObjectManager::GetMonUid() { return s_Battle.m_MonUidCount++; }

std::string ObjectManager::NextMonName() { return fmt::format("Monster_{}", GetMonUid()); }

} // namespace Quoril
