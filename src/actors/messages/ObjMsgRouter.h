/// Delivers every object message: it finds the receiver by name and runs its handler before returning.
#pragma once

#include "actors/messages/Commands.h"

#include <map>

namespace Quoril {

class ObjMsgRouter {
public:
    using RelayMsgHandler = void (*)(const IBaseMsgData&);

    /// Fills the relay table.
    static void Init();

    /// True when an object of the receiver's name exists, whether or not it answers the command.
    static bool SendObjMsg(eCmd cmd, const IBaseMsgData& data);

    /// By the number stored in a payload: what sends that payload again on this device, under its own command.
    static inline std::map<int, RelayMsgHandler> m_RelayMsgHandlers;
};

} // namespace Quoril
