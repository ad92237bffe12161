/// Builds and sends the object messages. Every builder takes the receiver's name, the sender's name, and then the
/// fields of its payload in the order of MsgData.h: `SendMsg_Attack(name, name, dir, pos, attackIdx)`.
#pragma once

#include "actors/messages/MsgData.h"
#include "actors/messages/ObjMsgRouter.h"

namespace Quoril {

class BaseCharacter;

/// An attack that has touched its target, before the dice are rolled. A time of 0 lets the target choose.
struct Blow {
    /// The speed of the knock-back.
    float forceScalar = 0;
    float damageRate = 1;
    AttackedEffT attEffType = AttackedEffT::NOR;
    /// An attribute in place of the attacker's own, with its chance in percent and the length of its debuff.
    DmgAttT forceAttType = DmgAttT::None;
    float forceDmgAddRate = 0;
    float forceDebuffTime = 0;
    float attackedEffTime = 0;
    AttackerT attackerType = AttackerT::MonSkill;
};

/// The one filler behind the builders.
template <class Data, class... Values>
void SendMsg(std::string_view receiver, std::string_view sender, Values... values) {
    ObjMsgRouter::SendObjMsg(Data::Command, Data(receiver, sender, typename Data::Fields{values...}));
}

class SendObjMsgHelper {
    using Name = std::string_view;

    /// A builder whose first two values are vectors, as nearly all are.
    template <class Data, class... More>
    static constexpr auto Builder = &SendMsg<Data, Vec3, Vec3, More...>;

public:
    /// Resolves a hit: rolls the damage, sends `enemy` the outcome, and gives `attacker` the life that it steals.
    static void SendMsg_Attacked(BaseCharacter& enemy, BaseCharacter& attacker, const Blow& blow);
    /// Sends a ready outcome.
    static void SendMsg_Attacked(Name receiver, Name sender, const MsgFields::Attacked& outcome);

    static void SendMsg_CreateBullet(Name receiver, Name sender, Vec3 dir, Vec3 pos, const MsgFields::Shot& shot,
                                     float dropDelay = 0, float scale = 1);
    /// A fan of `count` bullets around `baseDir`, `angleOffset` degrees apart.
    static void SendMsg_CreateBullets(Name receiver, Name sender, Vec3 baseDir, Vec3 pos, const MsgFields::Shot& shot,
                                      int count, float angleOffset);
    static void SendMsg_CreateMonsters(Name receiver, Name sender, const MsgFields::CreateMonsters& ring);

    static void SendMsg_RushMoveTo(Name receiver, Name sender, Vec3 pos, Vec3 targetPos);
    /// Sends nothing: a new level reaches the hero through SetLevel.
    static void SendMsg_LevelUp(Name, Name, Vec3 /*dir*/, Vec3 /*pos*/, int /*level*/) {}

    static constexpr auto SendMsg_Buff = &SendMsg<Buff_MsgData, BuffType, float, float>;
    static constexpr auto SendMsg_Debuff = &SendMsg<Debuff_MsgData, DeBuffT, float, float>;
    static constexpr auto SendMsg_Idle = Builder<Idle_MsgData>;
    static constexpr auto SendMsg_Move = Builder<Move_MsgData>;
    static constexpr auto SendMsg_MoveTo = Builder<MoveTo_MsgData>;
    static constexpr auto SendMsg_Turn = Builder<Turn_MsgData, Vec3, bool, float>;
    static constexpr auto SendMsg_AttackedEff = Builder<AttackedEff_MsgData, Vec3, AttackedEffT, float, AttackerT>;
    static constexpr auto SendMsg_Die = Builder<Die_MsgData>;

    static constexpr auto SendMsg_Rush = Builder<Rush_MsgData>;
    static constexpr auto SendMsg_Rebirth = Builder<Rebirth_MsgData>;
    static constexpr auto SendMsg_Attack = Builder<Attack_MsgData, int>;
    static constexpr auto SendMsg_DashAttack = Builder<DashAttack_MsgData, Vec3>;

    static constexpr auto SendMsg_PowerSlash = Builder<PowerSlash_MsgData>;
    static constexpr auto SendMsg_ShockWave = Builder<ShockWave_MsgData>;
    static constexpr auto SendMsg_FatalCircle = Builder<FatalCircle_MsgData, float>;
    static constexpr auto SendMsg_WhirlWind = Builder<WhirlWind_MsgData, float>;
    static constexpr auto SendMsg_WhirlWindMove = Builder<WhirlWindMove_MsgData, Vec3>;
    static constexpr auto SendMsg_ShadowDance = Builder<ShadowDance_MsgData, int>;
    static constexpr auto SendMsg_FreezeSlash = Builder<FreezeSlash_MsgData>;
    static constexpr auto SendMsg_ElectricWind = Builder<ElectricWind_MsgData, float>;

    static constexpr auto SendMsg_MultiShot = Builder<MultiShot_MsgData>;
    static constexpr auto SendMsg_ArrowShower = Builder<ArrowShower_MsgData, float>;
    static constexpr auto SendMsg_ArrowShowerTurn = Builder<ArrowShowerTurn_MsgData, Vec3>;
    static constexpr auto SendMsg_ExitShot = Builder<ExitShot_MsgData, float>;
    static constexpr auto SendMsg_LeopardTech = Builder<LeopardTech_MsgData>;

    static constexpr auto SendMsg_MeteoritesRain = Builder<MeteoritesRain_Data>;
    static constexpr auto SendMsg_SpiritBomb = Builder<SpiritBomb_MsgData>;
    static constexpr auto SendMsg_IceWall = Builder<IceWall_MsgData>;
    static constexpr auto SendMsg_ThunderBolt = Builder<ThunderBolt_MsgData>;

    static constexpr auto SendMsg_RotationAttack = Builder<RotationAttack_MsgData>;
    static constexpr auto SendMsg_JumpBreaker = Builder<JumpBreaker_MsgData>;
    static constexpr auto SendMsg_BlinkStab = Builder<BlinkStab_MsgData, Vec3>;

    static constexpr auto SendMsg_NearAttack = Builder<NearAttack_MsgData, int>;
    static constexpr auto SendMsg_ShootAttack = Builder<ShootAttack_MsgData, int>;
    static constexpr auto SendMsg_RushAttack = Builder<RushAttack_MsgData, Vec3, float>;
    static constexpr auto SendMsg_DropBulletAtttack = Builder<DropBulletAttack_MsgData, int>;
    static constexpr auto SendMsg_SandStorm = Builder<SandStorm_MsgData, int>;
    static constexpr auto SendMsg_MonSpawnStart = Builder<MonSpawnStart_MsgData>;
};

} // namespace Quoril
