/// Clips raise their events on the model, which is a child of the fighter; a relay passes them up by name.
#pragma once

#include "core/Common.h"

namespace Quoril {

class BaseObject;

class ModelRelay : public Engine::Component {
public:
    static void Describe(Engine::Type<ModelRelay>& type);

    /// Events are dropped until there is a parent.
    void SetParent(Node& parent);
    /// An event without a value carries 0, which suits a receiver that takes a number.
    void Forward(std::string_view method, const Engine::Argument& value = {}) const;

protected:
    Ref<Node> m_Parent;
    int m_ParentUid = 0;
};

/// The relay on a hero's model.
class HeroFBX : public ModelRelay {
public:
    static void Describe(Engine::Type<HeroFBX>& type);

    void OnCreate() override;
};

/// The relay on a monster's model.
class MonsterFBX : public ModelRelay {
public:
    static void Describe(Engine::Type<MonsterFBX>& type);

private:
    void OnDieEvt(int uid);
};

} // namespace Quoril
