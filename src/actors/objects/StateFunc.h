/// One state of a state machine: what runs on entering it, in each frame, and on leaving it.
#pragma once

#include "actors/objects/HandlerTable.h"

namespace Quoril {

/// What a change of state hands to the enter handler: `ChangeState(eState::Slide, {.vValue = force})`.
struct StateParam {
    bool bValue = false;
    float fValue = 0;
    int iValue = 0;
    Vec3 vValue{0};
};

struct StateFunc {
    using EnterFunc = Handler<const StateParam&>;
    using UpdateFunc = Handler<float>;
    using ExitFunc = Handler<>;

    EnterFunc enterFunc;
    UpdateFunc updateFunc;
    ExitFunc exitFunc;
};

using StateTable = HandlerTable<int, StateFunc>;

} // namespace Quoril
