/*
 * Settles an upgrade in one call: it checks the price, takes it, saves, and then rolls for the
 * damage bonus.
 */
#include "lobby/forge/Upgrader.h"

#include "core/profile/PlayerDataManager.h"
#include "core/profile/ServerData.h"
#include "engine/base/Random.h"
#include "lobby/items/BaseItemData.h"
#include "lobby/items/Inventory.h"

namespace Quoril {

int Upgrader::CrystalsUsed(const CrystalItemData& chanceCrystal) {
    return std::clamp(Inventory::Instance().GetCount(&chanceCrystal), 0, MostCrystals);
}

bool Upgrader::TryUpgrade(const CrystalItemData& chanceCrystal, const ReceiptItemData& receipt) {
    Inventory& inventory = Inventory::Instance();
    const int crystals = CrystalsUsed(chanceCrystal);
    // All checks come before the first removal, so a refused upgrade costs nothing.
    if (crystals == 0 || inventory.GetCount(&receipt) == 0 || chanceCrystal.Grade != receipt.Grade)
        return false;
    inventory.RemoveItem(&chanceCrystal, crystals);
    inventory.RemoveItem(&receipt, 1);
    // The cost is saved before the roll, so a failed roll, which returns without another save,
    // still keeps it.
    inventory.Save();

    const float roll = Engine::Random::Value();
    Log::Message("---CHANCE {}/{}% ---", roll * MostCrystals, crystals);
    // With 25 crystals a roll of 0.24 succeeds and 0.25 fails. At 100 the roll is not compared, so
    // success is certain whatever its value.
    if (crystals < MostCrystals && roll >= static_cast<float>(crystals) / MostCrystals)
        return false;
    PlayerDataManager::ActiveHero().m_WeaponAdditionalDamage += receipt.DamageAddition;
    ServerData::Save();
    Log::Message("---ADDED {} DMG---", receipt.DamageAddition);
    return true;
}

} // namespace Quoril
