/// The registry of a battle's objects: it owns their pools, issues and takes them back, and finds them by name.
#pragma once

#include "core/Common.h"
#include "core/EnumDefine.h"

#include <span>
#include <vector>

namespace Quoril {

class BaseBullet;
class BaseHero;
class BaseMonster;
class BaseObject;
struct EffectInfo;

class ObjectManager {
public:
    /// Finds the scene's camera and builds the pools of heroes, bullets and effects, those of `jobT`'s own included.
    static void Init(JobType jobT);
    static void InitInLobbyScene();
    static void InitGameItem();
    /// Destroys the pooled objects and forgets everything.
    static void Clean();

    /// Builds the pool for a monster's model, unless it has one already.
    static void LoadMonSource(int id, int count);
    static bool IsLoadedMonSource(int id);
    static void CleanMon();

    /// Each yields null when there is no such kind. The issuer goes on to call Enable.
    static BaseHero* IssueHero(JobType jobT, std::string_view name);
    static BaseMonster* IssueMon(int id, std::string_view name, bool bObjMon);
    static BaseBullet* IssueBullet(int id, std::string_view name);
    static Node* IssueEff(int effId, EffT effT);

    /// Each also returns the object's controller.
    static void PayBackHero(int id, BaseHero& pbObj);
    static void PayBackMob(int id, BaseMonster& pbObj, bool bObjMon);
    static void PayBackBullet(int id, BaseBullet& pbObj);
    static void PayBackEff(int effId, Node& pbObj, EffT effT);
    static void PayBackGameItem(int id, BaseObject& pbObj);

    /// How a hero effect is placed; null for any other.
    static const EffectInfo* GetEffInfo(int effId, EffT effT);
    static std::span<const Asset<Engine::Template>> GetEffSources();

    /// The object issued under `name`, or else any active node of that name.
    static Node* FindObject(std::string_view name);

    /// 1, 2, 3 ... within a battle.
    static int GetUid();
    /// 0, 1, 2 ... within a battle.
    static int GetMonUid();
    /// "Monster_" and the next of those numbers.
    static std::string NextMonName();

    /// The battle scene sets these two after issuing the player's hero.
    static inline Ref<Node> m_MyHero;
    static inline Ref<BaseHero> m_MyHeroScript;

    static inline Ref<Node> m_GameScene;
    static inline Ref<Node> m_MainCamObj;
    static inline Ref<Node> m_MainCamTarget;

    /// What is in play, in the order of issue. A dying monster stays listed until it is back in its pool.
    static inline std::vector<Ref<BaseHero>> m_Heros;
    static inline std::vector<Ref<BaseMonster>> m_Monsters;
    /// The monsters of grade OBJECT, which m_Monsters leaves out.
    static inline std::vector<Ref<BaseMonster>> m_ObjMonsters;
};

} // namespace Quoril
