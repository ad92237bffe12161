/*
 * Gives an item its hero at each Enable, and hands it back to the pool after the update that finds
 * it marked for removal.
 */
#include "scenes/props/GameItem.h"

#include "actors/pools/ObjectManager.h"

namespace Quoril {

void GameItem::Enable(Vec3 pos) {
    BaseActor::Enable(pos);
    m_MyHero = ObjectManager::m_MyHeroScript;
    if (!m_MyHero)
        Log::Error("Not Found MyHero");
}

void GameItem::UpdateObj(float delta) {
    BaseActor::UpdateObj(delta);
    if (m_bRererveRemove)
        ObjectManager::PayBackGameItem(m_Id, *this);
}

} // namespace Quoril
