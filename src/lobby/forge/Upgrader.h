/// The forge's rule: a receipt and crystals of its grade buy a chance of more damage for the active hero's weapon.
#pragma once

namespace Quoril {

class CrystalItemData;
class ReceiptItemData;

class Upgrader {
public:
    /// Each crystal is one percent of chance.
    static constexpr int MostCrystals = 100;

    /// How many of these crystals an upgrade would use: all that the player has, up to certainty.
    static int CrystalsUsed(const CrystalItemData& chanceCrystal);
    /// Spends the crystals and one receipt whatever the outcome, unless one is missing or their grades differ.
    static bool TryUpgrade(const CrystalItemData& chanceCrystal, const ReceiptItemData& receipt);
};

} // namespace Quoril
