/// The commands that battle objects send each other, and the head that every payload starts with.
#pragma once

#include <string_view>

namespace Quoril {

// clang-format off
enum class eCmd {
    Idle, Move, MoveTo, RushMoveTo, Turn, Attacked, AttackedEff, Die, CreateBullet, CreateBullets, CreateMonsters,
    MonSpawnStart, MonSpawnEnd, Buff, DeBuff, LevelUp, Rush, RushAttack, Rebirth, Attack, DashAttack, PowerSlash,
    FreezeSlash, NearAttack, ShootAttack, DropBulletAttack, PoisonBall, WhirlWind, WhirlWindMove, ElectricWind,
    ElectricWindMove, ShockWave, ShadowDance, FatalCircle, MultiShot, ArrowShower, ArrowShowerTurn, ExitShot,
    LeopardTech, RotationAttack, JumpBreaker, BlinkStab, Meteorites_Rain, Spirit_Bomb, Ice_Wall, Thunder_Bolt, MTIdle,
    MTMove, SandStorm, MultiPunch,
};
// clang-format on

/// A payload lives on its sender's stack and borrows its names: a handler copies whatever it wants to keep.
struct IBaseMsgData {
    /// The payload's number among relayed messages. It is not its eCmd, which alone decides the handler.
    int cmd = 0;
    std::string_view sender;
    std::string_view receiver;

    int GetCmd() const { return cmd; }
    std::string_view GetReceiver() const { return receiver; }
};

} // namespace Quoril
