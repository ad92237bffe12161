/// The registry of controllers: it owns their pools and binds a controller of the right kind to each actor.
#pragma once

#include "core/Common.h"

#include <vector>

namespace Quoril {

class BaseBullet;
class BaseCtrl;
class BaseHero;
class BaseMonster;

class CtrlManager {
public:
    static void Init();
    /// The controllers themselves go with the scene.
    static void Clean();

    /// Each yields the controller, still asleep, or null after logging why there is none.
    static BaseCtrl* IssueHeroCtrl(BaseHero& hero);
    static BaseCtrl* IssueMonCtrl(BaseMonster& mon);
    static BaseCtrl* IssueBulletCtrl(BaseBullet& bullet);

    /// `id` is the controller's own.
    static void PayBackHeroCtrl(int id, BaseCtrl& pbObj);
    static void PayBackMobCtrl(int id, BaseCtrl& pbObj);
    static void PayBackBulletCtrl(int id, BaseCtrl& pbObj);

    /// The monsters' controllers, in the order of issue.
    static inline std::vector<Ref<BaseCtrl>> m_MonCtrls;
    /// The battle scene sets it after issuing the controller of the player's hero.
    static inline Ref<BaseCtrl> m_MyHeroCtrl;
};

} // namespace Quoril
