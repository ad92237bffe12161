/*
 * Exposes the basic object calls by name, and runs the handler registered for an incoming command.
 */
#include "actors/objects/BaseObject.h"

#include "engine/scene/Type.h"

namespace Quoril {

void BaseObject::Describe(Engine::Type<BaseObject>& type) {
    type.Method("Init", &BaseObject::Init);
    type.Method("Enable", &BaseObject::Enable);
    type.Method("Disable", &BaseObject::Disable);
    type.Method("SetName", &BaseObject::SetName);
    type.Method("SetId", &BaseObject::SetId);
}

void BaseObject::Init(int uid) {
    m_Uid = uid;
    m_ObjType = ObjType::None;
    // Clears the table, so handlers that an override registered before calling this base method
    // would be lost.
    m_MsgFuncs.Clear();
}

void BaseObject::Enable(Vec3 pos) {
    PlaceAt(pos);
    m_bRererveRemove = false;
}

void BaseObject::SetName(std::string_view name) {
    m_Name = name;
    GetNode().SetName(m_Name);
}

void BaseObject::OnObjMsg(eCmd cmd, const IBaseMsgData& baseData) {
    if (const OnMsgFunc* func = m_MsgFuncs.Find(cmd))
        (*func)(baseData);
}

void BaseObject::CheckPayload(eCmd cmd, eCmd payloadCmd) {
    // The registered wrapper static_casts the message to the payload type of its method, so the
    // two must agree. RushMoveTo is the one command that borrows another's payload, MoveTo's.
    if (payloadCmd != (cmd == eCmd::RushMoveTo ? eCmd::MoveTo : cmd))
        Log::Bug(
            fmt::format("The handler of command {} takes the payload of command {}", Index(cmd), Index(payloadCmd)));
}

} // namespace Quoril
