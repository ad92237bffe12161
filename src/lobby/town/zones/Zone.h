/// A patch of the town that notices the avatar walking in and out, and the switch for all of them.
#pragma once

#include "core/Common.h"

namespace Engine {
class ParticleSystem;
} // namespace Engine

namespace Quoril {

/// It needs a trigger collider on its node.
class Zone : public Engine::Component {
public:
    static void Describe(Engine::Type<Zone>& type);

    Engine::Event<> Entered, Exited;

    /// True also for a zone that is active already, which is left as it is.
    bool TryActivate();
    /// Whoever stands in the zone counts as having left it.
    void Deactivate();

    void OnLoaded() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

protected:
    virtual bool CanActivate() const = 0;

private:
    Ref<Engine::ParticleSystem> _particleSystem;
    Ref<Node> _title;
    Ref<Engine::Collider> _collider;
    bool m_Occupied = false;
};

class SimpleZone : public Zone {
protected:
    bool CanActivate() const override { return true; }
};

class ZonesActivator : public Engine::Component {
public:
    static void Describe(Engine::Type<ZonesActivator>& type);

    Engine::Event<> Activated;

    void ActivateAll();
    void DeactivateAll();

private:
    std::vector<Ref<Zone>> _zones;
};

} // namespace Quoril
