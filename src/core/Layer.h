/// The layers that sort nodes for cameras, collisions and rays; content/Layers.data.json names the same numbers.
#pragma once

namespace Quoril::Layer {

enum Id : int {
    Default = 0,
    UI = 5,
    Map = 8,
    Hero = 9,
    Monster = 10,
    Building = 11,
    NPC = 12,
    MapCol = 13,
    Boss = 14,
    HeroWeapon = 15,
    MonsterWeapon = 16,
    Trigger = 17,
    Effect = 18,
    TreasureBox = 19,
    Box = 20,
    Ground = 21,
    Portrait = 22,
};

/// Whether a collider on this layer belongs to somebody who can be hit.
constexpr bool IsCharacter(int layer) { return layer == Hero || layer == Monster || layer == Boss; }
/// Whether a collider on this layer belongs to a box that a blow opens or breaks.
constexpr bool IsBox(int layer) { return layer == TreasureBox || layer == Box; }

} // namespace Quoril::Layer
