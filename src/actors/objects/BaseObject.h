/// The root of every battle object: its identity, its answers to object messages, and its life in a pool.
#pragma once

#include "actors/messages/Commands.h"
#include "actors/objects/HandlerTable.h"
#include "core/EnumDefine.h"

#include <functional>

namespace Quoril {

class BaseObject : public Engine::Component {
public:
    using OnMsgFunc = std::function<void(const IBaseMsgData&)>;

    static void Describe(Engine::Type<BaseObject>& type);

    /// Once, when the pool makes the instance. An override calls its base and then registers its own handlers.
    virtual void Init(int uid);
    /// Each time the object is put into play.
    virtual void Enable(Vec3 pos);
    /// Each time it goes back to its pool.
    virtual void Disable() {}
    virtual void OnObjectDestroy() {}
    virtual void UpdateObj(float /*delta*/) {}

    /// The name under which messages find the object; its node bears it too.
    const std::string& GetName() const { return m_Name; }
    void SetName(std::string_view name);
    /// The kind: a hero's job, or the id of a monster, bullet or effect.
    int GetId() const { return m_Id; }
    void SetId(int id) { m_Id = id; }
    int GetUid() const { return m_Uid; }
    ObjType GetObjType() const { return m_ObjType; }

    Vec3 Position() const { return GetNode().Position(); }
    void PlaceAt(Vec3 pos) { GetNode().SetPosition(pos); }

    /// Runs the handler of `cmd`, if there is one.
    void OnObjMsg(eCmd cmd, const IBaseMsgData& baseData);

    void OnUpdate(float delta) final { UpdateObj(delta); }
    void OnDestroy() override { OnObjectDestroy(); }

protected:
    void RegisterMsgHandler(eCmd cmd, OnMsgFunc func) { m_MsgFuncs.Add(cmd, std::move(func)); }

    /// The usual form: `RegisterMsgHandler(eCmd::Idle, &BaseHero::OnMsg_Idle)`, for a method that takes the payload
    /// of that command.
    template <class Owner, class Data>
    void RegisterMsgHandler(eCmd cmd, void (Owner::*method)(const Data&)) {
        if constexpr (!std::is_same_v<Data, IBaseMsgData>)
            CheckPayload(cmd, Data::Command);
        Owner* self = static_cast<Owner*>(this);
        RegisterMsgHandler(
            cmd, [self, method](const IBaseMsgData& data) { (self->*method)(static_cast<const Data&>(data)); });
    }

    int m_Id = 0;
    int m_Uid = 0;
    std::string m_Name;
    ObjType m_ObjType = ObjType::None;
    /// The object has finished, and goes back to its pool at its next update.
    bool m_bRererveRemove = false;

private:
    static void CheckPayload(eCmd cmd, eCmd payloadCmd);

    HandlerTable<eCmd, OnMsgFunc> m_MsgFuncs;
};

} // namespace Quoril
