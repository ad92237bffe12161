/*
 * Turns attacks and plain values into payloads and sends them through ObjMsgRouter. A blow is
 * first checked against the target's reaction, then rolled in Resolve, then sent as a finished
 * outcome. Handlers run before a send returns, which lets payloads borrow local memory and lets
 * the code afterwards see their effect.
 */
#include "actors/messages/SendObjMsgHelper.h"

#include "actors/characters/BaseCharacter.h"
#include "actors/rules/BattleCalcHelper.h"

#include <memory_resource>

namespace Quoril {
namespace {

MsgFields::Attacked Resolve(const BaseCharacter& enemy, const BaseCharacter& attacker, const Blow& blow,
                            AttackedEffT reaction) {
    // The result is left in BattleCalcHelper and read through its getters, so no other CalcDmg may
    // come between this call and the last getter below.
    BattleCalcHelper::CalcDmg(attacker, enemy, blow.damageRate, blow.forceAttType, blow.forceDmgAddRate,
                              blow.attackerType);
    const float dmg = BattleCalcHelper::GetDMG();
    const float admg = BattleCalcHelper::GetADMG();
    const DmgAttT attType = BattleCalcHelper::GetDmgAttT();
    // Poison and fire take their share later, tick by tick.
    const bool lingers = attType == DmgAttT::PS || attType == DmgAttT::FR;
    // With 100 hit points, dmg 30 and admg 10, resultHp is 60, but 70 for poison or fire. The
    // lower bound of 0 covers overkill.
    return {
        .pos = enemy.Position(),
        .forceOrigin = attacker.Position(),
        .force = Engine::Normalized(enemy.Position() - attacker.Position()) * blow.forceScalar,
        .dmg = dmg,
        .admg = admg,
        .attackedEffType = reaction,
        .resultHp = std::max(enemy.GetStatusBase(BaseStatT::HP) - dmg - (lingers ? 0 : admg), 0.0f),
        .attType = attType,
        .forceDebuffTime = blow.forceDebuffTime,
        .isDOG = BattleCalcHelper::IsDOG(),
        .isCR = BattleCalcHelper::IsCR(),
        .HPA = BattleCalcHelper::GetHPA(),
        .attackedEffTime = blow.attackedEffTime,
        .attackerType = blow.attackerType,
    };
}

} // namespace

void SendObjMsgHelper::SendMsg_Attacked(BaseCharacter& enemy, BaseCharacter& attacker, const Blow& blow) {
    const AttackedEffT reaction = enemy.ResearchAttEffType(blow.attEffType);
    // Leaves before the roll: a target that does not react gets no message, and the attacker
    // steals nothing.
    if (reaction == AttackedEffT::None)
        return;
    const MsgFields::Attacked outcome = Resolve(enemy, attacker, blow, reaction);
    SendMsg_Attacked(enemy.GetName(), attacker.GetName(), outcome);
    // Asked after the send, when the target's handler has already run, so a blow that leaves the
    // target dead returns no life.
    if (outcome.HPA > 0 && !enemy.IsDead())
        SendMsg_Buff(attacker.GetName(), attacker.GetName(), BuffType::VAMPIRE, 0, outcome.HPA);
}

void SendObjMsgHelper::SendMsg_Attacked(Name receiver, Name sender, const MsgFields::Attacked& outcome) {
    SendMsg<Attacked_MsgData>(receiver, sender, outcome);
}

void SendObjMsgHelper::SendMsg_CreateBullet(Name receiver, Name sender, Vec3 dir, Vec3 pos, const MsgFields::Shot& shot,
                                            float dropDelay, float scale) {
    SendMsg<CreateBullet_MsgData>(receiver, sender, shot, dir, pos, dropDelay, scale);
}

void SendObjMsgHelper::SendMsg_CreateBullets(Name receiver, Name sender, Vec3 baseDir, Vec3 pos,
                                             const MsgFields::Shot& shot, int count, float angleOffset) {
    // Any usual fan fits on the stack.
    std::array<std::byte, 32 * sizeof(Vec3)> buffer;
    // Past 32 directions the resource takes further memory from the default heap, so a large count
    // still works.
    std::pmr::monotonic_buffer_resource memory(buffer.data(), buffer.size());
    // A negative count becomes an empty fan, and the message is still sent.
    std::pmr::vector<Vec3> dirs(std::max(count, 0), &memory);

    // Centres the fan on baseDir: 3 bullets at 10 degrees get -10, 0 and 10; 4 get -15, -5, 5 and
    // 15.
    const float first = -(count - 1) * angleOffset * 0.5f;
    for (int i = 0; i < count; ++i)
        dirs[i] = Engine::AngleAxis(first + i * angleOffset, Engine::Axis::Up) * baseDir;
    SendMsg<CreateBullets_MsgData>(receiver, sender, shot, std::span<const Vec3>(dirs), pos);
}

void SendObjMsgHelper::SendMsg_CreateMonsters(Name receiver, Name sender, const MsgFields::CreateMonsters& ring) {
    SendMsg<CreateMonsters_MsgData>(receiver, sender, ring);
}

void SendObjMsgHelper::SendMsg_RushMoveTo(Name receiver, Name sender, Vec3 pos, Vec3 targetPos) {
    // SendMsg would use the payload's own command, MoveTo, so this one names its command itself.
    ObjMsgRouter::SendObjMsg(eCmd::RushMoveTo, MoveTo_MsgData(receiver, sender, {pos, targetPos}));
}

} // namespace Quoril
