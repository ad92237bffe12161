/*
 * Looks up a message's receiver and calls its handler directly; the relay table leads from a
 * stored number back to the same send.
 */
#include "actors/messages/ObjMsgRouter.h"

#include "actors/messages/MsgData.h"
#include "actors/objects/BaseObject.h"
#include "actors/pools/ObjectManager.h"

namespace Quoril {
namespace {

template <class Data>
void OnRelayMsg(const IBaseMsgData& data) {
    // The cast is unchecked: the payload must really be a Data, which holds when the handler was
    // picked by the payload's own number.
    ObjMsgRouter::SendObjMsg(Data::Command, Data(static_cast<const Data&>(data)));
}

template <class... Data>
std::map<int, ObjMsgRouter::RelayMsgHandler> RelayTable() {
    // Numbers must differ within one table, since a map keeps one entry per key.
    return {{Data::RelayNumber, &OnRelayMsg<Data>}...};
}

} // namespace

void ObjMsgRouter::Init() {
    m_RelayMsgHandlers =
        RelayTable<Idle_MsgData, Move_MsgData, MoveTo_MsgData, LevelUp_MsgData, Rush_MsgData, Attack_MsgData>();
}

bool ObjMsgRouter::SendObjMsg(eCmd cmd, const IBaseMsgData& data) {
    const Node* receiver = ObjectManager::FindObject(data.GetReceiver());
    if (!receiver)
        return false;
    if (BaseObject* object = receiver->Get<BaseObject>())
        object->OnObjMsg(cmd, data);
    return true;
}

} // namespace Quoril
